/*
 * Keel rows, end pieces, hangers, drop-edge points and LED strips are computed here as plain
 * arithmetic on lengths and points. Each function returns positions, segments or pieces, and they
 * share only the truncation helper and its 1e-9 tolerance. Nothing here places elements; the
 * callers cut rows through contours and place parts at the results.
 */
#include "ceiling_gypsum/KeelRowRules.hpp"

#include <cmath>

#include "geometry/PointsAndVectors.hpp"

namespace {

constexpr double QuotientTolerance = 1e-9;
constexpr double ZeroLength = 1e-9;
constexpr double EndPieceGap = 0.025;

}  // namespace

// The tolerance moves x away from zero before truncating. For example, 2.9999999999 becomes 3 and
// -2.9999999999 becomes -3.
double TruncatedQuotient(double x) { return std::trunc(x + (x < 0.0 ? -QuotientTolerance : QuotientTolerance)); }

std::vector<double> RowPositions(double lo, double hi, double d, double s, double threshold)
{
    std::vector<double> rows;
    if (!(s > 0.0))
        return rows;
    const double span = hi - lo - 2.0 * d;
    const double n = TruncatedQuotient(span / s);
    const double rem = span - n * s;
    const double count = n + 1.0 + (rem + QuotientTolerance >= threshold ? 1.0 : 0.0);
    // The count drops to zero only when the span is negative by about one spacing or more. Then
    // not even the closing row is given.
    if (count <= 0.0)
        return rows;
    for (double i = 0.0; i + 2.0 <= count; i += 1.0)
        rows.push_back(lo + d + i * s);
    rows.push_back(hi - d);
    return rows;
}

GS::Array<API_Coord> RowSegments(const GS::Array<API_Coord>& points)
{
    GS::Array<API_Coord> segments;
    for (USize i = 0; i + 1 < points.GetSize(); i += 2) {
        if (DistanceBetweenPoints(points[i], points[i + 1]) <= ZeroLength)
            continue;
        segments.Push(points[i]);
        segments.Push(points[i + 1]);
    }
    return segments;
}

std::vector<EndPiece> CrossEndPieces(const API_Coord& p0, const API_Coord& p1, double xMin, double xMax, double dm, double sm)
{
    const double L = DistanceBetweenPoints(p0, p1);
    const double offset = std::fabs(p0.x - xMin - dm);
    // head is the distance from p0 to the next minor row. For example, xMin 0, dm 0.2, sm 0.6 and
    // p0.x 0.5 give an offset of 0.3 and a head of 0.3, reaching the row at 0.8.
    const double head = p0.x > xMin + dm ? sm - std::fmod(offset, sm) : std::fmod(offset, sm);
    double tail;
    if (p1.x > xMax - dm) {
        tail = p1.x - xMax + dm;
    } else {
        const double q = TruncatedQuotient((L - head) / sm);
        // If the last regular row falls within 0.2 of the closing row at xMax - dm, the tail is
        // measured from the row before it.
        tail = p0.x + head + q * sm >= xMax - dm - 0.2 ? L - (q - 1.0) * sm - head : L - q * sm - head;
    }
    std::vector<EndPiece> pieces;
    if (head - EndPieceGap > 0.0)
        pieces.push_back(EndPiece{p0, head - EndPieceGap});
    if (tail - EndPieceGap > 0.0)
        pieces.push_back(EndPiece{API_Coord{p0.x + L - tail + EndPieceGap, p0.y}, tail - EndPieceGap});
    return pieces;
}

std::vector<EndPiece> TroughCrossEndPieces(const API_Coord& p0, const API_Coord& p1, double dm, double sm)
{
    const double L = DistanceBetweenPoints(p0, p1);
    std::vector<EndPiece> pieces;
    if (dm - EndPieceGap > 0.0)
        pieces.push_back(EndPiece{p0, dm - EndPieceGap});
    const double q = TruncatedQuotient((L - dm) / sm);
    const double tail = L - q * sm - dm;
    if (tail - EndPieceGap > 0.0)
        pieces.push_back(EndPiece{API_Coord{p0.x + L - tail + EndPieceGap, p0.y}, tail - EndPieceGap});
    return pieces;
}

// Example: L 3, endDistance 0.3, spacing 1. The end spots are 0.3 and 2.7, and f is 2.4, n 2 and r
// 0.4, which is at least 0.3. The inner spots are 1.3 (mirrored, odd j) and 2.3. A short keel's
// negative f leaves no inner spots.
std::vector<HangerSpot> HangerSpots(double L, double endDistance, double spacing)
{
    std::vector<HangerSpot> spots;
    if (L > 0.6) {
        spots.push_back(HangerSpot{endDistance, false});
        spots.push_back(HangerSpot{L - endDistance, false});
    } else {
        spots.push_back(HangerSpot{L / 2.0, false});
    }
    const double f = (L - 2.0 * endDistance) / spacing;
    const double n = TruncatedQuotient(f);
    const double r = (f - n) * spacing;
    const double count = r + QuotientTolerance >= 0.3 ? n : n - 1.0;
    for (double j = 1.0; j <= count; j += 1.0)
        spots.push_back(HangerSpot{endDistance + j * spacing, std::fmod(j, 2.0) == 1.0});
    return spots;
}

std::vector<double> DropEdgeSpots(double E, bool remainderRule)
{
    const double step = 0.8;
    double steps = TruncatedQuotient((E - 0.4) / step);
    // Example with the rule: E 2.0 gives 2 steps, but the rest 0 is below 0.2, so spots are 0.2,
    // 1.0 and 1.8.
    if (remainderRule && (E - 0.4) - steps * step + QuotientTolerance < 0.2)
        steps -= 1.0;
    std::vector<double> spots{0.2};
    for (double j = 1.0; j <= steps; j += 1.0)
        spots.push_back(0.2 + j * step);
    spots.push_back(E - 0.2);
    return spots;
}

std::vector<double> LedStripOffsets(double E, double s)
{
    std::vector<double> offsets;
    if (E < s - 0.02)
        return offsets;
    const double step = s + 0.2;
    // Example: E 5 and s 1 give step 1.2. The quotient is -1.658, which truncates to -1, so n is 2
    // and the offsets are 0, 1.2 and -1.2.
    const double n = 1.0 - TruncatedQuotient((0.01 - E / 2.0 + s / 2.0) / step);
    for (double i = 0.0; i < n; i += 1.0)
        offsets.push_back(i * step);
    for (double i = 1.0; i < n; i += 1.0)
        offsets.push_back(-i * step);
    return offsets;
}
