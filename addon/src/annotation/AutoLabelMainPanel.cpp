/*
 * Runs the automatic-label palette. It loads the label settings when built, binds its nine
 * buttons, and sends each press to a label tool that reads the live settings inside one undoable
 * command. The tool buttons are enabled by the kind of the current window. For each host palette
 * message, one of the OnHide/OnDisable handlers runs and then AfterPaletteMessage, and the
 * endOfDisabling flag carries the end of disabling from OnDisableEnd to that call. The settings
 * dialog replaces the live settings and writes them to the label settings file.
 */
#include "annotation/AutoLabelMainPanel.hpp"

#include <functional>

#include "annotation/LabelSettingPanel.hpp"
#include "annotation/MaterialLabels.hpp"
#include "annotation/ToolModes.hpp"
#include "shell/Reports.hpp"

namespace {

// Runs one tool as the undo step "create Dim", which ends with success
// whatever the tool did.
void RunAsLabelCommand(const std::function<void()>& tool)
{
    // Capturing the tool by reference works because the tool runs inside this call. The constant
    // NoError keeps the step even when a tool placed nothing.
    ACAPI_CallUndoableCommand("create Dim", [&tool]() -> GSErrCode {
        tool();
        return NoError;
    });
}

}  // namespace

AutoLabelMainPanel::AutoLabelMainPanel()
    : ModulePalette<AutoLabelMainPanel>(ResourceId),
      wallButton(*this, WallLabelsButton),
      ceilingButton(*this, CeilingLabelsButton),
      floorButton(*this, FloorLabelsButton),
      interiorButton(*this, InteriorElevationButton),
      exteriorButton(*this, ExteriorElevationButton),
      pickPlaceButton(*this, PickPlaceButton),
      alignButton(*this, AlignButton),
      moveButton(*this, MoveButton),
      settingsButton(*this, SettingsButton)
{
    // Stored label settings are loaded before the mode is set, so the first tool press uses them.
    ReadLabelSettingsFile(settings);
    SetMode(ModeForWindow(true));
    AttachToAllItems(*this);
}

AutoLabelMainPanel::~AutoLabelMainPanel()
{
    // Restores the host's character code before the palette stops observing its items.
    CHSetDefaultCharCode(HostCharCode);
    DetachFromAllItems(*this);
}

short AutoLabelMainPanel::ModeForWindow(bool enabling) const { return ToolModeForCurrentWindow(enabling); }

void AutoLabelMainPanel::SetMode(short mode)
{
    // Wall, ceiling and floor are the plan tools, and interior and exterior elevation the section
    // tools. Pick, align, move and settings are in neither list.
    ApplyToolMode(ResourceId, mode, {WallLabelsButton, CeilingLabelsButton, FloorLabelsButton},
                  {InteriorElevationButton, ExteriorElevationButton});
}

void AutoLabelMainPanel::OnDisableEnd()
{
    EnableItems();
    // Remembered until AfterPaletteMessage, which is the only place that can enable the tools.
    endOfDisabling = true;
}

void AutoLabelMainPanel::AfterPaletteMessage()
{
    // Only the end of disabling enables the tools; every other message disables them.
    SetMode(ModeForWindow(endOfDisabling));
    // Cleared so that the next message disables the tools again unless it is another end of
    // disabling.
    endOfDisabling = false;
}

void AutoLabelMainPanel::PanelCloseRequested(const DG::PanelCloseRequestEvent&, bool*)
{
    CHSetDefaultCharCode(HostCharCode);
    // Unchecks the label item on the annotation palette so it matches the hidden palette.
    DGSetItemValLong(AnnotationResourceId, AnnotationLabelItem, 0);
    Hide();
}

void AutoLabelMainPanel::ButtonClicked(const DG::ButtonClickEvent& ev)
{
    // Every tool reads the live settings when its button is pressed.
    switch (ev.GetItemId()) {
        // The lambdas capture this, so each tool reads the settings as they are at the moment of
        // the press, including any edits from the settings dialog.
        case WallLabelsButton: RunAsLabelCommand([this] { PlaceWallMaterialLabels(settings); }); break;
        case CeilingLabelsButton: RunAsLabelCommand([this] { PlaceCeilingMaterialLabels(settings); }); break;
        case FloorLabelsButton: RunAsLabelCommand([this] { PlaceFloorMaterialLabels(settings); }); break;
        case InteriorElevationButton: RunAsLabelCommand([this] { PlaceInteriorElevationLabels(settings); }); break;
        case ExteriorElevationButton: RunAsLabelCommand([this] { PlaceExteriorElevationLabels(settings); }); break;
        case PickPlaceButton: RunAsLabelCommand([this] { PlaceLabelsOnClickedElements(settings); }); break;
        case AlignButton: RunAsLabelCommand([this] { AlignLabels(settings); }); break;
        case MoveButton: RunAsLabelCommand([this] { MoveLabels(settings); }); break;
        // The settings dialog runs outside any undo step because it changes no elements.
        case SettingsButton: EditSettings(); break;
        default: break;
    }
}

void AutoLabelMainPanel::EditSettings()
{
    LabelSettingPanel dialog(settings);
    if (!dialog.Invoke())
        return;
    // The new values go live before the write, so they are used even if saving fails.
    settings = dialog.GetResult();
    if (!WriteLabelSettingsFile(settings))
        AlertPrintf("%s", "标签设置未能保存到配置文件，请检查\"D:\\ZARVO-Add-Ons\\\"是否可写");
}
