#include "annotation/AutoLabelMainPanel.hpp"

AutoLabelMainPanel::AutoLabelMainPanel() : ModulePalette<AutoLabelMainPanel>(ResourceId) {}

AutoLabelMainPanel::~AutoLabelMainPanel() = default;

void AutoLabelMainPanel::PanelCloseRequested(const DG::PanelCloseRequestEvent&, bool*)
{
    CHSetDefaultCharCode(99);
    Hide();
}
