#include "rebuild/WallBuilding.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "geometry/PointGrid.hpp"
#include "rebuild/KdTree.hpp"
#include "rebuild/detail/KeyedLists.hpp"
#include "rebuild/detail/SegmentCells.hpp"

namespace {

constexpr double NearConcrete = 0.155;
constexpr double ConcretePieceThickness = 0.2;
constexpr double NarrowestWall = 0.01;

double SegmentLength(const lines& l) { return DistanceBetweenPoints(l.begin, l.end); }

API_Coord Mid(const API_Coord& a, const API_Coord& b) { return API_Coord{(a.x + b.x) / 2.0, (a.y + b.y) / 2.0}; }

// Bounding boxes of the outlines, to pass over those a mid-line cannot meet.
struct OutlineBox {
    double xMin, yMin, xMax, yMax;
};

OutlineBox BoxOf(const GS::Array<API_Coord>& points, double widen)
{
    OutlineBox box{1e300, 1e300, -1e300, -1e300};
    for (const API_Coord& p : points) {
        box.xMin = std::min(box.xMin, p.x);
        box.yMin = std::min(box.yMin, p.y);
        box.xMax = std::max(box.xMax, p.x);
        box.yMax = std::max(box.yMax, p.y);
    }
    box.xMin -= widen;
    box.yMin -= widen;
    box.xMax += widen;
    box.yMax += widen;
    return box;
}

bool BoxesMeet(const OutlineBox& a, const OutlineBox& b)
{
    return a.xMin <= b.xMax && b.xMin <= a.xMax && a.yMin <= b.yMax && b.yMin <= a.yMax;
}

// What the corner pass reads and moves of a wall: its mid-line's ends
// (begin, end) and its width, kept apart from the pairs so that the pass reads
// a small array.
struct CornerWall {
    API_Coord ends[2];
    double width;
};

// The ends of the walls, movable, for the corner pass. The ends as they start
// are kept in a point grid of cells twice the reach, which also finds an end
// that moved by no more than the reach: a query looks twice as far there. The
// few ends that move farther go to lists by cells as large as the reach.
class PairEnds {
public:
    PairEnds(const std::vector<CornerWall>& walls, double reach)
        : reach(reach), start(Ends(walls)), far(start.size(), false), placed(start, 2.0 * reach), farCells(start.size())
    {
    }

    void Move(std::size_t end, const API_Coord& from, const API_Coord& to)
    {
        if (far[end]) {
            farCells.Remove(Key(from), end);
        } else {
            if (DistanceBetweenPoints(start[end], to) <= reach)
                return;
            far[end] = true;
        }
        farCells.Add(Key(to), end);
    }

    // Every end within reach of p, and maybe some others.
    template <typename Visit>
    void ForNear(const API_Coord& p, Visit visit) const
    {
        const double wide = 2.0 * reach * (1.0 + 1e-9) + 1e-12 * (std::fabs(p.x) + std::fabs(p.y));
        placed.ForEachInBox(p.x - wide, p.y - wide, p.x + wide, p.y + wide, [&](Int32 end) { visit(std::size_t(end)); });
        if (farCells.Empty())
            return;
        const std::int64_t cx = Cell(p.x), cy = Cell(p.y);
        for (std::int64_t dx = -1; dx <= 1; ++dx)
            for (std::int64_t dy = -1; dy <= 1; ++dy)
                farCells.ForEachIn(Pack(cx + dx, cy + dy), visit);
    }

private:
    static std::vector<API_Coord> Ends(const std::vector<CornerWall>& walls)
    {
        std::vector<API_Coord> ends;
        ends.reserve(2 * walls.size());
        for (const CornerWall& wall : walls) {
            ends.push_back(wall.ends[0]);
            ends.push_back(wall.ends[1]);
        }
        return ends;
    }
    std::int64_t Cell(double v) const
    {
        const double c = std::floor(v / reach);
        return std::isfinite(c) ? std::int64_t(std::max(-1e15, std::min(1e15, c))) : 0;
    }
    static std::uint64_t Pack(std::int64_t x, std::int64_t y)
    {
        return std::uint64_t(x) * 0x9E3779B97F4A7C15ull ^ std::uint64_t(y);
    }
    std::uint64_t Key(const API_Coord& p) const { return Pack(Cell(p.x), Cell(p.y)); }

