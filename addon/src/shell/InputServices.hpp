// Interactive input: points, element clicks, lines and polygons, and the
// elements to work on from the selection or a click.
#pragma once

#include "ACAPinc.h"

// One point. True with the clicked x and y; false on cancel (silent) or on an
// input error (alerted with the error's name).
bool ClickPoint(const char* prompt, API_Coord* point);

// One element click. Every out may be null; they describe the clicked element
// even when the result is false. True when an element of the wanted type was
// clicked (0 = any; a section element whose parent has the wanted type counts).
bool ClickElement(const char* prompt, API_ElemTypeID wantedType, API_Neig* neig, API_ElemTypeID* type, API_Guid* guid,
                  API_Coord3D* clicked, bool ignorePartialSelection);

// As ClickElement, with an option word for the point input; an input error is
// alerted with its number.
bool ClickElementToCollect(const char* prompt, API_ElemTypeID wantedType, API_Neig* neig, API_ElemTypeID* type, API_Guid* guid,
                           API_Coord3D* clicked, bool ignorePartialSelection, Int32 option);

// The neig of an element header; false (neig zeroed but for the GUID) for a
// type without a neig. A header of type 0 with a GUID is read from the host first.
bool NeigFromElemHead(API_Neig* neig, API_Elem_Head* head);

// The element type of a neig id; 0 when the host refuses.
API_ElemTypeID ElemTypeFromNeig(API_NeigID neigID);

// A start point, then a polygon from it. The caller owns the record's handles.
bool PickPolygon(API_GetPolyType* poly, API_GetPointType* point);
bool InputPolygonByMethod(API_GetPolyType* poly, Int32 method);

// A start point, then a line from it.
bool PickLine(API_GetLineType* line, API_GetPointType* point);
bool InputTwoPoints(API_GetLineType* line);

// Writes a picked 3D component to the report window.
void Report3DComponent(const API_Component3D* component);

// Appends the selected elements of the allowed types, in selection order; with
// nothing selected, asks for one click instead. True when `elements` is not
// empty afterwards.
bool CollectSelectedOrClicked(GS::Array<API_Element>& elements, GS::Array<API_ElemTypeID> allowedTypes);
