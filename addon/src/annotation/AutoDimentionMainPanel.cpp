/*
 * Runs the automatic-dimension palette. It loads the dimension settings when built, maps each
 * button to a tool that works on those settings, and enables tool buttons by the kind of the
 * current window. For each host palette message, one of the OnHide/OnDisable handlers runs and
 * then AfterPaletteMessage. OnDisableEnd sets endOfDisabling so that the next AfterPaletteMessage
 * enables the tools, and AfterPaletteMessage then clears the flag. Most tools run inside one
 * undoable command, and the settings dialog replaces the live settings and writes them to the
 * settings file.
 */
#include "annotation/AutoDimentionMainPanel.hpp"

#include "annotation/ChoiceDialogs.hpp"
#include "annotation/DimensionSettingPanel.hpp"
#include "annotation/DimensionSettings.hpp"
#include "annotation/ToolModes.hpp"
#include "shell/Reports.hpp"

namespace {

// Runs one command of the palette as the undo step "create Dim".
void RunAsDimensionCommand(const std::function<void()>& command)
{
    // Capturing the command by reference works because the command runs inside this call. It
    // always returns NoError, so the undo step is kept whatever the tool did.
    ACAPI_CallUndoableCommand("create Dim", [&command]() -> GSErrCode {
        command();
        return NoError;
    });
}

}  // namespace

AutoDimentionMainPanel::AutoDimentionMainPanel() : ModulePalette<AutoDimentionMainPanel>(ResourceId)
{
    // Settings are read first, so the first button press already uses the stored values.
    ReadDimensionSettingsFile(settings);
    SetMode(ModeForWindow(true));
    AttachToAllItems(*this);
}

AutoDimentionMainPanel::~AutoDimentionMainPanel()
{
    // Restores the host's character code before the palette stops observing its items.
    CHSetDefaultCharCode(HostCharCode);
    DetachFromAllItems(*this);
}

short AutoDimentionMainPanel::ModeForWindow(bool enabling) const { return ToolModeForCurrentWindow(enabling); }

// The first list (3–7, 14, 15) holds the plan tools and the second (10, 11, 19) the section and
// elevation tools, as in the Items enum. The settings button 17 is in neither list.
void AutoDimentionMainPanel::SetMode(short mode) { ApplyToolMode(ResourceId, mode, {3, 4, 5, 6, 7, 14, 15}, {10, 11, 19}); }

void AutoDimentionMainPanel::OnDisableEnd()
{
    EnableItems();
    endOfDisabling = true;
}

void AutoDimentionMainPanel::AfterPaletteMessage()
{
    // Only the end of disabling enables the tools; every other message disables them.
    SetMode(ModeForWindow(endOfDisabling));
    // Cleared after use, so any later message that is not the end of disabling disables the tools
    // again.
    endOfDisabling = false;
}

void AutoDimentionMainPanel::PanelCloseRequested(const DG::PanelCloseRequestEvent&, bool*)
{
    CHSetDefaultCharCode(HostCharCode);
    // Unchecks this palette's item on the annotation palette so that item matches the hidden
    // palette.
    DGSetItemValLong(AnnotationResourceId, AnnotationDimensionItem, 0);
    Hide();
}

void AutoDimentionMainPanel::ButtonClicked(const DG::ButtonClickEvent& ev)
{
    switch (ev.GetItemId()) {
        case ExteriorWallsButton: RunAsDimensionCommand([this] { settings.MarkExteriorWalls(); }); break;
        case PartitionWallsButton: settings.MarkInsideWalls(); break;
        case FurnitureButton:
        case CeilingButton:
        case LampsButton: {
            // Furniture, ceiling and lamps share one question. If the dialog is closed without a
            // choice, no tool runs.
            ModalDialogTest question;
            if (!question.Invoke())
                break;
            // Choice 1 comes from the edge button and 0 from the centre button; see
            // ModalDialogTest.
            const bool edges = question.GetChoice() == 1;
            if (ev.GetItemId() == FurnitureButton)
                settings.MarkObjects(edges);
            else if (ev.GetItemId() == CeilingButton)
                settings.MarkTopShapes(edges);
            else if (edges)
                settings.MarkLightsByEdge();
            else
                settings.MarkLightsByCentre();
            break;
        }
        case SectionButton:
        case OutsideElevationButton: RunAsDimensionCommand([this] { settings.MarkSectionElevation(); }); break;
        case ElevationPickButton:
            RunAsDimensionCommand([this] {
                // Here the question is asked inside the undo step. A cancelled dialog still runs
                // the step, which then does nothing.
                ModalDialogDir question;
                if (question.Invoke())
                    settings.PickElevationDimensions(question.GetChoice() == 1);
            });
            break;
        case ListCodesButton:
            RunAsDimensionCommand([this] {
                ModalDialogType question;
                if (question.Invoke())
                    settings.NumberFurniture(question.GetChoice() == 1);
            });
            break;
        case ListTableButton: RunAsDimensionCommand([this] { settings.MakeGDLlist(); }); break;
        case SettingsButton: EditSettings(); break;
        default: break;
    }
}

void AutoDimentionMainPanel::EditSettings()
{
    DimensionSettingPanel dialog(settings);
    if (!dialog.Invoke())
        return;
    // The new values go live before the write, so they stay in use even when saving fails.
    settings = dialog.GetResult();
    if (!WriteDimensionSettingsFile(settings, true))
        AlertPrintf("%s", "标注设置未能保存到配置文件，请检查\"D:\\ZARVO-Add-Ons\\\"是否可写");
}
