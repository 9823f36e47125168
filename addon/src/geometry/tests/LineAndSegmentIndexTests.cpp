// The indexes that spare comparing a line with every contour, or a segment
// with every segment: they find what comparing with all of them finds, the
// same points in the same order, bit for bit.
#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "GeometryTestSupport.hpp"
#include "geometry/ContourLineIndex.hpp"
#include "geometry/SegmentListIndex.hpp"
#include "geometry/PointGrid.hpp"
#include "geometry/detail/StableSortByHash.hpp"

namespace {

void ExpectSamePoints(const GS::Array<API_Coord>& actual, const GS::Array<API_Coord>& expected, const std::string& what)
{
    ASSERT_EQ(actual.GetSize(), expected.GetSize()) << what;
    for (USize i = 0; i < actual.GetSize(); ++i) {
        // Bit for bit; two NaNs are the same point.
        const bool same = (actual[i].x == expected[i].x || (std::isnan(actual[i].x) && std::isnan(expected[i].x))) &&
                          (actual[i].y == expected[i].y || (std::isnan(actual[i].y) && std::isnan(expected[i].y)));
        EXPECT_TRUE(same) << what << ": point " << i << " (" << actual[i].x << ", " << actual[i].y << ") is not ("
                          << expected[i].x << ", " << expected[i].y << ")";
    }
}

FlatContour Rectangle(double x0, double y0, double x1, double y1)
{
    return MakeContour({{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}});
}

// A 60 x 30 m hall with 0.6 m columns every 8 m, whose north side bows out
// in an arc, a round column, a column turned by a hair off the axes, one
// turned by a degree, one a hair wide, two long holes with an edge all but
// along an axis, a column past the east side and a hole drawn with its
// closing vertex repeated.
FlatContourList Hall()
{
    FlatContourList contours{MakeContour({{0, 0, 0}, {60, 0, 0}, {60, 30, -40.0}, {0, 30, 0}})};
    for (double x = 8.0; x < 59.0; x += 8.0)
        for (double y = 8.0; y < 29.0; y += 8.0)
            contours.Push(Rectangle(x, y, x + 0.6, y + 0.6));
    contours.Push(MakeContour({{30, 4, 180.0}, {31, 4, 180.0}}));  // round, 1 m across
    const double hair = 1e-5;
    contours.Push(MakeContour({{12, 2, 0}, {12.6, 2 + hair, 0}, {12.6 - hair, 2.6, 0}, {12, 2.6, 0}}));
    const double degree = std::tan(Pi / 180.0) * 0.6;
    contours.Push(MakeContour({{20, 2, 0}, {20.6, 2 + degree, 0}, {20.6 - degree, 2.6, 0}, {20, 2.6, 0}}));
    contours.Push(Rectangle(44, 2, 44 + 1e-7, 2.6));
    // Edges all but along an axis: where a line along it meets them is mostly rounding.
    contours.Push(MakeContour({{10, 5, 0}, {20, 5 + 2e-8, 0}, {20, 5.5, 0}, {10, 5.5, 0}}));
    contours.Push(MakeContour({{36, 10, 0}, {36.5, 10, 0}, {36.5 + 3e-8, 25, 0}, {36, 25, 0}}));
    contours.Push(Rectangle(59.7, 12, 60.5, 12.6));
    contours.Push(MakeContour({{50, 2, 0}, {50.6, 2, 0}, {50.6, 2.6, 0}, {50, 2.6, 0}, {50, 2, 0}}));
    contours.Push(FlatContour{});
    return contours;
}

TEST(ContourLineIndex, CutsEachLineAsTheWholeListDoes)
{
    const FlatContourList hall = Hall();
    const ContourLineIndex index(hall);
    std::vector<API_Coord> ends;  // pairs of line ends
    auto line = [&](API_Coord a, API_Coord b) {
        ends.push_back(a);
        ends.push_back(b);
    };
    // Rows every 0.1 m across and along, and rows on, a hair inside and a
    // hair outside the columns' edges, the arc's top and the hall's sides.
    for (double x = -0.05; x < 61.0; x += 0.1)
        line({x, -0.1}, {x, 30.1});
    for (double y = -0.05; y < 36.0; y += 0.1)
        line({60.1, y}, {-0.1, y});
    for (double edge : {0.0, 2.0, 2.6, 8.0, 8.6, 16.0, 30.0, 60.0, 44.0, 44 + 1e-7, 59.7}) {
        for (double off : {0.0, 1e-12, -1e-12, 1e-7, -1e-7, 1e-6, -1e-6, 1e-4, -1e-4}) {
            line({edge + off, -1.0}, {edge + off, 40.0});
            line({-1.0, edge + off}, {70.0, edge + off});
        }
    }
    const double top = 30.0 + 30.0 * std::tan(Pi * 40.0 / 180.0 / 4.0);  // the arc's sagitta over its chord
    for (double off : {0.0, 1e-9, -1e-9, 1e-3, -1e-3})
        line({-1.0, top + off}, {70.0, top + off});
    // Lines along no axis, a point, lines far away and lines that are not numbers: every contour.
    line({-1.0, -1.0}, {61.0, 31.0});
    line({8.3, 0.0}, {8.3 + 1e-9, 30.0});
    line({5.0, 5.0}, {5.0, 5.0});
    line({1e9, 8.3}, {-1e9, 8.3});
    line({8.3, 1e7}, {8.3, -1e7});
    line({NAN, 8.3}, {70.0, 8.3});
    line({8.3, INFINITY}, {8.3, 0.0});

    GS::Array<API_Coord> expected, actual;
    for (std::size_t i = 0; i < ends.size(); i += 2) {
        const int count = IntersectLineWithContours(ends[i], ends[i + 1], hall, expected);
        EXPECT_EQ(index.Intersect(ends[i], ends[i + 1], actual), count);
        ExpectSamePoints(actual, expected,
                         "line (" + std::to_string(ends[i].x) + ", " + std::to_string(ends[i].y) + ") to (" +
                             std::to_string(ends[i + 1].x) + ", " + std::to_string(ends[i + 1].y) + ")");
    }
}

TEST(ContourLineIndex, AContourThatIsNotAllNumbersMeetsEveryLine)
{
    FlatContourList contours{Rectangle(0, 0, 10, 10), Rectangle(2, 2, 3, 3)};
    contours.Push(MakeContour({{5, 5, 0}, {NAN, 5, 0}, {6, 6, 0}}));
    contours.Push(MakeContour({{7, 7, 0}, {8, 7, NAN}, {8, 8, 0}}));
    contours.Push(MakeContour({{1, 8, 0}, {INFINITY, 8, 0}, {1, 9, 0}}));
    const ContourLineIndex index(contours);
    GS::Array<API_Coord> expected, actual;
    for (double v = -0.5; v < 11.0; v += 0.25) {
        for (const auto& [a, b] : {std::pair<API_Coord, API_Coord>{{v, -1}, {v, 11}}, {{-1, v}, {11, v}}}) {
            EXPECT_EQ(index.Intersect(a, b, actual), IntersectLineWithContours(a, b, contours, expected));
            ExpectSamePoints(actual, expected, "at " + std::to_string(v));
        }
    }
}

// Vertical minor keel rows in pieces and horizontal segments across them,
// whose ends stop a hair short of a row, on it or a hair past it.
TEST(SegmentListIndex, CrossesEachSegmentAsTheWholeListsDo)
{
    GS::Array<GS::Array<API_Coord>> rows;
    for (int i = 0; i < 40; ++i) {
        const double x = 0.4 * i;
        GS::Array<API_Coord> row;
        for (double y = 0.0; y < 20.0; y += 3.0)
            for (const API_Coord& p : {API_Coord{x, y}, API_Coord{x, y + 2.4}})
                row.Push(p);
        if (i % 7 == 3)
            row.Push(API_Coord{x, 30.0});  // an odd last point: ignored
        rows.Push(row);
    }
    rows.Push(GS::Array<API_Coord>{});
    rows.Push(GS::Array<API_Coord>{API_Coord{1.0, 1.0}});
    std::mt19937 random(27);
    std::uniform_real_distribution<double> along(-1.0, 17.0), across(-1.0, 21.0), turn(0.0, 2.0 * Pi);
    for (int i = 0; i < 30; ++i) {  // pieces at any angle, some through each other
        const API_Coord a{along(random), across(random)};
        const double angle = turn(random), length = 0.2 + 3.0 * std::fabs(std::sin(angle * 7.0));
        rows.Push(GS::Array<API_Coord>{a, API_Coord{a.x + length * std::cos(angle), a.y + length * std::sin(angle)}});
    }
    rows.Push(GS::Array<API_Coord>{API_Coord{NAN, 5.0}, API_Coord{3.0, 5.0}, API_Coord{2.0, -INFINITY}, API_Coord{2.0, 9.0}});
    rows.Push(GS::Array<API_Coord>{API_Coord{2.2, 1e300}, API_Coord{2.2, -1e300}});
    const SegmentListIndex index(rows);

    std::vector<std::pair<API_Coord, API_Coord>> segments;
    const double hair = 1e-7, window = 0.4 * 1e-6;
    for (double y = 0.05; y < 20.0; y += 0.3)
        for (double x0 : {-0.5, 0.4 - hair, 0.4, 0.4 + hair, 2.0 - window, 2.0 + window})
            for (double x1 : {15.6 + hair, 15.6, 15.6 - hair, 7.2 - window, 7.2 + window})
                segments.push_back({{x0, y}, {x1, y}});
    for (double y : {0.0, 2.4, 2.4 + hair, 2.4 - hair, 3.0 - hair})
        segments.push_back({{-1.0, y}, {17.0, y}});
    for (int i = 0; i < 200; ++i) {
        const API_Coord a{along(random), across(random)};
        const double angle = turn(random);
        segments.push_back({a, {a.x + 6.0 * std::cos(angle), a.y + 6.0 * std::sin(angle)}});
    }
    segments.push_back({{5.0, 5.0}, {5.0, 5.0}});
    segments.push_back({{-1e300, 4.1}, {1e300, 4.1}});
    segments.push_back({{NAN, 4.1}, {10.0, 4.1}});
    segments.push_back({{-INFINITY, 4.1}, {10.0, 4.1}});

    GS::Array<API_Coord> expected, actual;
    for (const auto& [a, b] : segments) {
        IntersectSegmentLists(GS::Array<GS::Array<API_Coord>>{GS::Array<API_Coord>{a, b}}, rows, expected);
        actual.Clear();
        EXPECT_EQ(index.Cross(a, b, actual), int(expected.GetSize()));
        ExpectSamePoints(actual, expected,
                         "segment (" + std::to_string(a.x) + ", " + std::to_string(a.y) + ") to (" + std::to_string(b.x) + ", " +
                             std::to_string(b.y) + ")");
    }
}

// Few and many items, with hashes that repeat, that differ only in their high
// bits and that fill all 64, or that all differ only in their low bits (their
// high bits the same, so that one bucket holds many): the order is a stable
// sort's.
TEST(StableSortByHash, OrdersAsAStableSortByTheHashDoes)
{
    std::mt19937_64 random(9);
    for (const std::size_t count :
         {std::size_t(0), std::size_t(1000), std::size_t(3000), std::size_t(200000), std::size_t(5000)}) {
        std::vector<HashedItem> items;
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint64_t r = random();
            const std::uint64_t mixed = i % 3 == 0 ? r % 50 : i % 3 == 1 ? (r % 7) << 60 : r;
            const std::uint64_t hash = count == 5000 ? r % 3000 : mixed;
            items.push_back(HashedItem{hash, Int32(random() % 1000)});
        }
        std::vector<HashedItem> expected = items;
        std::stable_sort(expected.begin(), expected.end(),
                         [](const HashedItem& a, const HashedItem& b) { return a.hash < b.hash; });
        StableSortByHash(items);
        ASSERT_EQ(items.size(), expected.size());
        for (std::size_t i = 0; i < items.size(); ++i)
            ASSERT_TRUE(items[i].hash == expected[i].hash && items[i].item == expected[i].item) << count << " items, #" << i;
    }
}

