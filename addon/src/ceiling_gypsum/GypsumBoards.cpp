/*
 * Places the face board library objects of a ceiling. Each public creator fills a BoardCall with
 * flags and pointers for its case and hands it to PlaceBoard. PlaceBoard binds the parameter names
 * that BoardParamNames derives from those flags and looks up the library part. It places the
 * object through PlaceCeilObject, whose callback runs WriteBoardParams. The same flags decide both
 * which names are bound and which values are written, so they must agree. EdgeValuesFor supplies
 * the edge values, picked by board kind, creator rule and trough type.
 */
#include "ceiling_gypsum/GypsumBoards.hpp"

#include <vector>

#include "ceiling_gypsum/CeilingParamNames.hpp"
#include "ceiling_gypsum/CeilingPartNames.hpp"
#include "ceiling_gypsum/PlaceCeilObject.hpp"
#include "geometry/PointsAndVectors.hpp"
#include "geometry/PolygonMeasures.hpp"
#include "geometry/Pi.hpp"
#include "shell/PlacedPart.hpp"

namespace {

constexpr Int32 AreaMode = 1;
constexpr Int32 LengthMode = 0;
constexpr double HalfPi = Pi / 2.0;

// Which rows of the edge-value table a creator knows, and its E.
enum class EdgeRule { None, LevelWithTroughs, Level, Trough, WithTroughs };

// Everything one creator call hands to the common steps.
struct BoardCall {
    // Defaults to the gypsum part; the wood creator switches it along with `wood`.
    const char* partName = CeilPart::Board;
    bool wood = false;
    EdgeRule edgeRule = EdgeRule::None;
    // edgeSet adds the edge parameters, inside and outside add the inner and outer outlines, and
    // troughSet adds the trough lines.
    bool edgeSet = false, inside = false, outside = false, troughSet = false;
    Int32 kind = 0;
    // The inner and outer pointers point at the first contour of the caller's lists and are read
    // only while PlaceBoard runs. They are null when the matching flag is off.
    const FlatContour* inner = nullptr;
    const FlatContour* outer = nullptr;
    UInt8 lightOuter = 0;
    const FlatContourList* troughLines = nullptr;
    double lineValue = 0.0;
    // Set only by the wood creator; WriteBoardParams reads it only when `wood` is true.
    const FlatContourList* nizi = nullptr;
    const FlatContour* edgePath = nullptr;
};

// The creator's names, in binding order.
std::vector<const char*> BoardParamNames(const BoardCall& call)
{
    // Each conditional name below matches a value WriteBoardParams writes under the same flag.
    std::vector<const char*> names = {boardparam::Material, boardparam::Widths, ceilparam::Model};
    if (call.wood)
        names.push_back(boardparam::LightLength);
    names.insert(names.end(),
                 {boardparam::HoleCounts, boardparam::HoleVertices, boardparam::OutlineCounts, boardparam::OutlineVertices});
    if (call.wood)
        names.push_back(boardparam::FaceOutline);
    names.insert(names.end(), {ceilparam::AreaName, boardparam::Count, boardparam::SeamWidth, boardparam::SeamTopWidth,
                               boardparam::SeamCounts, boardparam::SeamVertices, boardparam::OuterArea, boardparam::HoleArea});
    if (call.edgeSet) {
        names.push_back(boardparam::Kind);
        if (call.inside)
            names.push_back(boardparam::InnerOutline);
        if (call.outside)
            names.push_back(boardparam::OuterOutline);
        names.insert(names.end(), {boardparam::InnerCount, boardparam::OuterCount, boardparam::CutThickness,
                                   boardparam::EdgePicture, boardparam::CutInside, boardparam::LightOuter});
    }
    if (call.troughSet)
        names.insert(names.end(), {boardparam::TroughLineCount, boardparam::TroughLines, boardparam::TroughLineThickness});
    names.push_back(ceilparam::FaceMaterial);
    if (call.wood)
        names.push_back(ceilparam::FaceArea);
    return names;
}

PartParamLayout BindBoardPart(const BoardCall& call) { return PartParamLayout(call.partName, BoardParamNames(call)); }

struct EdgeValues {
    // cutTh goes to CutThickness, jieM1 to EdgePicture and cutInside to CutInside.
    double cutTh, jieM1, cutInside;
    bool holeIn, holeOut;  // whether holeInNum is Ni (else 0) and holeOutNum is No (else 0)
};

// The edge values for the board kind and trough type; false when the creator
// knows no row for them.
bool EdgeValuesFor(const BoardCall& call, const Bone& settings, EdgeValues& values)
{
    const double T = settings.boardThickness / 1000.0;
    const double D = settings.dropHeight / 1000.0;
    // Compares against the texts after GatherSettings has stripped their trailing blank.
    const bool type1 = settings.troughType == GS::UniString("类型1");
    // Any trough type other than these two writes no edge values.
    if (!type1 && !(settings.troughType == GS::UniString("类型2")))
        return false;
    // Example with dropHeight 200 and boardThickness 9.5. Level gives 0.2 − 0.02 − 0.0095 − 0.015
    // = 0.1555, LevelWithTroughs gives 0.2 − 0.019 − 0.015 = 0.166, and Trough gives 0.2 − 0.019 −
    // 0.0095 − 0.015 = 0.1565. WithTroughs leaves E at 0.
    double E = 0.0;
    switch (call.edgeRule) {
        case EdgeRule::LevelWithTroughs: E = D - 0.019 - 0.015; break;
        case EdgeRule::Level: E = D - 0.02 - T - 0.015; break;
        case EdgeRule::Trough: E = D - 0.019 - T - 0.015; break;
        case EdgeRule::WithTroughs: break;
        case EdgeRule::None: return false;
    }
    // Level and LevelWithTroughs know all three kinds. Trough knows only the last kind, and
    // WithTroughs only the first.
    const bool knowsFirst = call.edgeRule != EdgeRule::Trough;
    const bool knowsOthers = call.edgeRule != EdgeRule::WithTroughs;
    switch (call.kind) {
        case BoardKindFirst:
            if (!knowsFirst)
                return false;
            values = type1 ? EdgeValues{0.0, 2.0, 0.015, true, false} : EdgeValues{0.0, 1.0, 0.0, true, false};
            return true;
        case BoardKindLast:
            if (!knowsOthers)
                return false;
            values = EdgeValues{type1 ? T : E, 1.0, 0.0, false, true};
            return true;
        case BoardKindMiddle:
            if (!knowsOthers || call.edgeRule == EdgeRule::Trough)
                return false;
            values = type1 ? EdgeValues{T, 2.0, 0.015, true, true} : EdgeValues{E, 1.0, 0.0, true, true};
            return true;
        default: return false;
    }
}

double HoleAreas(const FlatContourList& region)
{
    double sum = 0.0;
    // Contour 0 is the outline and the rest are holes, so a single-contour region sums to 0.
    for (USize h = 1; h < region.GetSize(); ++h)
        sum += ContourAreaOrLength(region[h], AreaMode);
    return sum;
}

// The values of every trough line, each cut or padded to the first's size.
std::vector<double> TroughLineCells(const FlatContourList& lines)
{
    // Example: lines of 8, 6 and 10 values give three rows of 8. The second is padded with two
    // zeros and the third is cut by two. An empty list gives no cells.
    const USize width = lines.IsEmpty() ? 0 : lines[0].GetSize();
    std::vector<double> cells;
    for (const FlatContour& line : lines) {
        std::vector<double> row = line.Std();
        row.resize(width, 0.0);
        cells.insert(cells.end(), row.begin(), row.end());
    }
    return cells;
}

double LightLength(const FlatContourList& region, const FlatContour& edgePath)
{
    // A region without holes measures the edge path between the points at values 0–1 and 4–5; one
    // with holes measures its outline's length. Both results are divided by 1000.
    if (region.GetSize() == 1) {
        if (FlatVertexCount(edgePath) < 2)
            return 0.0;
        return PointToPointDistance(API_Coord{edgePath[0], edgePath[1]}, API_Coord{edgePath[4], edgePath[5]}) / 1000.0;
    }
    return ContourAreaOrLength(region[0], LengthMode) / 1000.0;
}

void WriteBoardParams(const PartParams& out, const BoardCall& call, const FlatContourList& region, const Bone& settings)
{
    // Gypsum doubles the count and both areas. For example, an outline of area 12 gives OuterArea
    // 24.
    const double k = call.wood ? 1.0 : 2.0;
    const double T = settings.boardThickness / 1000.0;
    const FlatContour& outline = region[0];

    out.SetText(ceilparam::AreaName, settings.areaName);
    out.SetReal(boardparam::Count, k);
    out.SetReal(boardparam::SeamWidth, 0.01);
    out.SetReal(boardparam::SeamTopWidth, HalfPi);
    out.SetReal(ceilparam::FaceMaterial, double(settings.faceMaterial));
    out.SetReal(boardparam::OuterArea, k * ContourAreaOrLength(outline, AreaMode));
    out.SetReal(boardparam::HoleArea, k * HoleAreas(region));

    out.SetArray(boardparam::Material, {call.wood ? 49.0 : 31.0}, 1, -1);
    out.SetArray(boardparam::Widths, {call.wood ? 0.015 : T}, 1, -1);
    // The wood board's outline count comes from the first contour of its nizi outline, while the
    // vertices come from the region outline.
    const FlatContour& counted = call.wood ? (*call.nizi)[0] : outline;
    out.SetArray(boardparam::OutlineCounts, {double(FlatVertexCount(counted))}, 1, -1);
    out.SetArray(boardparam::OutlineVertices, outline.Std(), 1, Int32(outline.GetSize()));

    std::vector<double> holeCounts, holeValues;
    for (USize h = 1; h < region.GetSize(); ++h) {
        holeCounts.push_back(double(FlatVertexCount(region[h])));
        holeValues.insert(holeValues.end(), region[h].begin(), region[h].end());
    }
    // The closing 0 keeps the array non-empty. For example, holes of 4 and 5 vertices give {4, 5,
    // 0}, and no holes gives {0}.
    holeCounts.push_back(0.0);
    out.SetArray(boardparam::HoleCounts, holeCounts, 1, Int32(holeCounts.size()));
    out.SetArray(boardparam::HoleVertices, holeValues, 1, Int32(holeValues.size()));
    out.SetArray(boardparam::SeamCounts, {0.0, 0.0}, 1, 2);
    out.SetArray(boardparam::SeamVertices, {0.0, 0.0}, 1, 2);

    if (call.edgeSet) {
        out.SetReal(boardparam::Kind, double(call.kind));
        out.SetReal(boardparam::LightOuter, double(call.lightOuter));
        if (call.inside)
            out.SetArray(boardparam::InnerOutline, call.inner->Std(), 1, Int32(call.inner->GetSize()));
        if (call.outside)
            out.SetArray(boardparam::OuterOutline, call.outer->Std(), 1, Int32(call.outer->GetSize()));
        EdgeValues edge;
        // Without a row for this kind and trough type, none of these five edge values is written.
        if (EdgeValuesFor(call, settings, edge)) {
            out.SetReal(boardparam::CutThickness, edge.cutTh);
            out.SetReal(boardparam::EdgePicture, edge.jieM1);
            out.SetReal(boardparam::CutInside, edge.cutInside);
            // WithTroughs has no inner contour, so it skips InnerCount. The other rules reach
            // *call.inner only where holeIn is set, and they set inner for it.
            if (call.edgeRule != EdgeRule::WithTroughs)
                out.SetReal(boardparam::InnerCount, edge.holeIn ? double(FlatVertexCount(*call.inner)) : 0.0);
            // holeOut is set only for the last and middle kinds, which only the rules with an
            // outer contour know.
            out.SetReal(boardparam::OuterCount, edge.holeOut ? double(FlatVertexCount(*call.outer)) : 0.0);
        }
    }
    if (call.troughSet) {
        const FlatContourList& lines = *call.troughLines;
        out.SetReal(boardparam::TroughLineCount, double(lines.GetSize()));
        out.SetReal(boardparam::TroughLineThickness, call.lineValue);
        // One row per trough line, as wide as the first line.
        out.SetArray(boardparam::TroughLines, TroughLineCells(lines), Int32(lines.GetSize()),
                     lines.IsEmpty() ? 0 : Int32(lines[0].GetSize()));
    }
    if (call.wood) {
        const FlatContour& niziFirst = (*call.nizi)[0];
        out.SetArray(boardparam::FaceOutline, niziFirst.Std(), 1, Int32(niziFirst.GetSize()));
        // Unlike the gypsum areas, this is not doubled. It is the nizi outline's area minus the
        // region's holes.
        out.SetReal(ceilparam::FaceArea, ContourAreaOrLength(niziFirst, AreaMode) - HoleAreas(region));
        out.SetReal(boardparam::LightLength, LightLength(region, *call.edgePath));
    }
}

bool PlaceBoard(BoardCeilingJob& job, const FlatContourList& region, const API_Coord3D& position, const BoardCall& call,
                const Bone& settings)
{
    // An empty region places nothing, because WriteBoardParams reads region[0].
    if (region.IsEmpty())
        return false;
    const PartParamLayout part = BindBoardPart(call);
    // A missing library part, or one where none of the names bind, places nothing.
    if (part.LibPartIndex() < 0 || !part.AnyBound())
        return false;
    API_Coord3D anchor = position;
    // The wood board is set 0.015 higher than the given position.
    if (call.wood)
        anchor.z += 0.015;
    return PlaceCeilObject(
        job, part.LibPartIndex(), anchor, 0.0, false, settings.boardLayer,
        [&](API_AddParType** params, Int32 count) { WriteBoardParams(PartParams(params, count, part), call, region, settings); });
}

}  // namespace

