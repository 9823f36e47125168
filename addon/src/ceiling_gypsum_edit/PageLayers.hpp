// The layer choice of the editor pages: the project's layers by name for a
// page's layer pop-up, the layer the Object tool places new objects on, and
// filling a pop-up with a list of texts.
#pragma once

#include <functional>

#include "ACAPinc.h"
#include "DGModule.hpp"

using LayerIndexByName = GS::HashTable<GS::UniString, Int32>;

// Calls `visit` with the index and name of each layer of the project from 2
// on, the host's own layer 1 left out; deleted layers are skipped.
void ForEachProjectLayer(const std::function<void(short index, const GS::UniString& name)>& visit);

// Rebuilds the list of layer names, sorted, and the name-to-index table from
// the project's layers 2 and up; deleted layers are left out.
void CollectLayerNames(GS::Array<GS::UniString>& names, LayerIndexByName& indexByName);

// Replaces the pop-up's entries by the texts and selects the last entry equal
// to `text`, or the first when none is.
void FillPopUp(DG::PopUp& popUp, const GS::UniString& text, const GS::Array<GS::UniString>& items);

// The name of the layer of the Object tool's defaults; "null" when the
// defaults or that layer cannot be read.
GS::UniString GetDefaultObjectLayerName();

// A page's layer pop-up and table: the layer a new part goes on.
struct LayerChoice {
    GS::UniString selected;  // the pop-up's text
    const LayerIndexByName* indexByName = nullptr;

    // The chosen layer's index, or the fallback when the table lacks the name.
    Int32 IndexOr(Int32 fallback) const;
};

// A page's layer list with its pop-up: filled at construction with the
// Object tool's default layer selected when listed.
struct PageLayers {
    GS::Array<GS::UniString> names;
    LayerIndexByName indexByName;

    void FillInto(DG::PopUp& popUp);
    LayerChoice Choice(const DG::PopUp& popUp) const { return LayerChoice{popUp.GetSelectedText(), &indexByName}; }
};