// Points on a coarse lattice, many of them repeated and many on the edges of
// the boxes asked about, and some that cannot be placed: every box finds each
// point inside it once, as a scan of the points does, and every point kept
// aside. Dense points fill a table of cells; two clusters far apart are found
// through their sorted cell keys; one point alone and no point at all. A grid
// given ids finds the same points by their ids.
TEST(PointGrid, FindsThePointsInABoxAsAScanOfThemDoes)
{
    std::mt19937 random(11);
    const auto lattice = [&](int hi) { return 0.5 * std::uniform_int_distribution<int>(0, hi)(random); };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto dense = [&] {
        std::vector<API_Coord> points;
        for (int i = 0; i < 20000; ++i)
            points.push_back({lattice(100), lattice(60)});
        points.push_back({nan, 1.0});
        points.push_back({3.0, 2e15});
        return points;
    };
    const auto clusters = [&] {
        std::vector<API_Coord> points;
        for (int i = 0; i < 3000; ++i)
            points.push_back({lattice(20) + (i % 2 == 0 ? 0.0 : 1e6), lattice(20)});
        return points;
    };
    const std::vector<std::pair<std::vector<API_Coord>, double>> cases = {
        {dense(), 1.0}, {dense(), 0.3}, {clusters(), 0.5}, {{{2.0, 3.0}}, 1.0}, {{}, 1.0}};
    for (std::size_t c = 0; c < cases.size(); ++c) {
        const std::vector<API_Coord>& points = cases[c].first;
        const PointGrid grid(points, cases[c].second);
        std::vector<Int32> ids(points.size());
        for (std::size_t k = 0; k < ids.size(); ++k)
            ids[k] = Int32(3 * k + 7);
        const PointGrid withIds(points, ids, cases[c].second);
        for (int q = 0; q < 300; ++q) {
            const double x0 = lattice(110) - 2.0, y0 = lattice(70) - 2.0;
            const double x1 = x0 + lattice(q % 10 == 0 ? 200 : 8), y1 = y0 + lattice(q % 10 == 0 ? 200 : 8);
            const bool far = c == 2 && q % 2 == 1;
            const double shift = far ? 1e6 : 0.0;
            std::vector<Int32> expected;
            for (Int32 id = 0; id < Int32(points.size()); ++id) {
                const API_Coord& p = points[std::size_t(id)];
                const bool placeable =
                    std::isfinite(p.x) && std::isfinite(p.y) && std::fabs(p.x) <= 1e15 && std::fabs(p.y) <= 1e15;
                if (!placeable || (p.x >= x0 + shift && p.x <= x1 + shift && p.y >= y0 && p.y <= y1))
                    expected.push_back(id);
            }
            std::vector<Int32> found;
            grid.ForEachInBox(x0 + shift, y0, x1 + shift, y1, [&](Int32 id) { found.push_back(id); });
            std::sort(found.begin(), found.end());
            ASSERT_EQ(found, expected) << "case " << c << ", box " << q;
            std::vector<Int32> foundIds;
            withIds.ForEachInBox(x0 + shift, y0, x1 + shift, y1, [&](Int32 id) { foundIds.push_back((id - 7) / 3); });
            std::sort(foundIds.begin(), foundIds.end());
            ASSERT_EQ(foundIds, expected) << "case " << c << ", box " << q << ", with ids";
        }
    }
}

}  // namespace
