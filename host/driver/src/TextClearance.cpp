#include "TextClearance.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace driver {

namespace {

// A text's box moved by (along, across) in its frame, `pad` wider all round,
// as a rectangle: its middle, and half its length and height.
struct Rectangle {
    double x, y, dx, dy, halfAlong, halfAcross;
};

Rectangle RectangleOf(const TextPlace& text, double along, double across, double pad)
{
    const double u = along + (text.left + text.right) / 2.0, v = across + (text.bottom + text.top) / 2.0;
    return Rectangle{text.at.x + u * text.dx - v * text.dy, text.at.y + u * text.dy + v * text.dx, text.dx, text.dy,
                     (text.right - text.left) / 2.0 + pad,  (text.top - text.bottom) / 2.0 + pad};
}

CellBox BoundsOf(const Rectangle& r)
{
    const double reachX = r.halfAlong * std::fabs(r.dx) + r.halfAcross * std::fabs(r.dy);
    const double reachY = r.halfAlong * std::fabs(r.dy) + r.halfAcross * std::fabs(r.dx);
    return CellBox{r.x - reachX, r.y - reachY, r.x + reachX, r.y + reachY};
}

bool Finite(const CellBox& box)
{
    return std::isfinite(box.minX) && std::isfinite(box.minY) && std::isfinite(box.maxX) && std::isfinite(box.maxY);
}

// Whether two rectangles overlap (more than touch): no axis of either
// separates them.
bool Overlap(const Rectangle& a, const Rectangle& b)
{
    const double cx = b.x - a.x, cy = b.y - a.y;
    const std::array<std::array<double, 2>, 4> axes{{{a.dx, a.dy}, {-a.dy, a.dx}, {b.dx, b.dy}, {-b.dy, b.dx}}};
    for (const auto& [nx, ny] : axes) {
        const double reachA = a.halfAlong * std::fabs(a.dx * nx + a.dy * ny) + a.halfAcross * std::fabs(-a.dy * nx + a.dx * ny);
        const double reachB = b.halfAlong * std::fabs(b.dx * nx + b.dy * ny) + b.halfAcross * std::fabs(-b.dy * nx + b.dx * ny);
        if (std::fabs(cx * nx + cy * ny) >= reachA + reachB)
            return false;
    }
    return true;
}

// Whether the mark reaches into the text's box moved by (along, across),
// with its pad: the mark's centre is nearer to the box than its radius.
bool Covers(const TextPlace& text, const RoundMark& mark, double along, double across)
{
    const double rx = mark.at.x - text.at.x, ry = mark.at.y - text.at.y;
    const double u = rx * text.dx + ry * text.dy - along, v = -rx * text.dy + ry * text.dx - across;
    const double outU = std::max({text.left - text.pad - u, u - text.right - text.pad, 0.0});
    const double outV = std::max({text.bottom - text.pad - v, v - text.top - text.pad, 0.0});
    if (outU >= mark.radius || outV >= mark.radius)
        return false;  // as the distance would tell, at less cost
    return std::hypot(outU, outV) < mark.radius;
}

// The places a text tries, the nearest first (ties in the order of their
// rows, up from the lowest, and along it forward before back), its own
// left out: at most MaxTextPlaces.
struct Move {
    double along, across;
};
std::vector<Move> PlacesFor(const TextPlace& text)
{
    // A segment's text keeps to its segment and its side of the line.
    const double width = text.right - text.left, reachAlong = width + 3.0 * text.font;
    const bool fitted = text.room > 0.0;
    const double slack = fitted ? std::min(std::max(0.0, (text.room - width) / 2.0), reachAlong) : reachAlong;
    // Steps of a quarter of an em, at most 64 each way along a long text.
    const double step = std::max(text.font / 4.0, slack / 64.0);
    const int steps = int(std::min(64.0, std::floor(slack / step + 1e-9)));
    const int firstRow = fitted ? 0 : -4, rows = 5 - firstRow;
    // Each row's next place, its steps along taken 0, +1, -1, +2, -2, ...,
    // and that place's distance squared (none: the row is done).
    std::array<int, 9> next{};
    std::array<Move, 9> move{};
    std::array<double, 9> distance{};
    auto advance = [&](int r) {
        const int n = next[std::size_t(r)]++, k = (n + 1) / 2;
        if (k > steps) {
            distance[std::size_t(r)] = std::numeric_limits<double>::infinity();
            return;
        }
        const Move m{n % 2 == 1 ? k * step : -k * step, (r + firstRow) * text.line};
        move[std::size_t(r)] = m;
        distance[std::size_t(r)] = m.along * m.along + m.across * m.across;
    };
    for (int r = 0; r < rows; ++r)
        advance(r);
    std::vector<Move> places;
    places.reserve(MaxTextPlaces);
    while (places.size() < MaxTextPlaces) {
        int best = 0;
        for (int r = 1; r < rows; ++r) {
            if (distance[std::size_t(r)] < distance[std::size_t(best)])
                best = r;
        }
        if (!(distance[std::size_t(best)] < std::numeric_limits<double>::infinity()))
            break;
        const Move m = move[std::size_t(best)];
        if (m.along != 0.0 || m.across != 0.0)
            places.push_back(m);
        advance(best);
    }
    return places;
}

// What stood in the way of a text's places so far: most often in the way
// of the next one too.
struct Blocks {
    static constexpr std::uint32_t None = 0xFFFFFFFFu;
    std::array<std::uint32_t, 8> ids{};
};

// What a lookup tells of a place: nothing stands in the way, something
// does, or it cannot tell (the lookup gave up at its bound).
enum class Way { Clear, Blocked, Unknown };

// Whether any of the boxes of `cells` near `box` stands in the way
// (`inTheWay(id)`) (BoxCells::Near): those that stood in the way before are
// looked at first, and the one that does now is remembered.
template <typename InTheWay>
Way Look(BoxCells& cells, Blocks& blocks, const CellBox& box, InTheWay inTheWay)
{
    for (std::uint32_t id : blocks.ids) {
        if (id != Blocks::None && inTheWay(id))
            return Way::Blocked;
    }
    if (!Finite(box))
        return Way::Unknown;
    std::uint32_t block = Blocks::None;
    const bool looked = cells.Near(box, [&](std::uint32_t id) {
        if (!inTheWay(id))
            return true;
        block = id;
        return false;
    });
    if (block == Blocks::None)
        return looked ? Way::Clear : Way::Unknown;
    std::copy_backward(blocks.ids.begin(), blocks.ids.end() - 1, blocks.ids.end());
    blocks.ids[0] = block;
    return Way::Blocked;
}

}  // namespace

