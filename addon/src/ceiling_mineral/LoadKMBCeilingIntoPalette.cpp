/*
 * Shows a ceiling object's values on the mineral-wool page of the palette. The page's controls are
 * disabled first and re-enabled only when values arrive. A null or unreadable selection therefore
 * leaves them disabled, while a selection whose parameters cannot be read shows default values.
 */
#include "ceiling_mineral/CeilingModelPanelMain.hpp"
#include "ceiling_mineral/HeaderTabPageKMB.hpp"
#include "ceiling_mineral/KMBCommands.hpp"
#include "ceiling_mineral/KMBCeilingObject.hpp"
#include "shell/CustomPanelNames.hpp"
#include "shell/ParameterScript.hpp"
#include "shell/PlacedPart.hpp"

namespace {

// Disables the page's object controls; given values, shows the page's tab (at
// its height unless the palette is collapsed) and loads them.
void ShowOnPage(const KMBCeilingValues* values)
{
    // Disabling before the null check means that every call, including one with no values, first
    // turns the controls off.
    CeilingModelPanelMain& palette = CeilingModelPanelMain::GetInstance();
    palette.MineralWoolPage().EnableItems(false);
    if (values == nullptr)
        return;
    palette.SelectMineralWoolTab();
    palette.MineralWoolPage().EnableItems(true);
    palette.MineralWoolPage().LoadParams(*values);
}

}  // namespace

bool LoadKMBCeilingIntoPalette(const API_Guid& object)
{
    PlacedPart ceiling(object);
    if (!ceiling.IsRead() || !IsKMBCeilingObject(ceiling.Element())) {
        ShowOnPage(nullptr);
        return false;
    }
    KMBCeiling record;
    LoadKMBCeilingValues(ceiling.Params(), record);
    ShowOnPage(&record);
    return true;
}

void LoadKMBCeilingSelection(const API_Guid& object)
{
    if (object == APINULLGuid) {
        ShowOnPage(nullptr);
        return;
    }
    PlacedPart ceiling;
    // The object's parameter script runs before its values are read.
    ReadThenRunParameterScript(ceiling, object);
    KMBCeilingValues values;
    // When the parameters cannot be read, the default values are still shown and the controls are
    // enabled.
    if (ceiling.IsReadable()) {
        LoadKMBCeilingValues(ceiling.Params(), values);
        // The names are replaced by those taken directly from the parameters, rather than merged
        // with the loaded list.
        values.custom_panel_names.Clear();
        AppendCustomPanelNames(values.custom_panel_names, ceiling.Params());
    }
    ShowOnPage(&values);
}
