// The section boards of drop edges and trough ends: "Ceil_截面1" and
// "Ceil_截面2" objects whose path is a list of contours.
#pragma once

#include <vector>

#include "ceiling_gypsum/BoardCeilingJob.hpp"

bool PlaceDropEdgeSection1(BoardCeilingJob& job, FlatContourList path, API_Coord3D position, UInt8 direction, Bone settings);
bool PlaceDropEdgeSection2(BoardCeilingJob& job, FlatContourList path, API_Coord3D position, double heightAllowance,
                           UInt8 direction, Bone settings);

// "type_pic" of the section parts for a trough type: 2, 3, or 0 for any other text.
double SectionTypePicture(const GS::UniString& troughType);

// The values of every contour of the list, contour after contour: the path of
// a part that follows several contours.
std::vector<double> ConcatenatedValues(const FlatContourList& contours);
