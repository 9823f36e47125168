// The plan picture of a paving: its laying grid turned with the paving, cut to
// its outline and holes, and its origin mark where the paving starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "AddOnFixture.hpp"
#include "PlanPaths.hpp"
#include "Session.hpp"

namespace {

using Point = zarvotest::PicturePoint;
using Ring = std::vector<Point>;
using zarvotest::InsideOrOn;

// The points of each subpath of an SVG path's "d".
std::vector<Ring> Subpaths(const std::string& d)
{
    std::vector<Ring> rings;
    for (const zarvotest::PictureSubpath& subpath : zarvotest::SubpathsOf(d))
        rings.push_back(zarvotest::PointsOf(subpath));
    return rings;
}

// A stone paving turned 30 degrees: an L-shaped outline (a notch at its
// top right) with a hole, 0.6 m units laid from the grid origin given, in its
// own frame.
std::string LShapedPaving(const std::string& gridOrigin)
{
    const double ring[][2] = {{0, 0}, {4, 0}, {4, 1.5}, {2, 1.5}, {2, 3}, {0, 3}, {0.5, 0.5}, {1.5, 0.5}, {1.5, 1}, {0.5, 1}};
    std::string coords, holes;
    for (std::size_t i = 0; i < std::size(ring); ++i) {
        coords += (i ? ", " : "") + std::to_string(ring[i][0]) + ", " + std::to_string(ring[i][1]) + ", 0, 0";
        holes += std::string(i ? ", " : "") + (i == 5 ? "1" : "0");
    }
    return R"({"libraries": ["C:\\Program Files\\GRAPHISOFT\\ARCHICAD 24\\Add-Ons\\ZARVO-Add-Ons\\ZARVO24图库\\ZARVO图库.lcf"],)"
           R"( "elements": [{"type": "object", "id": "o", "part": "ZARVO_地面石材", "pos": [5, 1], "angle": 0.5235987755982988,)"
           R"( "params": {"polyCoords": [)" +
           coords + R"(], "total_point": 10, "angle": [0, 0, 0, 0, 0, 0, 0, 0, 0, 0], "hole": [)" + holes + R"(], "edge_": [)" +
           gridOrigin + R"(, 4, 3], "length": 0.6, "ZARVO_Width": [0.6], "dist_gap": 0}}]})";
}

}  // namespace

