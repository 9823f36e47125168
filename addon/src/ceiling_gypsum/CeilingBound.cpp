#include "ceiling_gypsum/CeilingBound.hpp"

#include <cmath>

#include "geometry/ArcRings.hpp"
#include "geometry/ChordArcs.hpp"
#include "geometry/EdgeBoxes.hpp"
#include "geometry/PointsAndVectors.hpp"

namespace {

// The drop-edge parts' fixed step (metres).
constexpr double DropEdgeStep = 0.8;
// Boards, side, trim and main keels, sections and the rest of one level.
constexpr double ObjectsPerLevel = 50.0;
// The fixed offsets of the layout's outlines (metres): the main keel region
// grows by the board thickness and this much.
constexpr double FixedReach = 0.25;
// A light trough's depth across its line (metres), with its boards' margin.
constexpr double TroughDepth = 0.25;

struct Spacings {
    double minor, main, hanger, cross, led;  // metres; 0: those parts are off
};

Spacings SpacingsOf(const Bone& settings)
{
    const bool crossRows = settings.crossKeelOn && settings.keelBaseOn;
    const bool ledStrips = settings.faceOn && settings.ledStripOn;
    return Spacings{settings.minorKeelSpacing / 1000.0, settings.mainKeelSpacing / 1000.0, settings.hangerSpacing / 1000.0,
                    crossRows ? settings.crossKeelSpacing / 1000.0 : 0.0, ledStrips ? settings.ledStripLength / 1000.0 : 0.0};
}

// Objects on one level of area A and outline length P: clips where the minor
// and main rows cross, a hanger and a rod every hanger spacing along each
// main row, cross keels between the minor rows; along the outline the rows'
// end pieces and spots, drop-edge parts and LED strips; and the level's few
// boards and keels. Each term counts at least what the layout places.
double LevelObjects(double A, double P, const Spacings& s)
{
    double objects = A / (s.minor * s.main) + 2.0 * A / (s.main * s.hanger) + P * (1.0 / s.minor + 2.0 / s.main);
    if (s.cross > 0.0)
        objects += A / (s.minor * s.cross) + P / s.cross;
    if (s.led > 0.0)
        objects += P / s.led;
    return objects + P / DropEdgeStep + ObjectsPerLevel;
}

// How far the layout reaches beyond a level's outline (metres): the board
// inset and the board thickness grow the board, keel and trough outlines;
// minor, cross and main rows start their edge distance from the level's box
// and hangers theirs from a row's ends. Each counts whichever way it points.
double Reach(const Bone& settings)
{
    const double reaches[] = {settings.boardInset,           settings.boardThickness,        settings.minorKeelEdgeDistance,
                              settings.mainKeelEdgeDistance, settings.crossKeelEdgeDistance, settings.hangerEndDistance};
    double reach = 0.0;
    for (double millimetres : reaches)
        reach = std::fmax(reach, std::fabs(millimetres) / 1000.0);
    return reach + FixedReach;
}

// An outline with its arcs: the box its edges sweep, its area and its length.
struct OutlineMeasures {
    API_Box box{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    double area = 0.0, length = 0.0;
};

// Each edge from a vertex to the next, the last back to the first; an arc
// counts with the box it sweeps through, its length and the area it bulges by.
OutlineMeasures MeasureOutline(const FlatContour& contour)
{
    OutlineMeasures measures;
    ArcRing ring;
    const USize n = FlatVertexCount(contour);
    for (USize k = 0; k < n; ++k) {
        const double arcValue = contour[FlatVertexSize * k + 3];
        ring.points.push_back(FlatVertexAt(contour, k));
        ring.arcs.push_back(IsArcValue(arcValue) ? ArcValueToRadians(arcValue) : 0.0);
    }
    for (USize k = 0; k < n; ++k) {
        const API_Coord& a = ring.points[k];
        const API_Coord& b = ring.points[(k + 1) % n];
        const double sweep = ring.arcs[k];
        measures.box = JoinedBoxes(measures.box, EdgeBox(a, b, sweep));
        measures.length += sweep == 0.0 ? DistanceBetweenPoints(a, b) : std::fabs(sweep) * ArcRadiusFromChord(a, b, sweep);
    }
    measures.area = std::fabs(SignedAreaWithArcs(ring));
    return measures;
}

// An outline's box, grown by the reach, enters the estimate as points (so
// that the steps are checked against its size), and its area and length as
// grown by the reach.
void AddReachedOutline(GenerationEstimate& estimate, const API_Box& box, double area, double perimeter, double reach,
                       const Spacings& s)
{
    if (box.xMin > box.xMax)
        return;
    estimate.Point({box.xMin - reach, box.yMin - reach});
    estimate.Point({box.xMax + reach, box.yMax + reach});
    estimate.AddObjects(LevelObjects(area + perimeter * reach + 4.0 * reach * reach, perimeter + 8.0 * reach, s));
}

}  // namespace

GenerationEstimate CeilingSettingsEstimate(const Bone& settings)
{
    GenerationEstimate estimate;
    estimate.Values({settings.topElevation, settings.finishDistance, settings.boardThickness, settings.dropHeight,
                     settings.troughDepth, settings.ledStripLength, settings.mainKeelSpacing, settings.mainKeelEdgeDistance,
                     settings.minorKeelSpacing, settings.minorKeelEdgeDistance, settings.crossKeelSpacing,
                     settings.crossKeelEdgeDistance, settings.hangerSpacing, settings.hangerEndDistance, settings.boardInset});
    const Spacings s = SpacingsOf(settings);
    estimate.Steps({s.minor, s.main, s.hanger, DropEdgeStep});
    if (s.cross > 0.0)
        estimate.Steps({s.cross});
    if (s.led > 0.0)
        estimate.Steps({s.led});
    return estimate;
}

GenerationEstimate CeilingEstimate(const Bone& settings, const GS::Array<FlatContourList>& levels,
                                   const FlatContourList& troughLines)
{
    GenerationEstimate estimate = CeilingSettingsEstimate(settings);
    const Spacings s = SpacingsOf(settings);
    const double reach = Reach(settings);
    for (const FlatContourList& contours : levels) {
        for (const FlatContour& contour : contours) {
            estimate.Values(contour);
            for (USize k = 0; k < FlatVertexCount(contour); ++k)
                estimate.Point(FlatVertexAt(contour, k));
        }
        if (contours.IsEmpty())
            continue;
        const OutlineMeasures outline = MeasureOutline(contours[0]);
        AddReachedOutline(estimate, outline.box, outline.area, outline.length, reach, s);
    }
    // A trough: a band along its line, as deep as a trough, grown by the reach.
    for (const FlatContour& line : troughLines) {
        estimate.Values(line);
        double length = 0.0;
        for (USize k = 0; k < FlatVertexCount(line); ++k) {
            estimate.Point(FlatVertexAt(line, k));
            if (k > 0)
                length += DistanceBetweenPoints(FlatVertexAt(line, k - 1), FlatVertexAt(line, k));
        }
        AddReachedOutline(estimate, MeasureOutline(line).box, length * TroughDepth, 2.0 * (length + TroughDepth), reach, s);
    }
    return estimate;
}
