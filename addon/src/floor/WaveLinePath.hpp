// The path of a wave-line border as the values of its object's parameters.
#pragma once

#include <vector>

#include "ACAPinc.h"

struct WaveLineParamValues {
    std::vector<double> x, y, z;  // entry 0 = 0; entries 1..N = point - point 1; open: N + 1 = point 2 - point 1
    std::vector<double> angle;    // entry k = the angle of the arc that starts at point k
    double numbersOfPoint = 0.0;  // N - 1
    double closed = 0.0;
    std::vector<double> startVect = {0.0, 0.0, 0.0};
    std::vector<double> endVect = {0.0, 0.0, 0.0};
};

// From the path's points 1..N (stored from 0) and its arcs. Arcs that start
// at point N or beyond are left out.
WaveLineParamValues BuildWaveLineParams(const std::vector<API_Coord>& points, const std::vector<API_PolyArc>& arcs);
