// Where selected main keels cross selected minor keels: one clip point per
// crossing, set off by half the main keel's "_b" against its axis, at the
// main keel's level plus half its "_a" and its "_th".
#pragma once

#include "ceiling_gypsum/KEELELEMENTINDEXANDVALUES.hpp"

using KeelBindings = GS::HashTable<Int32, KEELELEMENTINDEXANDVALUES>;

// Empties `points`, then appends one point and the main keel's rotation for
// each crossing, main keel by main keel, minor keel by minor keel. Keels whose
// parameters cannot be read, or whose part has no binding, take no part.
bool FindMainMinorCrossings(KeelBindings bindings, GS::Array<API_Element> mainKeels, GS::Array<API_Element> minorKeels,
                            GS::Array<API_Coord3D>& points, GS::Array<double>& angles);
