// The contour parameters of a paving object written and read.
#pragma once

#include "floor/ContourParams.hpp"
#include "shell/PlacedPart.hpp"

enum class ContourWrite { Written, MissingParams, TooLarge };

// Sets the contour parameters ("ZARVO_backLine" aside) for the next change of
// the object. Nothing is set when the part lacks one of them or the contour
// does not fit its arrays.
ContourWrite StoreContourParams(PlacedPart& object, const ContourParamValues& values);

// Alerts what kept a contour from being written; false for those cases.
bool ReportContourWrite(ContourWrite result);

// The stored contour; false when the part lacks one of the parameters.
bool ReadContourParams(const PlacedPart& object, ContourParamValues& values);

// Appends the holes a polyline paving keeps only in its object: the stored
// entries after its first sub-contour, turned by the object's angle and moved
// by (position - origin).
void AppendStoredHoles(ContourList& list, const API_Coord& origin, const PlacedPart& object);

// The area of each sub-contour after the first (holes appended to an outline of `outlineCount` entries).
double AppendedHolesArea(const ContourList& list, Int32 outlineCount);