    double reach;
    std::vector<API_Coord> start;         // where the ends started
    std::vector<bool> far;                // the ends that moved farther than the reach
    PointGrid placed;                     // the ends where they started
    rebuild_detail::KeyedLists farCells;  // the ends that moved farther, by the cells where they are now
};

// The mid-line through the wall's ends, for the tests that read only ends.
lines MidLineOf(const CornerWall& wall)
{
    lines line{};
    line.begin = wall.ends[0];
    line.end = wall.ends[1];
    return line;
}

void CloseCorners(std::vector<CornerWall>& walls)
{
    double widest = 0.0;
    for (const CornerWall& wall : walls)
        widest = std::max(widest, wall.width);
    const double reach = widest + 0.001 + 1e-5;
    PairEnds ends(walls, std::max(reach, 1e-3));
    // The partners of a, least first, each once: those found later are all
    // beyond the one being joined.
    std::vector<std::size_t> partners;
    for (std::size_t a = 0; a < walls.size(); ++a) {
        partners.clear();
        const auto gather = [&](const API_Coord& p, std::size_t after) {
            ends.ForNear(p, [&](std::size_t e) {
                if (e / 2 > after) {
                    partners.push_back(e / 2);
                    std::push_heap(partners.begin(), partners.end(), std::greater<>());
                }
            });
        };
        gather(walls[a].ends[0], a);
        gather(walls[a].ends[1], a);
        while (!partners.empty()) {
            const std::size_t b = partners.front();
            while (!partners.empty() && partners.front() == b) {
                std::pop_heap(partners.begin(), partners.end(), std::greater<>());
                partners.pop_back();
            }
            for (int combo = 0; combo < 4; ++combo) {
                const int ea = combo / 2, eb = combo % 2;
                CornerWall& pa = walls[a];
                CornerWall& pb = walls[b];
                const double d = DistanceBetweenPoints(pa.ends[ea], pb.ends[eb]);
                const double closing = (pa.width + pb.width) / 2.0 + 0.001 + 1e-5;
                if (!(d > 1e-5 && d < closing))
                    continue;
                API_Coord x{};
                if (!IntersectLines(MidLineOf(pa), MidLineOf(pb), x))
                    continue;
                // Nearly parallel mid-lines meet far away: that is no corner.
                if (!(DistanceBetweenPoints(x, pa.ends[ea]) < closing && DistanceBetweenPoints(x, pb.ends[eb]) < closing))
                    continue;
                if (!IsPointOnSegment(x, MidLineOf(pa))) {
                    ends.Move(2 * a + std::size_t(ea), pa.ends[ea], x);
                    pa.ends[ea] = x;
                    gather(x, b);
                }
                if (!IsPointOnSegment(x, MidLineOf(pb))) {
                    ends.Move(2 * b + std::size_t(eb), pb.ends[eb], x);
                    pb.ends[eb] = x;
                }
            }
        }
    }
}

bool IsNear(double d) { return d <= NearConcrete; }

}  // namespace

lines MakeDrawingLine(const API_Coord& begin, const API_Coord& end)
{
    return lines{begin, end, Mid(begin, end), UnitDirection(begin, end)};
}

// The gaps' middles in a point grid of cells as large as the search radius.
struct OpeningGapIndex::Cells {
    static constexpr double Size = 2.5;
    PointGrid grid;

    static bool Placeable(const API_Coord& p) { return std::fabs(p.x) <= 1e12 && std::fabs(p.y) <= 1e12; }
    static std::vector<API_Coord> Middles(const std::vector<Gap>& gaps)
    {
        std::vector<API_Coord> middles;
        middles.reserve(gaps.size());
        for (const Gap& gap : gaps)
            middles.push_back(gap.middle);
        return middles;
    }
};

OpeningGapIndex::OpeningGapIndex(std::vector<Gap> gaps)
    : placed(std::move(gaps)),
      count(placed.size()),
      cells(std::make_unique<Cells>(Cells{PointGrid(Cells::Middles(placed), Cells::Size)}))
{
}

