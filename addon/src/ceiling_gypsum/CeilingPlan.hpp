// The working contours of one ceiling run, derived once from the picked
// source, the clicked drop levels and the clicked light-trough lines. Level 0
// is the source; level k the k-th clicked contour, nested into the one before.
// Pure computations: no host calls.
#pragma once

#include "ACAPinc.h"
#include "ceiling_gypsum/Bone.hpp"
#include "geometry/FlatContour.hpp"

struct CeilingPlan {
    // -- the source --
    API_Box3D sourceBox{};
    FlatContour sourceOutline;       // clockwise
    FlatContourList sourceContours;  // outline, then the holes
    FlatContour keelOutline;
    FlatContour boardOutline;
    FlatContour sideKeelOutline;

    // -- one entry per level --
    GS::Array<FlatContourList> keelRegions;
    GS::Array<FlatContourList> boardRegions;
    GS::Array<FlatContourList> mainKeelRegions;

    // -- one entry per clicked contour (index k - 1 for level k) --
    GS::Array<FlatContourList> nestedOutlines;
    GS::Array<FlatContourList> nestedRings;
    GS::Array<FlatContourList> nestedCuts;
    GS::Array<FlatContourList> nestedDropBands;
    FlatContourList nestedOutlines2D;

    // -- light troughs, in click order --
    FlatContourList troughLines;
    FlatContourList troughLinesBack;
    FlatContourList troughLinesDeep;
    FlatContourList troughLinesLong;
    GS::Array<FlatContourList> troughBoardRects;
    GS::Array<FlatContourList> troughCoverRects;
    double troughTypeExtra = 0.0;

    // -- derived after the clicks when there are troughs --
    FlatContourList troughBoardEnds;
    FlatContourList troughSectionEnds1;
    FlatContourList troughSectionEnds2;
    FlatContourList troughEdgeEnds;
    GS::Array<FlatContourList> troughEndEdges;
    FlatContour troughBoardOutline;
    // Outline pieces between the troughs; empty when no trough line starts on
    // the outline (the keels then follow the whole outline).
    GS::Array<FlatContourList> sideKeelPieces;
    GS::Array<FlatContourList> trimKeelPieces;

    bool hasDropLevels = false;
    bool hasTroughs = false;

    USize LevelCount() const { return keelRegions.GetSize(); }
};

// The source's outline offsets and level 0.
void StartCeilingPlan(CeilingPlan& plan, const Bone& settings);
// A clicked contour (its outline, then its holes) becomes the next level.
void AddDropLevel(CeilingPlan& plan, const FlatContourList& contours);
// A clicked four-vertex trough line P0..P3 (counter-clockwise).
void AddTroughLine(CeilingPlan& plan, const FlatContour& line, const Bone& settings);
// The trough lists derived once after the clicks; nothing without troughs.
void DeriveTroughLists(CeilingPlan& plan, const Bone& settings);

// Elevation of level k: z0 + (k + 1) D, with z0 = H - B - D + 2T + 0.002 (metres).
double LevelElevation(const Bone& settings, USize k);
