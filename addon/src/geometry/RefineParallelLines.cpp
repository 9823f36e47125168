// Cleaning of face pairs: enclosure, bridge and corner passes. Each pass is
// defined over every couple of pairs; the couples that can matter are found
// through point grids and tested with the same tests, so the result is the
// all-couples result.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <cmath>
#include <vector>

#include "geometry/FlatContour.hpp"
#include "geometry/ParallelLines.hpp"
#include "geometry/PointsAndVectors.hpp"
#include "geometry/PointGrid.hpp"
#include "geometry/detail/StableSortByHash.hpp"
#include "geometry/detail/VectorMath.hpp"

namespace {

constexpr double BandSideTolerance = 0.00001;

const lines& LineOfPair(const ParallelLines& pair, int which) { return which == 0 ? pair.first : pair.second; }

// Half-size of a query box around a point that must catch every point equal
// to it within the point tolerance, whatever the rounding.
double PointReach(const API_Coord& p)
{
    return GeometryTolerance::PointEqual + 1e-9 + 1e-15 * std::max(std::fabs(p.x), std::fabs(p.y));
}

// A box that holds the middle of every line inside the pair's band: such a
// middle has its foot on the first line within that segment (ends widened by
// the point tolerance) and lies between that foot and the second line along
// the perpendicular. False when the band cannot be bounded that way (a line
// too short to give a direction, or the two lines not running alike).
bool BandBox(const ParallelLines& pair, API_Box& box)
{
    const lines& a = pair.first;
    const lines& b = pair.second;
    const API_Coord d1 = VectorBetween(a.begin, a.end);
    const API_Coord d2 = VectorBetween(b.begin, b.end);
    const double l1 = std::sqrt(d1.x * d1.x + d1.y * d1.y);
    const double l2 = std::sqrt(d2.x * d2.x + d2.y * d2.y);
    constexpr double shortest = 0.0001;
    if (!(l1 >= shortest && l2 >= shortest) || !std::isfinite(l1) || !std::isfinite(l2))
        return false;
    const API_Coord t1{d1.x / l1, d1.y / l1};
    const API_Coord t2{d2.x / l2, d2.y / l2};
    const API_Coord n1{-t1.y, t1.x};
    const double alike = Dot(t1, t2);  // = cross(t2, n1)
    if (!(alike >= 0.5))
        return false;
    if (!std::isfinite(b.begin.x) || !std::isfinite(b.begin.y))
        return false;

    const double widen = 3e-4;
    const API_Coord ends[2] = {{a.begin.x - widen * t1.x, a.begin.y - widen * t1.y},
                               {a.end.x + widen * t1.x, a.end.y + widen * t1.y}};
    box = EmptyBox;
    double magnitude = 0.0;
    for (const API_Coord& x : ends) {
        const double s = -Cross(t2, VectorBetween(b.begin, x)) / alike;
        const API_Coord g{x.x + s * n1.x, x.y + s * n1.y};
        for (const API_Coord& p : {x, g}) {
            GrowBoxToHold(box, p);
            magnitude = std::max({magnitude, std::fabs(p.x), std::fabs(p.y)});
        }
    }
    const double margin = 1e-6 + 1e-12 * magnitude;
    box.xMin -= margin;
    box.yMin -= margin;
    box.xMax += margin;
    box.yMax += margin;
    return std::isfinite(box.xMin) && std::isfinite(box.yMin) && std::isfinite(box.xMax) && std::isfinite(box.yMax);
}

double GridCellFor(const std::vector<API_Coord>& points)
{
    API_Box box = EmptyBox;
    std::size_t count = 0;
    for (const API_Coord& p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            continue;
        GrowBoxToHold(box, p);
        ++count;
    }
    if (count == 0)
        return 1.0;
    const double area = std::max(box.xMax - box.xMin, 1e-9) * std::max(box.yMax - box.yMin, 1e-9);
    return std::max(std::sqrt(area / double(count)) * 2.0, 1e-6);
}

// Cells for finding points equal within the point tolerance: no smaller than
// this, so that a query covers at most two cells across.
constexpr double SmallestPointCell = 0.001;

// The distinct line records of a list of pairs, and the record of each line
// (line 2 * pair + which): a line shared by many pairs is tested once.
struct DistinctLines {
    std::vector<lines> records;
    std::vector<Int32> recordOfLine;
};

// Which of some pairs hold each distinct line: the first of them (its place
// among them, -1 for none) and whether another of them holds it too.
struct LineOwners {
    std::vector<Int32> first;
    std::vector<bool> others;

