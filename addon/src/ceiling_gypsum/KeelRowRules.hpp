// The layout rules of the keel rows, hangers, drop-edge points and LED strips:
// pure computations on lengths and points. Quotients are truncated and
// remainders compared with a tolerance of 1e-9, so that exact multiples count
// as exact.
#pragma once

#include <vector>

#include "ACAPinc.h"

// trunc(x + 1e-9) for a quotient x.
double TruncatedQuotient(double x);

// The rows over the extent [lo, hi]: at lo + d + i s, and the closing row at
// hi - d in place of the last regular one; the extra row comes when the
// remainder of the span reaches the threshold.
std::vector<double> RowPositions(double lo, double hi, double d, double s, double threshold);

// The segments of a row cut: consecutive pairs of the points (an odd last
// point ignored) without the pairs of zero length.
GS::Array<API_Coord> RowSegments(const GS::Array<API_Coord>& points);

// One short cross-keel piece between the boundary and the nearest minor keel.
struct EndPiece {
    API_Coord start;
    double length;
};
// The end pieces of a cross segment p0-p1 (p0.x < p1.x) of a level whose minor
// rows lie at xMin + dm + j sm.
std::vector<EndPiece> CrossEndPieces(const API_Coord& p0, const API_Coord& p1, double xMin, double xMax, double dm, double sm);
// The end pieces of a cross segment inside a light trough.
std::vector<EndPiece> TroughCrossEndPieces(const API_Coord& p0, const API_Coord& p1, double dm, double sm);

// A hanger along a main keel: its distance from the keel's start and its
// mirror flag.
struct HangerSpot {
    double at;
    bool mirrored;
};
// The hangers of a main keel of length L: the two end ones (or one in the
// middle of a short keel), then the intermediate ones.
std::vector<HangerSpot> HangerSpots(double L, double endDistance, double spacing);

// Distances along a straight drop edge of length E where its hangers go:
// 0.2 from the start, every 0.8, and 0.2 before the end. With the remainder
// rule one 0.8 step fewer is taken when the rest is below 0.2.
std::vector<double> DropEdgeSpots(double E, bool remainderRule);

// Signed offsets from the middle of a straight LED edge of length E where its
// strips of length s go: 0, +step, +2 step, ..., then -step, -2 step, ...
// (step s + 0.2); none
// when the edge is shorter than s - 0.02.
std::vector<double> LedStripOffsets(double E, double s);
