#include "ceiling_mineral/CeilingModelPanelMain.hpp"
#include "ceiling_mineral/HeaderTabPageKMB.hpp"
#include "ceiling_mineral/KMBCommands.hpp"
#include "ceiling_mineral/KMBObjectMemo.hpp"
#include "shell/SelectionNeigs.hpp"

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

void LoadSelectedKMBCeiling()
{
    CeilingModelPanelMain::GetInstance().MineralWoolPage().EnableItems(false);
    GS::Array<API_Neig> selection;
    const GSErrCode err = GetSelectionNeigs(selection, false);
    if (err != NoError) return;
    const Int32 ceilingPart = KMBCeilingPartIndex();
    if (ceilingPart < 0) return;
    for (const API_Neig& neig : selection) {
        API_Element element;
        BNZeroMemory(element);
        element.header.guid = neig.guid;
        if (ACAPI_Element_Get(&element) != NoError) continue;
        API_Guid object = APINULLGuid;
        if (element.header.typeID == API_ObjectID && element.object.libInd == ceilingPart)
            object = element.header.guid;
        else if (element.header.typeID == API_SectElemID && element.sectElem.parentType == API_ObjectID)
            object = element.sectElem.parentGuid;
        if (object != APINULLGuid && LoadKMBCeilingIntoPalette(object)) return;
    }
}
