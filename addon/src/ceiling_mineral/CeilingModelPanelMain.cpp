#include "ceiling_mineral/CeilingModelPanelMain.hpp"

CeilingModelPanelMain::CeilingModelPanelMain() : TabbedModulePalette<CeilingModelPanelMain>(ResourceId) {}

CeilingModelPanelMain::~CeilingModelPanelMain() = default;

void CeilingModelPanelMain::PanelCloseRequested(const DG::PanelCloseRequestEvent&, bool*)
{
    UncheckHubItem(HubItemCeiling);
    Hide();
}