OpeningGapIndex::OpeningGapIndex(std::size_t count, std::function<double(std::size_t)> widthOf,
                                 std::function<Gap(std::size_t)> gapAt, std::vector<double> widths)
    : count(count), gapAt(std::move(gapAt))
{
    for (const double w : widths)
        if (std::isfinite(w))
            this->widths.push_back(w);
    std::sort(this->widths.begin(), this->widths.end());
    this->widths.erase(std::unique(this->widths.begin(), this->widths.end()), this->widths.end());
    // A gap whose width is none of the widths within 0.001 is never chosen:
    // the widths within a little more are tried, each as a query tries it.
    const auto fitsAWidth = [&](double width) {
        for (auto w = std::lower_bound(this->widths.begin(), this->widths.end(), width - 0.0011);
             w != this->widths.end() && *w <= width + 0.0011; ++w)
            if (std::fabs(width - *w) <= 0.001)
                return true;
        return false;
    };
    for (std::size_t i = 0; i < count; ++i) {
        if (!fitsAWidth(widthOf(i)))
            continue;
        placed.push_back(this->gapAt(i));
        where.push_back(i);
    }
    cells = std::make_unique<Cells>(Cells{PointGrid(Cells::Middles(placed), Cells::Size)});
}

OpeningGapIndex::~OpeningGapIndex()
{
    if (tree != nullptr)
        KdTreeFree(tree);
}

const std::vector<OpeningGapIndex::Gap>& OpeningGapIndex::AllGaps() const
{
    if (!gapAt)
        return placed;
    if (!allMade) {
        allMade = true;
        all.reserve(count);
        for (std::size_t i = 0; i < count; ++i)
            all.push_back(gapAt(i));
    }
    return all;
}

void OpeningGapIndex::FindOpeningGap(const API_Coord& position, double width, double radius, Int32& index) const
{
    if (gapAt && !std::binary_search(widths.begin(), widths.end(), width)) {
        if (!everyWidth)
            everyWidth = std::make_unique<OpeningGapIndex>(AllGaps());
        everyWidth->FindOpeningGap(position, width, radius, index);
        return;
    }
    // A hit of the point index lies within the radius by its squared
    // distance; it is kept when strictly nearer than the best so far, which
    // starts at the radius, and of the right width.
    const auto fits = [&](const Gap& gap, double& d) {
        const double dx = gap.middle.x - position.x, dy = gap.middle.y - position.y;
        d = DistanceBetweenPoints(gap.middle, position);
        return dx * dx + dy * dy <= radius * radius && d < radius && std::fabs(gap.width - width) <= 0.001;
    };
    if (!Cells::Placeable(position) || !(radius >= 0.0) || !(radius <= 1e6)) {
        FindThroughPointIndex(position, width, radius, index);
        return;
    }
    double best = radius;
    std::vector<USize> nearest;
    cells->grid.ForEachInBox(position.x - radius, position.y - radius, position.x + radius, position.y + radius, [&](Int32 id) {
        const USize i = USize(id);
        double d = 0.0;
        if (!fits(placed[i], d) || d > best)
            return;
        if (d < best)
            nearest.clear();
        best = d;
        nearest.push_back(i);
    });
    if (nearest.empty())
        return;
    // Gaps at one point are met last listed first; gaps at distinct points
    // at one distance are met in the order of the point index.
    const API_Coord& p = placed[nearest.front()].middle;
    for (const USize i : nearest) {
        if (placed[i].middle.x != p.x || placed[i].middle.y != p.y) {
            FindThroughPointIndex(position, width, radius, index);
            return;
        }
    }
    const USize last = *std::max_element(nearest.begin(), nearest.end());
    index = Int32(where.empty() ? std::size_t(last) : where[last]);
}

void OpeningGapIndex::FindThroughPointIndex(const API_Coord& position, double width, double radius, Int32& index) const
{
    const std::vector<Gap>& gaps = AllGaps();
    if (!treeBuilt) {
        treeBuilt = true;
        tree = KdTreeCreate(2);
        if (tree != nullptr) {
            for (const Gap& gap : gaps) {
                const double point[2] = {gap.middle.x, gap.middle.y};
                KdTreeInsert(tree, point, const_cast<Gap*>(&gap));
            }
        }
    }
    if (tree == nullptr)
        return;
    const double query[2] = {position.x, position.y};
    KdResult* hits = KdTreeInRange(tree, query, radius);
    if (hits == nullptr)
        return;
    double best = radius;
    for (; !KdResultEnd(hits); KdResultNext(hits)) {
        const Gap* gap = static_cast<const Gap*>(KdResultItem(hits, nullptr));
        const double d = DistanceBetweenPoints(gap->middle, position);
        if (d < best && std::fabs(gap->width - width) <= 0.001) {
            best = d;
            index = Int32(gap - &gaps[0]);
        }
    }
    KdResultFree(hits);
}

