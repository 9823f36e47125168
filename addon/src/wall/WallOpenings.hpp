// Openings of a wall paving, drawn as polylines in a section or elevation:
// their vertices in the view's coordinates become the object's own
// coordinates (along the object from its start point, up from its base).
#pragma once

#include "ACAPinc.h"

// Where the object lies in the view.
struct OpeningFrame {
    double b = 0.0;     // the object's start along the view's horizontal
    double s = 0.0;     // > 0: the cut line lies to the left of the object's direction
    double base = 0.0;  // the object's absolute base height
    bool mirrored = false;
};

// The frame of an object at `position`, turned by `angle`, standing at the
// absolute height `base`, seen through the cut line `cutBegin` -> `cutEnd`;
// false when the object does not run along the cut line.
bool OpeningFrameOf(const API_Coord& position, double angle, double base, bool mirrored, const API_Coord& cutBegin,
                    const API_Coord& cutEnd, OpeningFrame& frame);

// One drawn outline: its vertices in the view's coordinates (a closing
// vertex included) and the arc angle of the edge that starts at each.
struct OpeningOutline {
    GS::Array<API_Coord> vertices;
    GS::Array<double> arcs;
};

// The rows of "holepoly" (x, y), "holepolyArc" and "holepolynum" (0, then
// each outline's vertex count).
struct OpeningRows {
    GS::Array<GS::Array<double>> holepoly;
    GS::Array<GS::Array<double>> holepolyArc;
    GS::Array<GS::Array<double>> holepolynum;
};
OpeningRows OpeningRowsOf(const OpeningFrame& frame, const GS::Array<OpeningOutline>& outlines);
