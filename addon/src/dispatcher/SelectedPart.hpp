// Which of the add-on's objects a selection change names: the selected
// object, or the object a selected section element shows, by its library
// part's name.
#pragma once

#include "ACAPinc.h"

enum class SelectedPartKind {
    None,
    Sweep,       // tools: SweepPartName
    StoneFloor,  // floor: FloorPart::Stone
    WoodFloor,   // floor: FloorPart::Wood
    WaveLine,    // floor: FloorPart::WaveLine
    Ceiling,     // ceiling_mineral: KMBCeilingPartName
    WallPaving,  // wall: WallPavingPartName
    WallPanel,   // wall: WallPanelFamily
    Fabric,      // wall: FabricFamily
    Veneer,      // wall: VeneerFamily
};

struct SelectedPart {
    SelectedPartKind kind = SelectedPartKind::None;
    API_Guid object = APINULLGuid;
    Int32 libInd = 0;
};

// The kind of a library part's document name; None for any other name.
SelectedPartKind PartKindOfName(const GS::UniString& documentName);

// Recognises the selected element that the neig names. False when the
// handler must stop at once (a section element whose parent is not an
// object), with `result` the handler's result; otherwise true, with the
// part found or None for anything that is not one of the add-on's objects
// or that could not be read.
bool RecogniseSelectedPart(const API_Neig* neig, SelectedPart& part, GSErrCode& result);
