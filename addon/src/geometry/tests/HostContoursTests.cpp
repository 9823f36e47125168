// Host polygon tables to FlatContours and back: contours split at their ends,
// arcs on their begin vertex with the format's sign and unit, ends the tables
// do not hold.
#include <gtest/gtest.h>

#include <vector>

#include "GeometryTestSupport.hpp"
#include "HeadlessHost.hpp"
#include "geometry/Pi.hpp"

namespace {

template <typename T>
T** Table(const std::vector<T>& entries)
{
    T** handle = reinterpret_cast<T**>(BMAllocateHandle(GSSize(entries.size() * sizeof(T)), ALLOCATE_CLEAR));
    for (std::size_t i = 0; i < entries.size(); ++i)
        (*handle)[i] = entries[i];
    return handle;
}

struct Tables {
    API_Coord** coords;
    Int32** pends;
    API_PolyArc** parcs;
    ~Tables()
    {
        BMKillHandle(reinterpret_cast<GSHandle*>(&coords));
        BMKillHandle(reinterpret_cast<GSHandle*>(&pends));
        BMKillHandle(reinterpret_cast<GSHandle*>(&parcs));
    }
};

// A 4 x 3 outer square whose edge from vertex 2 is a half circle bulging
// outwards (clockwise in the format: positive), and a triangular hole.
const std::vector<API_Coord> SquareAndHole = {{0, 0}, {0, 0}, {4, 0}, {4, 3}, {0, 3}, {0, 0}, {1, 1}, {2, 1}, {1, 2}, {1, 1}};

TEST(HostContours, EachContourRunsToItsClosingVertexWithItsArcsInDegrees)
{
    Tables t{Table(SquareAndHole), Table<Int32>({0, 5, 9}), Table<API_PolyArc>({{2, 3, -Pi}, {7, 8, Pi / 2}})};
    const FlatContourList contours = ReadHostContours(t.coords, t.pends, t.parcs);
    ASSERT_EQ(contours.GetSize(), 2u);
    EXPECT_EQ(contours[0], MakeContour({{0, 0, 0}, {4, 0, 180}, {4, 3, 0}, {0, 3, 0}, {0, 0, 0}}));
    EXPECT_EQ(contours[1], MakeContour({{1, 1, 0}, {2, 1, -90}, {1, 2, 0}, {1, 1, 0}}));
    EXPECT_EQ(ReadFirstHostContour(t.coords, t.pends, t.parcs), contours[0]);
}

struct EndsCase {
    const char* name;
    std::vector<Int32> ends;
    std::vector<USize> sizes;  // vertices of each contour read
};

TEST(HostContours, EndsOutOfOrderOrPastTheCoordinatesStopTheReading)
{
    const EndsCase cases[] = {
        {"no ends but the start", {0}, {}},
        {"an end before its start", {0, 5, 4}, {5}},
        {"the outer end past the coordinates", {0, 12, 14}, {}},
        {"a hole's end past the coordinates", {0, 5, 30, 31}, {5}},
        {"the last coordinate ends the hole", {0, 5, 9}, {5, 4}},
        {"a first end of zero gives nothing", {0, 0, 9}, {}},
    };
    for (const EndsCase& c : cases) {
        SCOPED_TRACE(c.name);
        Tables t{Table(SquareAndHole), Table(c.ends), nullptr};
        const FlatContourList contours = ReadHostContours(t.coords, t.pends, t.parcs);
        std::vector<USize> sizes;
        for (const FlatContour& contour : contours)
            sizes.push_back(FlatVertexCount(contour));
        EXPECT_EQ(sizes, c.sizes);
    }
    Tables none{nullptr, Table<Int32>({0, 5}), nullptr};
    EXPECT_TRUE(ReadHostContours(none.coords, none.pends, none.parcs).IsEmpty());
    Tables noEnds{Table(SquareAndHole), nullptr, nullptr};
    EXPECT_TRUE(ReadFirstHostContour(noEnds.coords, noEnds.pends, noEnds.parcs).IsEmpty());
}

TEST(HostContours, AWrittenContourReadsBackTheSame)
{
    // Arc values at or under the format's threshold make no arc record.
    const FlatContour contour = MakeContour({{0, 0, -45}, {5, 0, 0.0005}, {5, 2, 0}, {0, 2, 120}, {0, 0, 0}});
    Tables t{nullptr, nullptr, nullptr};
    Int32 arcs = -1;
    ASSERT_TRUE(WriteHostContour(contour, t.coords, t.pends, t.parcs, arcs));
    EXPECT_EQ(arcs, 2);
    EXPECT_EQ(BMTypedCount(t.coords), 6);
    EXPECT_EQ((*t.pends)[0], 0);
    EXPECT_EQ((*t.pends)[1], 5);
    EXPECT_EQ((*t.parcs)[0].begIndex, 1);
    EXPECT_EQ((*t.parcs)[0].endIndex, 2);
    EXPECT_DOUBLE_EQ((*t.parcs)[0].arcAngle, Pi / 4);
    EXPECT_EQ((*t.parcs)[1].begIndex, 4);
    const FlatContour back = ReadFirstHostContour(t.coords, t.pends, t.parcs);
    ASSERT_EQ(FlatVertexCount(back), 5u);
    for (USize v = 0; v < 5; ++v) {
        EXPECT_EQ(FlatVertexAt(back, v).x, FlatVertexAt(contour, v).x);
        EXPECT_EQ(FlatVertexAt(back, v).y, FlatVertexAt(contour, v).y);
    }
    EXPECT_DOUBLE_EQ(back[3], -45.0);
    EXPECT_EQ(back[7], 0.0);
    EXPECT_DOUBLE_EQ(back[15], 120.0);
}

TEST(HostContours, ATableThatCannotBeAllocatedLeavesNoneOfTheOthers)
{
    // The coordinates, the largest table and so the one the failure hits, are
    // refused: the ends and arcs, made after them, are released.
    const FlatContour contour = MakeContour({{0, 0, 90}, {5, 0, 0}, {5, 2, 0}, {0, 0, 0}});
    const Int64 before = headless::LiveHandleCount();
    headless::FailNextHandleAllocation(GSSize(5 * sizeof(API_Coord)));
    Tables t{nullptr, nullptr, nullptr};
    Int32 arcs = -1;
    EXPECT_FALSE(WriteHostContour(contour, t.coords, t.pends, t.parcs, arcs));
    EXPECT_EQ(t.coords, nullptr);
    EXPECT_EQ(t.pends, nullptr);
    EXPECT_EQ(t.parcs, nullptr);
    EXPECT_EQ(arcs, 0);
    EXPECT_EQ(headless::LiveHandleCount(), before);
}

}  // namespace
