// The keel grid of a level: side and trim keels along the outline (first
// level only), the minor keel rows, the cross keels between them and the main
// keel rows across them; light troughs get their own short rows one drop
// height higher.
#include <cmath>

#include "ceiling_gypsum/CeilingLevel.hpp"
#include "ceiling_gypsum/CeilingPartNames.hpp"
#include "ceiling_gypsum/KeelRowRules.hpp"
#include "ceiling_gypsum/ProfileTables.hpp"
#include "ceiling_gypsum/SourceContours.hpp"
#include "geometry/ContourIntersection.hpp"
#include "geometry/ContourLineIndex.hpp"
#include "geometry/PointsAndVectors.hpp"
#include "geometry/SegmentListIndex.hpp"
#include "geometry/Pi.hpp"

namespace {

// Rows are cut from 0.1 before the level's box to 0.1 past it. This keeps the line's ends outside
// the contours, so each boundary crossing falls between them.
constexpr double RowOverhang = 0.1;
// Remainder thresholds for RowPositions. Minor and cross rows get their extra row when the
// leftover span reaches 0.25; main rows need 0.3.
constexpr double MinorThreshold = 0.25;
constexpr double MainThreshold = 0.3;

struct Box {
    double xMin, xMax, yMin, yMax;
};

// Uses only the first contour of the list, so the list must not be empty.
Box BoxOf(const FlatContourList& list)
{
    Box box{};
    ContourBoundingBox(list[0], box.xMin, box.xMax, box.yMin, box.yMax);
    return box;
}

// A keel kind's record: bound to its part, filled with the model's profile.
KEELELEMENTINDEXANDVALUES KeelRecord(const char* partName, const GS::UniString& model, const Bone& settings)
{
    KEELELEMENTINDEXANDVALUES record;
    BindKeelParams(GS::UniString(partName), record);
    LookupKeelProfile(GS::UniString(partName), model, record, settings);
    record.projectNameValue = settings.areaName;
    return record;
}

// The keel segments of the line from a to b through the contours.
GS::Array<API_Coord> CutRow(const API_Coord& a, const API_Coord& b, const FlatContourList& contours)
{
    GS::Array<API_Coord> points;
    IntersectLineWithContours(a, b, contours, points);
    return RowSegments(points);
}

// The same cut through a prebuilt index of the contours. It serves the level's two regions, which
// are cut once per row.
GS::Array<API_Coord> CutRow(const API_Coord& a, const API_Coord& b, const ContourLineIndex& contours)
{
    GS::Array<API_Coord> points;
    contours.Intersect(a, b, points);
    return RowSegments(points);
}

class KeelGrid {
public:
    // Settings are in millimetres; the short fields hold them in metres. For example, a
    // minorKeelSpacing of 600 gives sm 0.6. In the names, s is spacing and d is edge distance; m
    // means minor, c cross and M main.
    KeelGrid(BoardCeilingJob& job, const CeilingPlan& plan, const CeilingLevel& level, const Bone& settings)
        : job(job),
          plan(plan),
          level(level),
          settings(settings),
          D(settings.dropHeight / 1000.0),
          T(settings.boardThickness / 1000.0),
          sm(settings.minorKeelSpacing / 1000.0),
          dm(settings.minorKeelEdgeDistance / 1000.0),
          sc(settings.crossKeelSpacing / 1000.0),
          dc(settings.crossKeelEdgeDistance / 1000.0),
          sM(settings.mainKeelSpacing / 1000.0),
          dM(settings.mainKeelEdgeDistance / 1000.0),
          troughRows(level.IsFirst() && plan.hasTroughs),
          keelRegion(level.keelRegion),
          mainKeelRegion(level.mainKeelRegion)
    {
    }

