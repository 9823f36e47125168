/*
 * Fills a mineral-wool ceiling's values from a placed part and hands them to the ceiling palette's
 * mineral-wool page. For an unselected ceiling the page's object controls are only disabled; for a
 * selected one its tab is selected first, then enabled and loaded.
 */
#include "dispatcher/CeilingSelection.hpp"

#include "ceiling_mineral/CeilingModelPanelMain.hpp"
#include "ceiling_mineral/HeaderTabPageKMB.hpp"
#include "shell/CustomPanelNames.hpp"
#include "shell/PlacedPart.hpp"

void ReadCeilingValues(const PlacedPart& part, KMBCeilingValues& values)
{
    if (!part.IsReadable())
        return;
    LoadKMBCeilingValues(part.Params(), values);
    // The names are cleared and rebuilt, so names from an earlier read never stay behind.
    values.custom_panel_names.Clear();
    AppendCustomPanelNames(values.custom_panel_names, part.Params());
}

void DispatchCeilingSelection(bool ceilingSelected, KMBCeilingValues values)
{
    CeilingModelPanelMain& palette = CeilingModelPanelMain::GetInstance();
    // Disabled on every call, so a selection that is not a ceiling leaves the page inactive.
    palette.MineralWoolPage().EnableItems(false);
    if (!ceilingSelected)
        return;
    palette.SelectMineralWoolTab();
    palette.MineralWoolPage().EnableItems(true);
    palette.MineralWoolPage().LoadParams(values);
}
