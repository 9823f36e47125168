/*
 * Hides ceiling parts by storing each part's former layer name on it and moving it to the hidden
 * layer, and shows them by moving them back to the stored layer. Each batch holds a LayerUseGuard,
 * so the layers it opens get their flags back afterwards. Each part handled is reported to the
 * callback as hidden or not.
 */
#include "ceiling_gypsum_edit/HideShowCeilingParts.hpp"

#include "ceiling_gypsum_edit/HiddenPartRecord.hpp"
#include "shell/ReadElement.hpp"

namespace {

// Moves the part to the layer; true when the host took the change.
bool MoveToLayer(API_Element& element, short layer)
{
    element.header.layer = layer;
    API_Element mask;
    ACAPI_ELEMENT_MASK_CLEAR(mask);
    // The mask limits the change to the layer field.
    ACAPI_ELEMENT_MASK_SET(mask, API_Elem_Head, layer);
    return ACAPI_Element_Change(&element, &mask, nullptr, 0, true) == NoError;
}

// The hidden layer's index, made first when the project lacks it; 0 when it cannot be made.
short HiddenLayerIndex(LayerMaps& maps)
{
    const GS::UniString hiddenName(HiddenCeilingLayerName);
    EnsureHiddenCeilingLayer(hiddenName, maps);
    return maps.IndexOf(hiddenName);
}

}  // namespace

void HideCeilingParts(const GS::Array<API_Guid>& parts, LayerMaps& maps, const PartOutcome& outcome)
{
    const short hidden = HiddenLayerIndex(maps);
    // Without a hidden layer nothing is done and no outcome is reported.
    if (hidden == 0)
        return;
    LayerUseGuard layers;
    for (const API_Guid& guid : parts) {
        API_Element element;
        if (!ReadElement(guid, element))
            continue;
        const short former = element.header.layer;
        // Parts already hidden are reported hidden without a new record, so the layer stored first
        // stays.
        if (former == hidden) {
            outcome(guid, true);
            continue;
        }
        const GS::UniString* formerName = maps.nameByIndex.GetPtr(former);
        // A part whose layer is unmapped or cannot be opened keeps its place and gets no outcome.
        if (formerName == nullptr || !layers.MakeUsable(former))
            continue;
        // The record is written before the move; if the move then fails, the outcome reports the
        // part as not hidden.
        if (StoreFormerLayer(guid, *formerName) != NoError)
            continue;
        outcome(guid, MoveToLayer(element, hidden));
    }
}

void ShowCeilingParts(const GS::Array<API_Guid>& parts, LayerMaps& maps, const PartOutcome& outcome)
{
    const short hidden = HiddenLayerIndex(maps);
    if (hidden == 0)
        return;
    LayerUseGuard layers;
    for (const API_Guid& guid : parts) {
        API_Element element;
        if (!ReadElement(guid, element))
            continue;
        // Parts not on the hidden layer are reported shown.
        if (element.header.layer != hidden) {
            outcome(guid, false);
            continue;
        }
        GS::UniString formerName;
        // Without a readable record the part stays where it is and is reported hidden.
        if (!layers.MakeUsable(hidden) || !ReadFormerLayer(guid, formerName)) {
            outcome(guid, true);
            continue;
        }
        const short target = maps.IndexOf(formerName);
        // A former layer no longer in the project falls back to layer 1. Example: the record names
        // a deleted layer, IndexOf gives 0, and the part goes to layer 1.
        outcome(guid, !MoveToLayer(element, target != 0 ? target : 1));
    }
}
