#include "geometry/RingClipping.hpp"

#include <algorithm>
#include <cmath>

std::vector<SegmentEnds> SegmentInsideRings(const API_Coord& a, const API_Coord& b,
                                            const std::vector<std::vector<API_Coord>>& rings, double tolerance)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    if (!(length > tolerance))
        return {};
    // Where the segment's line crosses the rings' edges, as a fraction of the
    // segment. An edge crosses when its ends lie on different sides of the
    // line, a point on the line counting as the left side, so that a vertex
    // on the line counts once and the crossings pair up along the line.
    auto side = [&](const API_Coord& p) { return dx * (p.y - a.y) - dy * (p.x - a.x) >= 0.0; };
    std::vector<double> crossings;
    for (const std::vector<API_Coord>& ring : rings) {
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const API_Coord& p = ring[i];
            const API_Coord& q = ring[(i + 1) % ring.size()];
            if (side(p) == side(q))
                continue;
            const double ex = q.x - p.x, ey = q.y - p.y;
            const double denominator = dx * ey - dy * ex;
            if (denominator == 0.0)
                continue;
            crossings.push_back(((p.x - a.x) * ey - (p.y - a.y) * ex) / denominator);
        }
    }
    std::sort(crossings.begin(), crossings.end());
    std::vector<SegmentEnds> pieces;
    const double minimum = tolerance / length;
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
        const double from = std::max(0.0, crossings[i]);
        const double to = std::min(1.0, crossings[i + 1]);
        if (to - from <= minimum)
            continue;
        pieces.push_back(SegmentEnds{API_Coord{a.x + from * dx, a.y + from * dy}, API_Coord{a.x + to * dx, a.y + to * dy}});
    }
    return pieces;
}
