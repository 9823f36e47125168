// Where selected main keels cross selected minor keels: one clip point per
// crossing, set off by half the main keel's "_b" against its axis, at the
// main keel's level plus half its "_a" and its "_th".
#pragma once

#include <vector>

#include "ceiling_gypsum/KEELELEMENTINDEXANDVALUES.hpp"

using KeelBindings = GS::HashTable<Int32, KEELELEMENTINDEXANDVALUES>;

// Empties `points`, then appends one point and the main keel's rotation for
// each crossing, main keel by main keel, minor keel by minor keel. Keels whose
// parameters cannot be read, or whose part has no binding, take no part.
bool FindMainMinorCrossings(KeelBindings bindings, const GS::Array<API_Element>& mainKeels,
                            const GS::Array<API_Element>& minorKeels, GS::Array<API_Coord3D>& points, GS::Array<double>& angles);

// A keel's axis, from its position to its far end.
struct KeelAxis {
    API_Coord start, end;
};

struct KeelCrossing {
    USize main = 0, minor = 0;  // positions in the lists
    API_Coord at{};
};

// Every main axis and minor axis that ClassifySegmentIntersection finds
// meeting within both, main by main and minor by minor in the lists' order.
// Only axes whose boxes come near are compared, so a ceiling's thousands of
// keels take about as long per keel as a room's.
std::vector<KeelCrossing> CrossMainAndMinorAxes(const std::vector<KeelAxis>& mains, const std::vector<KeelAxis>& minors);
