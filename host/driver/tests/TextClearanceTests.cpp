// The lookup of boxes by cells, and texts kept off marks and off each other,
// checked against plain geometry: every box compared with every other, and
// boxes sampled point by point.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

#include "BoxCells.hpp"
#include "TextClearance.hpp"

namespace {

using driver::BoxCells;
using driver::CellBox;

bool Touch(const CellBox& a, const CellBox& b)
{
    return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

TEST(BoxCells, ALookupFindsEveryBoxThatTouchesItsBoxOnce)
{
    // Small boxes, larger ones a level or more up, one wider than the
    // area, and some out of the area on each side.
    const CellBox area{0.0, 0.0, 100.0, 50.0};
    std::mt19937 random(7);
    std::uniform_real_distribution<double> x(-20.0, 120.0), y(-20.0, 70.0), small(0.0, 3.0), large(3.0, 40.0);
    std::vector<CellBox> boxes;
    for (int i = 0; i < 400; ++i) {
        const double w = i % 10 == 0 ? large(random) : small(random), h = i % 10 == 0 ? large(random) : small(random);
        const double left = x(random), bottom = y(random);
        boxes.push_back(CellBox{left, bottom, left + w, bottom + h});
    }
    boxes.push_back(CellBox{-50.0, -50.0, 150.0, 100.0});
    BoxCells cells(area, 1.0, boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i)
        cells.Add(std::uint32_t(i), boxes[i]);
    for (int q = 0; q < 300; ++q) {
        const double left = x(random), bottom = y(random);
        const CellBox query{left, bottom, left + small(random) * 2.0, bottom + small(random) * 2.0};
        std::multiset<std::uint32_t> found;
        ASSERT_TRUE(cells.Near(query, [&](std::uint32_t id) {
            found.insert(id);
            return true;
        }));
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (Touch(query, boxes[i]))
                EXPECT_EQ(found.count(std::uint32_t(i)), 1u) << "box " << i << " for the query at " << left << ", " << bottom;
            else
                EXPECT_LE(found.count(std::uint32_t(i)), 1u);
        }
    }
}

TEST(BoxCells, ALookupGivesUpPastItsBound)
{
    const CellBox area{0.0, 0.0, 1000.0, 1000.0};
    // A box over more cells than a lookup looks at: it cannot be told clear.
    {
        BoxCells cells(area, 1.0, 1);
        cells.Add(0, CellBox{500.0, 500.0, 500.5, 500.5});
        std::size_t visits = 0;
        EXPECT_FALSE(cells.Near(CellBox{0.0, 0.0, 100.0, 100.0}, [&](std::uint32_t) { return ++visits, true; }));
        EXPECT_TRUE(cells.Near(CellBox{490.0, 490.0, 510.0, 510.0}, [&](std::uint32_t) { return ++visits, true; }));
        EXPECT_EQ(visits, 1u);
    }
    // More boxes near than a lookup looks at: it stops at its bound.
    {
        const std::size_t many = BoxCells::MaxVisits + 10;
        BoxCells cells(area, 1.0, many);
        for (std::size_t i = 0; i < many; ++i)
            cells.Add(std::uint32_t(i), CellBox{10.2, 10.2, 10.8, 10.8});
        std::size_t visits = 0;
        EXPECT_FALSE(cells.Near(CellBox{10.0, 10.0, 11.0, 11.0}, [&](std::uint32_t) { return ++visits, true; }));
        EXPECT_EQ(visits, BoxCells::MaxVisits);
    }
}

// A text of three characters an em high at `at`, turned by `angle`.
driver::TextPlace Text(double x, double y, double angle, std::size_t of)
{
    driver::TextPlace text;
    text.at = API_Coord{x, y};
    text.dx = std::cos(angle), text.dy = std::sin(angle);
    text.left = 0.0, text.right = 3.0, text.bottom = -0.25, text.top = 1.0;
    text.font = 1.0, text.line = 1.2, text.halo = 0.15, text.pad = 0.25;
    text.movable = true;
    text.of = of;
    return text;
}

// Whether the point lies inside the text's box, `pad` wider all round.
bool Inside(const driver::TextPlace& text, double pad, double x, double y)
{
    const double rx = x - text.at.x, ry = y - text.at.y;
    const double u = rx * text.dx + ry * text.dy, v = -rx * text.dy + ry * text.dx;
    return u > text.left - pad && u < text.right + pad && v > text.bottom - pad && v < text.top + pad;
}

// Whether two texts' boxes (with those pads) share a point, sampled finely
// over each: more than an edge (boxes that only touch stand clear).
bool Overlap(const driver::TextPlace& a, double padA, const driver::TextPlace& b, double padB)
{
    padA -= 1e-9, padB -= 1e-9;
    for (const auto& [one, padOne, other, padOther] : {std::tuple{a, padA, b, padB}, std::tuple{b, padB, a, padA}}) {
        for (int i = 0; i <= 60; ++i) {
            for (int j = 0; j <= 30; ++j) {
                const double u = one.left - padOne + (one.right - one.left + 2.0 * padOne) * i / 60.0;
                const double v = one.bottom - padOne + (one.top - one.bottom + 2.0 * padOne) * j / 30.0;
                const double x = one.at.x + u * one.dx - v * one.dy, y = one.at.y + u * one.dy + v * one.dx;
                if (Inside(other, padOther, x, y))
                    return true;
            }
        }
    }
    return false;
}

TEST(TextClearance, AMovedTextKeepsOffATurnedTextStandingWhereItWouldGo)
{
    const CellBox area{-20.0, -20.0, 20.0, 20.0};
    const std::vector<driver::RoundMark> marks{{API_Coord{0.5, 0.5}, 0.2, 9}};
    // Alone, the text moves off the mark.
    std::vector<driver::TextPlace> alone{Text(0.0, 0.0, 0.0, 0)};
    driver::KeepTextsOffMarks(alone, marks, area, 1.0);
    const API_Coord free = alone[0].at;
    ASSERT_FALSE(free.x == 0.0 && free.y == 0.0);
    // A text turned by 30 degrees over that place, and one turned the other way over the mark's other side.
    for (const double angle : {M_PI / 6.0, -M_PI / 6.0, M_PI / 2.0}) {
        SCOPED_TRACE(angle);
        std::vector<driver::TextPlace> texts{Text(0.0, 0.0, 0.0, 0), Text(free.x + 0.5, free.y + 0.2, angle, 1)};
        texts[1].movable = false;
        driver::KeepTextsOffMarks(texts, marks, area, 1.0);
        const driver::TextPlace& moved = texts[0];
        EXPECT_FALSE(moved.at.x == free.x && moved.at.y == free.y) << "the first place is taken";
        if (moved.at.x == 0.0 && moved.at.y == 0.0)
            continue;  // nowhere near to go: it stays
        EXPECT_FALSE(Overlap(moved, moved.pad, texts[1], texts[1].halo)) << moved.at.x << ", " << moved.at.y;
        // Clear of the mark: no point of its padded box within the mark's radius.
        for (int i = 0; i <= 60; ++i) {
            for (int j = 0; j <= 30; ++j) {
                const double u = -0.25 + 3.5 * i / 60.0, v = -0.5 + 1.75 * j / 30.0;
                EXPECT_GE(std::hypot(moved.at.x + u - 0.5, moved.at.y + v - 0.5), 0.2 - 1e-9);
            }
        }
        EXPECT_LE(std::hypot(moved.at.x, moved.at.y), 8.0) << "near its place";
    }
}

}  // namespace
