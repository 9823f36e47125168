// The drawing elements a rebuild reads: the selection in selection order, one
// element by its GUID, a polyline's or fill's points, a text's content.
#pragma once

#include <string>

#include "ACAPinc.h"

// The selected elements (not only editable ones) in selection order; the
// host's error when the selection cannot be read (nothing selected included).
GSErrCode GetSelectedElements(GS::Array<API_Guid>& guids);

// The vertices of a polyline as drawn, or the outer contour of a fill: its
// first contour, without the closing point when that repeats the first. A
// polyline keeps its last vertex unless it closes on the first. False when
// the memo cannot be read.
bool ReadOutline(const API_Guid& guid, GS::Array<API_Coord>& points);
// All coordinates of the memo's first contour, the closing point included as the memo gives it.
bool ReadFirstContour(const API_Guid& guid, GS::Array<API_Coord>& points);

// The text's content in the host's narrow text; false when the memo cannot be read.
bool ReadTextContent(const API_Guid& guid, std::string& content);
