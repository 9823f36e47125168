/*
 * Builds the working contours of a ceiling run in a fixed order of calls. StartCeilingPlan offsets
 * the source outline and seeds level 0. Each AddDropLevel then cuts the clicked contour out of the
 * current last level and appends a new level. Each AddTroughLine records the line with its moved
 * and extended variants. DeriveTroughLists runs once after the clicks: it splices those variants
 * into the source outline, cuts the keel pieces and overwrites level 0's keel and main-keel
 * outlines, so StartCeilingPlan must have run first.
 */
#include "ceiling_gypsum/CeilingPlan.hpp"

#include <cmath>

#include "geometry/ContourExtension.hpp"
#include "geometry/ContourOffset.hpp"
#include "geometry/ContourSplitting.hpp"
#include "geometry/DirectionAngles.hpp"

namespace {

// Distances in metres. The nested main-keel offset equals the ring offset moved a further cut
// offset in the same direction: -0.2 - 0.015 = -0.215.
constexpr double KeelOffset = 0.005;
constexpr double NestedRingOffset = -0.2;
constexpr double NestedCutOffset = 0.015;
constexpr double NestedMainKeelOffset = -0.215;
constexpr double Nested2DOffset = -0.1;
constexpr double TroughDeep = 0.2;

// Takes the contour by value because OffsetContour works in place; the caller's contour stays as
// it was.
FlatContour Offset(FlatContour contour, double distance)
{
    OffsetContour(contour, distance);
    return contour;
}

// A contour followed by the given holes.
FlatContourList WithHoles(const FlatContour& outline, const FlatContourList& contours)
{
    FlatContourList list{outline};
    // Starts at 1 to skip the list's own outline (entry 0), which the given outline replaces. With
    // an empty or one-entry list, only the outline is returned.
    for (USize h = 1; h < contours.GetSize(); ++h)
        list.Push(contours[h]);
    return list;
}

FlatContourList Moved(FlatContourList lines, double d)
{
    // Works on the copy taken by value, so the caller's lines keep their ends.
    ExtendContoursAtEnd(lines, d);
    return lines;
}

// The outline with the pieces spliced in, and where they went.
FlatContour WithPiecesInserted(const FlatContour& outline, const FlatContourList& pieces, GS::Array<int>& positions)
{
    // InsertPiecesIntoContour works on a list, so the outline is wrapped as a one-entry list and
    // that entry is returned; positions is filled by the call.
    FlatContourList list{outline};
    InsertPiecesIntoContour(list, pieces, positions);
    return list[0];
}

// The runs of a spliced outline between the recorded positions; none when no
// piece was spliced.
GS::Array<FlatContourList> PiecesBetween(const FlatContour& outline, const GS::Array<int>& positions)
{
    GS::Array<FlatContourList> runs;
    if (positions.IsEmpty())
        return runs;
    // The leading 0 makes the first run start at the outline's first vertex; the recorded
    // positions follow as the further cuts.
    GS::Array<int> cuts{0};
    cuts.Append(positions);
    SplitContourAtIndices(FlatContourList{outline}, cuts, runs);
    return runs;
}

}  // namespace

void StartCeilingPlan(CeilingPlan& plan, const Bone& settings)
{
    // Settings are in millimetres; dividing by 1000 gives metres. For example, a 10 mm inset gives
    // a 0.01 offset, and the side-keel outline sits 0.6 mm short of it at 0.0094.
    const double A = settings.boardInset / 1000.0;
    plan.keelOutline = Offset(plan.sourceOutline, KeelOffset);
    plan.boardOutline = Offset(plan.sourceOutline, A);
    plan.sideKeelOutline = Offset(plan.sourceOutline, A - 0.0006);
    // Keel and main-keel regions start from the same keel outline; DeriveTroughLists may later
    // replace entry [0][0] of both. The holes come from sourceContours.
    plan.keelRegions.Push(WithHoles(plan.keelOutline, plan.sourceContours));
    plan.boardRegions.Push(WithHoles(plan.boardOutline, plan.sourceContours));
    plan.mainKeelRegions.Push(WithHoles(plan.keelOutline, plan.sourceContours));
}

void AddDropLevel(CeilingPlan& plan, const FlatContourList& contours)
{
    // Nothing is added before StartCeilingPlan has created level 0, or for an empty click.
    if (contours.IsEmpty() || plan.keelRegions.IsEmpty())
        return;
    const FlatContour& nk = contours[0];
    const FlatContour ring = Offset(nk, NestedRingOffset);

    // The holes go into the current last level before the new level is pushed; pushing first would
    // make GetLast point at the new level. Each region list gets its own offset of the clicked
    // outline.
    plan.keelRegions.GetLast().Push(nk);
    plan.boardRegions.GetLast().Push(Offset(nk, NestedCutOffset));
    plan.mainKeelRegions.GetLast().Push(Offset(nk, NestedMainKeelOffset));

    // The new level is the ring, followed by the clicked contours' holes. All three region lists
    // receive the same list.
    const FlatContourList level = WithHoles(ring, contours);
    plan.keelRegions.Push(level);
    plan.boardRegions.Push(level);
    plan.mainKeelRegions.Push(level);

    plan.nestedOutlines.Push(FlatContourList{nk});
    plan.nestedRings.Push(level);
    plan.nestedCuts.Push(FlatContourList{Offset(nk, NestedCutOffset)});
    // The drop band is the ring and its holes with the clicked outline appended as a further
    // contour.
    FlatContourList band = level;
    band.Push(nk);
    plan.nestedDropBands.Push(band);
    plan.nestedOutlines2D.Push(Offset(nk, Nested2DOffset));
    plan.hasDropLevels = true;
}

