// Wall building from drawing lines: the face pairs of the walls, the gaps the
// doors and windows sit in, walls merged across their openings, corners
// closed, and each pair cut into brick and concrete pieces where it runs into
// a concrete outline. Pure computations; the command creates what they plan.
#pragma once

#include <string>

#include "geometry/GeometryLibrary.hpp"
#include "rebuild/RegionDetection.hpp"
#include "rebuild/WinDoorNames.hpp"

// One opening that found its gap.
struct Paralinedoorinfo {
    std::string code;
    API_Coord position{};        // the middle of the gap
    API_Coord secondPoint{};
    double width = 0.0;          // distance between the two jamb midpoints
    double height = 0.0;
    double angle = 0.0;
    std::string text;
    bool twoLeaves = false;
    bool unequalLeaves = false;
    API_Coord hostBegin{};       // first jamb's midpoint, then the far end of the wall on that side
    API_Coord hostEnd{};
    API_Coord centre{};
    API_Coord sparePoint{};
    double thickness = 0.0;      // length of the first jamb line
};

// One wall to create.
struct RebuildWallPiece {
    API_Coord begin{};
    API_Coord end{};
    double thickness = 0.0;
    bool concrete = false;       // load-bearing layer and material; else brick
    bool record = true;          // kept for the opening placement
};

// Kind numbers of the created walls.
constexpr Int32 BrickWallKind = 5000;
constexpr Int32 ConcreteWallKind = 5100;

// What the wall rebuild reads from the drawing.
struct WallDrawing {
    GS::Array<lines> wallLines;
    GS::Array<lines> doorLines;
    GS::Array<ColumnPolyinfo> concrete;
    GS::Array<WinDoorInfo> openings;
};

struct WallPlan {
    bool anyPair = false;                  // a pair was left after the merge
    GS::Array<RebuildWallPiece> walls;
    GS::Array<Paralinedoorinfo> openings;
};

// A drawing line from its two ends, with its middle and unit direction.
lines MakeDrawingLine(const API_Coord& begin, const API_Coord& end);

// The gap pair nearest to the position within the radius whose width is the
// wanted one within 0.001, through a point index of the gaps' middles.
class OpeningGapIndex {
public:
    explicit OpeningGapIndex(const GS::Array<ParallelLines>& gaps);
    ~OpeningGapIndex();
    OpeningGapIndex(const OpeningGapIndex&) = delete;
    OpeningGapIndex& operator=(const OpeningGapIndex&) = delete;
    // The gap's position in the list, or `index` unchanged when none fits.
    void FindOpeningGap(const API_Coord& position, double width, double radius, Int32& index) const;

private:
    const GS::Array<ParallelLines>& gaps;
    struct KdTree* tree;
};

// True when a foot of an end or the middle of either face on the other face's
// line lies inside that face.
bool DoFacesOverlap(const ParallelLines& pair);

// Walls through their openings: the pieces beside each opening become one
// pair across it, then the ends of pairs that nearly meet go to their corner
// when it lies within their closing reach of both ends.
void MergeWallsAcrossOpenings(GS::Array<Paralinedoorinfo>& openings, GS::Array<ParallelLines>& pairs);

// 2 when both ends lie in one concrete outline, 1 the begin only, -1 the end
// only, 0 otherwise; `crossings` gets every crossing with an outline edge.
int TestWallInConcrete(const lines& midLine, const GS::Array<ColumnPolyinfo>& concrete, GS::Array<API_Coord>& crossings);

// The pieces of one pair of mid-line begin to end and width t, brick or
// concrete as the concrete outlines cut it.
void PlanPairWalls(const API_Coord& begin, const API_Coord& end, double t, const GS::Array<ColumnPolyinfo>& concrete,
                   GS::Array<RebuildWallPiece>& pieces);

// The whole plan: pairs, gaps, openings, merge, thickness filters, pieces.
WallPlan PlanRebuildWalls(const RebuildSettings& settings, WallDrawing& drawing);