bool PlaceGypsumBoardLevelWithTroughs(BoardCeilingJob& job, FlatContourList region, API_Coord3D position, Int32 kind,
                                      FlatContourList inner, FlatContourList outer, UInt8 lightOuter, FlatContourList troughLines,
                                      double lineValue, Bone settings)
{
    // Only the first contour of inner and outer is used. The pointers point into these by-value
    // copies and stay valid, because PlaceBoard finishes before this returns.
    if (inner.IsEmpty() || outer.IsEmpty() || troughLines.IsEmpty())
        return false;
    BoardCall call;
    call.edgeRule = EdgeRule::LevelWithTroughs;
    call.edgeSet = call.inside = call.outside = call.troughSet = true;
    call.kind = kind;
    call.inner = &inner[0];
    call.outer = &outer[0];
    call.lightOuter = lightOuter;
    call.troughLines = &troughLines;
    call.lineValue = lineValue;
    return PlaceBoard(job, region, position, call, settings);
}

bool PlaceGypsumBoardLevel(BoardCeilingJob& job, FlatContourList region, API_Coord3D position, Int32 kind, FlatContourList inner,
                           FlatContourList outer, UInt8 lightOuter, Bone settings)
{
    if (inner.IsEmpty() || outer.IsEmpty())
        return false;
    BoardCall call;
    call.edgeRule = EdgeRule::Level;
    call.edgeSet = call.inside = call.outside = true;
    call.kind = kind;
    call.inner = &inner[0];
    call.outer = &outer[0];
    call.lightOuter = lightOuter;
    return PlaceBoard(job, region, position, call, settings);
}

