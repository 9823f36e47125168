#include "wall/WallModelPanel.hpp"

WallModelPanel::WallModelPanel() : TabbedModulePalette<WallModelPanel>(ResourceId) {}

WallModelPanel::~WallModelPanel() = default;

void WallModelPanel::PanelCloseRequested(const DG::PanelCloseRequestEvent&, bool*)
{
    CHSetDefaultCharCode(99);
    UncheckHubItem(HubItemWall);
    Hide();
}
