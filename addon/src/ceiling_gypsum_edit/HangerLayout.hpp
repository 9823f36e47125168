// Where hangers stand along one main keel: an end distance e from the start,
// a spacing s, the remainder of the keel's length handled at the start or
// shared by both ends.
#pragma once

#include <vector>

struct HangerStation {
    double distance;  // from the keel's insertion point along its axis
    bool mirrored;
};

// The stations along a keel of length `length`. A keel too short for the
// spacing gets at most the hanger at the end distance, and none when the
// remainder is 0.1 m or less.
std::vector<HangerStation> HangerStations(double length, double endDistance, double spacing);
