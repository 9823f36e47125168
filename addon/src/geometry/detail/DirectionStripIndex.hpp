// Drawing lines indexed by direction and by where their stored middle lies
// across that direction, for finding the lines that may be parallel to a given
// line and whose middle lies within a distance of its infinite line, without
// visiting the others.
//
// "May be parallel" covers the parallel test of the segment tests: the slopes
// of two parallel lines differ by at most 0.01, so their directions (modulo pi)
// by at most 0.01 radians; and lines within 0.001 of vertical (by the x extent)
// are parallel to one another whatever their direction.
//
// Each direction bucket keeps its middles in a frame turned to the bucket's
// direction, sorted across it. A line of the bucket's own direction finds its
// strip as one range of that order; a line a little askew crosses the frame at
// a slant, so the bucket is also cut along its direction into pieces short
// enough for the slant to add little, each sorted across.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "geometry/SegmentTests.hpp"

class DirectionStripIndex {
public:
    // Indexes the lines of the list whose positions are given.
    DirectionStripIndex(const lines* list, const std::vector<Int32>& positions);

    // Calls visit(position, line) for every indexed line that may be parallel
    // to line and whose middle lies within halfWidth of its infinite line (of
    // its begin point when it has no direction); each at most once, in no
    // order. The line handed over is the index's copy of the listed line.
    template <typename Visit>
    void ForEachNearLine(const lines& line, double halfWidth, Visit&& visit) const
    {
        const Query query = MakeQuery(line, halfWidth);
        for (std::int32_t k = -WindowBuckets; k <= WindowBuckets; ++k) {
            const Bucket& bucket = buckets[WrapBucket(query.bucket + k)];
            VisitStrip(bucket, bucket.all, query, visit);
        }
        if (!query.vertical)
            return;
        for (Int32 b : bucketsWithVertical) {
            if (IsInWindow(query.bucket, b))
                continue;
            VisitStrip(buckets[b], buckets[b].verticalOnly, query, visit);
        }
    }

private:
    struct Entry {
        double v;  // across the bucket's frame direction
        Int32 position;
        std::uint32_t copy;  // the line's copy in the members' copies
    };
    struct Placed {
        double u, v;
        Int32 position;
    };
    // Entries from .. to of a member list, sorted by v, whose middles lie
    // between uMin and uMax along the frame direction.
    struct Slice {
        double uMin, uMax;
        std::uint32_t from, to;
    };
    struct Members {
        std::vector<Entry> entries;  // the whole slice first, then the pieces' slices
        std::vector<lines> copies;   // in the order of the whole slice, so that a strip is read in one run
        Slice whole{0.0, 0.0, 0, 0};
        std::vector<Slice> pieces;
    };
    struct Bucket {
        double frameCos = 1.0, frameSin = 0.0, frameAngle = 0.0;
        Members all;
        Members verticalOnly;
    };
    struct Query {
        API_Coord begin;
        double angle;
        double halfWidth;
        Int32 bucket;
        bool vertical;
    };
    // The query line in a bucket's frame: v = v0 + (u - u0) slope, and a
    // middle lies in the strip when its v is within reach of that.
    struct FrameLine {
        bool steep;
        double u0, v0, slope, reach;
    };

    static constexpr Int32 BucketCount = 1024;
    static constexpr Int32 WindowBuckets = 4;  // covers 0.01 rad each side with a bucket of pi/1024

    static Int32 WrapBucket(Int32 b) { return ((b % BucketCount) + BucketCount) % BucketCount; }
    static bool IsInWindow(Int32 centre, Int32 b);
    static void AddMembers(Members& members, std::vector<Placed>& placed, const lines* list);
    Query MakeQuery(const lines& line, double halfWidth) const;
    FrameLine InFrame(const Bucket& bucket, const Query& query) const;
    static bool IsSlantAcross(const FrameLine& line, const Slice& slice);

    // The entries of a slice whose v lies in the strip's range over the
    // slice's extent along u.
    static std::pair<const Entry*, const Entry*> SliceRange(const Members& members, const Slice& slice, const FrameLine& line)
    {
        const double atMin = line.slope * (slice.uMin - line.u0);
        const double atMax = line.slope * (slice.uMax - line.u0);
        const double lo = line.v0 + std::min(atMin, atMax) - line.reach;
        const double hi = line.v0 + std::max(atMin, atMax) + line.reach;
        const Entry* first = members.entries.data() + slice.from;
        const Entry* last = members.entries.data() + slice.to;
        if (hi < first->v || lo > (last - 1)->v)
            return {first, first};  // the strip passes beside the slice
        if (!(lo <= hi))
            return {first, last};
        first = std::lower_bound(first, last, lo, [](const Entry& e, double value) { return e.v < value; });
        last = std::upper_bound(first, last, hi, [](double value, const Entry& e) { return value < e.v; });
        return {first, last};
    }

    template <typename Visit>
    static void VisitRange(const Members& members, std::pair<const Entry*, const Entry*> range, Visit& visit)
    {
        for (const Entry* e = range.first; e != range.second; ++e)
            visit(e->position, members.copies[e->copy]);
    }

    template <typename Visit>
    void VisitStrip(const Bucket& bucket, const Members& members, const Query& query, Visit& visit) const
    {
        if (members.whole.from == members.whole.to)
            return;
        const FrameLine line = InFrame(bucket, query);
        if (line.steep) {
            VisitRange(members, {members.entries.data() + members.whole.from, members.entries.data() + members.whole.to}, visit);
            return;
        }
        const auto whole = SliceRange(members, members.whole, line);
        // A slanted strip over a long bucket: its range across the whole may
        // hold many entries beside the strip; the pieces then narrow it, at the
        // cost of a search per piece.
        const std::size_t inRange = std::size_t(whole.second - whole.first);
        if (members.pieces.empty() || !IsSlantAcross(line, members.whole) || inRange <= 2 * members.pieces.size()) {
            VisitRange(members, whole, visit);
            return;
        }
        for (const Slice& piece : members.pieces)
            VisitRange(members, SliceRange(members, piece, line), visit);
    }

    API_Coord origin{0.0, 0.0};
    double slack = 0.0;
    std::vector<Bucket> buckets;
    std::vector<Int32> bucketsWithVertical;
};

// Direction of a line modulo pi, in [0, pi).
double LineDirectionModPi(const lines& line);
// Within 0.001 of vertical by its x extent.
bool IsNearlyVertical(const lines& line);
