// The last steps of each level: clips where the main keels cross the minor
// keels, hangers and rods along the main keels, the parts of drop edges and
// light troughs, the LED strips and layout lines, and the links that make the
// parts follow their main keel.
#include <cmath>

#include "ceiling_gypsum/CeilingLevel.hpp"
#include "ceiling_gypsum/CeilingParamNames.hpp"
#include "ceiling_gypsum/CeilingPartNames.hpp"
#include "ceiling_gypsum/DropEdgeSections.hpp"
#include "ceiling_gypsum/GypsumBoards.hpp"
#include "ceiling_gypsum/KeelMembers.hpp"
#include "ceiling_gypsum/KeelRowRules.hpp"
#include "ceiling_gypsum/ProfileTables.hpp"
#include "geometry/ArcPointDistribution.hpp"
#include "geometry/ChordArcs.hpp"
#include "geometry/ContourExtension.hpp"
#include "geometry/ContourIntersection.hpp"
#include "geometry/ContourOffset.hpp"
#include "geometry/ContourSplitting.hpp"
#include "geometry/DirectionAngles.hpp"
#include "geometry/PointsAndVectors.hpp"
#include "geometry/SegmentListIndex.hpp"
#include "shell/ElementLinks.hpp"
#include "geometry/Pi.hpp"

namespace {

// An edge whose arc sweep is at most this many radians counts as straight.
constexpr double StraightEdge = 0.00001;

API_Coord3D At(const API_Coord& p, double z) { return API_Coord3D{p.x, p.y, z}; }
API_Coord3D AtElevation(double z) { return API_Coord3D{0.0, 0.0, z}; }

// The first contour of a trough rectangle without its closing vertex, grown
// by the distance on three sides.
FlatContourList GrownTroughRect(const FlatContourList& rect, double grow)
{
    FlatContour open = rect[0];
    // Only the first four vertices are kept, each FlatVertexSize numbers long. A negative inset
    // grows the rectangle.
    if (FlatVertexCount(open) > 4)
        open.SetSize(4 * FlatVertexSize);
    InsetRectangle(open, -grow);
    return FlatContourList{open};
}

void Link(const API_Guid& source, const GS::Array<API_Guid>& targets)
{
    // Does nothing for a null source or no targets. Otherwise the source is also set as observed,
    // so the targets follow it.
    if (IsNullGuid(source) || targets.IsEmpty())
        return;
    ElementLinkSet set;
    set.source = source;
    set.targets = targets;
    LinkElementsToSource(set);
    ObserveSourceElement(source, true);
}

// One hanger position of a main keel and what was placed there (null GUIDs
// where nothing was).
struct HangerPlace {
    API_Guid hanger = APINULLGuid;
    API_Guid rod = APINULLGuid;
};

// What one main keel segment carries.
struct KeelParts {
    GS::Array<API_Guid> clips;
    std::vector<HangerPlace> hangers;
};

// A drop-edge point with the way its hanger faces.
struct EdgePoint {
    API_Coord at;
    double angle;
};

class LevelParts {
public:
    // c is the level's one-based number, used to scale drop heights. Clips and hangers need the
    // keel base switched on as well as their own switch, and so do rods.
    LevelParts(BoardCeilingJob& job, const CeilingPlan& plan, const CeilingLevel& level, const KeelRows& rows,
               const Bone& settings)
        : job(job),
          plan(plan),
          level(level),
          rows(rows),
          settings(settings),
          D(settings.dropHeight / 1000.0),
          T(settings.boardThickness / 1000.0),
          B(settings.finishDistance / 1000.0),
          bM(rows.minorRecord.bValue),
          c(double(level.k + 1)),
          keelParts(settings.clipOn && settings.keelBaseOn),
          rods(settings.rodOn && settings.keelBaseOn),
          troughs(level.IsFirst() && plan.hasTroughs)
    {
        clip = BoundRecord(CeilPart::Clip);
        hanger = BoundRecord(CeilPart::Hanger);
        LookupRodSize(GS::UniString(CeilPart::Rod), settings.rodModel, rodRadius, rodPicture);
        // lq is the hanger's height above the keel level. It is used both as the hanger z offset
        // and as the part the rod length leaves out.
        lq = bM - hanger.thValue + hanger.aValue;
    }

