// Placing the furniture list's tags and tables: a new object of the part at
// a point, its parameters written by name.
#pragma once

#include <vector>

#include "ACAPinc.h"

// The parameter values a new list object gets; names the part lacks are skipped.
struct ListObjectValues {
    GS::HashTable<GS::UniString, double> reals;
    GS::HashTable<GS::UniString, GS::UniString> texts;
    GS::HashTable<GS::UniString, std::vector<double>> realColumns;         // one value a row
    GS::HashTable<GS::UniString, std::vector<GS::UniString>> textColumns;  // rows x 1
};

// Places an object of the library part at the point, angle 0, on the layer,
// from the object tool's defaults and the part's default parameters, then
// writes the values. The new object's GUID; the null GUID when it could not be
// created.
API_Guid PlaceListObject(Int32 libInd, const API_Coord& position, short layer, const ListObjectValues& values);
