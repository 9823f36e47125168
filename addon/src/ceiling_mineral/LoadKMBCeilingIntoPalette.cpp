#include "ceiling_mineral/CeilingModelPanelMain.hpp"
#include "ceiling_mineral/HeaderTabPageKMB.hpp"
#include "ceiling_mineral/KMBCommands.hpp"
#include "ceiling_mineral/KMBCeilingObject.hpp"
#include "shell/PlacedPart.hpp"

bool LoadKMBCeilingIntoPalette(const API_Guid& object)
{
    CeilingModelPanelMain& palette = CeilingModelPanelMain::GetInstance();
    palette.MineralWoolPage().EnableItems(false);
    PlacedPart ceiling(object);
    if (!ceiling.IsRead() || !IsKMBCeilingObject(ceiling.Element())) return false;
    KMBCeiling record;
    LoadKMBCeilingValues(ceiling.Params(), record);
    palette.SelectMineralWoolTab();
    palette.MineralWoolPage().EnableItems(true);
    palette.MineralWoolPage().LoadParams(record);
    return true;
}