bool IsFaceOfWallOrBeam(const ParallelLines& pair)
{
    return pair.width >= NarrowestWall && std::fabs(SegmentLength(pair.first) - SegmentLength(pair.second)) <= 0.5;
}

namespace {

// The merge across openings and the corner pass on the walls' small records:
// walls holds one wall a pair, in the pairs' order; the walls across openings
// go after them, one an opening, and then the used walls are dropped and the
// kept ones' corners closed. `used` gets, for each wall before the drop,
// whether it was dropped.
void MergeWalls(GS::Array<Paralinedoorinfo>& openings, std::vector<CornerWall>& walls, std::vector<bool>& used)
{
    used.assign(walls.size(), false);
    walls.reserve(walls.size() + openings.GetSize());
    const auto boxOf = [&](std::size_t k) {
        return rebuild_detail::SegmentBox(walls[k].ends[0], walls[k].ends[1],
                                          rebuild_detail::OnSegmentReach(walls[k].ends[0], walls[k].ends[1]), k);
    };
    // Only walls whose mid-line a jamb point lies on or ends at can take part;
    // they are visited in list order, as a scan of the whole list would. The
    // jamb points are known at once, the walls across openings are made one
    // by one.
    std::vector<API_Coord> jambPoints;
    jambPoints.reserve(2 * std::size_t(openings.GetSize()));
    for (const Paralinedoorinfo& o : openings) {
        jambPoints.push_back(o.hostBegin);
        jambPoints.push_back(o.hostEnd);
    }
    std::vector<std::pair<std::size_t, std::size_t>> onWalls;
    {
        std::vector<rebuild_detail::SegmentBox> boxes;
        boxes.reserve(walls.size());
        for (std::size_t k = 0; k < walls.size(); ++k)
            boxes.push_back(boxOf(k));
        onWalls = rebuild_detail::BoxesHoldingPoints(jambPoints, boxes);
    }
    auto nextOnWall = onWalls.begin();
    rebuild_detail::SegmentCells merges(1.0);
    std::vector<std::size_t> candidates;
    for (USize j = 0; j < openings.GetSize(); ++j) {
        Paralinedoorinfo& o = openings[j];
        const API_Coord j1 = o.hostBegin, j2 = o.hostEnd;
        const lines jambs = MakeDrawingLine(j1, j2);
        const bool isGC = o.code == "GC";
        candidates.clear();
        for (; nextOnWall != onWalls.end() && nextOnWall->first / 2 == j; ++nextOnWall)
            candidates.push_back(nextOnWall->second);
        merges.Containing(j1, candidates);
        merges.Containing(j2, candidates);
        std::sort(candidates.begin(), candidates.end());
        candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
        for (const std::size_t k : candidates) {
            const CornerWall& wall = walls[k];
            const lines mid = MidLineOf(wall);
            if (isGC || used[k]) {
                if (IsPointOnSegment(j1, mid) && IsPointOnSegment(j2, mid)) {
                    o.hostBegin = wall.ends[0];
                    o.hostEnd = wall.ends[1];
                    used[k] = true;
                }
            } else if (AreLinesParallel(jambs, mid) && o.thickness <= wall.width + 1e-5) {
                if (ArePointsEqual(j1, wall.ends[0])) {
                    o.hostBegin = wall.ends[1];
                    used[k] = true;
                }
                if (ArePointsEqual(j1, wall.ends[1])) {
                    o.hostBegin = wall.ends[0];
                    used[k] = true;
                }
                if (ArePointsEqual(j2, wall.ends[0])) {
                    o.hostEnd = wall.ends[1];
                    used[k] = true;
                }
                if (ArePointsEqual(j2, wall.ends[1])) {
                    o.hostEnd = wall.ends[0];
                    used[k] = true;
                }
            }
        }
        walls.push_back(CornerWall{{o.hostBegin, o.hostEnd}, o.thickness});
        used.push_back(false);
        merges.Add(boxOf(walls.size() - 1));
    }
    std::size_t kept = 0;
    for (std::size_t k = 0; k < used.size(); ++k) {
        if (!used[k])
            walls[kept++] = walls[k];
    }
    walls.resize(kept);
    CloseCorners(walls);
}

std::vector<CornerWall> WallsOfPairs(const GS::Array<ParallelLines>& pairs, std::size_t room)
{
    std::vector<CornerWall> walls;
    walls.reserve(room);
    for (const ParallelLines& pair : pairs)
        walls.push_back(CornerWall{{pair.centreBegin, pair.centreEnd}, pair.width});
    return walls;
}

}  // namespace