    bool HasOwnerOtherThan(Int32 record, Int32 owner) const
    {
        return first[std::size_t(record)] != owner || others[std::size_t(record)];
    }
};

bool SameRecord(const lines& a, const lines& b) { return std::memcmp(&a, &b, sizeof(lines)) == 0; }

std::uint64_t RecordHash(const lines& line)
{
    std::uint64_t words[sizeof(lines) / sizeof(std::uint64_t)];
    std::memcpy(words, &line, sizeof(lines));
    std::uint64_t hash = 1469598103934665603ull;
    for (std::uint64_t word : words)
        hash = (hash ^ word) * 1099511628211ull ^ (hash >> 29);
    return hash;
}

DistinctLines CollectDistinctLines(const GS::Array<ParallelLines>& pairs)
{
    using Keyed = HashedItem;  // item: 2 * pair + which
    std::vector<Keyed> keyed;
    keyed.reserve(std::size_t(pairs.GetSize()) * 2);
    auto lineOf = [&](Int32 line) -> const lines& { return LineOfPair(pairs[USize(line / 2)], line % 2); };
    for (Int32 line = 0; line < Int32(pairs.GetSize() * 2); ++line)
        keyed.push_back(Keyed{RecordHash(lineOf(line)), line});
    // By hash, then by line: the lines come in order.
    StableSortByHash(keyed);

    // Each line names the first line of its record, itself or one before it;
    // a group of one hash is compared record by record only when it holds
    // more than one line.
    DistinctLines distinct;
    distinct.recordOfLine.resize(keyed.size());
    std::vector<Int32> groupFirsts;
    for (std::size_t group = 0; group < keyed.size();) {
        std::size_t end = group;
        while (end < keyed.size() && keyed[end].hash == keyed[group].hash)
            ++end;
        if (end - group == 1) {
            distinct.recordOfLine[std::size_t(keyed[group].item)] = keyed[group].item;
            group = end;
            continue;
        }
        groupFirsts.clear();
        for (std::size_t k = group; k < end; ++k) {
            const Int32 line = keyed[k].item;
            const lines& record = lineOf(line);
            auto match = groupFirsts.begin();
            while (match != groupFirsts.end() && !SameRecord(lineOf(*match), record))
                ++match;
            const Int32 first = match == groupFirsts.end() ? line : *match;
            if (first == line)
                groupFirsts.push_back(line);
            distinct.recordOfLine[std::size_t(line)] = first;
        }
        group = end;
    }
    // The records in the order of their first lines, so that records near
    // each other in the list of pairs stay near each other; a line that is
    // not the first of its record takes the record its first line took.
    distinct.records.reserve(keyed.size());
    for (Int32 line = 0; line < Int32(keyed.size()); ++line) {
        Int32& record = distinct.recordOfLine[std::size_t(line)];
        if (record != line) {
            record = distinct.recordOfLine[std::size_t(record)];
            continue;
        }
        record = Int32(distinct.records.size());
        distinct.records.push_back(lineOf(line));
    }
    return distinct;
}

std::vector<Int32> AllPositions(const GS::Array<ParallelLines>& pairs)
{
    std::vector<Int32> positions(pairs.GetSize());
    for (Int32 p = 0; p < Int32(positions.size()); ++p)
        positions[p] = p;
    return positions;
}

// The owners among `holders` (places in the list of pairs) of the distinct lines.
LineOwners OwnersAmong(const DistinctLines& distinct, const std::vector<Int32>& holders)
{
    LineOwners owners;
    owners.first.assign(distinct.records.size(), -1);
    owners.others.assign(distinct.records.size(), false);
    for (Int32 i = 0; i < Int32(holders.size()); ++i) {
        for (int which = 0; which < 2; ++which) {
            const std::size_t record = std::size_t(distinct.recordOfLine[std::size_t(holders[std::size_t(i)]) * 2 + which]);
            if (owners.first[record] < 0)
                owners.first[record] = i;
            else if (owners.first[record] != i)
                owners.others[record] = true;
        }
    }
    return owners;
}

// Enclosure pass: keeps the pairs whose band holds no line of another pair.
std::vector<Int32> PairsEnclosingNoLine(const GS::Array<ParallelLines>& pairs, const DistinctLines& distinct)
{
    const LineOwners owners = OwnersAmong(distinct, AllPositions(pairs));
    std::vector<API_Coord> middles;
    middles.reserve(distinct.records.size());
    for (const lines& line : distinct.records)
        middles.push_back(line.middle);
    const PointGrid grid(middles, GridCellFor(middles));

    std::vector<Int32> survivors;
    for (Int32 p = 0; p < Int32(pairs.GetSize()); ++p) {
        const ParallelLines& pair = pairs[USize(p)];
        bool encloses = false;
        auto tryLine = [&](Int32 id) {
            if (encloses || !owners.HasOwnerOtherThan(id, p))
                return;
            encloses = IsLineBetweenPair(distinct.records[id], pair);
        };
        API_Box box;
        if (BandBox(pair, box)) {
            grid.ForEachInBox(box.xMin, box.yMin, box.xMax, box.yMax, tryLine);
        } else {
            for (Int32 id = 0; id < Int32(distinct.records.size()) && !encloses; ++id)
                tryLine(id);
        }
        if (!encloses)
            survivors.push_back(p);
    }
    return survivors;
}

// A line of one pair coincides with a line of another when the other's middle
// is on it and their begins and ends are equal within the point tolerance.
bool Coincides(const lines& line, const lines& other)
{
    return IsPointOnSegment(other.middle, line) && EqualWithinPointTolerance(other.begin, line.begin) &&
           EqualWithinPointTolerance(other.end, line.end);
}

// Bridge pass: drops the pairs both of whose lines coincide with lines of
// other pairs. The lines are the distinct lines the candidates hold.
std::vector<Int32> PairsNotBridging(const GS::Array<ParallelLines>& pairs, const std::vector<Int32>& candidates,
                                    const DistinctLines& distinct)
{
    const LineOwners owners = OwnersAmong(distinct, candidates);
    std::vector<Int32> held;
    std::vector<API_Coord> begins;
    held.reserve(distinct.records.size());
    begins.reserve(distinct.records.size());
    for (Int32 record = 0; record < Int32(distinct.records.size()); ++record) {
        if (owners.first[std::size_t(record)] < 0)
            continue;
        held.push_back(record);
        begins.push_back(distinct.records[std::size_t(record)].begin);
    }
    const PointGrid grid(begins, held, std::max(GridCellFor(begins), SmallestPointCell));

    auto coincidesWithOtherPair = [&](Int32 i, const lines& line) {
        bool found = false;
        const double reach = PointReach(line.begin);
        grid.ForEachInBox(line.begin.x - reach, line.begin.y - reach, line.begin.x + reach, line.begin.y + reach,
                          [&](Int32 record) {
                              if (found || !owners.HasOwnerOtherThan(record, i))
                                  return;
                              found = Coincides(line, distinct.records[std::size_t(record)]);
                          });
        return found;
    };

    // The candidates skip pairs, which a stride through memory does not
    // foresee: each one's lines are read a few candidates early.
    constexpr std::size_t ReadAhead = 16;
    std::vector<Int32> survivors;
    for (Int32 i = 0; i < Int32(candidates.size()); ++i) {
        if (std::size_t(i) + ReadAhead < candidates.size())
            __builtin_prefetch(&pairs[USize(candidates[std::size_t(i) + ReadAhead])].first);
        const ParallelLines& pair = pairs[candidates[i]];
        if (!(coincidesWithOtherPair(i, pair.first) && coincidesWithOtherPair(i, pair.second)))
            survivors.push_back(candidates[i]);
    }
    return survivors;
}

const API_Coord& CornerOf(const ParallelLines& pair, int corner)
{
    switch (corner) {
        case 0: return pair.first.begin;
        case 1: return pair.first.end;
        case 2: return pair.second.begin;
        default: return pair.second.end;
    }
}

// Number of couples (corner of a, corner of b) equal within the point
// tolerance, over the four corners of each in the order CornerOf gives them.
int CountSharedCornersOf(const API_Coord* a, const API_Coord* b)
{
    int shared = 0;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            if (EqualWithinPointTolerance(a[i], b[j]))
                ++shared;
        }
    }
    return shared;
}

