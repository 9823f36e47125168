#include "geometry/detail/DirectionStripIndex.hpp"

#include <algorithm>
#include <cmath>

namespace {

constexpr double BucketWidth = M_PI / 1024.0;
// Below this |cos| of the angle between a query line and a bucket's frame the
// strip is too steep in the frame to bound: the whole bucket is visited.
constexpr double SteepStrip = 0.05;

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
    if (angle < 0.0) angle += M_PI;
    if (angle >= M_PI) angle -= M_PI;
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
    if (positions.empty()) return;
    origin = API_Coord{(box.xMin + box.xMax) / 2.0, (box.yMin + box.yMax) / 2.0};
    slack = 1e-7 + 1e-14 * magnitude;

    std::vector<std::vector<std::pair<double, Int32>>> byBucket(BucketCount);
    for (Int32 p : positions) {
        const double angle = LineDirectionModPi(list[p]);
        byBucket[BucketOf(angle)].emplace_back(angle, p);
    }
    for (Int32 b = 0; b < BucketCount; ++b) {
        auto& members = byBucket[b];
        if (members.empty()) continue;
        Bucket& bucket = buckets[b];
        auto median = members.begin() + members.size() / 2;
        std::nth_element(members.begin(), median, members.end());
        bucket.frameAngle = median->first;
        bucket.frameCos = std::cos(bucket.frameAngle);
        bucket.frameSin = std::sin(bucket.frameAngle);
        for (const auto& member : members) {
            const lines& line = list[member.second];
            const FrameCoords f = ToFrame(line.middle, origin, bucket.frameCos, bucket.frameSin);
            const bool vertical = IsNearlyVertical(line);
            for (Members* target : {&bucket.all, vertical ? &bucket.verticalOnly : nullptr}) {
                if (target == nullptr) continue;
                if (target->entries.empty()) target->uMin = target->uMax = f.u;
                target->uMin = std::min(target->uMin, f.u);
                target->uMax = std::max(target->uMax, f.u);
                target->entries.push_back(Entry{f.v, member.second});
            }
        }
        for (Members* target : {&bucket.all, &bucket.verticalOnly})
            std::sort(target->entries.begin(), target->entries.end(),
                      [](const Entry& a, const Entry& c) { return a.v < c.v; });
        if (!bucket.verticalOnly.entries.empty()) bucketsWithVertical.push_back(b);
    }
}

bool DirectionStripIndex::IsInWindow(Int32 centre, Int32 b)
{
    const Int32 distance = std::abs(centre - b);
    return std::min(distance, BucketCount - distance) <= WindowBuckets;
}

DirectionStripIndex::Query DirectionStripIndex::MakeQuery(const lines& line, double halfWidth) const
{
    const double angle = LineDirectionModPi(line);
    return Query{line.begin, angle, halfWidth, BucketOf(angle), IsNearlyVertical(line)};
}

DirectionStripIndex::Range DirectionStripIndex::StripRange(const Bucket& bucket, const Members& members,
                                                           const Query& query) const
{
    const Range whole{0, members.entries.size()};
    const double delta = query.angle - bucket.frameAngle;
    const double cosine = std::fabs(std::cos(delta));
    if (cosine < SteepStrip) return whole;
    // The query line in the frame: v = vq + (u - uq) tan(delta); a middle lies
    // within halfWidth of it when v is within halfWidth / cos of that.
    const double slope = std::tan(delta);
    const FrameCoords q = ToFrame(query.begin, origin, bucket.frameCos, bucket.frameSin);
    const double atMin = slope * (members.uMin - q.u);
    const double atMax = slope * (members.uMax - q.u);
    const double reach = query.halfWidth / cosine + slack + 1e-14 * (std::fabs(query.begin.x) + std::fabs(query.begin.y));
    const double lo = q.v + std::min(atMin, atMax) - reach;
    const double hi = q.v + std::max(atMin, atMax) + reach;
    if (!(lo <= hi)) return whole;
    auto first = std::lower_bound(members.entries.begin(), members.entries.end(), lo,
                                  [](const Entry& e, double value) { return e.v < value; });
    auto last = std::upper_bound(first, members.entries.end(), hi,
                                 [](double value, const Entry& e) { return value < e.v; });
    return Range{std::size_t(first - members.entries.begin()), std::size_t(last - members.entries.begin())};
}
