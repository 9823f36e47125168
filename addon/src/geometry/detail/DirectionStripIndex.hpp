// Drawing lines indexed by direction and by where their stored middle lies
// across that direction, for finding the lines that may be parallel to a given
// line and whose middle lies within a distance of its infinite line, without
// visiting the others.
//
// "May be parallel" covers the parallel test of the segment tests: the slopes
// of two parallel lines differ by at most 0.01, so their directions (modulo pi)
// by at most 0.01 radians; and lines within 0.001 of vertical (by the x extent)
// are parallel to one another whatever their direction.
#pragma once

#include <cstdint>
#include <vector>

#include "geometry/SegmentTests.hpp"

class DirectionStripIndex {
public:
    // Indexes the lines of the list whose positions are given.
    DirectionStripIndex(const lines* list, const std::vector<Int32>& positions);

    // Calls visit(position) for every indexed line that may be parallel to
    // line and whose middle lies within halfWidth of its infinite line (of its
    // begin point when it has no direction); each at most once, in no order.
    template <typename Visit>
    void ForEachNearLine(const lines& line, double halfWidth, Visit&& visit) const
    {
        const Query query = MakeQuery(line, halfWidth);
        for (std::int32_t k = -WindowBuckets; k <= WindowBuckets; ++k) {
            const Bucket& bucket = buckets[WrapBucket(query.bucket + k)];
            VisitStrip(bucket, bucket.all, query, visit);
        }
        if (!query.vertical) return;
        for (Int32 b : bucketsWithVertical) {
            if (IsInWindow(query.bucket, b)) continue;
            VisitStrip(buckets[b], buckets[b].verticalOnly, query, visit);
        }
    }

private:
    struct Entry {
        double v;       // across the bucket's frame direction
        Int32 position;
    };
    struct Members {
        std::vector<Entry> entries;  // sorted by v
        double uMin = 0.0, uMax = 0.0;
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
    struct Range {
        std::size_t from, to;
    };

    static constexpr Int32 BucketCount = 1024;
    static constexpr Int32 WindowBuckets = 4;  // covers 0.01 rad each side with a bucket of pi/1024

    static Int32 WrapBucket(Int32 b) { return ((b % BucketCount) + BucketCount) % BucketCount; }
    static bool IsInWindow(Int32 centre, Int32 b);
    Query MakeQuery(const lines& line, double halfWidth) const;
    Range StripRange(const Bucket& bucket, const Members& members, const Query& query) const;

    template <typename Visit>
    void VisitStrip(const Bucket& bucket, const Members& members, const Query& query, Visit& visit) const
    {
        if (members.entries.empty()) return;
        const Range range = StripRange(bucket, members, query);
        for (std::size_t i = range.from; i < range.to; ++i) visit(members.entries[i].position);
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
