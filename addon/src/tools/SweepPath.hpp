// The values of a sweep object computed from its path: the path's points
// relative to the object's origin, the arc angles of its edges, whether it is
// closed, and its end directions.
#pragma once

#include <vector>

#include "ACAPinc.h"

// Where a sweep's path came from; each source fills the arrays its own way.
enum class SweepPathKind { Opening, Selection, Drawn };

struct SweepPath {
    SweepPathKind kind = SweepPathKind::Drawn;
    std::vector<API_Coord3D> points;  // P1 .. Pn, a closing point included
    std::vector<double> arcs;         // arc angle of the edge starting at each point (radians), 0 for straight
};

struct SweepValues {
    std::vector<double> x, y, z, angle;  // slot 0 unused, slots 1..n the points, slot n + 1 the extra point
    API_Coord3D startVect{}, endVect{};
    double numbersOfPoint = 0.0;
    bool closed = false;
};

// The values for a path and the object's origin; the arrays hold at least
// `slots` values and grow to n + 2 for a longer path. An empty path gives
// empty arrays.
SweepValues ComputeSweepValues(const SweepPath& path, const API_Coord3D& origin, std::size_t slots);

// The opening's outline half the wall's thickness off its reference line on
// the clicked side: closed (five points) for a window, open at the bottom
// (four points) for a door.
std::vector<API_Coord3D> OpeningOutline(const API_Coord& wallBegin, const API_Coord& wallEnd, double thickness,
                                        double centreDistance, double sill, double width, double height, bool isDoor,
                                        const API_Coord& clicked);
