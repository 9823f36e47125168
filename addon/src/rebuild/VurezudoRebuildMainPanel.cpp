#include "rebuild/VurezudoRebuildMainPanel.hpp"

VurezudoRebuildMainPanel::VurezudoRebuildMainPanel() : TabbedModulePalette<VurezudoRebuildMainPanel>(ResourceId) {}

VurezudoRebuildMainPanel::~VurezudoRebuildMainPanel() = default;

void VurezudoRebuildMainPanel::PanelCloseRequested(const DG::PanelCloseRequestEvent&, bool*)
{
    CHSetDefaultCharCode(99);
    UncheckHubItem(HubItemRebuild);
    Hide();
}
