/*
 * Groups lines into 1024 buckets by direction modulo pi. Each bucket gets a frame turned to its
 * members' median direction about the centre of all middles, and its members are sorted by their
 * offset v across that frame. A query turns its line into each nearby bucket's frame and
 * binary-searches the v range its strip covers. It visits the whole bucket when the line is nearly
 * perpendicular to the frame, and may search piece by piece when the strip slants.
 */
#include "geometry/detail/DirectionStripIndex.hpp"
#include "geometry/Pi.hpp"

#include <algorithm>
#include <cmath>

namespace {

// 1024 buckets span [0, pi); a direction of 0.01 rad falls in bucket floor(0.01 / (pi/1024)) = 3.
constexpr double BucketWidth = Pi / 1024.0;
// Below this |cos| of the angle between a query line and a bucket's frame the
// strip is too steep in the frame to bound: the whole bucket is visited.
constexpr double SteepStrip = 0.05;
// Length of the pieces a bucket is cut into along its direction, and the
// widening of a strip by its slant across a whole bucket above which the
// pieces are searched instead of the whole.
constexpr double PieceLength = 25.0;
constexpr double SlantWidening = 0.25;

struct FrameCoords {
    double u, v;
};

FrameCoords ToFrame(const API_Coord& p, const API_Coord& origin, double frameCos, double frameSin)
{
    const double x = p.x - origin.x;
    const double y = p.y - origin.y;
    return FrameCoords{frameCos * x + frameSin * y, -frameSin * x + frameCos * y};
}

Int32 BucketOf(double angle) { return std::clamp(Int32(std::floor(angle / BucketWidth)), Int32(0), Int32(1023)); }

}  // namespace

double LineDirectionModPi(const lines& line)
{
    double angle = std::atan2(line.end.y - line.begin.y, line.end.x - line.begin.x);
    // atan2 gives [−pi, pi]; shifting negatives by pi makes a line and its reversed copy share one
    // value, and an exact pi wraps to 0.
    if (angle < 0.0)
        angle += Pi;
    if (angle >= Pi)
        angle -= Pi;
    return angle;
}

bool IsNearlyVertical(const lines& line) { return std::fabs(line.end.x - line.begin.x) <= 0.001; }

DirectionStripIndex::DirectionStripIndex(const lines* list, const std::vector<Int32>& positions) : buckets(BucketCount)
{
    API_Box box{INFINITY, INFINITY, -INFINITY, -INFINITY};
    double magnitude = 0.0;
    for (Int32 p : positions) {
        const lines& line = list[p];
        box.xMin = std::min(box.xMin, line.middle.x);
        box.yMin = std::min(box.yMin, line.middle.y);
        box.xMax = std::max(box.xMax, line.middle.x);
        box.yMax = std::max(box.yMax, line.middle.y);
        for (const API_Coord& c : {line.begin, line.end, line.middle})
            magnitude = std::max({magnitude, std::fabs(c.x), std::fabs(c.y)});
    }
    // With no lines every bucket stays empty and every query visits nothing; the frame origin and
    // slack keep their defaults.
    if (positions.empty())
        return;
    // The origin at the centre of the middles keeps frame coordinates small, and the slack grows
    // with the largest coordinate to absorb rounding in the frame turn.
    origin = API_Coord{(box.xMin + box.xMax) / 2.0, (box.yMin + box.yMax) / 2.0};
    slack = 1e-7 + 1e-14 * magnitude;

    std::vector<std::vector<std::pair<double, Int32>>> byBucket(BucketCount);
    for (Int32 p : positions) {
        const double angle = LineDirectionModPi(list[p]);
        byBucket[BucketOf(angle)].emplace_back(angle, p);
    }
    std::vector<Placed> all, verticalOnly;
    for (Int32 b = 0; b < BucketCount; ++b) {
        auto& members = byBucket[b];
        if (members.empty())
            continue;
        Bucket& bucket = buckets[b];
        auto median = members.begin() + std::ptrdiff_t(members.size() / 2);
        std::nth_element(members.begin(), median, members.end());
        bucket.frameAngle = median->first;
        bucket.frameCos = std::cos(bucket.frameAngle);
        bucket.frameSin = std::sin(bucket.frameAngle);
        all.clear();
        verticalOnly.clear();
        for (const auto& member : members) {
            const lines& line = list[member.second];
            const FrameCoords f = ToFrame(line.middle, origin, bucket.frameCos, bucket.frameSin);
            all.push_back(Placed{f.u, f.v, member.second});
            if (IsNearlyVertical(line))
                verticalOnly.push_back(Placed{f.u, f.v, member.second});
        }
        AddMembers(bucket.all, all, list);
        AddMembers(bucket.verticalOnly, verticalOnly, list);
        // A line within 0.001 in x but short can point in any direction, so a vertical query must
        // also reach these buckets outside its own window.
        if (!verticalOnly.empty())
            bucketsWithVertical.push_back(b);
    }
}