    void Place()
    {
        // Clips come first because PlaceHangers moves hangers off the recorded clip positions.
        // Links come last, once every GUID is known.
        const double aX = rows.mainRecord.aValue;
        const double bX = rows.mainRecord.bValue;
        std::vector<KeelParts> mainParts =
            PlaceClips(rows.mainKeelLines, rows.minorKeelLines, level.zk + bM + aX, bX, clipPositions);
        std::vector<KeelParts> troughParts;
        if (troughs)
            troughParts =
                PlaceClips(rows.troughMainKeelLines, rows.troughMinorKeelLines, level.zk + D + bM + aX, bX, troughClipPositions);

        // Rod length upward, for example with B 0.5, lq 0.03, c 1 and T 0.0095: 0.5 - 0.03 - 0.002
        // - 0 - 0.019 = 0.449. Trough rods subtract D once, whatever the level.
        PlaceHangers(rows.mainKeelLines, level.zk + lq, B - lq - 0.002 - (c - 1.0) * D - 2.0 * T, clipPositions, mainParts);
        if (troughs)
            PlaceHangers(rows.troughMainKeelLines, level.zk + D + lq, B - lq - 0.002 - D - 2.0 * T, troughClipPositions,
                         troughParts);

        if (plan.hasDropLevels || plan.hasTroughs)
            PlaceDropAndTroughParts();
        if (settings.faceOn && settings.ledStripOn)
            PlaceLedStrips();
        if (settings.faceOn && settings.ledLineOn)
            PlaceLedLines();

        LinkKeelParts(rows.mainKeelGuids, mainParts);
        LinkKeelParts(rows.troughMainKeelGuids, troughParts);
        for (const HangerPlace& place : dropHangers)
            if (!IsNullGuid(place.hanger) && !IsNullGuid(place.rod))
                Link(place.hanger, GS::Array<API_Guid>{place.rod});
    }

private:
    KEELELEMENTINDEXANDVALUES BoundRecord(const char* partName) const
    {
        KEELELEMENTINDEXANDVALUES record;
        BindKeelParams(GS::UniString(partName), record);
        // The clip model is looked up for every record built here, including the hanger's.
        LookupKeelProfile(GS::UniString(partName), settings.clipModel, record, settings);
        record.projectNameValue = settings.areaName;
        return record;
    }

    // Clips where the main segments cross the minor segments, grouped by main segment.
    std::vector<KeelParts> PlaceClips(const GS::Array<GS::Array<API_Coord>>& mainLines,
                                      const GS::Array<GS::Array<API_Coord>>& minorLines, double z, double bX,
                                      GS::Array<API_Coord3D>& positions)
    {
        // Each main segment's crossings with the minor segments, in the order of the minor lists.
        GS::Array<API_Coord> points;
        // All crossings go into one flat array. counts keeps how many each segment added, taking
        // Cross's return as that number.
        GS::Array<int> counts;
        const SegmentListIndex minors(minorLines);
        for (const GS::Array<API_Coord>& line : mainLines)
            for (USize i = 0; i + 1 < line.GetSize(); i += 2)
                counts.Push(minors.Cross(line[i], line[i + 1], points));
        // One entry per main segment, in the same order LayMainKeels pushed one GUID per segment.
        // This is what lets LinkKeelParts pair them by index.
        std::vector<KeelParts> parts(counts.GetSize());
        USize next = 0;
        for (USize segment = 0; segment < counts.GetSize(); ++segment) {
            for (int n = 0; n < counts[segment] && next < points.GetSize(); ++n, ++next) {
                // The clip is moved along +y by half the main profile's b plus the clip's
                // thickness.
                const API_Coord3D position{points[next].x, points[next].y + 0.5 * bX + clip.thValue, z};
                // When clips are off, no position is recorded either, so hangers are not moved.
                if (!keelParts)
                    continue;
                API_Guid guid = APINULLGuid;
                job.PlaceClip(position, 0.0, false, clip, settings, guid);
                positions.Push(position);
                if (!IsNullGuid(guid))
                    parts[segment].clips.Push(guid);
            }
        }
        return parts;
    }

    API_Guid PlaceRodAt(const API_Coord3D& position, double lengthUp)
    {
        // Stays null when rods are off or nothing was placed. The lower length is fixed at 0.02.
        API_Guid guid = APINULLGuid;
        if (rods)
            job.PlaceRod(position, rod,
                         {{rodparam::UpperLength, lengthUp},
                          {rodparam::LowerLength, 0.02},
                          {rodparam::Radius, rodRadius},
                          {ceilparam::ModelPicture, rodPicture}},
                         {{ceilparam::Model, settings.rodModel}, {ceilparam::AreaName, settings.areaName}}, settings, guid);
        return guid;
    }

