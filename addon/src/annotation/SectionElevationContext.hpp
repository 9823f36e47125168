// What the section and elevation dimensions share while they run: the view's
// frame, the elements taken from the selection, the story levels, the
// building's horizontal range in the view and the dimensions made so far.
#pragma once

#include "annotation/Auto_Marking.hpp"
#include "annotation/StoryLevels.hpp"

// The model axis that runs left to right in the view, and its sign there: a
// model point's horizontal view coordinate is h = sign x its coordinate along
// the axis. Heights are absolute.
struct SectionViewFrame {
    bool axisY = false;
    double sign = 1.0;
    double a0 = 0.0;  // the direction of a wall that runs across the view

    double Along(const API_Coord& p) const { return axisY ? p.y : p.x; }
    double H(const API_Coord& p) const { return sign * Along(p); }
    double H(const API_Coord3D& p) const { return sign * (axisY ? p.y : p.x); }
    // Runs across the view (face-on), or along the view's depth (end-on).
    bool IsFaceOn(double angle) const;
    bool IsEndOn(double angle) const;
};

// The building's horizontal range in the view. Without face-on or end-on walls
// it is undefined, and no value lies inside it.
struct SectionViewRange {
    bool defined = false;
    double lo = 0.0, hi = 0.0;

    bool Inside(double v) const { return defined && lo + 1e-5 < v && v < hi - 1e-5; }
};

// The range from the face-on walls' hotspot positions and the end-on walls'.
SectionViewRange ComputeViewRange(const GS::Array<double>& faceOn, const GS::Array<double>& endOn);

// The level of a story and of the story above it.
struct StoryAndAbove {
    double level = 0.0;
    double above = 0.0;
};

// One element taken, with what the dimensions read of its memo.
struct SectionMember {
    API_Element element{};
    GS::Array<API_Coord> coords;  // a polyline's vertices, in the view
};

struct SectionElevationContext {
    const Auto_Marking* settings = nullptr;
    SectionViewFrame frame;
    double e1 = 0.0, e2 = 0.0;  // metres

    GS::Array<SectionMember> walls, windows, doors, objects, columns, lamps, lines, polylines;
    StoryAndAbove base;  // of the first wall's story
    SectionViewRange range;
    GS::Array<API_Coord> lowerChain, upperChain;
    bool hasLeftRight = false;
    API_Coord leftmost{}, rightmost{};
    GS::Array<API_Guid> group;

    // The levels of a story and of the one above it (the top story has none:
    // it lies a story height above).
    StoryAndAbove LevelsOf(short floorInd) const { return {stories.Level(floorInd), stories.Level(floorInd + 1)}; }
    // Makes one dimension of the chain reduced by h (horizontal) or by height
    // (vertical); a chain without points makes none.
    void Dimension(GS::Array<API_Coord> chain, const API_Coord& ref, bool vertical);

private:
    StoryLevels stories;
};

// The element's hotspots with the neig ids the chains use.
struct SectionHotspot {
    Int32 neig = 0;
    double h = 0.0;
};
GS::Array<SectionHotspot> ViewHotspots(const SectionViewFrame& frame, const API_Guid& guid);
bool InChainSet(Int32 neig);
// The least and greatest h of the chain-set hotspots inside the range; false
// when none is inside.
bool SpanInsideRange(const GS::Array<SectionHotspot>& hotspots, const SectionViewRange& range, double& lo, double& hi);

// The height chains of objects, lamps, windows and doors, the overall heights,
// the wall heights and the wall-face chains.
void MakeHeightDimensions(SectionElevationContext& context);
