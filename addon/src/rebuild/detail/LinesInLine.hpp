// Segments indexed for finding, for a given segment, the first one in list
// order that lends (a mark that can be set as the search goes on) and passes
// a test that holds only for segments parallel to the given one (by the
// parallel test of the segment tests) that either share an end with it within
// the point tolerance or whose infinite line passes within a reach of its
// middle; as a scan of the whole list in order would find it.
//
// Segments at least MinLength long with finite ends are kept by direction
// (modulo pi) in narrow buckets, each sorted by where the segment's line lies
// across the bucket's direction; parallel segments lie within a few buckets of
// each other, and the lines passing near a point within a range of each
// bucket's order. The lending segments of a range are found least first
// through a tree of least items. Segment ends are also kept in a point grid.
// Other segments are tried for every query; a query by one of them scans the
// whole list.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "APIdefs_Base.h"
#include "geometry/Pi.hpp"
#include "geometry/PointGrid.hpp"

namespace rebuild_detail {

class LinesInLine {
public:
    LinesInLine(const std::vector<API_Coord>& begins, const std::vector<API_Coord>& ends, double reach, double pointTolerance)
        : begins(begins),
          ends(ends),
          reach(reach),
          pointReach(pointTolerance * (1.0 + 1e-9) + 1e-12),
          lending(begins.size(), false),
          endGrid(EndsOf(begins, ends), std::max(pointTolerance, 1e-3))
    {
        Place();
    }

    void Lend(std::size_t item)
    {
        lending[item] = true;
        if (slot[item] != NoSlot)
            Set(slot[item], item);
    }

    // The least lending item passing test(item) among those that may pass
    // it, or None; test must hold only as the head comment says.
    template <typename Test>
    std::size_t FirstLender(std::size_t item, Test&& test) const
    {
        std::size_t best = None;
        if (slot[item] == NoSlot) {
            for (std::size_t j = 0; j < lending.size(); ++j)
                if (lending[j] && test(j))
                    return j;
            return None;
        }
        for (const API_Coord& p : {begins[item], ends[item]})
            endGrid.ForEachInBox(p.x - pointReach, p.y - pointReach, p.x + pointReach, p.y + pointReach, [&](Int32 id) {
                const std::size_t j = std::size_t(id) / 2;
                if (j < best && lending[j] && test(j))
                    best = j;
            });
        for (const std::size_t j : odd) {
            if (j >= best)
                break;
            if (lending[j] && test(j)) {
                best = j;
                break;
            }
        }
        const Placed& q = placed[slot[item]];
        const double mx = (begins[item].x + ends[item].x) / 2.0 - origin.x;
        const double my = (begins[item].y + ends[item].y) / 2.0 - origin.y;
        const double far = std::sqrt(mx * mx + my * my);
        const double range = reach + (BucketWidth / 2.0 + 1e-12) * far + 1e-9 + 1e-12 * (far + magnitude);
        for (std::int64_t k = -WindowBuckets; k <= WindowBuckets; ++k) {
            const std::size_t b = std::size_t((std::int64_t(q.bucket) + k + BucketCount) % BucketCount);
            if (bucketStart[b] == bucketStart[b + 1])
                continue;
            const double v = -bucketSin[b] * mx + bucketCos[b] * my;
            const auto first = placed.begin() + std::ptrdiff_t(bucketStart[b]);
            const auto last = placed.begin() + std::ptrdiff_t(bucketStart[b + 1]);
            const auto lo = std::lower_bound(first, last, v - range, [](const Placed& e, double x) { return e.key < x; });
            const auto hi = std::upper_bound(lo, last, v + range, [](double x, const Placed& e) { return x < e.key; });
            if (lo != hi)
                Least(1, 0, size, std::size_t(lo - placed.begin()), std::size_t(hi - placed.begin()), test, best);
        }
        return best;
    }

    static constexpr std::size_t None = std::numeric_limits<std::size_t>::max();

private:
    static constexpr std::size_t NoSlot = std::numeric_limits<std::size_t>::max();
    static constexpr double MinLength = 0.1;
    static constexpr double Placeable = 1e12;
    static constexpr std::int64_t BucketCount = 4096;
    static constexpr double BucketWidth = Pi / double(BucketCount);
    // Parallel segments at least MinLength long differ in direction by at
    // most 0.01 (slopes within 0.01), or 0.02 (both within 0.001 of vertical).
    static constexpr std::int64_t WindowBuckets = std::int64_t(0.0201 / BucketWidth) + 2;

    struct Placed {
        double key;  // across the bucket's direction, from the origin
        std::size_t item;
        std::size_t bucket;
    };

    static std::vector<API_Coord> EndsOf(const std::vector<API_Coord>& begins, const std::vector<API_Coord>& ends)
    {
        std::vector<API_Coord> all;
        all.reserve(2 * begins.size());
        for (std::size_t i = 0; i < begins.size(); ++i) {
            all.push_back(begins[i]);
            all.push_back(ends[i]);
        }
        return all;
    }

