// Elements made with sub-elements: doors and windows with their marker.
#pragma once

#include "APIdefs_Elements.h"

enum API_SubElemFlagType : Int32 { APISubElement_MainMarker = 0x0001 };

// One sub-element: the marker is an object record carrying its library part.
struct API_SubElement {
    API_SubElemFlagType subType;
    API_Element subElem;
    API_ElementMemo memo;
};

// The tool defaults of an element and of its sub-elements (subType set by the caller).
GSErrCode ACAPI_Element_GetDefaultsExt(API_Element* element, API_ElementMemo* memo, UInt32 nSubElems, API_SubElement* subElems);
// Creates an element with its sub-elements.
GSErrCode ACAPI_Element_CreateExt(API_Element* element, API_ElementMemo* memo, UInt32 nSubElems, API_SubElement* subElems);