    void PlaceHangers(const GS::Array<GS::Array<API_Coord>>& mainLines, double z, double lengthUp,
                      const GS::Array<API_Coord3D>& clips, std::vector<KeelParts>& parts)
    {
        const double C = settings.hangerEndDistance / 1000.0;
        const double sH = settings.hangerSpacing / 1000.0;
        const NearbyClips nearbyClips(clips);
        USize segment = 0;
        for (const GS::Array<API_Coord>& line : mainLines) {
            // segment counts pairs across all lines, giving the same index PlaceClips used.
            for (USize i = 0; i + 1 < line.GetSize(); i += 2, ++segment) {
                const API_Coord p0 = line[i], p1 = line[i + 1];
                const API_Coord d = VectorBetween(p0, p1);
                const API_Coord u = NormalizeVector(d);
                // Hangers are turned a quarter turn from the keel's direction.
                const double angle = VectorAngle2Pi(d) - Pi / 2.0;
                for (const HangerSpot& spot : HangerSpots(DistanceBetweenPoints(p0, p1), C, sH)) {
                    API_Coord at{p0.x + spot.at * u.x, p0.y + spot.at * u.y};
                    HangerPlace place;
                    if (keelParts) {
                        // The hanger is moved off any clip within 0.05. The rod below then uses
                        // the moved point.
                        nearbyClips.Nudge(at);
                        job.PlaceHanger(At(at, z), angle, spot.mirrored, hanger, settings, place.hanger);
                    }
                    // A rod is placed even when hangers are off. It is then kept only if a hanger
                    // was also placed.
                    place.rod = PlaceRodAt(At(at, z), lengthUp);
                    if (!IsNullGuid(place.hanger) && !IsNullGuid(place.rod))
                        Link(place.hanger, GS::Array<API_Guid>{place.rod});
                    // Only positions with a placed hanger are kept for linking to the keel.
                    if (segment < parts.size() && !IsNullGuid(place.hanger))
                        parts[segment].hangers.push_back(place);
                }
            }
        }
    }

    void LinkKeelParts(const GS::Array<API_Guid>& keels, const std::vector<KeelParts>& parts)
    {
        // The j-th keel GUID takes the j-th segment's parts. A null keel GUID, left where no keel
        // was placed, makes Link skip that segment.
        for (USize j = 0; j < keels.GetSize() && j < parts.size(); ++j) {
            GS::Array<API_Guid> targets = parts[j].clips;
            for (const HangerPlace& place : parts[j].hangers) {
                targets.Push(place.hanger);
                if (!IsNullGuid(place.rod))
                    targets.Push(place.rod);
            }
            Link(keels[j], targets);
        }
    }

    // -- drop edges and troughs --

    void PlaceDropAndTroughParts()
    {
        const USize k = level.k;
        const bool nested = level.HasNestedLevel();
        if (settings.faceOn) {
            if (nested) {
                // Nested outlines and rings are indexed by the level's number k.
                PlaceDropEdgeSection1(job, plan.nestedOutlines[k], AtElevation(level.zk), 1, settings);
                PlaceDropEdgeSection2(job, plan.nestedRings[k], AtElevation(level.zk + bM + 0.016), T + bM + 0.001, 1, settings);
            }
            if (troughs) {
                for (USize j = 0; j < plan.troughSectionEnds1.GetSize(); ++j) {
                    FlatContourList first{plan.troughSectionEnds1[j]};
                    // Each trough end is reversed before placing. The second section pairs with
                    // the first by index and is skipped when its list is shorter.
                    ReverseSegmentContour(first);
                    PlaceDropEdgeSection1(job, first, AtElevation(level.zk), 1, settings);
                    if (j < plan.troughSectionEnds2.GetSize()) {
                        FlatContourList second{plan.troughSectionEnds2[j]};
                        ReverseSegmentContour(second);
                        PlaceDropEdgeSection2(job, second, AtElevation(level.zk + bM + 0.015), T + bM, 1, settings);
                    }
                }
            }
        }
        if (keelParts) {
            if (nested)
                job.PlaceDropEdgeOuterBoard(plan.nestedRings[k], AtElevation(level.zk + bM + 0.001), bM + 0.001, settings);
            if (troughs)
                for (const FlatContourList& rect : plan.troughBoardRects)
                    job.PlaceDropEdgeOuterBoard(GrownTroughRect(rect, 0.015), AtElevation(level.zk + bM), bM + 0.001, settings);
        }
        // Drop-edge hangers and rods are laid whether or not the face is on.
        PlaceDropEdgeHangers();
        if (settings.faceOn)
            PlaceDropBoards();
    }

