// A balanced two-dimensional tree of points with an item number each, for
// finding the item nearest to a query point as a scan of the items in order
// would: the least distance, and of equal distances the least item number.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "APIdefs_Base.h"

namespace rebuild_detail {

class NearestPoints {
public:
    // Points with a coordinate that is not finite are left out.
    void Add(const API_Coord& p, std::size_t item)
    {
        if (std::isfinite(p.x) && std::isfinite(p.y))
            nodes.push_back(Node{p, item});
    }

    // Call once after the last Add.
    void Build() { Split(0, nodes.size(), 0); }

    // Lowers (bestDistance, bestItem) to the nearest item by distance(point
    // of the item), then item number, whose distance is smaller than
    // bestDistance or equal to it with a smaller item number. distance must
    // be the Euclidean distance to the query point q (up to rounding).
    template <typename Distance>
    void Nearest(const API_Coord& q, Distance&& distance, double& bestDistance, std::size_t& bestItem) const
    {
        if (!(bestDistance >= 0.0))
            return;  // nothing is nearer than NaN
        Search(0, nodes.size(), 0, q, distance, bestDistance, bestItem);
    }

private:
    struct Node {
        API_Coord p;
        std::size_t item;
    };

    static double Coordinate(const API_Coord& p, int axis) { return axis == 0 ? p.x : p.y; }

    void Split(std::size_t lo, std::size_t hi, int axis)
    {
        if (hi - lo < 2)
            return;
        const std::size_t mid = lo + (hi - lo) / 2;
        std::nth_element(nodes.begin() + std::ptrdiff_t(lo), nodes.begin() + std::ptrdiff_t(mid),
                         nodes.begin() + std::ptrdiff_t(hi),
                         [axis](const Node& a, const Node& b) { return Coordinate(a.p, axis) < Coordinate(b.p, axis); });
        Split(lo, mid, 1 - axis);
        Split(mid + 1, hi, 1 - axis);
    }

    template <typename Distance>
    void Search(std::size_t lo, std::size_t hi, int axis, const API_Coord& q, Distance& distance, double& bestDistance,
                std::size_t& bestItem) const
    {
        if (lo >= hi)
            return;
        const std::size_t mid = lo + (hi - lo) / 2;
        const Node& node = nodes[mid];
        const double d = distance(node.item);
        if (d < bestDistance || (d == bestDistance && node.item < bestItem)) {
            bestDistance = d;
            bestItem = node.item;
        }
        const double delta = Coordinate(q, axis) - Coordinate(node.p, axis);
        const bool lowFirst = delta <= 0.0;
        if (lowFirst)
            Search(lo, mid, 1 - axis, q, distance, bestDistance, bestItem);
        else
            Search(mid + 1, hi, 1 - axis, q, distance, bestDistance, bestItem);
        // The far side can hold an item at the best distance or nearer only
        // within the splitting plane's distance (a margin for rounding).
        if (std::fabs(delta) <= bestDistance * (1.0 + 1e-12) + 1e-300) {
            if (lowFirst)
                Search(mid + 1, hi, 1 - axis, q, distance, bestDistance, bestItem);
            else
                Search(lo, mid, 1 - axis, q, distance, bestDistance, bestItem);
        }
    }

    std::vector<Node> nodes;
};

}  // namespace rebuild_detail
