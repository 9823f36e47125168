// Splicing pieces (light-trough lines) into an outline and cutting the spliced
// outline into the runs between them. Positions are indices into the
// outline's array of doubles: vertex v occupies 4v .. 4v + 3.
#pragma once

#include "geometry/FlatContour.hpp"

// Exchanges the first two vertices of the list's first contour, all four
// values of each. Contours of fewer than two vertices are left alone.
void ReverseSegmentContour(FlatContourList& list);

// Splices each piece whose first point lies on an edge (taken as its chord) of
// the list's first contour in after that edge's first vertex i, and appends
// 4i + 7 to positions. Edges are walked in order, the spliced pieces' own
// edges included; pieces that start on no edge, or that have no vertex, are
// not spliced and record nothing.
void InsertPiecesIntoContour(FlatContourList& list, FlatContourList pieces, GS::Array<int>& positions);

// Cuts the list's first contour at the positions in cuts (the first run's
// start, then the recorded positions) and appends one single-contour list per
// run to runs; the tail after the last cut, without the closing repeat, is put
// in front of the first run. Fewer than two cuts give no run.
void SplitContourAtIndices(FlatContourList list, GS::Array<int> cuts, GS::Array<FlatContourList>& runs);