    void Place()
    {
        const std::size_t n = begins.size();
        slot.assign(n, NoSlot);
        double xMin = 0.0, xMax = 0.0, yMin = 0.0, yMax = 0.0;
        bool any = false;
        const auto regular = [&](std::size_t i) {
            const API_Coord& b = begins[i];
            const API_Coord& e = ends[i];
            for (double c : {b.x, b.y, e.x, e.y})
                if (!(std::fabs(c) <= Placeable))
                    return false;
            return std::hypot(e.x - b.x, e.y - b.y) >= MinLength;
        };
        for (std::size_t i = 0; i < n; ++i) {
            if (!regular(i)) {
                odd.push_back(i);
                continue;
            }
            for (const API_Coord& p : {begins[i], ends[i]}) {
                xMin = any ? std::min(xMin, p.x) : p.x;
                xMax = any ? std::max(xMax, p.x) : p.x;
                yMin = any ? std::min(yMin, p.y) : p.y;
                yMax = any ? std::max(yMax, p.y) : p.y;
                any = true;
                magnitude = std::max({magnitude, std::fabs(p.x), std::fabs(p.y)});
            }
        }
        origin = API_Coord{(xMin + xMax) / 2.0, (yMin + yMax) / 2.0};
        for (std::size_t b = 0; b < std::size_t(BucketCount); ++b) {
            const double angle = (double(b) + 0.5) * BucketWidth;
            bucketCos.push_back(std::cos(angle));
            bucketSin.push_back(std::sin(angle));
        }
        for (std::size_t i = 0; i < n; ++i) {
            if (!regular(i))
                continue;
            double dx = ends[i].x - begins[i].x, dy = ends[i].y - begins[i].y;
            double angle = std::atan2(dy, dx);
            if (angle < 0.0) {
                angle += Pi;
                dx = -dx;
                dy = -dy;
            }
            const std::size_t bucket = std::size_t(
                std::clamp(std::int64_t(std::floor(angle / BucketWidth)), std::int64_t(0), std::int64_t(BucketCount - 1)));
            const double length = std::hypot(dx, dy);
            // The line's offset along its own normal.
            const double key = (-dy * (begins[i].x - origin.x) + dx * (begins[i].y - origin.y)) / length;
            placed.push_back(Placed{key, i, bucket});
        }
        std::sort(placed.begin(), placed.end(),
                  [](const Placed& a, const Placed& b) { return a.bucket != b.bucket ? a.bucket < b.bucket : a.key < b.key; });
        bucketStart.assign(std::size_t(BucketCount) + 1, 0);
        for (const Placed& p : placed)
            ++bucketStart[p.bucket + 1];
        for (std::size_t b = 1; b < bucketStart.size(); ++b)
            bucketStart[b] += bucketStart[b - 1];
        for (std::size_t s = 0; s < placed.size(); ++s)
            slot[placed[s].item] = s;
        size = 1;
        while (size < placed.size())
            size *= 2;
        least.assign(2 * size, None);
    }

    void Set(std::size_t at, std::size_t item)
    {
        std::size_t node = size + at;
        least[node] = item;
        for (node /= 2; node >= 1; node /= 2)
            least[node] = std::min(least[2 * node], least[2 * node + 1]);
    }

    // Lowers best to the least lending item of slots [from, to) under node
    // (covering [lo, lo + width)) that passes the test, trying the smaller
    // subtree first.
    template <typename Test>
    void Least(std::size_t node, std::size_t lo, std::size_t width, std::size_t from, std::size_t to, Test& test,
               std::size_t& best) const
    {
        if (least[node] >= best || to <= lo || lo + width <= from)
            return;
        if (width == 1) {
            if (test(least[node]))
                best = least[node];
            return;
        }
        const std::size_t half = width / 2;
        const bool leftFirst = least[2 * node] <= least[2 * node + 1];
        const std::size_t firstChild = leftFirst ? 2 * node : 2 * node + 1;
        const std::size_t secondChild = leftFirst ? 2 * node + 1 : 2 * node;
        Least(firstChild, leftFirst ? lo : lo + half, half, from, to, test, best);
        Least(secondChild, leftFirst ? lo + half : lo, half, from, to, test, best);
    }

    const std::vector<API_Coord>& begins;
    const std::vector<API_Coord>& ends;
    double reach;
    double pointReach;
    std::vector<bool> lending;
    PointGrid endGrid;
    std::vector<std::size_t> odd;
    std::vector<Placed> placed;  // by bucket, then key
    std::vector<std::size_t> bucketStart;
    std::vector<double> bucketCos, bucketSin;
    std::vector<std::size_t> slot;   // each item's place in `placed`, NoSlot for the others
    std::vector<std::size_t> least;  // a tree of the least lending item over the places
    std::size_t size = 1;
    API_Coord origin{0.0, 0.0};
    double magnitude = 0.0;
};

}  // namespace rebuild_detail
