/*
 * Shows a selected wall-finish object in the wall palette. For each kind, a settings record of
 * that kind is loaded from the object and handed to its page, and that page's tab is sized,
 * selected and switched on. The paving page is switched off before anything else and back on only
 * for a paving; the other three pages are switched off at the end unless their kind was chosen. So
 * for None, all four pages end with their controls off.
 */
#include "wall/WallSelection.hpp"

#include "shell/ParameterScript.hpp"
#include "shell/PlacedPart.hpp"
#include "wall/HeaderTabPageFacing.hpp"
#include "wall/HeaderTabPageHQB.hpp"
#include "wall/HeaderTabPageSC.hpp"
#include "wall/WallModelPanel.hpp"

namespace {

// Names shorter than this are dropped, so empty and one-character names go.
constexpr USize ShortestName = 2;

// Names of one character are no panel names.
void DropShortNames(GS::Array<GS::UniString>& names)
{
    // A new list is built and assigned back, so the kept names stay in their order.
    GS::Array<GS::UniString> kept;
    for (const GS::UniString& name : names)
        if (name.GetLength() >= ShortestName)
            kept.Push(name);
    names = kept;
}

}  // namespace

void LoadWallSelection(WallObjectKind kind, const API_Guid& object)
{
    // The kind is one enum value, so at most one of these four flags is true.
    const bool paving = kind == WallObjectKind::Paving;
    const bool panel = kind == WallObjectKind::Panel;
    const bool fabric = kind == WallObjectKind::Fabric;
    const bool veneer = kind == WallObjectKind::Veneer;
    WallModelPanel& palette = WallModelPanel::GetInstance();
    // This is done first so that every kind but Paving leaves the paving page off; the three later
    // checks do the same for the other pages.
    palette.PavingPage().EnableItems(false);
    if (paving) {
        // The object is read, then its parameter script runs: the page
        // shows the values from before the script.
        PlacedPart part;
        ReadThenRunParameterScript(part, object);
        WallPavingSettings settings;
        // If the read fails, the record keeps its defaults and still goes to the page below; the
        // name lists are filtered only after a successful read.
        if (ReadWallPaving(part, true, settings)) {
            DropShortNames(settings.custom_panel_names);
            DropShortNames(settings.lefttype_text);
            DropShortNames(settings.righttype_text);
        }
        // The height is set for the tab before it is selected, in the same order as the other
        // kinds.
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
    // Only the chosen kind's page keeps its controls on.
    if (!panel)
        palette.PanelPage().EnableItems(false);
    if (!fabric)
        palette.FabricPage().EnableItems(false);
    if (!veneer)
        palette.VeneerPage().EnableItems(false);
}