    KeelRows Lay()
    {
        // Both records are built before anything is placed. The cross rows read minorRecord.aValue
        // and the main rows read minorRecord.bValue.
        rows.minorRecord = KeelRecord(CeilPart::MinorKeel, settings.minorKeelModel, settings);
        rows.mainRecord = KeelRecord(CeilPart::MainKeel, settings.mainKeelModel, settings);
        if (level.IsFirst())
            LaySideAndTrimKeels();
        // Order matters. The cross keels are cut against rows.minorKeelLines, so the minor rows
        // must be laid first.
        LayMinorKeels();
        if (settings.crossKeelOn && settings.keelBaseOn)
            LayCrossKeels();
        LayMainKeels();
        return rows;
    }

private:
    void LaySideAndTrimKeels()
    {
        if (!settings.keelBaseOn)
            return;
        if (settings.sideKeelOn) {
            const KEELELEMENTINDEXANDVALUES side = KeelRecord(CeilPart::SideKeel, settings.sideKeelModel, settings);
            // Side keels sit below the keel level by two board thicknesses, 0.002 and the side
            // profile's thickness. For example, T 0.0095 and thValue 0.05 put them at zk - 0.071.
            const API_Coord3D origin{0.0, 0.0, level.zk - (2.0 * T + 0.002 + side.thValue)};
            // A plan with no pieces gets one side keel along its whole outline. Otherwise each
            // piece's first contour gets its own.
            if (plan.sideKeelPieces.IsEmpty())
                job.PlaceSideKeel(plan.sideKeelOutline, origin, side, settings);
            for (const FlatContourList& piece : plan.sideKeelPieces)
                job.PlaceSideKeel(piece[0], origin, side, settings);
        }
        if (settings.trimKeelOn) {
            const KEELELEMENTINDEXANDVALUES trim = KeelRecord(CeilPart::TrimKeel, settings.trimKeelModel, settings);
            const API_Coord3D origin{0.0, 0.0, level.zk};
            if (plan.trimKeelPieces.IsEmpty())
                job.PlaceTrimKeel(plan.sourceOutline, origin, trim, settings);
            for (const FlatContourList& piece : plan.trimKeelPieces)
                job.PlaceTrimKeel(piece[0], origin, trim, settings);
        }
    }

    void PlaceMinorSegments(const GS::Array<API_Coord>& segments, double z)
    {
        if (!(settings.minorKeelOn && settings.keelBaseOn))
            return;
        // Copied so that each segment can set its own length without changing rows.minorRecord.
        KEELELEMENTINDEXANDVALUES record = rows.minorRecord;
        for (USize i = 0; i + 1 < segments.GetSize(); i += 2) {
            const API_Coord& p0 = segments[i];
            const API_Coord& p1 = segments[i + 1];
            record.lengthValue = DistanceBetweenPoints(p0, p1);
            // Minor rows run along y. A segment heading towards +y gets angle 0; any other gets
            // -Pi.
            job.PlaceMinorKeel(API_Coord3D{p0.x, p0.y, z}, p1.y > p0.y ? 0.0 : -Pi, false, record, settings);
        }
    }

    void LayMinorKeels()
    {
        const std::vector<double> columns = RowPositions(level.xMin, level.xMax, dm, sm, MinorThreshold);
        for (USize i = 0; i < columns.size(); ++i) {
            const double x = columns[i];
            const GS::Array<API_Coord> segments =
                CutRow(API_Coord{x, level.yMin - RowOverhang}, API_Coord{x, level.yMax + RowOverhang}, keelRegion);
            if (!segments.IsEmpty()) {
                // The segments are recorded even when minor keels are switched off.
                // PlaceMinorSegments then places nothing, but the cross keels and clips still use
                // these lines.
                rows.minorKeelLines.Push(segments);
                PlaceMinorSegments(segments, level.zk);
            }
            if (!troughRows)
                continue;
            for (const FlatContourList& rect : plan.troughBoardRects) {
                const Box box = BoxOf(rect);
                // Trough columns start at the trough box's own xMin + dm and reuse the level
                // column's index i. A level with more columns than fit in the trough produces cuts
                // that miss it, and these are skipped.
                const double tx = box.xMin + dm + double(i) * sm;
                const GS::Array<API_Coord> inTrough =
                    CutRow(API_Coord{tx, box.yMin - RowOverhang}, API_Coord{tx, box.yMax + RowOverhang}, rect);
                if (inTrough.IsEmpty())
                    continue;
                rows.troughMinorKeelLines.Push(inTrough);
                // Trough minor keels sit one drop height D above the level's keels.
                PlaceMinorSegments(inTrough, level.zk + D);
            }
        }
    }

