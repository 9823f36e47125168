/*
 * Collects layer indices from the selection, or from one clicked element when the selection cannot
 * be read, keeping elements of pickable types on layers above 1. PickNewLayers then names the
 * picks and appends only those the caller's list lacks, calling back for each.
 */
#include "shell/LayerPicks.hpp"

#include "shell/InputServices.hpp"
#include "shell/ReadElement.hpp"
#include "shell/Reports.hpp"
#include "shell/SelectionNeigs.hpp"

namespace {

// Bit n marks type n pickable; testing only 0 to 21 keeps the shift inside 32 bits.
constexpr UInt32 PickableTypeMask = 0x3C800A;

bool AppendLayerOf(const API_Element& element, LayerList& list)
{
    if (!IsPickableLayerType(element.header.typeID) || element.header.layer <= 1)
        return false;
    list.Push(Lineinfo_geted{element.header.layer, GS::UniString()});
    return true;
}

}  // namespace

bool IsPickableLayerType(Int32 type) { return type >= 0 && type <= 21 && (PickableTypeMask & (1u << type)) != 0; }

bool PickElementLayers(LayerList& list)
{
    GS::Array<API_Neig> selection;
    const GSErrCode err = GetSelectionNeigs(selection, false);
    // An empty selection returns false here; only a failed selection read falls back to a click.
    if (err == NoError) {
        bool any = false;
        for (const API_Neig& neig : selection) {
            API_Element element;
            if (ReadElement(neig.guid, element) && AppendLayerOf(element, list))
                any = true;
        }
        return any;
    }
    BeepApiError("ACAPI_Selection_Get", err);
    API_ElemTypeID type = API_ZombieElemID;
    API_Guid guid = APINULLGuid;
    if (!ClickElement(PickLayerPrompt, API_ZombieElemID, nullptr, &type, &guid, nullptr, true) || IsNullGuid(guid)) {
        AlertPrintf("%s", PickLayerFailedAlert);
        return false;
    }
    // A clicked element of another type fails without an alert, unlike a cancelled or empty click.
    if (!IsPickableLayerType(type))
        return false;
    API_Element element;
    return ReadElement(guid, element) && AppendLayerOf(element, list);
}

GSErrCode FillLayerNames(LayerList& list)
{
    // Only the last entry's error is returned; an entry whose name cannot be read gets an empty
    // name.
    GSErrCode last = NoError;
    for (Lineinfo_geted& entry : list) {
        GS::UniString name;
        API_Attribute attribute;
        BNZeroMemory(attribute);
        attribute.header.typeID = API_LayerID;
        attribute.header.index = entry.layerIndex;
        attribute.header.uniStringNamePtr = &name;
        last = ACAPI_Attribute_Get(&attribute);
        entry.layerName = last == NoError ? name : GS::UniString();
    }
    return last;
}

bool PickNewLayers(LayerList& layers, const std::function<void(const Lineinfo_geted&)>& added)
{
    LayerList picked;
    // False only when nothing pickable was found; picks that are all already listed still give
    // true.
    if (!PickElementLayers(picked))
        return false;
    FillLayerNames(picked);
    for (const Lineinfo_geted& entry : picked) {
        if (layers.Contains(entry))
            continue;
        layers.Push(entry);
        added(entry);
    }
    return true;
}