TEST(PavingPicture, GridStaysInsideTheOutlineAndItsHolesWithItsStartMarked)
{
    // The grid origin in the paving, and the same grid's origin moved back by
    // two whole units, outside it, as the start-point command leaves it.
    std::string marks[2];
    const char* origins[] = {"0.3, 0.2", "-0.9, -1.0"};
    for (int n = 0; n < 2; ++n) {
        SCOPED_TRACE(origins[n]);
        driver::Session session(LShapedPaving(origins[n]));
        const std::string group = zarvotest::PictureGroup(session.Svg(), "o");
        static const std::regex pathData(R"re(<path [^>]*d="([^"]*)")re");
        std::vector<std::vector<Ring>> paths;
        for (std::sregex_iterator it(group.begin(), group.end(), pathData), end; it != end; ++it)
            paths.push_back(Subpaths((*it)[1]));
        ASSERT_GE(paths.size(), 2u) << group;
        const std::vector<Ring>& outline = paths.front();
        ASSERT_EQ(outline.size(), 2u) << "the outline and its hole";

        // Joints on both sides of the hole and in both arms of the L, and not
        // one end outside the outline or in the hole (two decimals in the
        // picture), nor its middle: a joint does not cross the notch or the hole.
        std::size_t joints = 0;
        for (std::size_t i = 1; i < paths.size(); ++i) {
            for (const Ring& line : paths[i]) {
                ++joints;
                const Point middle{(line.front().x + line.back().x) / 2, (line.front().y + line.back().y) / 2};
                for (const Point& p : {line.front(), line.back(), middle})
                    EXPECT_TRUE(InsideOrOn(p, outline, 0.02)) << p.x << " " << p.y;
            }
        }
        EXPECT_GE(joints, 10u);

        // The start mark lies in the paving, at the same grid corner
        // whichever of the grid's equivalent origins is stored.
        static const std::regex circle(R"re(<circle [^>]*cx="(-?[0-9.]+)" cy="(-?[0-9.]+)")re");
        std::smatch mark;
        ASSERT_TRUE(std::regex_search(group, mark, circle)) << group;
        EXPECT_TRUE(InsideOrOn(Point{std::stod(mark[1]), std::stod(mark[2])}, outline, 0.0));
        marks[n] = mark[0];
    }
    EXPECT_EQ(marks[0], marks[1]);
}

namespace {

// A 4 x 3 m paving at (5, 1) laid in staggered rows from a grid origin at
// its corner: the pattern's parameters, each row's width and joint, and the
// rows in a stagger cycle with the shift from one row to the next.
struct StaggerCase {
    const char* boundary;
    const char* part;
    const char* pattern;
    std::vector<double> rows;
    int cycle;
    double along, stagger;
};

std::string StaggeredPaving(const StaggerCase& c)
{
    return R"({"libraries": ["C:\\Program Files\\GRAPHISOFT\\ARCHICAD 24\\Add-Ons\\ZARVO-Add-Ons\\ZARVO24图库\\ZARVO图库.lcf"],)"
           R"( "elements": [{"type": "object", "id": "o", "part": ")" +
           std::string(c.part) +
           R"(", "pos": [5, 1], "params": {"polyCoords": [0, 0, 0, 0, 4, 0, 0, 0, 4, 3, 0, 0, 0, 3, 0, 0], "total_point": 4,)"
           R"( "angle": [0, 0, 0, 0], "hole": [0, 0, 0, 0], "edge_": [0, 0, 4, 3], )" +
           c.pattern + "}}]}";
}

}  // namespace

TEST(PavingPicture, StaggeredRowsShiftTheirJointsByThePatternsDistance)
{
    const StaggerCase cases[] = {
        {"stone in a width combination of 0.4 and 0.2, three rows a cycle",
         "ZARVO_地面石材",
         R"("type": 7, "length": 0.6, "dist_gap": 0, "num_pj": 2, "ZARVO_Width": [0.4, 0.2], "break": 3, "dist": 0.2)",
         {0.4, 0.2},
         3,
         0.6,
         0.2},
        {"wood boards 0.9 by 0.3 with a 2 mm joint, every other row shifted by half a board",
         "ZARVO_木地板",
         R"("type": 1, "length": 0.898, "width": 0.298, "dist_gap": 0.002, "break": 2, "dist": 0.45)",
         {0.3},
         2,
         0.9,
         0.45},
    };
    for (const StaggerCase& c : cases) {
        SCOPED_TRACE(c.boundary);
        driver::Session session(StaggeredPaving(c));
        const std::string group = zarvotest::PictureGroup(session.Svg(), "o");
        // The picture's scale from the outline: 4 m wide, its west edge at x = 5.
        std::vector<Point> outline;
        for (const char* style : {"floor-stone", "floor-wood"})
            for (const std::string& d : zarvotest::PathDataOf(group, style))
                outline = Subpaths(d).at(0);
        ASSERT_GE(outline.size(), 4u) << group;
        double left = 1e300, right = -1e300, bottom = -1e300;
        for (const Point& p : outline)
            left = std::min(left, p.x), right = std::max(right, p.x), bottom = std::max(bottom, p.y);
        const double scale = (right - left) / 4.0;
        auto model = [&](const Point& p) { return Point{(p.x - left) / scale, (bottom - p.y) / scale}; };

        // The rows' starts up the paving, and each row's place in the stagger.
        std::vector<double> starts{0.0};
        while (starts.back() < 3.0)
            starts.push_back(starts.back() + c.rows[(starts.size() - 1) % c.rows.size()]);
        std::set<int> phases;
        std::size_t across = 0;
        for (const std::string& d : zarvotest::PathDataOf(group, "floor-joint")) {
            const Ring line = Subpaths(d).at(0);
            const Point a = model(line.front()), b = model(line.back());
            if (std::fabs(a.y - b.y) < 1e-3) {
                // A joint between rows lies where a row starts.
                EXPECT_TRUE(std::any_of(starts.begin(), starts.end(), [&](double y) { return std::fabs(y - a.y) < 0.01; }))
                    << a.y;
                continue;
            }
            // A joint across a row spans that row alone, at the row's shift.
            ++across;
            const double low = std::min(a.y, b.y), high = std::max(a.y, b.y);
            const std::size_t row = std::upper_bound(starts.begin(), starts.end(), (low + high) / 2) - starts.begin() - 1;
            EXPECT_NEAR(low, starts[row], 0.01);
            EXPECT_NEAR(high, std::min(3.0, starts[row + 1]), 0.01);
            const int phase = int(row % std::size_t(c.cycle));
            phases.insert(phase);
            const double off = std::remainder(a.x + phase * c.stagger, c.along);
            EXPECT_NEAR(off, 0.0, 0.01) << "row " << row << " joint at x = " << a.x;
        }
        EXPECT_GE(across, 10u);
        EXPECT_EQ(phases.size(), std::size_t(c.cycle));
    }
}

// A tile paving whose east edge bulges out, a keel object and a wave line
// with an arc each: the arcs are drawn as arcs, and the joints and keel lines
// run up to the curve itself.
TEST(PavingPicture, CurvedEdgesAreArcsAndWhatLiesWithinEndsOnThem)
{
    driver::Session session(
        R"({"libraries": ["C:\\Program Files\\GRAPHISOFT\\ARCHICAD 24\\Add-Ons\\ZARVO-Add-Ons\\ZARVO24图库\\ZARVO图库.lcf"], "elements": [)"
        R"({"type": "object", "id": "p", "part": "ZARVO_地砖", "params": {"polyCoords": [0, 0, 0, 0, 4, 0, 0, 0, 4, 3, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0],)"
        R"( "total_point": 5, "angle": [0, 0.8, 0, 0, 0], "hole": [0, 0, 0, 0, 0], "edge_": [0, 0, 4.5, 3], "type": 7,)"
        R"( "length": 0.6, "dist_gap": 0, "num_pj": 1, "ZARVO_Width": [0.6]}},)"
        R"({"type": "object", "id": "k", "part": "ZARVO_地龙骨", "pos": [6, 0], "params": {"coords": [0, 0, 3, 0, 3, 3, 0, 3, 0, 0],)"
        R"( "nCoords": 5, "arcAngle": [0, 0.8, 0, 0, 0], "anglePoint": 0, "V_Dist": 0.4, "numbers": 3}},)"
        R"({"type": "object", "id": "w", "part": "ZARVO_波打线", "pos": [0, 5], "params": {"x": [0, 0, 4, 4], "y": [0, 0, 0, 1],)"
        R"( "angle": [0, 0, 1.0, 0], "numbersofpoint": 2}}]})");
    const std::string svg = session.Svg();
    const struct {
        const char* ref;
        const char* outline;  // the style of its outline, the first path drawn
        const char* within;   // the style of what is cut to it
    } cases[] = {{"p", "floor-tile", "floor-joint"}, {"k", "floor-keel", "floor-keel"}, {"w", "floor-waveline", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ref);
        const std::string group = zarvotest::PictureGroup(svg, c.ref);
        const std::vector<std::string> outline = zarvotest::PathDataOf(group, c.outline);
        ASSERT_FALSE(outline.empty()) << group;
        const zarvotest::PictureSubpath edges = zarvotest::SubpathsOf(outline[0]).at(0);
        EXPECT_EQ(std::count_if(edges.begin(), edges.end(), [](const zarvotest::PictureEdge& e) { return e.radius > 0.0; }), 1)
            << outline[0];
        if (c.within == nullptr)
            continue;
        const Ring ring = zarvotest::PointsOf(edges);
        std::size_t lines = 0;
        for (std::size_t i = c.within == std::string(c.outline) ? 1 : 0; i < zarvotest::PathDataOf(group, c.within).size(); ++i) {
            const Ring line = Subpaths(zarvotest::PathDataOf(group, c.within)[i]).at(0);
            ++lines;
            for (const Point& end : {line.front(), line.back()})
                EXPECT_LT(zarvotest::DistanceToRing(end, ring), 0.3) << end.x << " " << end.y;
        }
        EXPECT_GE(lines, 5u);
    }
}
