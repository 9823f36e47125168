// The sources the keel pages work on: a placed gypsum board, a zone or a
// polyline, picked from the selection and kept as GUID text in the page's
// item 2, and the outline read back from it when a command runs.
#pragma once

#include "ACAPinc.h"
#include "DGModule.hpp"
#include "geometry/FlatContour.hpp"

// Takes the one selected board, zone or polyline: its GUID text into
// `pickedText` ("NULL" first, kept on failure) and, for a board, its area name
// into `areaEdit`. `notSource` is the page's alert for another element.
void PickOutlineSource(DG::Item& pickedText, DG::Item& areaEdit, const char* notSource);

// The outline of the picked source, in plan coordinates: a board's outline
// and holes moved by its position, or the outline of a zone or polyline as
// one contour. `boardLevel` is set to a board's level. False, after the
// alert, when nothing usable is picked; true with an empty outline when the
// source gives none.
bool ReadPickedOutline(const GS::UniString& pickedText, FlatContourList& outline, double* boardLevel);

// A board's first outline in its own coordinates ("polynum", "polypos");
// empty when the board lacks them or they cannot be read.
FlatContour BoardFirstOutline(const API_Element& board);