    // The pieces of a cross segment between neighbouring minor keels.
    static void AppendCrossPairs(const API_Coord& p0, const API_Coord& p1, const SegmentListIndex& minorLines,
                                 GS::Array<API_Coord>& pairs)
    {
        GS::Array<API_Coord> crossings;
        // Each pair of consecutive crossings becomes one piece. So n crossings give n - 1 pieces,
        // and every inner crossing ends one piece and starts the next.
        minorLines.Cross(p0, p1, crossings);
        for (USize j = 0; j + 1 < crossings.GetSize(); ++j) {
            pairs.Push(crossings[j]);
            pairs.Push(crossings[j + 1]);
        }
    }

    void PlaceCrossRows(const GS::Array<API_Coord>& pairs, const std::vector<EndPiece>& ends, double z,
                        const KEELELEMENTINDEXANDVALUES& cross)
    {
        // The minor profile's width is passed on so each piece can stop half a minor keel short of
        // both crossings.
        const double minorWidth = rows.minorRecord.aValue;
        if (pairs.GetSize() >= 2)
            job.PlaceCrossKeels(pairs, z, cross, minorWidth, settings);
        // End pieces are placed only when there are at least two of them. Their starts and lengths
        // are unzipped into the two arrays the job expects.
        if (ends.size() >= 2) {
            GS::Array<API_Coord> starts;
            GS::Array<double> lengths;
            for (const EndPiece& piece : ends) {
                starts.Push(piece.start);
                lengths.Push(piece.length);
            }
            job.PlaceCrossKeelEndPieces(starts, z, cross, lengths, settings);
        }
    }

    void LayCrossKeels()
    {
        const KEELELEMENTINDEXANDVALUES cross = KeelRecord(CeilPart::CrossKeel, settings.crossKeelModel, settings);
        GS::Array<API_Coord> pairs;
        std::vector<EndPiece> ends;
        const SegmentListIndex minorLines(rows.minorKeelLines);
        // Cross rows run along x at the y positions RowPositions gives. Each segment of a row adds
        // its boundary end pieces and its pieces between minor keels.
        for (double y : RowPositions(level.yMin, level.yMax, dc, sc, MinorThreshold)) {
            const GS::Array<API_Coord> segments =
                CutRow(API_Coord{level.xMin - RowOverhang, y}, API_Coord{level.xMax + RowOverhang, y}, keelRegion);
            for (USize i = 0; i + 1 < segments.GetSize(); i += 2) {
                const std::vector<EndPiece> pieces = CrossEndPieces(segments[i], segments[i + 1], level.xMin, level.xMax, dm, sm);
                ends.insert(ends.end(), pieces.begin(), pieces.end());
                AppendCrossPairs(segments[i], segments[i + 1], minorLines, pairs);
            }
        }
        PlaceCrossRows(pairs, ends, level.zk, cross);
        if (troughRows)
            LayTroughCrossKeels(cross);
    }

