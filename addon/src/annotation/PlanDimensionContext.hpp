// What one cycle of a plan dimension tool owns and hands to each of its runs:
// the elements it took from the selection once, the walls' analysis, and the
// current run's polyline box, direction and points.
#pragma once

#include "annotation/Auto_Marking.hpp"

enum class PlanTool { InsideWalls, LampCentres, LampEdges, Furniture, Ceiling };

// The result codes of a run: a cancelled click, too few points.
constexpr GSErrCode RunCancelled = -7004;
constexpr GSErrCode RunTooFewPoints = -7003;

struct PlanDimensionContext {
    PlanTool tool = PlanTool::InsideWalls;
    const Auto_Marking* settings = nullptr;
    bool edgeMode = false;

    // -- the current run --
    API_Coord firstNode{};
    GSErrCode result = NoError;
    API_Coord refPoint{};
    API_Coord direction{1.0, 0.0};
    bool byY = false;
    double minX = 0.0, maxX = 0.0, minY = 0.0, maxY = 0.0;
    API_Coord edgeA[2]{}, edgeB[2]{};

    // -- the elements taken, in selection order --
    GS::Array<API_Element> walls;
    GS::Array<WallMark> marks;
    GS::Array<API_Element> columns, objects, lamps, lines, polylines, slabs;
    // Polylines' and slabs' memo coordinates, from coordinate 1.
    GS::Array<GS::Array<API_Coord>> polylineCoords, slabCoords;

    // -- per run --
    GS::Array<API_Coord> chainPoints;
    GS::Array<API_Coord> wallCrossPoints;
    GS::Array<API_Coord> overallPoints;
    API_Coord overallRefPoint{};

    // The point's coordinate along the chain.
    double ChainCoordinate(const API_Coord& p) const { return byY ? p.y : p.x; }
};

// The first steps of every run: the first node, the polyline, the point the
// dimension line passes through (prompted with `refPrompt`), the box and the
// direction. False with the context's result code set when the run ends here.
bool StartPlanRun(PlanDimensionContext& context, const char* refPrompt);
// One chain through the points at the reference point, along the run's direction.
void CreateChain(const PlanDimensionContext& context, const GS::Array<API_Coord>& points, const API_Coord& refPoint, short layer);
// The overall chain over the run's final points, further out than the run's chain.
void CreateOverallChain(PlanDimensionContext& context, const GS::Array<API_Coord>& points, short layer);
// The faces of the walls that edge A, or else edge B, cuts, on the faces perpendicular to it.
void AppendWallFaceCrossings(const PlanDimensionContext& context, const WallMark& mark, GS::Array<API_Coord>& points);
// The crossings of a segment with edge A, then with edge B.
void AppendEdgeCrossings(const PlanDimensionContext& context, const API_Coord& from, const API_Coord& to,
                         GS::Array<API_Coord>& points);
// The wall's doors' then windows' ends (end 1, then end 2) on it; with `inBox` only
// openings with both ends in the run's box.
void AppendOpeningEnds(const PlanDimensionContext& context, const WallMark& mark, bool inBox, GS::Array<API_Coord>& points);

// A polyline's or slab's memo coordinates, from coordinate 1.
GS::Array<API_Coord> PolylineMemoCoordinates(const API_Guid& guid);

GSErrCode RunLocatingChain(PlanDimensionContext& context);
GSErrCode RunInsideWallChain(PlanDimensionContext& context);
