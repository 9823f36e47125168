// Rings whose edges may be circular arcs, as a drawing keeps them: the corner
// points and the arc angle of each edge (radians, counter-clockwise positive,
// 0 for a straight edge; edge i runs from point i to point i + 1, and the last
// edge back to the first point). How an outline with arcs is turned, measured
// and cut into chords for clipping.
#pragma once

#include <vector>

#include "APIdefs_Base.h"

struct ArcRing {
    std::vector<API_Coord> points;
    std::vector<double> arcs;  // one per edge; missing or not finite: straight
};

// The ring with each arc edge cut into chords of at most `step` radians, its
// corners kept: what a clipping against the true curve uses.
std::vector<API_Coord> ChordedRing(const ArcRing& ring, double step = 0.02);

// The area the ring encloses, arcs included: positive when it runs
// counter-clockwise.
double SignedAreaWithArcs(const ArcRing& ring);

// The same ring run the other way.
ArcRing ReversedRing(const ArcRing& ring);