void AddTroughLine(CeilingPlan& plan, const FlatContour& line, const Bone& settings)
{
    // A line with fewer than four vertices is ignored. The code below reads up to the third vertex
    // (line[8], line[9]).
    if (FlatVertexCount(line) < 4)
        return;
    const double A = settings.boardInset / 1000.0;
    const double T = settings.boardThickness / 1000.0;
    plan.troughLines.Push(line);
    // These variants are recomputed from the whole troughLines list on every call, so they always
    // cover every line clicked so far.
    plan.troughLinesBack = Moved(plan.troughLines, -(A + 0.015));
    plan.troughLinesDeep = Moved(plan.troughLines, TroughDeep);
    plan.troughLinesLong = plan.troughLines;
    ExtendRectanglesBothEnds(plan.troughLinesLong, T);
    // Overwritten on each call from the settings passed that time. It is 0.015 only when
    // troughType is exactly "类型1".
    plan.troughTypeExtra = settings.troughType == GS::UniString("类型1") ? 0.015 : 0.0;

    // The deep-moved line with the original first vertex appended. It is then extended at both
    // ends by the board thickness.
    FlatContourList rect = Moved(FlatContourList{line}, TroughDeep);
    for (int i = 0; i < FlatVertexSize; ++i)
        rect[0].Push(line[i]);
    ExtendClosedRectanglesBothEnds(rect, T);
    plan.troughBoardRects.Push(rect);

    // The angle of the edge P0→P1. The cover is the edge P1→P2 shifted 0.2 along that direction;
    // for a = 0 the shift is (0.2, 0). Each vertex carries two trailing zeros to fill the
    // four-value vertex stride.
    const double a = EdgeAngle2Pi(API_Coord{line[0], line[1]}, API_Coord{line[4], line[5]});
    const double dx = TroughDeep * std::cos(a), dy = TroughDeep * std::sin(a);
    const API_Coord p1{line[4], line[5]}, p2{line[8], line[9]};
    plan.troughCoverRects.Push(FlatContourList{
        FlatContour{p1.x, p1.y, 0.0, 0.0, p1.x + dx, p1.y + dy, 0.0, 0.0, p2.x + dx, p2.y + dy, 0.0, 0.0, p2.x, p2.y, 0.0, 0.0}});
    plan.hasTroughs = true;
}

void DeriveTroughLists(CeilingPlan& plan, const Bone& settings)
{
    // Without troughs the lists stay empty and level 0 keeps its outlines from StartCeilingPlan.
    if (!plan.hasTroughs)
        return;
    const double T = settings.boardThickness / 1000.0;
    // The same back lines are extended by four different amounts. With T = 0.0095 these are
    // 0.0095, 0.0245, 0.225 and 0.1.
    ExtendContoursCollectEnds(plan.troughLinesBack, T, plan.troughBoardEnds);
    ExtendContoursCollectEnds(plan.troughLinesBack, T + 0.015, plan.troughSectionEnds1);
    ExtendContoursCollectEnds(plan.troughLinesBack, T + 0.2155, plan.troughSectionEnds2);
    ExtendContoursCollectEnds(plan.troughLinesBack, 0.1, plan.troughEdgeEnds);
    OffsetRectangleEndEdges(plan.troughLinesDeep, T, plan.troughEndEdges);

    // Each outline variant records where its own pieces went.
    GS::Array<int> linePositions, backPositions, deepPositions, longPositions;
    // Each variant is spliced into the untouched source outline separately, not one after another,
    // and keeps its own positions.
    const FlatContour withLines = WithPiecesInserted(plan.sourceOutline, plan.troughLines, linePositions);
    const FlatContour withBack = WithPiecesInserted(plan.sourceOutline, plan.troughLinesBack, backPositions);
    const FlatContour withDeep = WithPiecesInserted(plan.sourceOutline, plan.troughLinesDeep, deepPositions);
    const FlatContour withLong = WithPiecesInserted(plan.sourceOutline, plan.troughLinesLong, longPositions);

    plan.troughBoardOutline = Offset(withBack, T - 0.0006);
    // The side-keel pieces are split with the positions recorded for withBack, and the trim-keel
    // pieces with those for withLong.
    plan.sideKeelPieces = PiecesBetween(Offset(plan.troughBoardOutline, -0.0006), backPositions);
    plan.trimKeelPieces = PiecesBetween(withLong, longPositions);

    // Level 0's keel and main-keel outlines are replaced by the spliced source outline, which
    // drops the keel offset set in StartCeilingPlan. The board region keeps its outline. This
    // needs level 0 to exist.
    plan.keelRegions[0][0] = withLines;
    plan.mainKeelRegions[0][0] = withDeep;
}

double LevelElevation(const Bone& settings, USize k)
{
    const double H = settings.topElevation / 1000.0;
    const double B = settings.finishDistance / 1000.0;
    const double D = settings.dropHeight / 1000.0;
    const double T = settings.boardThickness / 1000.0;
    // With H = 3000, B = 100, D = 200 and T = 9.5 (mm): z0 = 3 - 0.1 - 0.2 + 0.019 + 0.002 =
    // 2.721. Level 0 is then at 2.921 and level 1 at 3.121.
    const double z0 = H - B - D + 2.0 * T + 0.002;
    return z0 + double(k + 1) * D;
}
