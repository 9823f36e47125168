/*
 * Builds the rebuild palette's four tab pages on its tab control and handles a close request: the
 * host's character code is restored, the hub item unchecked and the palette hidden.
 */
#include "rebuild/VurezudoRebuildMainPanel.hpp"

#include "rebuild/RebuildTabPage.hpp"

VurezudoRebuildMainPanel::VurezudoRebuildMainPanel()
    : TabbedModulePalette<VurezudoRebuildMainPanel>(ResourceId),
      wallPage(std::make_unique<RebuildTabPage>(tabControl, WallTab, rebuildtab::Walls())),
      beamPage(std::make_unique<RebuildTabPage>(tabControl, BeamTab, rebuildtab::Beams())),
      columnPage(std::make_unique<RebuildTabPage>(tabControl, ColumnTab, rebuildtab::Columns())),
      slabPage(std::make_unique<RebuildTabPage>(tabControl, SlabTab, rebuildtab::Slabs()))
{
    // The add-on's character code stays the default while the palette is open; PanelCloseRequested
    // sets the host's back.
    CHSetDefaultCharCode(AddOnCharCode);
    SetTitle("ZARVO闪电翻模");
}

VurezudoRebuildMainPanel::~VurezudoRebuildMainPanel() = default;

void VurezudoRebuildMainPanel::PanelCloseRequested(const DG::PanelCloseRequestEvent&, bool*)
{
    CHSetDefaultCharCode(HostCharCode);
    UncheckHubItem(HubItemRebuild);
    Hide();
}