void DirectionStripIndex::AddMembers(Members& members, std::vector<Placed>& placed, const lines* list)
{
    if (placed.empty())
        return;
    // Sorting by v makes the whole slice one ascending run; the copies follow that order, so a
    // copy's index equals its place in placed.
    std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.v < b.v; });
    double uMin = placed.front().u, uMax = uMin;
    members.entries.reserve(placed.size());
    members.copies.reserve(placed.size());
    for (const Placed& p : placed) {
        uMin = std::min(uMin, p.u);
        uMax = std::max(uMax, p.u);
        const std::uint32_t copy = std::uint32_t(members.copies.size());
        members.entries.push_back(Entry{p.v, p.position, copy});
        members.copies.push_back(list[p.position]);
    }
    members.whole = Slice{uMin, uMax, 0, std::uint32_t(placed.size())};
    if (uMax - uMin <= PieceLength)
        return;

    // The pieces refer to the copies made in the whole slice's order.
    std::vector<std::uint32_t> order(placed.size());
    for (std::uint32_t i = 0; i < order.size(); ++i)
        order[i] = i;
    auto pieceOf = [&](std::uint32_t i) { return std::int64_t(std::floor((placed[i].u - uMin) / PieceLength)); };
    // The stable sort keeps the v order inside each piece, which the binary search in SliceRange
    // needs. With uMin 0, a middle at u 60 goes to piece 2.
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return pieceOf(a) < pieceOf(b); });
    for (std::size_t k = 0; k < order.size(); ++k) {
        const std::uint32_t i = order[k];
        const std::uint32_t at = std::uint32_t(members.entries.size());
        if (k == 0 || pieceOf(i) != pieceOf(order[k - 1]))
            members.pieces.push_back(Slice{placed[i].u, placed[i].u, at, at});
        Slice& piece = members.pieces.back();
        piece.uMin = std::min(piece.uMin, placed[i].u);
        piece.uMax = std::max(piece.uMax, placed[i].u);
        piece.to = at + 1;
        members.entries.push_back(Entry{placed[i].v, placed[i].position, i});
    }
}

bool DirectionStripIndex::IsInWindow(Int32 centre, Int32 b)
{
    const Int32 distance = std::abs(centre - b);
    // Distance around the ring: centre 1 and bucket 1022 are 3 apart, inside the window.
    return std::min(distance, BucketCount - distance) <= WindowBuckets;
}

DirectionStripIndex::Query DirectionStripIndex::MakeQuery(const lines& line, double halfWidth) const
{
    const double angle = LineDirectionModPi(line);
    return Query{line.begin, angle, halfWidth, BucketOf(angle), IsNearlyVertical(line)};
}

DirectionStripIndex::FrameLine DirectionStripIndex::InFrame(const Bucket& bucket, const Query& query) const
{
    const double delta = query.angle - bucket.frameAngle;
    // The absolute cosine covers wrap-around: a query at 0.001 rad against a frame at 3.14 has
    // delta near −pi, cosine near 1 and a small tangent.
    const double cosine = std::fabs(std::cos(delta));
    if (cosine < SteepStrip)
        return FrameLine{true, 0.0, 0.0, 0.0, 0.0};
    const FrameCoords q = ToFrame(query.begin, origin, bucket.frameCos, bucket.frameSin);
    // A perpendicular distance of halfWidth spans halfWidth / cos(delta) along the frame's v axis:
    // 0.3 at delta 0.01 gives about 0.300015, widened by the slack and by the query point's own
    // magnitude.
    const double reach = query.halfWidth / cosine + slack + 1e-14 * (std::fabs(query.begin.x) + std::fabs(query.begin.y));
    return FrameLine{false, q.u, q.v, std::tan(delta), reach};
}

bool DirectionStripIndex::IsSlantAcross(const FrameLine& line, const Slice& slice)
{
    // The strip's v centre drifts slope times the slice's u extent: slope 0.01 over 60 drifts 0.6,
    // above 0.25, so the pieces are considered.
    return std::fabs(line.slope) * (slice.uMax - slice.uMin) > SlantWidening;
}
