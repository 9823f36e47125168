// Writing values into a parameter list at known positions: numbers into the
// real value, texts into the text value, arrays as new handles of doubles.
// A position of -1 (or outside the list) writes nothing.
#pragma once

#include <vector>

#include "ceiling_gypsum/KEELELEMENTINDEXANDVALUES.hpp"
#include "geometry/FlatContour.hpp"

// A parameter list and its record count, as the writers see it.
struct CeilParams {
    API_AddParType** params;
    Int32 count;

    API_AddParType* At(Int32 position) const;
    void Real(Int32 position, double value) const;
    void Text(Int32 position, const GS::UniString& value) const;
    // A new array handle with these cells; the first dimension becomes rows,
    // the second columns unless columns is negative (then it stays as it was).
    void Array(Int32 position, const std::vector<double>& cells, Int32 rows, Int32 columns) const;
    // The values of the contours, contour after contour, as posnum x 4.
    void Path(Int32 position, const std::vector<double>& values) const;
    // The record's "type", "sProjectName", "type_pic" and "_a" to "length".
    void KeelRecord(const KEELELEMENTINDEXANDVALUES& record) const;
};

// The position bound to a name in a names table; -1 when absent.
Int32 BoundPosition(const GS::HashTable<GS::UniString, Int32>& names, const char* name);

// A library part found by name, with a names table bound to it.
struct BoundPart {
    Int32 libPartIndex = -1;  // -1: the part is not loaded
    GS::HashTable<GS::UniString, Int32> names;
    bool anyBound = false;  // at least one name was found

    Int32 operator()(const char* name) const { return BoundPosition(names, name); }
};
BoundPart BindPart(const char* partName, const std::vector<const char*>& names);

// The values of every contour of the list, contour after contour.
std::vector<double> ConcatenatedValues(const FlatContourList& contours);
std::vector<double> ContourValues(const FlatContour& contour);