    static void StraightEdgePoints(const API_Coord& p, const API_Coord& q, double angle, bool remainderRule,
                                   std::vector<EdgePoint>& points)
    {
        const API_Coord u = UnitDirection(p, q);
        for (double at : DropEdgeSpots(DistanceBetweenPoints(p, q), remainderRule))
            points.push_back(EdgePoint{API_Coord{p.x + at * u.x, p.y + at * u.y}, angle});
    }

    void PlaceEdgeHangers(const std::vector<EdgePoint>& points, double z)
    {
        // Example: c 1, T 0.0095, D 0.2, B 0.5 and bM 0.027 give -0.1905 + 0.5 - 0.08 - 0.027 -
        // 0.0095 = 0.193.
        const double lengthUp = c * (T - D) + B - 0.08 - bM - T;
        std::vector<HangerPlace> places(points.size());
        // Hangers are placed first, then rods at the same points. The places array keeps each rod
        // with its hanger for linking at the end of Place.
        if (keelParts)
            for (std::size_t i = 0; i < points.size(); ++i)
                job.PlaceDropEdgeHanger(At(points[i].at, z), points[i].angle, settings, places[i].hanger);
        for (std::size_t i = 0; i < points.size(); ++i)
            places[i].rod = PlaceRodAt(At(points[i].at, z), lengthUp);
        dropHangers.insert(dropHangers.end(), places.begin(), places.end());
    }

    void PlaceDropEdgeHangers()
    {
        const double z = level.zk + D + 0.08;
        if (level.HasNestedLevel()) {
            FlatContour ring = plan.nestedRings[level.k][0];
            // The ring is offset by -0.025 before hanger points are spread along it.
            OffsetContour(ring, -0.025);
            for (USize i = 0; i + 1 < FlatVertexCount(ring); ++i) {
                const API_Coord p = FlatVertexAt(ring, i), q = FlatVertexAt(ring, i + 1);
                // The fourth value of vertex i holds the arc of the edge from i to i + 1.
                const double sweep = ArcValueToRadians(ring[4 * i + 3]);
                std::vector<EdgePoint> points;
                if (std::fabs(sweep) <= StraightEdge) {
                    // Straight edges face a quarter turn from their direction and use the
                    // remainder rule. Arcs get points and angles spread along the arc.
                    StraightEdgePoints(p, q, EdgeAngle2Pi(p, q) + Pi / 2.0, true, points);
                } else {
                    GS::Array<API_Coord> at;
                    GS::Array<double> angles;
                    DistributePointsOnArc(p, q, sweep, at, angles);
                    for (USize j = 0; j < at.GetSize() && j < angles.GetSize(); ++j)
                        points.push_back(EdgePoint{at[j], angles[j]});
                }
                PlaceEdgeHangers(points, z);
            }
        }
        if (!troughs)
            return;
        for (const FlatContourList& rect : plan.troughBoardRects) {
            const FlatContour grown = GrownTroughRect(rect, 0.025)[0];
            // Only the first three sides of the grown rectangle get hangers. They face the other
            // way from the nested ring's and skip the remainder rule.
            for (USize i = 0; i < 3 && i + 1 < FlatVertexCount(grown); ++i) {
                const API_Coord p = FlatVertexAt(grown, i), q = FlatVertexAt(grown, i + 1);
                std::vector<EdgePoint> points;
                StraightEdgePoints(p, q, EdgeAngle2Pi(p, q) - Pi / 2.0, false, points);
                PlaceEdgeHangers(points, z);
            }
        }
    }

    void PlaceDropBoards()
    {
        if (level.HasNestedLevel()) {
            FlatContourList nizi = plan.nestedDropBands[level.k];
            // A copy offset by 0.0115 is passed next to the unchanged band.
            OffsetContour(nizi[0], 0.0115);
            PlaceDropWoodBoard(job, plan.nestedDropBands[level.k], AtElevation(level.zk + bM + 0.001), settings, nizi,
                               plan.nestedOutlines2D[level.k]);
        }
        if (!troughs)
            return;
        for (USize j = 0; j < plan.troughCoverRects.GetSize() && j < plan.troughEdgeEnds.GetSize(); ++j) {
            FlatContourList nizi = plan.troughCoverRects[j];
            ExtendContoursAtEnd(nizi, -0.0115);
            PlaceDropWoodBoard(job, plan.troughCoverRects[j], AtElevation(level.zk + bM), settings, nizi, plan.troughEdgeEnds[j]);
        }
        // Successive trough end edges get side -1, 1, -1, and so on.
        Int32 side = -1;
        for (const FlatContourList& edge : plan.troughEndEdges) {
            job.PlaceTroughBoard(edge, AtElevation(level.zk - 2.0 * T), D + T, side, rows.minorRecord, settings);
            side = -side;
        }
    }