// The couples (c, i), c < i, of pairs that share exactly one corner, in the
// order of the all-couples visit. The corners are read from one small array
// of four corners a pair, not from the pairs.
std::vector<std::pair<Int32, Int32>> CouplesSharingOneCorner(const GS::Array<ParallelLines>& pairs)
{
    const Int32 count = Int32(pairs.GetSize());
    std::vector<API_Coord> corners;
    corners.reserve(std::size_t(count) * 4);
    for (const ParallelLines& pair : pairs) {
        for (int corner = 0; corner < 4; ++corner)
            corners.push_back(CornerOf(pair, corner));
    }
    const PointGrid grid(corners, std::max(GridCellFor(corners), SmallestPointCell));

    // Made pair by pair, so that sorting each pair's few couples sorts them all.
    std::vector<std::pair<Int32, Int32>> couples;
    for (Int32 c = 0; c < count; ++c) {
        const std::size_t from = couples.size();
        for (int corner = 0; corner < 4; ++corner) {
            const API_Coord& p = corners[std::size_t(c) * 4 + std::size_t(corner)];
            const double reach = PointReach(p);
            grid.ForEachInBox(p.x - reach, p.y - reach, p.x + reach, p.y + reach, [&](Int32 id) {
                if (id / 4 > c)
                    couples.emplace_back(c, id / 4);
            });
        }
        std::sort(couples.begin() + std::ptrdiff_t(from), couples.end());
    }
    couples.erase(std::unique(couples.begin(), couples.end()), couples.end());
    couples.erase(std::remove_if(couples.begin(), couples.end(),
                                 [&](const std::pair<Int32, Int32>& couple) {
                                     return CountSharedCornersOf(&corners[std::size_t(couple.first) * 4],
                                                                 &corners[std::size_t(couple.second) * 4]) != 1;
                                 }),
                  couples.end());
    return couples;
}

