// Which of the add-on's objects a selection change names: the selected
// object, or the object a selected section element shows, by its library
// part's name.
#pragma once

#include "ACAPinc.h"

enum class SelectedPartKind {
    None,
    Sweep,       // "ZARVO_放样"
    StoneFloor,  // "ZARVO_地面石材"
    WoodFloor,   // "ZARVO_木地板"
    WaveLine,    // "ZARVO_波打线"
    Ceiling,     // "ZARVO_矿棉板吊顶"
    WallPaving,  // "ZARVO_墙面铺装"
    WallPanel,   // "ZARVO_护墙板"
    Fabric,      // "ZARVO_扪布"
    Veneer,      // "ZARVO_木饰面"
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
