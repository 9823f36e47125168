// The element link manager: the objects a generator makes on a source
// element are linked to it, and follow it when the user edits the source.
#pragma once

#include "ACAPinc.h"

// A source element and the objects generated on it.
struct ElementLinkSet {
    API_Guid source = APINULLGuid;
    GS::Array<API_Guid> targets;
};

// Links every target to the source (flags 0); the links before and after go
// to the debug output. Runs inside the caller's undoable command.
void LinkElementsToSource(const ElementLinkSet& set);

// On: installs OnElementEvent as the element observer and attaches the source;
// off: detaches the source.
void ObserveSourceElement(const API_Guid& source, bool on);

// The element observer: a report-window line for each notification, and the
// linked elements refitted or moved when an observed source changes.
GSErrCode OnElementEvent(const API_NotifyElementType* event);

// Refits and moves what is linked to `source`, given as it was before the
// change being notified; the result of the move, or 0.
GSErrCode RefitLinkedElements(const API_Element& source);

// The edit that repeats the transformation of the notified edit on other
// elements; false, with a zero code, for a transformation it does not know.
bool EditParsFromTransform(const API_ActTranPars& tran, API_EditPars& edit);

// The host's name of an element type; empty when the host has none.
GS::UniString GetElementTypeName(API_ElemTypeID type);

// Starts a new user operation for the moves of linked elements: a target is
// moved once per operation, whichever of its sources was edited.
void BeginLinkedElementsOperation();
