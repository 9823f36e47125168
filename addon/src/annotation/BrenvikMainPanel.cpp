#include "annotation/BrenvikMainPanel.hpp"

BrenvikMainPanel::BrenvikMainPanel() : ModulePalette<BrenvikMainPanel>(ResourceId) {}

BrenvikMainPanel::~BrenvikMainPanel() = default;

// The frame's layout has no items yet: the push checks that open the
// dimension and label palettes, and their showing again here, come with the
// annotation module.
void BrenvikMainPanel::OnHideEnd() {}

void BrenvikMainPanel::PanelCloseRequested(const DG::PanelCloseRequestEvent&, bool*)
{
    CHSetDefaultCharCode(99);
    UncheckHubItem(HubItemAnnotation);
    Hide();
}