// A pair's centre line by its two ends, which the corner pass moves.
struct CentreEnds {
    API_Coord begin;
    API_Coord end;
};

lines CentreLine(const CentreEnds& centre)
{
    lines line{};
    line.begin = centre.begin;
    line.end = centre.end;
    return line;
}

void MoveNearerCentreEnd(CentreEnds& centre, const API_Coord& meeting)
{
    if (DistanceBetweenPoints(centre.begin, meeting) > DistanceBetweenPoints(centre.end, meeting))
        centre.end = meeting;
    else
        centre.begin = meeting;
}

// Corner pass: joins the centre lines of pairs that meet at one corner. Each
// join sees the centre ends moved by the joins before it. The ends are moved
// in a small array of them and written back to the pairs once.
void JoinCentreLinesAtCorners(GS::Array<ParallelLines>& pairs)
{
    const std::vector<std::pair<Int32, Int32>> couples = CouplesSharingOneCorner(pairs);
    if (couples.empty())
        return;
    std::vector<CentreEnds> centres;
    centres.reserve(pairs.GetSize());
    for (const ParallelLines& pair : pairs)
        centres.push_back(CentreEnds{pair.centreBegin, pair.centreEnd});
    for (const auto& couple : couples) {
        CentreEnds& p = centres[std::size_t(couple.first)];
        CentreEnds& r = centres[std::size_t(couple.second)];
        API_Coord meeting;
        if (!IntersectLines(CentreLine(p), CentreLine(r), meeting))
            continue;
        MoveNearerCentreEnd(p, meeting);
        MoveNearerCentreEnd(r, meeting);
    }
    for (USize i = 0; i < pairs.GetSize(); ++i) {
        pairs[i].centreBegin = centres[i].begin;
        pairs[i].centreEnd = centres[i].end;
    }
}

}  // namespace

bool IsLineBetweenPair(const lines& line, const ParallelLines& pair)
{
    if (!AreLinesParallel(line, pair.first))
        return false;
    const API_Coord footFirst = PerpendicularFoot(line.middle, pair.first.begin, pair.first.end);
    const API_Coord footSecond = PerpendicularFoot(line.middle, pair.second.begin, pair.second.end);
    if (!IsPointOnSegment(footFirst, pair.first) || !IsPointOnSegment(footSecond, pair.second))
        return false;
    const double s1 = Cross(VectorBetween(pair.first.begin, pair.first.end), VectorBetween(pair.first.begin, line.middle));
    const double s2 = Cross(VectorBetween(pair.second.begin, pair.second.end), VectorBetween(pair.second.begin, line.middle));
    return (s1 > BandSideTolerance && s2 < -BandSideTolerance) || (s1 < -BandSideTolerance && s2 > BandSideTolerance);
}

int CountSharedCorners(const ParallelLines& a, const ParallelLines& b)
{
    API_Coord cornersA[4], cornersB[4];
    for (int i = 0; i < 4; ++i) {
        cornersA[i] = CornerOf(a, i);
        cornersB[i] = CornerOf(b, i);
    }
    return CountSharedCornersOf(cornersA, cornersB);
}

void RefineParallelLines(GS::Array<ParallelLines>& pairs)
{
    std::vector<Int32> kept;
    {
        const DistinctLines distinct = CollectDistinctLines(pairs);
        kept = PairsNotBridging(pairs, PairsEnclosingNoLine(pairs, distinct), distinct);
    }
    // The kept pairs move to the front in their order; the list keeps its room.
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (Int32(i) != kept[i])
            pairs[USize(i)] = pairs[USize(kept[i])];
    }
    pairs.SetSize(USize(kept.size()));
    JoinCentreLinesAtCorners(pairs);
}
