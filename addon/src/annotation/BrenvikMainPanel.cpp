#include "annotation/BrenvikMainPanel.hpp"

#include "annotation/AutoDimentionMainPanel.hpp"
#include "annotation/AutoLabelMainPanel.hpp"

BrenvikMainPanel::BrenvikMainPanel()
    : ModulePalette<BrenvikMainPanel>(ResourceId), dimensionItem(*this, AnnotationDimensionItem), labelItem(*this, AnnotationLabelItem)
{
}

BrenvikMainPanel::~BrenvikMainPanel() = default;

void BrenvikMainPanel::OnHideEnd()
{
    if (dimensionItem.IsChecked()) AutoDimentionMainPanel::GetInstance().Show(PaletteShowPosition);
    if (labelItem.IsChecked()) AutoLabelMainPanel::GetInstance().Show(PaletteShowPosition);
}

void BrenvikMainPanel::PanelCloseRequested(const DG::PanelCloseRequestEvent&, bool*)
{
    CHSetDefaultCharCode(99);
    UncheckHubItem(HubItemAnnotation);
    Hide();
}