void MergeWallsAcrossOpenings(GS::Array<Paralinedoorinfo>& openings, GS::Array<ParallelLines>& pairs)
{
    std::vector<CornerWall> walls = WallsOfPairs(pairs, pairs.GetSize() + openings.GetSize());
    std::vector<bool> used;
    MergeWalls(openings, walls, used);
    // The pairs across openings go after the pairs, then the kept pairs move
    // to the front and take their closed ends.
    pairs.EnsureCapacity(pairs.GetSize() + openings.GetSize());
    for (USize j = 0; j < openings.GetSize(); ++j) {
        const Paralinedoorinfo& o = openings[j];
        ParallelLines merged{};
        merged.index = Int32(j);
        merged.width = o.thickness;
        merged.centreBegin = o.hostBegin;
        merged.centreEnd = o.hostEnd;
        merged.centreMiddle = o.centre;
        merged.centreDirection = o.sparePoint;
        pairs.Push(merged);
    }
    std::size_t kept = 0;
    for (std::size_t k = 0; k < used.size(); ++k) {
        if (used[k])
            continue;
        ParallelLines& p = pairs[USize(kept)];
        if (kept != k)
            p = pairs[USize(k)];
        p.rebuildFlag = true;
        p.centreBegin = walls[kept].ends[0];
        p.centreEnd = walls[kept].ends[1];
        p.centreMiddle = Mid(p.centreBegin, p.centreEnd);
        p.centreDirection = UnitDirection(p.centreBegin, p.centreEnd);
        ++kept;
    }
    pairs.SetSize(USize(kept));
}

// Outline boxes in square cells; a box over too many cells, or too far out to
// place, is offered to every query.
struct ConcreteOutlines::Grid {
    static constexpr double Cell = 4.0;
    static constexpr double MaxCells = 4096.0;
    static constexpr double Placeable = 1e12;

    std::unordered_map<std::uint64_t, std::vector<USize>> cells;
    std::vector<USize> wide;

    static bool CellRange(const OutlineBox& box, std::int64_t& x0, std::int64_t& y0, std::int64_t& x1, std::int64_t& y1)
    {
        for (double v : {box.xMin, box.yMin, box.xMax, box.yMax})
            if (!(std::fabs(v) <= Placeable))
                return false;
        x0 = std::int64_t(std::floor(box.xMin / Cell));
        y0 = std::int64_t(std::floor(box.yMin / Cell));
        x1 = std::int64_t(std::floor(box.xMax / Cell));
        y1 = std::int64_t(std::floor(box.yMax / Cell));
        return double(x1 - x0 + 1) * double(y1 - y0 + 1) <= MaxCells;
    }
    static std::uint64_t Key(std::int64_t x, std::int64_t y)
    {
        return (std::uint64_t(x) << 32) ^ std::uint64_t(std::uint32_t(y));
    }
};

ConcreteOutlines::ConcreteOutlines(const GS::Array<ColumnPolyinfo>& outlines) : outlines(outlines), grid(std::make_unique<Grid>())
{
    for (USize i = 0; i < outlines.GetSize(); ++i) {
        if (outlines[i].points.IsEmpty())
            continue;
        std::int64_t x0, y0, x1, y1;
        if (!Grid::CellRange(BoxOf(outlines[i].points, 1e-3), x0, y0, x1, y1)) {
            grid->wide.push_back(i);
            continue;
        }
        for (std::int64_t x = x0; x <= x1; ++x)
            for (std::int64_t y = y0; y <= y1; ++y)
                grid->cells[Grid::Key(x, y)].push_back(i);
    }
}

ConcreteOutlines::~ConcreteOutlines() = default;

