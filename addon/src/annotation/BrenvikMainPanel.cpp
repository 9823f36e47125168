/*
 * Runs the annotation palette. Two push-check items show and hide the dimension and label
 * palettes, and a button starts the settings import or export through AnnotationConfig. When the
 * host shows palettes again, the sub-palettes whose items are checked reappear. Closing this
 * palette hides both sub-palettes, unchecks both items and unchecks the hub's annotation item.
 */
#include "annotation/BrenvikMainPanel.hpp"

#include "annotation/AnnotationConfig.hpp"
#include "annotation/AutoDimentionMainPanel.hpp"
#include "annotation/AutoLabelMainPanel.hpp"
#include "annotation/ChoiceDialogs.hpp"

namespace {

// Flips the palette by its own visibility, so a click shows or hides it whatever the item
// displays.
template <typename P>
void ToggleVisibility()
{
    P& palette = P::GetInstance();
    if (palette.IsVisible())
        palette.Hide();
    else
        palette.Show(PaletteShowPosition);
}

}  // namespace

BrenvikMainPanel::BrenvikMainPanel()
    : ModulePalette<BrenvikMainPanel>(ResourceId),
      dimensionItem(*this, AnnotationDimensionItem),
      labelItem(*this, AnnotationLabelItem),
      configButton(*this, ConfigButton)
{
    // Both items start unchecked, because no sub-palette is shown yet.
    dimensionItem.Uncheck();
    labelItem.Uncheck();
    AttachToAllItems(*this);
}

BrenvikMainPanel::~BrenvikMainPanel()
{
    CHSetDefaultCharCode(HostCharCode);
    DetachFromAllItems(*this);
}

void BrenvikMainPanel::OnHideEnd()
{
    // Only the sub-palettes whose items are still checked come back after the host's hide ends.
    if (dimensionItem.IsChecked())
        AutoDimentionMainPanel::GetInstance().Show(PaletteShowPosition);
    if (labelItem.IsChecked())
        AutoLabelMainPanel::GetInstance().Show(PaletteShowPosition);
}

void BrenvikMainPanel::CheckItemChanged(const DG::CheckItemChangeEvent& ev)
{
    // The target palette's visibility decides, not the item's new state.
    if (ev.GetItemId() == AnnotationDimensionItem)
        ToggleVisibility<AutoDimentionMainPanel>();
    else if (ev.GetItemId() == AnnotationLabelItem)
        ToggleVisibility<AutoLabelMainPanel>();
}

void BrenvikMainPanel::ButtonClicked(const DG::ButtonClickEvent& ev)
{
    if (ev.GetItemId() == ConfigButton)
        TransferSettings();
}

void BrenvikMainPanel::TransferSettings()
{
    // A fresh config per transfer, holding default settings and the two per-user paths.
    AnnotationConfig config;
    // Switches to the add-on's character code for the dialog and the file steps. There is no early
    // return, so the host code is restored on every path.
    CHSetDefaultCharCode(AddOnCharCode);
    ModalDialogCon question;
    if (question.Invoke()) {
        // Choice 1 imports, and the values are applied only after a successful read. Choice 2
        // exports, and the file is written only if both user files loaded. Any other value does
        // nothing.
        if (question.GetChoice() == 1) {
            if (config.ReadConfigFile())
                config.ApplyConfig();
        } else if (question.GetChoice() == 2) {
            if (config.LoadUserSettings())
                config.WriteConfigFile();
        }
    }
    CHSetDefaultCharCode(HostCharCode);
}

void BrenvikMainPanel::PanelCloseRequested(const DG::PanelCloseRequestEvent&, bool*)
{
    CHSetDefaultCharCode(HostCharCode);
    // The IsBuilt checks skip palettes that have never been built, so closing does not call
    // GetInstance on them.
    if (AutoDimentionMainPanel::IsBuilt())
        AutoDimentionMainPanel::GetInstance().Hide();
    dimensionItem.Uncheck();
    if (AutoLabelMainPanel::IsBuilt())
        AutoLabelMainPanel::GetInstance().Hide();
    labelItem.Uncheck();
    Hide();
    UncheckHubItem(HubItemAnnotation);
}