    // -- LED strips and layout lines --

    // The contours along which the level's LED parts go.
    FlatContourList LedEdges() const
    {
        FlatContourList edges;
        // The nested outline counts only when the plan has drop levels and this level has a nested
        // one. Trough edges count on the first level only.
        if (plan.hasDropLevels && level.HasNestedLevel())
            edges.Push(plan.nestedOutlines2D[level.k]);
        if (troughs)
            edges.Append(plan.troughEdgeEnds);
        return edges;
    }

    void PlaceLedStrips()
    {
        const double s = settings.ledStripLength / 1000.0;
        const double z = level.zk + bM + 0.018;
        const double step = s + 0.2;
        for (const FlatContour& contour : LedEdges()) {
            for (USize i = 0; i + 1 < FlatVertexCount(contour); ++i) {
                const API_Coord p = FlatVertexAt(contour, i), q = FlatVertexAt(contour, i + 1);
                const double w = ArcValueToRadians(contour[4 * i + 3]);
                // Straight edges spread strips out from their midpoint. Strips at negative offsets
                // face back along the edge.
                if (!IsArcValue(contour[4 * i + 3])) {
                    const API_Coord u = UnitDirection(p, q);
                    API_Coord m;
                    MidPointOfPoints(p, q, m);
                    const double forward = EdgeAngle2Pi(p, q), backward = EdgeAngle2Pi(q, p);
                    for (double offset : LedStripOffsets(DistanceBetweenPoints(p, q), s))
                        job.PlaceLedStrip(API_Coord{m.x + offset * u.x, m.y + offset * u.y}, offset < 0.0 ? backward : forward,
                                          settings, z);
                    continue;
                }
                API_Coord centre;
                ArcCenterFromChord(p, q, w, centre);
                const double r = DistanceBetweenPoints(centre, p);
                // Arcs whose chord is shorter than s - 0.02, or whose radius is zero, get no
                // strips.
                if (DistanceBetweenPoints(p, q) < s - 0.02 || r <= 0.0)
                    continue;
                // |w| / 2 * r is half the arc length. For example, w Pi/2, r 2, s 0.5 and step 0.7
                // give n 2, with strips at turns 0 and ±0.35 rad from the arc's middle.
                const double n = TruncatedQuotient(std::fabs(w) / 2.0 * r / step);
                API_Coord middle;
                // Turning p by half the sweep about the centre gives the arc's midpoint.
                RotatePointAbout(p, centre, w / 2.0, middle);
                for (double j = 0.0; j < n; j += 1.0)
                    PlaceArcStrip(middle, centre, j * step / r, z);
                for (double j = 1.0; j < n; j += 1.0)
                    PlaceArcStrip(middle, centre, -j * step / r, z);
            }
        }
    }

    void PlaceArcStrip(const API_Coord& middle, const API_Coord& centre, double turn, double z)
    {
        API_Coord at;
        RotatePointAbout(middle, centre, turn, at);
        // The strip faces along the tangent, a quarter turn from the radius.
        job.PlaceLedStrip(at, EdgeAngle2Pi(centre, at) + Pi / 2.0, settings, z);
    }

    void PlaceLedLines()
    {
        // Each LED edge is also drawn as a polyline on the LED line layer.
        for (const FlatContour& contour : LedEdges())
            job.PlacePolyline(contour, settings.ledLineLayer);
    }

    BoardCeilingJob& job;
    const CeilingPlan& plan;
    const CeilingLevel& level;
    const KeelRows& rows;
    const Bone& settings;
    const double D, T, B, bM, c;
    const bool keelParts, rods, troughs;
    KEELELEMENTINDEXANDVALUES clip, hanger;
    const PartParamLayout rod{CeilPart::Rod,
                              {rodparam::UpperLength, rodparam::LowerLength, rodparam::Radius, ceilparam::Model,
                               ceilparam::ModelPicture, ceilparam::AreaName}};
    double rodRadius = 0.0, rodPicture = 0.0;
    double lq = 0.0;
    // Filled by PlaceClips and read by PlaceHangers; the trough list serves the trough hangers.
    GS::Array<API_Coord3D> clipPositions, troughClipPositions;
    // Drop-edge hangers and their rods, linked in pairs at the end of Place.
    std::vector<HangerPlace> dropHangers;
};

}  // namespace

// Needs the rows that LayLevelKeels returned for the same level.
void PlaceLevelParts(BoardCeilingJob& job, const CeilingPlan& plan, const CeilingLevel& level, const KeelRows& rows,
                     const Bone& settings)
{
    LevelParts(job, plan, level, rows, settings).Place();
}