    void LayTroughCrossKeels(const KEELELEMENTINDEXANDVALUES& cross)
    {
        // The trough row count comes from the level's extent, not the trough's. For example, yMin
        // 0, yMax 3, dc 0.2 and sc 1.2 give trunc(2.8 / 1.2) + 3 = 5. Rows j = 0..3 lie at
        // box.yMin + 0.2 + 1.2 j, and the last lies at level.yMax - 0.2. Rows that miss the trough
        // cut to nothing.
        const double rowCount = TruncatedQuotient((level.yMax - (level.yMin + dc)) / sc) + 3.0;
        // Trough cross keels cross only the trough minor rows laid in LayMinorKeels.
        const SegmentListIndex minorLines(rows.troughMinorKeelLines);
        for (const FlatContourList& rect : plan.troughBoardRects) {
            const Box box = BoxOf(rect);
            GS::Array<API_Coord> pairs;
            std::vector<EndPiece> ends;
            for (double j = 0.0; j < rowCount; j += 1.0) {
                const double y = j + 1.0 < rowCount ? box.yMin + dc + j * sc : level.yMax - dc;
                const GS::Array<API_Coord> segments =
                    CutRow(API_Coord{box.xMin - RowOverhang, y}, API_Coord{box.xMax + RowOverhang, y}, rect);
                for (USize i = 0; i + 1 < segments.GetSize(); i += 2) {
                    const std::vector<EndPiece> pieces = TroughCrossEndPieces(segments[i], segments[i + 1], dm, sm);
                    ends.insert(ends.end(), pieces.begin(), pieces.end());
                    AppendCrossPairs(segments[i], segments[i + 1], minorLines, pairs);
                }
            }
            PlaceCrossRows(pairs, ends, level.zk + D, cross);
        }
    }

    void PlaceMainSegments(const GS::Array<API_Coord>& segments, double z, GS::Array<API_Guid>& guids)
    {
        // A copy, so that lengthValue can be set per segment.
        KEELELEMENTINDEXANDVALUES record = rows.mainRecord;
        for (USize i = 0; i + 1 < segments.GetSize(); i += 2) {
            const API_Coord& p0 = segments[i];
            const API_Coord& p1 = segments[i + 1];
            record.lengthValue = DistanceBetweenPoints(p0, p1);
            const USize before = guids.GetSize();
            if (settings.mainKeelOn && settings.keelBaseOn)
                job.PlaceMainKeel(API_Coord3D{p0.x, p0.y, z}, p1.x > p0.x ? -Pi / 2.0 : Pi / 2.0, false, record, settings, guids);
            // One entry per segment, placed or not, so that the parts of a
            // segment are linked to its own keel.
            if (guids.GetSize() == before)
                guids.Push(APINULLGuid);
        }
    }

    void LayMainKeels()
    {
        const double bM = rows.minorRecord.bValue;
        // Main keels rest on the minor keels: the keel level plus the minor profile's b and half
        // the main profile's a. For example, zk 2.5, b 0.027 and a 0.05 give 2.552.
        const double z = level.zk + bM + 0.5 * rows.mainRecord.aValue;
        for (double y : RowPositions(level.yMin, level.yMax, dM, sM, MainThreshold)) {
            const API_Coord a{level.xMin - RowOverhang, y};
            const API_Coord b{level.xMax + RowOverhang, y};
            const GS::Array<API_Coord> segments = CutRow(a, b, mainKeelRegion);
            if (!segments.IsEmpty()) {
                rows.mainKeelLines.Push(segments);
                PlaceMainSegments(segments, z, rows.mainKeelGuids);
            }
            if (!troughRows)
                continue;
            for (const FlatContourList& rect : plan.troughBoardRects) {
                const GS::Array<API_Coord> inTrough = CutRow(a, b, rect);
                if (inTrough.IsEmpty())
                    continue;
                rows.troughMainKeelLines.Push(inTrough);
                // Trough main keels use a different height: zk + D + 2 bM, with no half-profile
                // term.
                PlaceMainSegments(inTrough, level.zk + D + 2.0 * bM, rows.troughMainKeelGuids);
            }
        }
    }

    BoardCeilingJob& job;
    const CeilingPlan& plan;
    const CeilingLevel& level;
    const Bone& settings;
    // Drop height, board thickness, and the minor, cross and main spacings and edge distances, all
    // in metres.
    const double D, T, sm, dm, sc, dc, sM, dM;
    const bool troughRows;
    const ContourLineIndex keelRegion, mainKeelRegion;  // the level's regions, filed for cutting rows
    KeelRows rows;
};

}  // namespace

// Lays one level's keels and returns their rows, records and main keel GUIDs for the parts that
// follow.
KeelRows LayLevelKeels(BoardCeilingJob& job, const CeilingPlan& plan, const CeilingLevel& level, const Bone& settings)
{
    return KeelGrid(job, plan, level, settings).Lay();
}
