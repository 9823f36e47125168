#include "tools/OtherModelPanel.hpp"

#include "shell/CharCodes.hpp"

OtherModelPanel::OtherModelPanel() : TabbedModulePalette<OtherModelPanel>(ResourceId) {}

OtherModelPanel::~OtherModelPanel() = default;

void OtherModelPanel::PanelCloseRequested(const DG::PanelCloseRequestEvent&, bool*)
{
    CHSetDefaultCharCode(HostCharCode);
    UncheckHubItem(HubItemTools);
    Hide();
}
