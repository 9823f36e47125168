// Pairs of parallel drawing lines: the two faces of a wall or beam, and the two
// end faces of a wall across a door or window opening, with their width and
// centre line; and the cleaning of the face pairs.
#pragma once

#include <functional>
#include <vector>

#include "GSRoot.hpp"
#include "geometry/SegmentTests.hpp"

struct ParallelLines {
    Int32 index;   // -1 for a face pair; an opening's running number from 0
    lines first;   // the earlier line; reversed when the two run opposite ways
    lines second;  // the later line as it was given
    double width;
    API_Coord centreBegin;  // midpoint of first.begin and second.begin
    API_Coord centreEnd;    // midpoint of first.end and second.end
    API_Coord centreMiddle;
    API_Coord centreDirection;  // unit vector from centreBegin to centreEnd
    bool rebuildFlag;           // the drawing rebuild's own mark; written false here
};

// Pairs the lines of first[0 .. n) with the later lines of second[0 .. n)
// into faces (emptied first) and openings (appended to), then the couples of
// third into further openings; openings are numbered in the order appended.
// maximumWidth is the thickest wall or beam in metres. Couples beyond the
// lists' lengths are not visited. The input lists are not changed.
void PairParallelLines(const GS::Array<lines>& first, const GS::Array<lines>& second, const GS::Array<lines>& third, Int32 n,
                       GS::Array<ParallelLines>& faces, GS::Array<ParallelLines>& openings, double maximumWidth);

// The pairing above for a caller that keeps only the face pairs whose faces
// overlap (DoFacesOverlap) and that keepFace accepts: faces gets those pairs,
// in the order PairParallelLines gives them, and the openings are the same.
// Only the couples near each line are visited, so the work grows with the
// faces kept rather than with every couple along a row of collinear lines.
void PairOverlappingParallelLines(const GS::Array<lines>& first, const GS::Array<lines>& second, const GS::Array<lines>& third,
                                  Int32 n, GS::Array<ParallelLines>& faces, GS::Array<ParallelLines>& openings,
                                  double maximumWidth, const std::function<bool(const ParallelLines&)>& keepFace);

// An opening pair as the pairing finds it, before its record is made: its
// earlier and later line (in the lists given to the pairing, which it must not
// outlive), its running number and its width.
struct OpeningCouple {
    const lines* earlier;
    const lines* later;
    Int32 index;
    double width;
};

// The opening's record, as PairParallelLines gives it.
ParallelLines MakeOpeningPair(const OpeningCouple& opening);
// The record's centreMiddle, without keeping the record.
API_Coord OpeningCentreMiddle(const OpeningCouple& opening);

// PairOverlappingParallelLines for a caller that makes the records of few of
// the openings: openings gets them as couples (emptied first), numbered from 0.
void PairOverlappingParallelLines(const GS::Array<lines>& first, const GS::Array<lines>& second, const GS::Array<lines>& third,
                                  Int32 n, GS::Array<ParallelLines>& faces, std::vector<OpeningCouple>& openings,
                                  double maximumWidth, const std::function<bool(const ParallelLines&)>& keepFace);

// True when a foot of an end or the middle of either face on the other face's
// line lies inside that face (not beyond its ends, equal to neither).
bool DoFacesOverlap(const ParallelLines& pair);

// Drops the pairs whose band holds a line of another pair, then those that
// only bridge two other pairs, then joins the centre lines of pairs that meet
// at exactly one corner. The order of the list is kept.
void RefineParallelLines(GS::Array<ParallelLines>& pairs);

// True when the line's middle lies strictly inside the band of the pair.
bool IsLineBetweenPair(const lines& line, const ParallelLines& pair);

// Number of couples (line end of a, line end of b) equal within 0.0002 on both
// axes, over first.begin, first.end, second.begin and second.end of each.
int CountSharedCorners(const ParallelLines& a, const ParallelLines& b);
