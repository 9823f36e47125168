// The keel line sweep of the keel pages: parallel lines at a spacing from a
// start point, first stepping one way until a line misses the outline, then
// the other way; each line cut by the outline into the pieces inside it.
#pragma once

#include <functional>

#include "ACAPinc.h"
#include "geometry/FlatContour.hpp"

// One piece of a line inside the outline, with the line's mirror flag.
using KeelPieceSink = std::function<void(const API_Coord& start, const API_Coord& end, bool mirrored)>;

// Lines in direction `angle`, stepped by `spacing` along angle + pi/2: first
// towards minus, from the start line on, then towards plus from one spacing
// away. The mirror flag turns at every line, starting true.
void SweepKeelLines(const API_Coord& start, double spacing, double angle, const FlatContourList& outline,
                    const KeelPieceSink& sink);

// How many lines a sweep across the outline at most makes, for lines in
// direction `angle` stepped by `spacing`.
double SweepLineCount(const API_Coord& start, double spacing, double angle, const FlatContourList& outline);

// The pieces of the line through p in direction `direction` inside the outline, in their order along it.
GS::Array<API_Coord> LinePiecesInOutline(const API_Coord& p, double direction, const FlatContourList& outline);
