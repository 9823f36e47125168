// What the floor commands read of the model: the selection, an element's
// library part, a source element's polygon and area.
#pragma once

#include <vector>

#include "floor/PavingContour.hpp"

namespace FloorPart {
constexpr const char* Stone = "ZARVO_地面石材";
constexpr const char* Tile = "ZARVO_地砖";
constexpr const char* Wood = "ZARVO_木地板";
constexpr const char* Keel = "ZARVO_地龙骨";
constexpr const char* WaveLine = "ZARVO_波打线";
}  // namespace FloorPart

// The selected elements in order (all, or only the editable ones); the host's
// error, APIERR_NOSEL when nothing is selected.
GSErrCode GetSelectedGuids(bool onlyEditable, std::vector<API_Guid>& guids);

// The document name of an object's library part; empty for another element.
GS::UniString ObjectPartName(const API_Element& element);
bool IsPart(const API_Element& element, const char* partName);

// An object, or the object parent of a section element, as the element to
// change. False when the element is a section element whose parent is not an
// object (`stop` set) or any other element (`stop` clear).
bool ResolveObject(const API_Element& element, API_Element& object, bool& stop);

// The source type of a polygon element: slab 1, polyline 2, zone 3, fill 4; 0 for others.
short PavingSourceTypeOf(API_ElemTypeID type);

// A polygon element's polygon from its memo.
bool ReadSourcePolygon(const API_Guid& guid, SourcePolygon& polygon);

// The host's area of a slab, zone or fill (openings from 0.00001 m²); 0 when it has none.
double SourceArea(const API_Guid& guid);

class PlacedPart;
// The first selected element, when it is an object of one of the three paving
// parts (stone, tile, wood); alerts when nothing is selected or it is another.
bool FirstSelectedPaving(PlacedPart& object);

// A GUID's text as the paving objects store it in "linkGuid".
GS::UniString LinkGuidText(const API_Guid& guid);

// The contour limit of a paving and the text that refuses more.
constexpr Int32 MaxPavingPoints = 200;
constexpr const char* TooManyPointsText = "轮廓点数超过200，为保证模型性能，请先优化轮廓线";
// A list (widths, materials, base layers) longer than the paving's array is
// refused with this text, the array's size in it, and the paving is left as it was.
constexpr const char* ListTooLongFormat = "组合数超过构件的容量（%d），该构件未改变";
