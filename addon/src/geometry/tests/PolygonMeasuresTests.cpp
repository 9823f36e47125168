// Areas, centroids, the inside test and contour lengths, with Boost.Geometry
// as the oracle for straight-edged outlines.
#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "BoostOracle.hpp"
#include "geometry/Pi.hpp"

namespace {

TEST(PolygonMeasures, UnitSquareInAnyListing)
{
    // The square is listed both ways round, each open and closed. The area comes out as 1 every
    // time, so the area is unsigned and a repeated closing vertex adds nothing.
    const GS::Array<API_Coord> listings[] = {
        Points({{0, 0}, {1, 0}, {1, 1}, {0, 1}}),
        Points({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}),
        Points({{0, 1}, {1, 1}, {1, 0}, {0, 0}}),
        Points({{0, 1}, {1, 1}, {1, 0}, {0, 0}, {0, 1}}),
    };
    for (const auto& square : listings) {
        EXPECT_NEAR(PolygonArea(square), 1.0, 1e-12);
        const API_Coord centroid = PolygonCentroid(square);
        EXPECT_NEAR(centroid.x, 0.5, 1e-12);
        EXPECT_NEAR(centroid.y, 0.5, 1e-12);
    }
    // An empty list has zero area.
    EXPECT_EQ(PolygonArea({}), 0.0);
}

TEST(PolygonMeasures, CentroidOfNoAreaIsTheVertexAverage)
{
    // These collinear points enclose no area. The expected 2 is (0 + 2 + 4) / 3, so the repeated
    // closing vertex is not counted twice in the average.
    const API_Coord onLine = PolygonCentroid(Points({{0, 0}, {2, 0}, {4, 0}, {0, 0}}));
    EXPECT_NEAR(onLine.x, 2.0, 1e-12);
    EXPECT_NEAR(onLine.y, 0.0, 1e-12);
    // A single point is its own centroid, and an empty list gives the origin.
    const API_Coord single = PolygonCentroid(Points({{3, 4}}));
    EXPECT_EQ(single.x, 3.0);
    EXPECT_EQ(single.y, 4.0);
    const API_Coord none = PolygonCentroid({});
    EXPECT_EQ(none.x, 0.0);
    EXPECT_EQ(none.y, 0.0);
}

TEST(PolygonMeasures, InsideTestOnTheUnitSquare)
{
    const GS::Array<API_Coord> square = Points({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    const struct {
        API_Coord point;
        bool inside;
    } cases[] = {{{0.5, 0}, true},   {{0, 0.5}, true},  {{0.5, 1}, false},   {{1, 0.5}, false},
                 {{0.5, 0.5}, true}, {{2, 0.5}, false}, {{-0.1, 0.5}, false}};
    // Points on the bottom and left edges count as inside, while those on the top and right edges
    // do not.
    for (const auto& c : cases)
        EXPECT_EQ(IsPointInPolygon(c.point, square, 4), c.inside) << c.point.x << "," << c.point.y;
    // Only the first n points count; a count beyond the list reads no further.
    EXPECT_FALSE(IsPointInPolygon({0.2, 0.9}, square, 3));
    // A count of 0 reads no edges, so nothing is inside.
    EXPECT_TRUE(IsPointInPolygon({0.5, 0.5}, square, 40));
    EXPECT_FALSE(IsPointInPolygon({0.5, 0.5}, square, 0));
}

TEST(PolygonMeasures, AreaAndCentroidMatchBoostOnRandomPolygons)
{
    // The fixed seed makes every run build the same 200 polygons.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> radius(1.0, 6.0), jitter(-0.2, 0.2), shift(-50, 50);
    for (int round = 0; round < 200; ++round) {
        // Vertex counts cycle through 3 to 19.
        const int n = 3 + round % 17;
        const double cx = shift(random), cy = shift(random);
        GS::Array<API_Coord> points;
        FlatContour contour;
        for (int k = 0; k < n; ++k) {
            // Vertex k sits at an angle of (k + 0.3 to k + 0.7) steps. The angles therefore
            // strictly increase, and the polygon stays simple and star-shaped about (cx, cy).
            const double angle = (k + 0.5 + jitter(random)) * 2 * Pi / n;
            const double r = radius(random);
            points.Push(API_Coord{cx + r * std::cos(angle), cy + r * std::sin(angle)});
            // Each vertex adds four numbers to the flat contour: x, y and two zeros. With those,
            // the area matches the straight-edged oracle polygon.
            for (double value : {points.GetLast().x, points.GetLast().y, 0.0, 0.0})
                contour.Push(value);
        }
        const oracle::Polygon polygon = oracle::FromContour(contour);
        oracle::Point centroid;
        oracle::bg::centroid(polygon, centroid);
        EXPECT_NEAR(PolygonArea(points), oracle::bg::area(polygon), 1e-9);
        EXPECT_NEAR(ContourAreaOrLength(contour, 1), oracle::bg::area(polygon), 1e-9);
        const API_Coord ours = PolygonCentroid(points);
        EXPECT_NEAR(ours.x, centroid.x(), 1e-9);
        EXPECT_NEAR(ours.y, centroid.y(), 1e-9);
    }
}

TEST(ContourAreaOrLength, ArcsCountOnTheEdgeThatStartsAtTheirVertex)
{
    // A 2 x 2 square with a half circle bulging out of its right side; the
    // closing vertex repeats the first.
    const FlatContour bulged = MakeContour({{0, 0, 0}, {2, 0, -180}, {2, 2, 0}, {0, 2, 0}, {0, 0, 0}});
    // The arc value of -180 on the vertex (2, 0) bends the edge to (2, 2) outward. The area is 4
    // plus half a unit disc, π/2. The length is three straight sides of 2 plus half a
    // circumference, π.
    EXPECT_NEAR(ContourAreaOrLength(bulged, 1), 4 + Pi / 2, 1e-9);
    EXPECT_NEAR(ContourAreaOrLength(bulged, 0), 6 + Pi, 1e-9);
    // The same half circle bulging into the square.
    const FlatContour dented = MakeContour({{0, 0, 0}, {2, 0, 180}, {2, 2, 0}, {0, 2, 0}, {0, 0, 0}});
    EXPECT_NEAR(ContourAreaOrLength(dented, 1), 4 - Pi / 2, 1e-9);
    // The area does not depend on the direction of travel.
    const FlatContour clockwise = MakeContour({{0, 0, 0}, {0, 2, 0}, {2, 2, 180}, {2, 0, 0}, {0, 0, 0}});
    // Listed clockwise, the value of +180 on (2, 2) bulges outward, giving the same area as the
    // counterclockwise bulge.
    EXPECT_NEAR(ContourAreaOrLength(clockwise, 1), 4 + Pi / 2, 1e-9);
}

TEST(ContourAreaOrLength, OpenLengthWithArcs)
{
    // The 90-degree arc on the chord from (0, 0) to (2, 0) has radius √2, so it is (π/2)√2 long,
    // and the straight edge adds 2. Modes 0 and 2 agree here.
    const FlatContour path = MakeContour({{0, 0, 90}, {2, 0, 0}, {2, 2, 0}});
    EXPECT_NEAR(ContourAreaOrLength(path, 0), Pi / 2 * std::sqrt(2.0) + 2, 1e-12);
    EXPECT_NEAR(ContourAreaOrLength(path, 2), Pi / 2 * std::sqrt(2.0) + 2, 1e-12);
    // A single vertex and an empty contour have neither length nor area.
    EXPECT_EQ(ContourAreaOrLength(MakeContour({{3, 4, 0}}), 0), 0.0);
    EXPECT_EQ(ContourAreaOrLength(FlatContour(), 0), 0.0);
    EXPECT_EQ(ContourAreaOrLength(FlatContour(), 1), 0.0);
    const FlatContour unclosedSquare = MakeContour({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    // An open listing measures no closing edge in its length, which is 3. Its area still closes
    // the ring, giving 1.
    EXPECT_NEAR(ContourAreaOrLength(unclosedSquare, 0), 3.0, 1e-12);
    EXPECT_NEAR(ContourAreaOrLength(unclosedSquare, 1), 1.0, 1e-12);
}

}  // namespace
