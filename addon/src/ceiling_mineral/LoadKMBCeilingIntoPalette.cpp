#include "ceiling_mineral/CeilingModelPanelMain.hpp"
#include "ceiling_mineral/HeaderTabPageKMB.hpp"
#include "ceiling_mineral/KMBCommands.hpp"
#include "ceiling_mineral/KMBObjectMemo.hpp"

bool LoadKMBCeilingIntoPalette(const API_Guid& object)
{
    CeilingModelPanelMain& palette = CeilingModelPanelMain::GetInstance();
    palette.MineralWoolPage().EnableItems(false);
    KMBObjectMemo ceiling(object);
    if (!ceiling.IsRead() || !IsKMBCeilingObject(ceiling.Element())) return false;
    KMBCeiling record;
    LoadKMBCeilingValues(ceiling.Params(), record);
    palette.SelectMineralWoolTab();
    palette.MineralWoolPage().EnableItems(true);
    palette.MineralWoolPage().LoadParams(record);
    return true;
}
