// Contours read from element memos, and a contour's box with its arcs.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ceiling_gypsum/SourceContours.hpp"
#include "geometry/ContourOrientation.hpp"
#include "geometry/Pi.hpp"

namespace {

// A memo of 1-based coordinates with its end indices and arcs; released with the memo.
struct Memo {
    // Builds host element memos by hand and checks how the contour readers turn them into flat
    // contours of four doubles per vertex, with an arc angle in the fourth slot. It also checks
    // the contour bounding box and the arc axis-crossing counts. Memo owns the handles it
    // allocates and frees them in its destructor, so a test declares one and passes its memo to a
    // reader.
    API_ElementMemo memo{};

    Memo(const std::vector<API_Coord>& points, const std::vector<Int32>& ends, const std::vector<API_PolyArc>& arcs)
    {
        // Coordinates are 1-based: slot 0 stays zeroed by BMhAllClear and the points start at
        // index 1.
        memo.coords = reinterpret_cast<API_Coord**>(BMhAllClear(GSSize((points.size() + 1) * sizeof(API_Coord))));
        for (std::size_t i = 0; i < points.size(); ++i)
            (*memo.coords)[i + 1] = points[i];
        // pends holds the index of each part's last vertex, after a leading 0.
        memo.pends = reinterpret_cast<Int32**>(BMhAllClear(GSSize(ends.size() * sizeof(Int32))));
        for (std::size_t i = 0; i < ends.size(); ++i)
            (*memo.pends)[i] = ends[i];
        memo.parcs = reinterpret_cast<API_PolyArc**>(BMhAllClear(GSSize(arcs.size() * sizeof(API_PolyArc))));
        for (std::size_t i = 0; i < arcs.size(); ++i)
            (*memo.parcs)[i] = arcs[i];
    }
    ~Memo() { ACAPI_DisposeElemMemoHdls(&memo); }
};

TEST(SourceContours, SlabWithHoleGivesClockwiseOutlineAndHoles)
{
    // Outer boundary counter-clockwise, hole clockwise, a 2-vertex third part.
    const Memo m({{0, 0}, {4, 0}, {4, 3}, {0, 3}, {0, 0}, {1, 1}, {1, 2}, {2, 2}, {2, 1}, {1, 1}, {5, 5}, {5, 5}}, {0, 5, 10, 12},
                 {});
    FlatContour outline;
    // The list starts with one unrelated entry, so a size of 3 means that the outline and the hole
    // were appended and the 2-vertex part was skipped.
    FlatContourList contours{FlatContour{9, 9, 0, 0}};
    ReadMemoContours(m.memo, outline, contours);
    ASSERT_EQ(contours.GetSize(), 3u);  // the list is appended to
    EXPECT_EQ(contours[1], outline);
    EXPECT_EQ(FlatVertexCount(outline), 5u);
    // The outer ring was given counter-clockwise and is expected back clockwise; the hole was
    // given clockwise and stays clockwise.
    EXPECT_FALSE(IsContourCounterClockwise(contours[1]));
    EXPECT_FALSE(IsContourCounterClockwise(contours[2]));
}

TEST(SourceContours, ArcsKeepTheirFirstVertexInDegreesWithTheOppositeSign)
{
    // A clockwise square whose top edge bulges: host +pi/2 counter-clockwise.
    const Memo m({{0, 0}, {0, 2}, {2, 2}, {2, 0}, {0, 0}}, {0, 5}, {{2, 3, -Pi / 2}});
    FlatContour outline;
    FlatContourList contours;
    ReadMemoContours(m.memo, outline, contours);
    ASSERT_EQ(FlatVertexCount(outline), 5u);
    // The arc {2, 3, −π/2} starts at 1-based vertex 2, which is flat vertex 1, and is read as +90
    // degrees; vertex 0 keeps 0.
    EXPECT_NEAR(outline[4 * 1 + 3], 90.0, 1e-12);
    EXPECT_EQ(outline[4 * 0 + 3], 0.0);
}

TEST(SourceContours, BadEndIndicesReadNothing)
{
    // End index 7 points past the three coordinates, so both outputs are expected back unchanged.
    const Memo m({{0, 0}, {1, 0}, {1, 1}}, {0, 7}, {});
    FlatContour outline{1, 2, 0, 0};
    FlatContourList contours;
    ReadMemoContours(m.memo, outline, contours);
    EXPECT_EQ(outline, (FlatContour{1, 2, 0, 0}));
    EXPECT_TRUE(contours.IsEmpty());
}

TEST(SourceContours, TroughLinesComeCounterClockwise)
{
    const Memo clockwise({{2, 0}, {2, 0.3}, {6, 0.3}, {6, 0}}, {0, 4}, {});
    FlatContour line;
    ReadPolylineContour(clockwise.memo, line);
    // The input goes up, right and down, which is clockwise, so it is reversed to start at (6, 0);
    // the counter-clockwise input already starts there.
    EXPECT_EQ(line, (FlatContour{6, 0, 0, 0, 6, 0.3, 0, 0, 2, 0.3, 0, 0, 2, 0, 0, 0}));

    const Memo counter({{6, 0}, {6, 0.3}, {2, 0.3}, {2, 0}}, {0, 4}, {});
    ReadPolylineContour(counter.memo, line);
    EXPECT_EQ(line[0], 6.0);
}

TEST(SourceContours, BoxWidensForClockwiseArcsOnly)
{
    double xMin, xMax, yMin, yMax;
    // From (−1, 0) to (1, 0), a flat angle of +180 bulges up to y = 1 and widens the box, −180
    // leaves the box on y = 0, and an empty contour gives 0.
    ContourBoundingBox(FlatContour{-1, 0, 0, 180, 1, 0, 0, 0}, xMin, xMax, yMin, yMax);
    EXPECT_NEAR(yMax, 1.0, 1e-9);
    EXPECT_NEAR(yMin, 0.0, 1e-9);
    ContourBoundingBox(FlatContour{-1, 0, 0, -180, 1, 0, 0, 0}, xMin, xMax, yMin, yMax);
    EXPECT_NEAR(yMin, 0.0, 1e-9);
    EXPECT_NEAR(yMax, 0.0, 1e-9);
    ContourBoundingBox(FlatContour{}, xMin, xMax, yMin, yMax);
    EXPECT_EQ(xMax, 0.0);
}

TEST(SourceContours, ArcAxisCrossingsGoClockwiseBetweenQuadrants)
{
    struct Case {
        const char* what;
        API_Coord start, end;
        double sweep;
        int e, n, w, s;
    };
    // e, n, w and s count the axis crossings around the origin; the 1.5π sweep from quadrant 1 to
    // quadrant 2 crosses east, west and south but not north.
    const Case cases[] = {
        {"quadrant 1 to 2 the long way", {1, 1}, {-1, 1}, 1.5 * Pi, 1, 0, 1, 1},
        {"quadrant 2 to 1 over the top", {-1, 1}, {1, 1}, 0.5 * Pi, 0, 1, 0, 0},
        {"start on the north axis belongs to quadrant 2", {0, 1}, {1, 0.5}, 1.0, 0, 1, 0, 0},
        {"same quadrant, sweep over pi", {1, 0.5}, {1, 0.6}, Pi + 0.1, 1, 1, 1, 1},
        {"same quadrant, small sweep", {1, 0.6}, {1, 0.5}, 0.1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        int e = 0, n = 0, w = 0, s = 0;
        ArcAxisCrossings(c.start, c.end, API_Coord{0, 0}, e, n, w, s, c.sweep);
        EXPECT_EQ((std::vector<int>{e, n, w, s}), (std::vector<int>{c.e, c.n, c.w, c.s})) << c.what;
    }
}

}  // namespace
