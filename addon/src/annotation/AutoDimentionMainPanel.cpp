#include "annotation/AutoDimentionMainPanel.hpp"

AutoDimentionMainPanel::AutoDimentionMainPanel() : ModulePalette<AutoDimentionMainPanel>(ResourceId) {}

AutoDimentionMainPanel::~AutoDimentionMainPanel() = default;

void AutoDimentionMainPanel::PanelCloseRequested(const DG::PanelCloseRequestEvent&, bool*)
{
    CHSetDefaultCharCode(99);
    Hide();
}
