// Outlines of picked zones, polylines and lines, in input order.
#include "EditFixture.hpp"

#include "ceiling_gypsum_edit/PickedOutlines.hpp"
#include "geometry/Pi.hpp"

namespace edittest {
namespace {

class Outlines : public EditSession {
protected:
    void SetUp() override
    {
        Start(ModelWith(R"(
            {"type": "line", "id": "short", "begC": [0, 0], "endC": [0.0009, 0]},
            {"type": "line", "id": "line", "begC": [5, 5], "endC": [5.001, 5]},
            {"type": "zone", "id": "zone", "contours": [[[0, 0], [4, 0], [4, 3], [0, 3]], [[1, 1], [2, 1], [2, 2], [1, 2]]]},
            {"type": "polyline", "id": "arcCw", "contours": [[[0, 0], [0, 2, 1.5707963267948966], [2, 2], [2, 0], [0, 0]]]},
            {"type": "polyline", "id": "arcCcw", "contours": [[[0, 0, 1.5707963267948966], [2, 0], [2, 2], [0, 2], [0, 0]]]},
            {"type": "polyline", "id": "two", "contours": [[[0, 0], [1, 1]]]},
            {"type": "slab", "id": "slab", "contours": [[[0, 0], [1, 0], [1, 1]]]},
            {"type": "arc", "id": "arc", "origC": [0, 0], "r": 1, "begAng": 0, "endAng": 1})"));
    }

    // The outlines appended to lists that hold one entry already.
    bool Take(const std::vector<std::string>& refs)
    {
        GS::Array<API_Guid> guids;
        for (const std::string& ref : refs)
            guids.Push(session->Guid(ref));
        counts = GS::Array<Int32>{99};
        vertices = GS::Array<double>{-1};
        const std::size_t before = counts.GetSize();
        const bool taken = OutlinesOfPickedElements(guids, counts, vertices);
        EXPECT_EQ(taken, !counts.IsEmpty());
        return counts.GetSize() > before;
    }

    GS::Array<Int32> counts;
    GS::Array<double> vertices;
};

TEST_F(Outlines, ElementsGiveTheirOutlinesInInputOrder)
{
    // Only a line of at least 0.001, the zone's outer boundary and the
    // two-vertex polyline count; the rest add nothing.
    ASSERT_TRUE(Take({"short", "slab", "zone", "arc", "line", "two"}));
    EXPECT_EQ(counts, (GS::Array<Int32>{99, 5, 2, 2}));
    ExpectAllNear(
        vertices.Std(),
        {-1,
         // the zone, clockwise from its rightmost vertex's turn, closing vertex kept
         0, 0, 0, 0, 0, 3, 0, 0, 4, 3, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 5, 5, 0, 0, 5.001, 5, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0},
        "vertices");

    EXPECT_FALSE(Take({"short", "slab", "arc"}));
    EXPECT_EQ(counts, GS::Array<Int32>{99});
    EXPECT_EQ(vertices, GS::Array<double>{-1});
    EXPECT_FALSE(Take({}));
    GS::Array<Int32> empty;
    GS::Array<double> none;
    EXPECT_FALSE(OutlinesOfPickedElements({session->Guid("slab")}, empty, none));
}

TEST_F(Outlines, ArcsArriveInDegreesWithTheHostsSignTurned)
{
    // Already clockwise: the arc stays on the vertex where it begins.
    ASSERT_TRUE(Take({"arcCw"}));
    EXPECT_EQ(counts[1], 5);
    EXPECT_NEAR(vertices[1 + 4 * 1 + 3], -90.0, 1e-9);

    // Counter-clockwise: reversed, the arc moves to the new start of its edge, its sign turned back.
    ASSERT_TRUE(Take({"arcCcw"}));
    ExpectAllNear(vertices.Std(), {-1, 0, 0, 0, 0, 0, 2, 0, 0, 2, 2, 0, 0, 2, 0, 0, 90, 0, 0, 0, 0}, "reversed");
    (void)Pi;
}

}  // namespace
}  // namespace edittest
