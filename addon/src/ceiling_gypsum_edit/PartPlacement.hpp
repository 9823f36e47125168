// Placing new "Ceil_" parts from the editor pages: each is made from the
// Object tool's defaults with its library part's default parameters, then put
// on the page's layer with the parameter values written in one change. A
// placement whose creation fails changes nothing and reports failure.
#pragma once

#include "ceiling_gypsum/KEELELEMENTINDEXANDVALUES.hpp"
#include "ceiling_gypsum/NamedParamValues.hpp"
#include "ceiling_gypsum_edit/PageLayers.hpp"
#include "geometry/FlatContour.hpp"

// One keel object that follows the path ("posnum", "pos", "direction" 1 and
// "Ceil_Values" the path's length), standing at the point. False, with
// nothing placed, when the part has none of the path parameters.
bool PlaceKeelAlongPath(const LayerChoice& layer, FlatContour path, const API_Coord3D& point, KEELELEMENTINDEXANDVALUES record);

// One keel for each pair of points (2k, 2k + 1) longer than width + 0.001,
// shortened by half the width at each end, mirrored, at the level. True when
// at least one keel was placed and changed.
bool PlaceKeelsPerSegment(const LayerChoice& layer, GS::Array<API_Coord> points, double level, KEELELEMENTINDEXANDVALUES record,
                          double width);

// One part at the point, with the rotation (radians) and mirror flag.
bool PlacePartAtPoint(const LayerChoice& layer, const API_Coord3D& point, double angle, bool mirror,
                      KEELELEMENTINDEXANDVALUES record);

// One rod of that library part with the values given by parameter name.
bool PlaceRod(const LayerChoice& layer, const API_Coord3D& point, Int32 partIndex, const NamedNumbers& numbers,
              const NamedTexts& texts);

// Moves a placed object to the element's position and angle and writes the
// record's length into its "length" parameter. False, with nothing changed,
// when its parameters cannot be read or the host refuses the change.
bool SetElementLength(const API_Element& element, KEELELEMENTINDEXANDVALUES record);
