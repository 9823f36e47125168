/*
 * Builds a spatial index so that each panel cell is cut only with the contours that can reach it.
 * The constructor boxes each contour from its edges' boxes and marks as clear the holes whose
 * boxes meet no other hole's box and no outer edge's box. It files the clear holes into a grid of
 * squares over their joint extent, and puts every other contour into a list that each query
 * returns. For adds to that list the clear holes, from the squares a rectangle covers, whose boxes
 * meet it.
 */
#include "ceiling_mineral/KMBCellContours.hpp"

#include <algorithm>
#include <cmath>

#include "geometry/EdgeBoxes.hpp"

namespace {

// Far wider than the cut's tolerance: a contour this near a cell is cut with it.
constexpr double Margin = 1e-3;
// The index never holds more squares than this many per contour, and at least this many.
constexpr std::size_t SquaresPerContour = 16;

void Include(KMBBox& box, const API_Coord& p)
{
    box.xMin = std::min(box.xMin, p.x);
    box.yMin = std::min(box.yMin, p.y);
    box.xMax = std::max(box.xMax, p.x);
    box.yMax = std::max(box.yMax, p.y);
}

KMBBox Grown(KMBBox box, double by)
{
    box.xMin -= by;
    box.yMin -= by;
    box.xMax += by;
    box.yMax += by;
    return box;
}

// Inverted infinite bounds, so the first Include sets all four bounds.
KMBBox EmptyBox() { return KMBBox{INFINITY, INFINITY, -INFINITY, -INFINITY}; }

// The edges' boxes of a contour, the closing edge included.
std::vector<KMBBox> EdgeBoxes(const std::vector<API_Coord>& contour, const std::vector<double>& sweeps)
{
    std::vector<KMBBox> edges;
    const std::size_t n = contour.size();
    for (std::size_t k = 0; k < n; ++k)
        edges.push_back(KMBEdgeBox(contour[k], contour[(k + 1) % n], k < sweeps.size() ? sweeps[k] : 0.0));
    return edges;
}

bool IsFinite(const std::vector<API_Coord>& contour)
{
    return std::all_of(contour.begin(), contour.end(),
                       [](const API_Coord& p) { return std::isfinite(p.x) && std::isfinite(p.y); });
}

}  // namespace

KMBBox KMBEdgeBox(const API_Coord& a, const API_Coord& b, double sweep)
{
    const API_Box box = EdgeBox(a, b, sweep);
    return KMBBox{box.xMin, box.yMin, box.xMax, box.yMax};
}

