#include "tools/OtherModelPanel.hpp"

OtherModelPanel::OtherModelPanel() : TabbedModulePalette<OtherModelPanel>(ResourceId) {}

OtherModelPanel::~OtherModelPanel() = default;

void OtherModelPanel::PanelCloseRequested(const DG::PanelCloseRequestEvent&, bool*)
{
    CHSetDefaultCharCode(99);
    UncheckHubItem(HubItemTools);
    Hide();
}
