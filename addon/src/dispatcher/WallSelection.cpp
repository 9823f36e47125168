#include "dispatcher/WallSelection.hpp"

#include "wall/HeaderTabPageFacing.hpp"
#include "wall/HeaderTabPageHQB.hpp"
#include "wall/HeaderTabPageSC.hpp"
#include "wall/WallModelPanel.hpp"

void DispatchWallSelection(const API_Guid& object, const GS::UniString& partName)
{
    const bool paving = partName == GS::UniString("ZARVO_墙面铺装");
    const bool panel = partName == GS::UniString("ZARVO_护墙板");
    const bool fabric = partName == GS::UniString("ZARVO_扪布");
    const bool veneer = partName == GS::UniString("ZARVO_木饰面");
    // A palette not yet built has its object controls off already.
    if (!paving && !panel && !fabric && !veneer && !WallModelPanel::IsBuilt())
        return;
    WallModelPanel& palette = WallModelPanel::GetInstance();
    palette.PavingPage().EnableItems(false);
    if (paving) {
        WallPavingSettings settings;
        ReadWallPavingFromObject(object, true, settings);
        palette.SetHeightForTab(WallModelPanel::PavingTab);
        palette.Tabs().SelectItem(WallModelPanel::PavingTab);
        palette.PavingPage().EnableItems(true);
        palette.PavingPage().LoadParams(settings);
    }
    if (panel) {
        HuqiangbanSettings settings;
        LoadHuqiangbanFromObject(settings, object);
        palette.SetHeightForTab(WallModelPanel::PanelTab);
        palette.Tabs().SelectItem(WallModelPanel::PanelTab);
        palette.Tabs().Enable();
        palette.PanelPage().EnableItems(true);
        palette.PanelPage().LoadParams(settings);
    }
    if (fabric) {
        MenbuSettings settings;
        LoadMenbuFromObject(settings, object);
        palette.SetHeightForTab(WallModelPanel::FabricTab);
        palette.Tabs().SelectItem(WallModelPanel::FabricTab);
        palette.Tabs().Enable();
        palette.FabricPage().LoadParams(settings);
        palette.FabricPage().EnableItems(true);
    }
    if (veneer) {
        MushimianSettings settings;
        LoadMushimianFromObject(settings, object);
        palette.SetHeightForTab(WallModelPanel::VeneerTab);
        palette.Tabs().SelectItem(WallModelPanel::VeneerTab);
        palette.Tabs().Enable();
        palette.VeneerPage().LoadParams(settings);
        palette.VeneerPage().EnableItems(true);
    }
    if (!panel) palette.PanelPage().EnableItems(false);
    if (!fabric) palette.FabricPage().EnableItems(false);
    if (!veneer) palette.VeneerPage().EnableItems(false);
}