KMBCellContours::KMBCellContours(const KMBOutline& outline, double bucket) : area(EmptyBox())
{
    const std::size_t count = outline.contours.size();
    bool finite = true;
    std::vector<std::vector<KMBBox>> edges(count);
    for (std::size_t c = 0; c < count; ++c) {
        // One non-finite point in any contour leaves every hole unclear, so all contours go to the
        // always list.
        finite = finite && IsFinite(outline.contours[c]);
        edges[c] = EdgeBoxes(outline.contours[c], c < outline.sweeps.size() ? outline.sweeps[c] : std::vector<double>{});
        KMBBox box = EmptyBox();
        for (const KMBBox& edge : edges[c]) {
            Include(box, API_Coord{edge.xMin, edge.yMin});
            Include(box, API_Coord{edge.xMax, edge.yMax});
        }
        boxes.push_back(Grown(box, Margin));
    }
    // Holes clear of the outline's edges and of each other, found in x order.
    std::vector<bool> clear(count, finite);
    // The outer boundary is never clear: it is cut with every cell.
    if (count > 0)
        clear[0] = false;
    std::vector<KMBBox> outlineEdges;
    if (count > 0)
        for (const KMBBox& edge : edges[0])
            outlineEdges.push_back(Grown(edge, Margin));
    std::vector<std::size_t> order;
    for (std::size_t c = 1; c < count; ++c)
        order.push_back(c);
    // A sweep in xMin order. The inner loop stops at the first box starting right of this one's
    // xMax, because no later box can meet it. A meeting marks both holes unclear.
    std::sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) { return boxes[x].xMin < boxes[y].xMin; });
    for (std::size_t i = 0; i < order.size(); ++i) {
        const KMBBox& box = boxes[order[i]];
        for (std::size_t j = i + 1; j < order.size() && boxes[order[j]].xMin <= box.xMax; ++j)
            if (box.Meets(boxes[order[j]]))
                clear[order[i]] = clear[order[j]] = false;
    }
    // Holes are tested against the outer edges' boxes rather than the outer contour's box, which
    // holds every hole inside the outline.
    for (std::size_t c = 1; c < count; ++c)
        if (clear[c])
            for (const KMBBox& edge : outlineEdges)
                if (edge.Meets(boxes[c])) {
                    clear[c] = false;
                    break;
                }

    std::size_t clearCount = 0;
    for (std::size_t c = 0; c < count; ++c) {
        // A contour with no points keeps its inverted box and is never clear.
        if (!(boxes[c].xMin <= boxes[c].xMax && boxes[c].yMin <= boxes[c].yMax))
            clear[c] = false;
        if (!clear[c]) {
            always.push_back(c);
            continue;
        }
        ++clearCount;
        Include(area, API_Coord{boxes[c].xMin, boxes[c].yMin});
        Include(area, API_Coord{boxes[c].xMax, boxes[c].yMax});
    }
    const double width = area.xMax - area.xMin, height = area.yMax - area.yMin;
    // With no clear hole or an unbounded area, every contour goes to always and the buckets stay
    // empty, so For returns them all.
    if (clearCount == 0 || !std::isfinite(width) || !std::isfinite(height)) {
        always.clear();
        for (std::size_t c = 0; c < count; ++c)
            always.push_back(c);
        return;
    }
    // Squares of the given size, fewer when the holes are few in a wide area.
    size = bucket > 0.0 && std::isfinite(bucket) ? bucket : 1.0;
    // At most 16 squares per clear hole plus 16. For a 100 by 100 area with one clear hole and
    // size 1, the cap is 32; doubling stops at size 32, giving 4.125 squared, about 17.
    const double cap = double(SquaresPerContour * (clearCount + 1));
    while ((width / size + 1.0) * (height / size + 1.0) > cap)
        size *= 2.0;
    // For that example, 100 / 32 truncates to 3, so there are 4 columns.
    columns = std::size_t(width / size) + 1;
    rows = std::size_t(height / size) + 1;
    buckets.resize(columns * rows);
    for (std::size_t c = 0; c < count; ++c) {
        if (!clear[c])
            continue;
        // A hole is filed in every square its box overlaps, so one lookup per square finds it.
        for (std::size_t y = Row(boxes[c].yMin); y <= Row(boxes[c].yMax); ++y)
            for (std::size_t x = Column(boxes[c].xMin); x <= Column(boxes[c].xMax); ++x)
                buckets[y * columns + x].push_back(c);
    }
}

std::size_t KMBCellContours::Column(double x) const
{
    const double at = std::floor((x - area.xMin) / size);
    // Positions before the area clamp to column 0 and those past it to the last column, so query
    // rectangles that reach outside stay in range.
    return at <= 0.0 ? 0 : std::min(columns - 1, std::size_t(at));
}

std::size_t KMBCellContours::Row(double y) const
{
    const double at = std::floor((y - area.yMin) / size);
    return at <= 0.0 ? 0 : std::min(rows - 1, std::size_t(at));
}

std::vector<std::size_t> KMBCellContours::For(const KMBBox& rect) const
{
    // Every result starts from the always list; a rectangle clear of the area adds nothing to it.
    std::vector<std::size_t> result = always;
    if (buckets.empty() || !rect.Meets(area))
        return result;
    for (std::size_t y = Row(rect.yMin); y <= Row(rect.yMax); ++y)
        for (std::size_t x = Column(rect.xMin); x <= Column(rect.xMax); ++x)
            for (std::size_t c : buckets[y * columns + x])
                if (boxes[c].Meets(rect))
                    result.push_back(c);
    // Sorting and removing duplicates restores the outline's order and drops a hole found in
    // several squares.
    std::sort(result.begin(), result.end());
    result.erase(std::unique(result.begin(), result.end()), result.end());
    return result;
}
