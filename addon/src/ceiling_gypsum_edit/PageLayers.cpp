/*
 * Lists the project's layers for the pages' pop-ups and maps a chosen name back to its layer
 * index. CollectLayerNames sorts the names for display and keeps a name-to-index table alongside
 * them. PageLayers::FillInto preselects the default object layer when it is listed;
 * LayerChoice::IndexOr answers with a fallback when the name is unknown.
 */
#include "ceiling_gypsum_edit/PageLayers.hpp"

#include <algorithm>

void ForEachProjectLayer(const std::function<void(short index, const GS::UniString& name)>& visit)
{
    API_AttributeIndex count = 0;
    if (ACAPI_Attribute_GetNum(API_LayerID, &count) != NoError)
        return;
    // Index 1 is never visited, and layers that cannot be read are skipped.
    for (API_AttributeIndex index = 2; index <= count; ++index) {
        GS::UniString name;
        API_Attribute layer;
        BNZeroMemory(layer);
        layer.header.typeID = API_LayerID;
        layer.header.index = index;
        layer.header.uniStringNamePtr = &name;
        if (ACAPI_Attribute_Get(&layer) == NoError)
            visit(index, name);
    }
}

void CollectLayerNames(GS::Array<GS::UniString>& names, LayerIndexByName& indexByName)
{
    names.Clear();
    indexByName.Clear();
    ForEachProjectLayer([&](short index, const GS::UniString& name) {
        names.Push(name);
        indexByName.Put(name, Int32(index));
    });
    // The names are sorted only after the table is filled, so the pop-up order is alphabetical
    // while the indices stay exact.
    std::sort(names.begin(), names.end(), [](const GS::UniString& a, const GS::UniString& b) { return a < b; });
}

void FillPopUp(DG::PopUp& popUp, const GS::UniString& text, const GS::Array<GS::UniString>& items)
{
    popUp.DeleteItem(DG_ALL_ITEMS);
    short selected = 0;
    for (const GS::UniString& item : items) {
        popUp.AppendItem();
        const short entry = popUp.GetItemCount();
        popUp.SetItemText(entry, item);
        // The first entry is chosen by default; an item equal to `text` overrides it, and among
        // duplicates the last one wins.
        if (entry == 1 || item == text)
            selected = entry;
    }
    // An empty list leaves nothing selected.
    if (selected > 0)
        popUp.SelectItem(selected);
}

GS::UniString GetDefaultObjectLayerName()
{
    API_Element defaults;
    BNZeroMemory(defaults);
    defaults.header.typeID = API_ObjectID;
    // On failure the name "null" is returned, and FillInto selects it only if a layer carries that
    // name.
    if (ACAPI_Element_GetDefaults(&defaults, nullptr) != NoError)
        return "null";
    GS::UniString name;
    API_Attribute layer;
    BNZeroMemory(layer);
    layer.header.typeID = API_LayerID;
    layer.header.index = defaults.header.layer;
    layer.header.uniStringNamePtr = &name;
    if (ACAPI_Attribute_Get(&layer) != NoError)
        return "null";
    return name;
}

Int32 LayerChoice::IndexOr(Int32 fallback) const
{
    // With no table, or a name not in it, the fallback is returned.
    const Int32* index = indexByName != nullptr ? indexByName->GetPtr(selected) : nullptr;
    return index != nullptr ? *index : fallback;
}

void PageLayers::FillInto(DG::PopUp& popUp)
{
    CollectLayerNames(names, indexByName);
    const GS::UniString defaultLayer = GetDefaultObjectLayerName();
    // When the default layer is not listed, an empty text makes FillPopUp select the first name.
    const bool listed = std::find(names.begin(), names.end(), defaultLayer) != names.end();
    FillPopUp(popUp, listed ? defaultLayer : GS::UniString(), names);
}
