// Symbol labels attached to an element, for the annotation module.
#pragma once

#include "ACAPinc.h"

// Places one label drawn by the library part `labelPartIndex`, attached to
// `parent` (an element of `parentType`), from the label tool's defaults, with
// its pointer through the three points. The host's auto-text flag is left as
// it was. Runs inside the caller's undoable command.
GSErrCode CreateAssociativeLabel(short labelPartIndex, const API_Coord& firstPoint, const API_Coord& secondPoint,
                                 const API_Coord& thirdPoint, Int32 parentType, const API_Guid& parent, short layer);
