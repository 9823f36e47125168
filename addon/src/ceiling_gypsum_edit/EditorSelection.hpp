// What the editor's commands work on: the current selection (editable
// elements only, partly selected ones ignored), and the placed elements read
// from it.
#pragma once

#include "ACAPinc.h"

// The selected elements' neigs in selection order; the host's error when it
// has no selection to give.
GSErrCode GetEditableSelection(GS::Array<API_Neig>& neigs);

// True when the element is an object of that library part (a part index of
// -1 matches nothing).
bool IsObjectOfPart(const API_Element& element, Int32 libPartIndex);

// The selected elements read in selection order; false at the first that
// cannot be read or is not an object of that library part.
bool ObjectsOfPart(const GS::Array<API_Neig>& selection, Int32 libPartIndex, GS::Array<API_Element>& objects);

// The GUID a page keeps as text; the null GUID for a text that names none
// and for the placeholder GUID that means nothing is picked.
API_Guid PickedGuidFromText(const GS::UniString& text);
