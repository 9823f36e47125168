#include "dispatcher/CeilingSelection.hpp"

#include "ceiling_mineral/CeilingModelPanelMain.hpp"
#include "ceiling_mineral/HeaderTabPageKMB.hpp"
#include "ceiling_mineral/KMBParamList.hpp"
#include "shell/ParamValues.hpp"

void ReadCeilingValues(const SelectedObjectParams& params, KMBCeilingValues& values)
{
    if (!params.IsRead())
        return;
    const API_ElementMemo& memo = params.Memo();
    LoadKMBCeilingValues(KMBParamList(memo.params, ParamListCount(memo.params)), values);
    values.custom_panel_names.Clear();
    StringArrayParamToNames(values.custom_panel_names, memo, params.IndexOf("custom_panel_names"));
}

void DispatchCeilingSelection(bool ceilingSelected, KMBCeilingValues values)
{
    CeilingModelPanelMain& palette = CeilingModelPanelMain::GetInstance();
    palette.MineralWoolPage().EnableItems(false);
    if (!ceilingSelected)
        return;
    palette.SelectMineralWoolTab();
    palette.MineralWoolPage().EnableItems(true);
    palette.MineralWoolPage().LoadParams(values);
}
