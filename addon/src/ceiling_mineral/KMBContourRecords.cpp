/*
 * Rebuilds a placed ceiling's outline from its contour parameters and turns it into contours for
 * cutting. BuildKMBContourRecords makes one edge record per outer point and per hole point in
 * absolute coordinates, marks each contour's last record as closing, and fills in the arc data of
 * records that carry arcs. MakeOutline splits the records at the closings into contours with
 * per-edge sweeps, and reverses any hole that winds the same way as the outer boundary.
 */
#include "ceiling_mineral/KMBContourRecords.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "geometry/ChordArcs.hpp"
#include "shell/PlacedPart.hpp"
#include "shell/WholeNumber.hpp"

namespace {

API_Coord PairAt(const std::vector<double>& xy, Int32 i, const API_Coord& position)
{
    const std::size_t at = 2 * std::size_t(i);
    if (i < 0 || at + 1 >= xy.size())
        return position;
    return API_Coord{position.x + xy[at], position.y + xy[at + 1]};
}

void Push(KMBContourRecords& out, const API_Coord& v, const API_Coord& next, bool closing)
{
    KMBCoord_Index record;
    record.closing = closing ? 1.0 : 0.0;
    record.x = record.startX = v.x;
    record.y = record.startY = v.y;
    record.endX = next.x;
    record.endY = next.y;
    out.records.push_back(record);
    if (closing)
        out.closings.push_back(Int32(out.records.size()));
}

}  // namespace

KMBContourRecords BuildKMBContourRecords(const KMBContourParams& params)
{
    KMBContourRecords out;
    const API_Coord& p = params.position;
    const Int32 heldPoints = Int32(params.point.size() / 2);
    // The point count is capped by the pairs held and floored at 0.
    const Int32 total = std::max(0, std::min(params.totalPoint, heldPoints));

    // Holes whose ends lie within the hole points, in order.
    std::vector<std::pair<Int32, Int32>> holes;  // 0-based first and last vertex
    const Int32 heldHolePoints = Int32(params.holePoint.size() / 2);
    Int32 previousEnd = 0;
    for (Int32 h = 1; h <= params.pends && std::size_t(h) < params.holeP.size(); ++h) {
        // A position no whole number holds ends the holes there.
        const std::optional<Int32> first = WholeNumberOf<Int32>(h == 1 ? std::trunc(params.holeP[0]) - 1.0 : params.holeP[h - 1]);
        const std::optional<Int32> last = WholeNumberOf<Int32>(std::trunc(params.holeP[h]) - 1.0);
        // Holes must follow in order without overlap, be non-empty and stay within the hole
        // points. The first that fails is dropped along with every hole after it.
        if (!first || !last || *first < previousEnd || *first > *last || *last >= heldHolePoints)
            break;
        holes.emplace_back(*first, *last);
        previousEnd = *last + 1;
    }
    const API_Coord afterLast{0.0, 0.0};
    const API_Coord firstHole = holes.empty() ? afterLast : PairAt(params.holePoint, holes[0].first, p);

    // k runs to total inclusive, giving total + 1 records. The last ends at the first hole's
    // start, or at (0, 0) when there are no holes.
    for (Int32 k = 0; k <= total; ++k) {
        const API_Coord v = PairAt(params.point, k, p);
        if (k < total)
            Push(out, v, PairAt(params.point, k + 1, p), false);
        else
            Push(out, v, firstHole, true);
    }
    for (std::size_t h = 0; h < holes.size(); ++h) {
        for (Int32 i = holes[h].first; i <= holes[h].second; ++i) {
            const API_Coord v = PairAt(params.holePoint, i, p);
            if (i < holes[h].second)
                Push(out, v, PairAt(params.holePoint, i + 1, p), false);
            else
                Push(out, v, h + 1 < holes.size() ? PairAt(params.holePoint, holes[h + 1].first, p) : afterLast, true);
        }
    }

    // Arcs are limited by the smallest of the declared count and the two lists.
    const std::size_t arcCount =
        std::min({std::size_t(std::max(0, params.totalArcp)), params.arcP.size(), params.polyAngle.size()});
    for (std::size_t i = 0; i < arcCount; ++i) {
        const std::optional<Int32> at = WholeNumberOf<Int32>(params.arcP[i]);
        // Arc positions are 1-based record numbers; a position that is not a whole number or is
        // outside the records is skipped.
        if (!at || *at < 1 || std::size_t(*at) > out.records.size())
            continue;
        KMBCoord_Index& record = out.records[std::size_t(*at) - 1];
        const double angle = params.polyAngle[i];
        const API_Coord start{record.startX, record.startY}, end{record.endX, record.endY};
        API_Coord centre{0.0, 0.0};
        ArcCenterFromChord(start, end, angle, centre);
        record.angle = angle;
        record.centreX = centre.x;
        record.centreY = centre.y;
        record.radius = ArcRadiusFromChord(start, end, angle);
        out.arcs.push_back(KMBRecordArc{*at, angle});
    }
    return out;
}

bool IsCounterClockwise(const std::vector<API_Coord>& points)
{
    double sum = 0.0;
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        const API_Coord& a = points[i];
        const API_Coord& b = points[(i + 1) % n];
        sum -= (b.y + a.y) / 2.0 * (b.x - a.x);
    }
    // A zero sum, a contour with no area, counts as not counter-clockwise.
    return sum > 0.0;
}

KMBOutline MakeOutline(const KMBContourRecords& records)
{
    KMBOutline outline;
    Int32 from = 1;
    for (Int32 end : records.closings) {
        std::vector<API_Coord> contour;
        std::vector<double> sweeps;
        for (Int32 i = from; i <= end; ++i) {
            // Closings are 1-based and inclusive, so record i is at index i - 1.
            const KMBCoord_Index& r = records.records[std::size_t(i) - 1];
            contour.push_back(API_Coord{r.x, r.y});
            sweeps.push_back(0.0);
        }
        for (const KMBRecordArc& arc : records.arcs)
            if (arc.begin >= from && arc.begin < end)
                sweeps[std::size_t(arc.begin - from)] = arc.angle;
        outline.contours.push_back(contour);
        outline.sweeps.push_back(sweeps);
        from = end + 1;
    }
    if (outline.contours.empty())
        return outline;
    // Holes are made to wind opposite the outer boundary; those that already do are left as they
    // are.
    const bool outerCcw = IsCounterClockwise(outline.contours[0]);
    for (std::size_t c = 1; c < outline.contours.size(); ++c) {
        if (IsCounterClockwise(outline.contours[c]) != outerCcw)
            continue;
        std::vector<API_Coord>& contour = outline.contours[c];
        std::vector<double>& sweeps = outline.sweeps[c];
        const std::size_t n = contour.size();
        std::reverse(contour.begin(), contour.end());
        // The edge from i to i + 1 now runs from n - 2 - i to n - 1 - i, the other way.
        std::vector<double> turned(n, 0.0);
        // The closing edge maps onto itself reversed, and its sweep is 0 because no arc is kept on
        // a closing record, so turned[n-1] stays 0.
        for (std::size_t i = 0; i + 1 < n; ++i)
            turned[n - 2 - i] = -sweeps[i];
        sweeps = turned;
    }
    return outline;
}