bool PlaceTroughGypsumBoard(BoardCeilingJob& job, FlatContourList region, API_Coord3D position, Int32 kind, FlatContourList outer,
                            UInt8 lightOuter, Bone settings)
{
    if (outer.IsEmpty())
        return false;
    BoardCall call;
    call.edgeRule = EdgeRule::Trough;
    call.edgeSet = call.outside = true;
    call.kind = kind;
    call.outer = &outer[0];
    call.lightOuter = lightOuter;
    return PlaceBoard(job, region, position, call, settings);
}

bool PlaceGypsumBoardWithTroughs(BoardCeilingJob& job, FlatContourList region, API_Coord3D position, Int32 kind, UInt8 lightOuter,
                                 FlatContourList troughLines, double lineValue, Bone settings)
{
    if (troughLines.IsEmpty())
        return false;
    BoardCall call;
    call.edgeRule = EdgeRule::WithTroughs;
    call.edgeSet = call.troughSet = true;
    call.kind = kind;
    call.lightOuter = lightOuter;
    call.troughLines = &troughLines;
    call.lineValue = lineValue;
    return PlaceBoard(job, region, position, call, settings);
}

bool PlaceGypsumBoard(BoardCeilingJob& job, FlatContourList region, API_Coord3D position, Bone settings)
{
    // The default call writes no edge or trough parameters, and its rule None would yield no edge
    // values anyway.
    return PlaceBoard(job, region, position, BoardCall{}, settings);
}

bool PlaceDropWoodBoard(BoardCeilingJob& job, FlatContourList region, API_Coord3D position, Bone settings,
                        FlatContourList niziOutline, FlatContour edgePath)
{
    // Needed because WriteBoardParams reads the first nizi contour. The edge path is measured only
    // when the region has no holes.
    if (niziOutline.IsEmpty())
        return false;
    BoardCall call;
    call.partName = CeilPart::DropWoodBoard;
    call.wood = true;
    call.nizi = &niziOutline;
    call.edgePath = &edgePath;
    return PlaceBoard(job, region, position, call, settings);
}
