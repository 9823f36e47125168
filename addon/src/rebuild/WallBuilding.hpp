// Wall building from drawing lines: the face pairs of the walls, the gaps the
// doors and windows sit in, walls merged across their openings, corners
// closed, and each pair cut into brick and concrete pieces where it runs into
// a concrete outline. Pure computations; the command creates what they plan.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "geometry/GeometryLibrary.hpp"
#include "rebuild/RegionDetection.hpp"
#include "rebuild/WinDoorNames.hpp"

// One opening that found its gap.
struct Paralinedoorinfo {
    std::string code;
    API_Coord position{};  // the middle of the gap
    API_Coord secondPoint{};
    double width = 0.0;  // distance between the two jamb midpoints
    double height = 0.0;
    double angle = 0.0;
    std::string text;
    bool twoLeaves = false;
    bool unequalLeaves = false;
    API_Coord hostBegin{};  // first jamb's midpoint, then the far end of the wall on that side
    API_Coord hostEnd{};
    API_Coord centre{};
    API_Coord sparePoint{};
    double thickness = 0.0;  // length of the first jamb line
};

// One wall to create.
struct RebuildWallPiece {
    API_Coord begin{};
    API_Coord end{};
    double thickness = 0.0;
    bool concrete = false;  // load-bearing layer and material; else brick
    bool record = true;     // kept for the opening placement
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
    bool anyPair = false;  // a pair was left after the merge
    GS::Array<RebuildWallPiece> walls;
    GS::Array<Paralinedoorinfo> openings;
};

// A drawing line from its two ends, with its middle and unit direction.
lines MakeDrawingLine(const API_Coord& begin, const API_Coord& end);

// The gap pair nearest to the position within the radius whose width is the
// wanted one within 0.001. Of gaps at equal distances the one met first in
// the hits of a point index of the gaps' middles is kept (the last listed of
// gaps at one point); the gaps near the position are found through a grid,
// and the point index is built only when gaps at distinct points tie.
class OpeningGapIndex {
public:
    // A gap pair's centreMiddle and width.
    struct Gap {
        API_Coord middle;
        double width;
    };
    explicit OpeningGapIndex(std::vector<Gap> gaps);
    // For a caller that asks for few widths: the index of `count` gaps, the
    // i-th being gapAt(i) and its width widthOf(i), of which only those of one
    // of the widths are placed in the grid (the others are never chosen for
    // those widths). The other gaps are made only when gaps at distinct points
    // tie, or a width not given is asked for; the functions must outlive the
    // index.
    OpeningGapIndex(std::size_t count, std::function<double(std::size_t)> widthOf, std::function<Gap(std::size_t)> gapAt,
                    std::vector<double> widths);
    ~OpeningGapIndex();
    OpeningGapIndex(const OpeningGapIndex&) = delete;
    OpeningGapIndex& operator=(const OpeningGapIndex&) = delete;
    // The gap's position in the list, or `index` unchanged when none fits.
    void FindOpeningGap(const API_Coord& position, double width, double radius, Int32& index) const;

private:
    // The point index's choice, built on first use.
    void FindThroughPointIndex(const API_Coord& position, double width, double radius, Int32& index) const;
    // Every gap, made on first use when only some are placed.
    const std::vector<Gap>& AllGaps() const;

    std::vector<Gap> placed;         // the gaps in the grid, in list order
    std::vector<std::size_t> where;  // the position of each in the list, when not all are placed
    std::size_t count = 0;
    std::vector<double> widths;  // sorted; all widths when empty
    std::function<Gap(std::size_t)> gapAt;
    mutable std::vector<Gap> all;
    mutable bool allMade = false;
    struct Cells;
    std::unique_ptr<Cells> cells;
    mutable struct KdTree* tree = nullptr;
    mutable bool treeBuilt = false;
    mutable std::unique_ptr<OpeningGapIndex> everyWidth;  // for a width not given
};

// The face pairs the wall and beam rebuilds keep besides overlapping ones: at
// least 0.01 wide, their two faces differing in length by at most 0.5.
bool IsFaceOfWallOrBeam(const ParallelLines& pair);

// Walls through their openings: the pieces beside each opening become one
// pair across it, then the ends of pairs that nearly meet go to their corner
// when it lies within their closing reach of both ends.
void MergeWallsAcrossOpenings(GS::Array<Paralinedoorinfo>& openings, GS::Array<ParallelLines>& pairs);

// The concrete outlines with their boxes in a grid, for finding the outlines a
// mid-line may meet without visiting the others.
class ConcreteOutlines {
public:
    ConcreteOutlines(const GS::Array<ColumnPolyinfo>& outlines);  // NOLINT: an outline list is read through its index
    ~ConcreteOutlines();
    ConcreteOutlines(const ConcreteOutlines&) = delete;
    ConcreteOutlines& operator=(const ConcreteOutlines&) = delete;

    const GS::Array<ColumnPolyinfo>& All() const { return outlines; }
    // The positions, in list order, of the outlines whose box (widened by
    // 1e-3) may meet the segment's box (widened alike).
    void MayMeet(const API_Coord& a, const API_Coord& b, std::vector<USize>& out) const;

private:
    const GS::Array<ColumnPolyinfo>& outlines;
    struct Grid;
    std::unique_ptr<Grid> grid;
};

// 2 when both ends lie in one concrete outline, 1 the begin only, -1 the end
// only, 0 otherwise; `crossings` gets every crossing with an outline edge.
int TestWallInConcrete(const lines& midLine, const ConcreteOutlines& concrete, GS::Array<API_Coord>& crossings);

// The pieces of one pair of mid-line begin to end and width t, brick or
// concrete as the concrete outlines cut it.
void PlanPairWalls(const API_Coord& begin, const API_Coord& end, double t, const ConcreteOutlines& concrete,
                   GS::Array<RebuildWallPiece>& pieces);

// The whole plan: pairs, gaps, openings, merge, thickness filters, pieces.
WallPlan PlanRebuildWalls(const RebuildSettings& settings, WallDrawing& drawing);
