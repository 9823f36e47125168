#include "rebuild/VurezudoRebuildMainPanel.hpp"

#include "rebuild/RebuildTabPages.hpp"

VurezudoRebuildMainPanel::VurezudoRebuildMainPanel()
    : TabbedModulePalette<VurezudoRebuildMainPanel>(ResourceId),
      wallPage(std::make_unique<HeaderTabPageWall>(tabControl, WallTab)),
      beamPage(std::make_unique<HeaderTabPageBeam>(tabControl, BeamTab)),
      columnPage(std::make_unique<HeaderTabPageColumn>(tabControl, ColumnTab)),
      slabPage(std::make_unique<HeaderTabPageSlab>(tabControl, SlabTab))
{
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
