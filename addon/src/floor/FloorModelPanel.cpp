#include "floor/FloorModelPanel.hpp"

FloorModelPanel::FloorModelPanel() : TabbedModulePalette<FloorModelPanel>(ResourceId) {}

FloorModelPanel::~FloorModelPanel() = default;

void FloorModelPanel::PanelCloseRequested(const DG::PanelCloseRequestEvent&, bool*)
{
    CHSetDefaultCharCode(99);
    UncheckHubItem(HubItemFloor);
    Hide();
}