void KeepTextsOffMarks(std::vector<TextPlace>& texts, const std::vector<RoundMark>& marks, const CellBox& area, double cell)
{
    if (texts.empty() || marks.empty())
        return;
    BoxCells markCells(area, cell, marks.size());
    for (std::size_t m = 0; m < marks.size(); ++m) {
        const RoundMark& mark = marks[m];
        const CellBox box{mark.at.x - mark.radius, mark.at.y - mark.radius, mark.at.x + mark.radius, mark.at.y + mark.radius};
        if (Finite(box))
            markCells.Add(std::uint32_t(m), box);
    }
    // Every text, as it stands now, with its halo.
    BoxCells textCells(area, cell, texts.size());
    auto haloOf = [&](const TextPlace& text) { return RectangleOf(text, 0.0, 0.0, text.halo); };
    for (std::size_t t = 0; t < texts.size(); ++t) {
        const CellBox box = BoundsOf(haloOf(texts[t]));
        if (Finite(box))
            textCells.Add(std::uint32_t(t), box);
    }
    Blocks markBlocks, textBlocks;
    for (std::size_t t = 0; t < texts.size(); ++t) {
        TextPlace& text = texts[t];
        if (!text.movable)
            continue;
        markBlocks.ids.fill(Blocks::None), textBlocks.ids.fill(Blocks::None);
        auto marksAt = [&](double along, double across) {
            return Look(markCells, markBlocks, BoundsOf(RectangleOf(text, along, across, text.pad)),
                        [&](std::uint32_t m) { return marks[m].of != text.of && Covers(text, marks[m], along, across); });
        };
        // A text stays unless it is known to cover a mark; it moves only to
        // a place known to be clear.
        if (marksAt(0.0, 0.0) != Way::Blocked)
            continue;
        auto clearOfTexts = [&](const Rectangle& moved) {
            return Look(textCells, textBlocks, BoundsOf(moved),
                        [&](std::uint32_t other) { return other != t && Overlap(moved, haloOf(texts[other])); }) == Way::Clear;
        };
        for (const Move& move : PlacesFor(text)) {
            if (marksAt(move.along, move.across) == Way::Clear &&
                clearOfTexts(RectangleOf(text, move.along, move.across, text.pad))) {
                text.at = API_Coord{text.at.x + move.along * text.dx - move.across * text.dy,
                                    text.at.y + move.along * text.dy + move.across * text.dx};
                textCells.Add(std::uint32_t(t), BoundsOf(haloOf(text)));
                break;
            }
        }
    }
}

}  // namespace driver