void ConcreteOutlines::MayMeet(const API_Coord& a, const API_Coord& b, std::vector<USize>& out) const
{
    out.clear();
    std::int64_t x0, y0, x1, y1;
    if (!Grid::CellRange(BoxOf(GS::Array<API_Coord>{a, b}, 1e-3), x0, y0, x1, y1) ||
        double(x1 - x0 + 1) * double(y1 - y0 + 1) > double(outlines.GetSize())) {
        for (USize i = 0; i < outlines.GetSize(); ++i)
            out.push_back(i);
        return;
    }
    out = grid->wide;
    for (std::int64_t x = x0; x <= x1; ++x)
        for (std::int64_t y = y0; y <= y1; ++y) {
            const auto found = grid->cells.find(Grid::Key(x, y));
            if (found != grid->cells.end())
                out.insert(out.end(), found->second.begin(), found->second.end());
        }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

int TestWallInConcrete(const lines& midLine, const ConcreteOutlines& concrete, GS::Array<API_Coord>& crossings)
{
    GS::Array<API_Coord> ends{midLine.begin, midLine.end};
    const OutlineBox wallBox = BoxOf(ends, 1e-3);
    int inB = 0, inE = 0;
    std::vector<USize> near;
    concrete.MayMeet(midLine.begin, midLine.end, near);
    for (const USize i : near) {
        const GS::Array<API_Coord>& pts = concrete.All()[i].points;
        const USize n = pts.GetSize();
        if (n == 0 || !BoxesMeet(wallBox, BoxOf(pts, 1e-3)))
            continue;
        if (IsPointInPolygon(midLine.begin, pts, Int32(n)))
            ++inB;
        if (IsPointInPolygon(midLine.end, pts, Int32(n)))
            ++inE;
        for (USize k = 0; k < n; ++k) {
            API_Coord x{};
            if (IntersectSegments(midLine, MakeDrawingLine(pts[k], pts[(k + 1) % n]), x))
                crossings.Push(x);
        }
    }
    if (inB == 1 && inE == 1)
        return 2;
    if (inB == 1 && inE == 0)
        return 1;
    if (inB == 0 && inE == 1)
        return -1;
    return 0;
}

void PlanPairWalls(const API_Coord& begin, const API_Coord& end, double t, const ConcreteOutlines& concrete,
                   GS::Array<RebuildWallPiece>& pieces)
{
    const auto add = [&](const API_Coord& b, const API_Coord& e, bool isConcrete, double thickness) {
        if (ArePointsEqual(b, e))
            return;
        pieces.Push(RebuildWallPiece{b, e, thickness, isConcrete, true});
    };
    GS::Array<API_Coord> x;
    const int c = TestWallInConcrete(MakeDrawingLine(begin, end), concrete, x);
    // With two crossings: the one nearer to the begin first (the first on a tie).
    API_Coord x1{}, x2{};
    if (x.GetSize() == 2) {
        const bool swap = DistanceBetweenPoints(x[1], begin) < DistanceBetweenPoints(x[0], begin);
        x1 = swap ? x[1] : x[0];
        x2 = swap ? x[0] : x[1];
    }
    if (c == 0) {
        if (x.GetSize() == 2) {
            add(begin, x1, false, t);
            add(x1, x2, true, t);
            add(x2, end, false, t);
        } else {
            add(begin, end, false, t);
        }
    } else if (c == 2) {
        if (x.GetSize() != 2) {
            add(begin, end, true, t);
            return;
        }
        const bool nearB = IsNear(std::min(DistanceBetweenPoints(begin, x[0]), DistanceBetweenPoints(begin, x[1])));
        const bool nearE = IsNear(std::min(DistanceBetweenPoints(end, x[0]), DistanceBetweenPoints(end, x[1])));
        if (nearB && nearE) {
            add(begin, end, false, t);
        } else if (nearB) {
            add(begin, x2, false, t);
            add(x2, end, true, t);
        } else if (nearE) {
            add(begin, x1, true, t);
            add(x1, end, false, t);
        } else {
            add(begin, x1, true, t);
            add(x1, x2, false, t);
            add(x2, end, true, t);
        }
    } else if (x.IsEmpty()) {
        // An end in concrete and no crossing: the mid-line never leaves the outline.
        bool inside = false;
        const API_Coord middle = Mid(begin, end);
        std::vector<USize> near;
        concrete.MayMeet(middle, middle, near);
        for (const USize i : near) {
            const GS::Array<API_Coord>& pts = concrete.All()[i].points;
            if (IsPointInPolygon(middle, pts, Int32(pts.GetSize())))
                inside = true;
        }
        add(begin, end, inside, t);
    } else if (c == 1) {
        if (DistanceBetweenPoints(x[0], begin) <= NearConcrete) {
            add(begin, end, false, t);
        } else {
            add(begin, x[0], true, ConcretePieceThickness);
            add(x[0], end, false, t);
        }
    } else {
        if (DistanceBetweenPoints(x[0], end) <= NearConcrete) {
            add(begin, end, false, t);
        } else {
            add(begin, x[0], false, t);
            add(x[0], end, true, ConcretePieceThickness);
        }
    }
}

WallPlan PlanRebuildWalls(const RebuildSettings& settings, WallDrawing& drawing)
{
    WallPlan plan;
    const RebuildWallSettings& ws = settings.wall;
    GS::Array<ParallelLines> pairs;
    std::vector<OpeningCouple> gaps;
    PairOverlappingParallelLines(drawing.wallLines, drawing.wallLines, drawing.doorLines, Int32(drawing.wallLines.GetSize()),
                                 pairs, gaps, ws.maxWallthick, IsFaceOfWallOrBeam);

    {
        // Only the gaps of an opening's width are placed in the index, and
        // only those an opening takes are made into records.
        std::vector<double> widths;
        widths.reserve(drawing.openings.GetSize());
        for (const WinDoorInfo& info : drawing.openings)
            widths.push_back(info.width);
        const OpeningGapIndex index(
            gaps.size(), [&](std::size_t i) { return gaps[i].width; },
            [&](std::size_t i) {
                return OpeningGapIndex::Gap{OpeningCentreMiddle(gaps[i]), gaps[i].width};
            },
            std::move(widths));
        std::vector<Int32> found(drawing.openings.GetSize(), -1);
        for (USize k = 0; k < drawing.openings.GetSize(); ++k) {
            index.FindOpeningGap(drawing.openings[k].position, drawing.openings[k].width, 2.5, found[k]);
        }
        // The gaps taken lie anywhere in the drawing's lists: each one's
        // couple and then its lines are read ahead a few openings early.
        constexpr USize coupleAhead = 16, linesAhead = 8;
        const auto gapOf = [&](USize k) { return k < found.size() && found[k] >= 0 ? &gaps[std::size_t(found[k])] : nullptr; };
        plan.openings.EnsureCapacity(drawing.openings.GetSize());
        for (USize k = 0; k < drawing.openings.GetSize(); ++k) {
            if (const OpeningCouple* ahead = gapOf(k + coupleAhead))
                __builtin_prefetch(ahead);
            if (const OpeningCouple* ahead = gapOf(k + linesAhead)) {
                __builtin_prefetch(ahead->earlier);
                __builtin_prefetch(ahead->later);
            }
            const OpeningCouple* taken = gapOf(k);
            if (taken == nullptr)
                continue;
            const WinDoorInfo& info = drawing.openings[k];
            const ParallelLines gap = MakeOpeningPair(*taken);
            Paralinedoorinfo o;
            o.code = info.code;
            o.secondPoint = info.secondPoint;
            o.height = info.height;
            o.angle = info.angle;
            o.text = info.text;
            o.twoLeaves = info.twoLeaves;
            o.unequalLeaves = info.unequalLeaves;
            o.hostBegin = gap.first.middle;
            o.hostEnd = gap.second.middle;
            o.position = o.centre = Mid(o.hostBegin, o.hostEnd);
            o.width = DistanceBetweenPoints(o.hostBegin, o.hostEnd);
            o.thickness = SegmentLength(gap.first);
            plan.openings.Push(o);
        }
    }

    RefineParallelLines(pairs);
    // The merge, the corners and the pieces read the walls' small records only.
    std::vector<CornerWall> walls = WallsOfPairs(pairs, pairs.GetSize() + plan.openings.GetSize());
    pairs = GS::Array<ParallelLines>();
    std::vector<bool> used;
    MergeWalls(plan.openings, walls, used);
    plan.anyPair = !walls.empty();

    const ConcreteOutlines concrete(drawing.concrete);

    for (const CornerWall& wall : walls) {
        if (wall.width > ws.maxWallthick + 1e-5 || wall.width < NarrowestWall)
            continue;
        if (!ws.listWallThicks.IsEmpty()) {
            bool listed = false;
            for (double preset : ws.listWallThicks)
                if (std::fabs(wall.width - preset) <= 1e-4)
                    listed = true;
            if (!listed)
                continue;
        }
        PlanPairWalls(wall.ends[0], wall.ends[1], wall.width, concrete, plan.walls);
    }
    return plan;
}
