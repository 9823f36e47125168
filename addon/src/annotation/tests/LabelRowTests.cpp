// The rows of material labels: sorting and staggering in the plan's rows and
// in a view's row.
#include <gtest/gtest.h>

#include <vector>

#include "annotation/LabelRows.hpp"

namespace {

// The row side decides which value sets the corner: it lies 2.0 beyond it. Top gives 8.1 + 2.0 =
// 10.1, bottom -0.1 - 2.0 = -2.1, and the left row's corner x is -0.1 - 2.0 = -2.1.
const PlanLabelRange room{10.1, -0.1, 8.1, -0.1};

GS::Array<LabelTag> Row(PlanLabelRow row, const std::vector<API_Coord>& anchors)
{
    GS::Array<LabelTag> tags;
    for (std::size_t i = 0; i < anchors.size(); ++i) {
        // Each tag has a 2.0 offset from the range and a 0.5 base line. All tags share an empty
        // parent guid, so time_low alone records the input index.
        LabelTag tag = PlanRowTag(row, room, anchors[i], 2.0, 0.5, API_WallID, API_Guid{});
        tag.parent.time_low = UInt32(i);  // which input it was
        tags.Push(tag);
    }
    return tags;
}

struct RowCase {
    const char* boundary;
    PlanLabelRow row;
    std::vector<API_Coord> anchors;
    // order lists the input indices as ArrangePlanRow leaves them; cornerYs lists their corner
    // heights, which the ends must match.
    std::vector<UInt32> order;     // inputs in the row's order
    std::vector<double> cornerYs;  // after staggering
};

class PlanRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(PlanRows, SortAndStagger)
{
    const RowCase& c = GetParam();
    GS::Array<LabelTag> tags = Row(c.row, c.anchors);
    ArrangePlanRow(c.row, tags);
    ASSERT_EQ(tags.GetSize(), c.order.size()) << c.boundary;
    for (USize i = 0; i < tags.GetSize(); ++i) {
        EXPECT_EQ(tags[i].parent.time_low, c.order[i]) << c.boundary << " #" << i;
        EXPECT_NEAR(tags[i].corner.y, c.cornerYs[i], 1e-9) << c.boundary << " #" << i;
        EXPECT_NEAR(tags[i].end.y, c.cornerYs[i], 1e-9) << c.boundary << " #" << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlanRows,
    ::testing::Values(
        RowCase{"top: 0.6 apart, the greater x stays", PlanLabelRow::Top, {{2, 8}, {2.6, 8}}, {1, 0}, {10.1, 10.6}},
        RowCase{"top: three within 1.0 climb", PlanLabelRow::Top, {{2, 8}, {2.9, 8}, {3.8, 8}}, {2, 1, 0}, {10.1, 10.6, 11.1}},
        RowCase{"top: exactly 1.0 apart stays", PlanLabelRow::Top, {{2, 8}, {3, 8}}, {1, 0}, {10.1, 10.1}},
        RowCase{"top: equal x, ascending sort then reversed", PlanLabelRow::Top, {{4, 8}, {4, 8}}, {1, 0}, {10.1, 10.6}},
        RowCase{"bottom: close labels go down", PlanLabelRow::Bottom, {{5, 0}, {5.5, 0}}, {1, 0}, {-2.1, -2.6}},
        RowCase{"right: by y, close ones above", PlanLabelRow::Right, {{10, 3.3}, {10, 3}}, {1, 0}, {3, 3.5}},
        RowCase{"left: four equal anchors climb in steps",
                PlanLabelRow::Left,
                {{0, 1}, {0, 1}, {0, 1}, {0, 1}},
                {0, 1, 2, 3},
                {1, 1.5, 2, 2.5}},
        RowCase{"left: 0.5 apart stays", PlanLabelRow::Left, {{0, 1}, {0, 1.5}}, {0, 1}, {1, 1.5}},
        RowCase{"right: spaced against the label before as it was moved",
                PlanLabelRow::Right,
                {{10, 1}, {10, 1}, {10, 1.6}},
                {0, 1, 2},
                {1, 1.5, 2}},
        RowCase{"left: 0.5 above the moved label before stays",
                PlanLabelRow::Left,
                {{0, 1}, {0, 1}, {0, 2}},
                {0, 1, 2},
                {1, 1.5, 2}}));

// The corner is 2.0 left of the range at -2.1, and the end is 0.5 further left at -2.6. The anchor
// keeps x = 0.
TEST(PlanRowTag, TheLeftRowsBaseLineRunsLeft)
{
    const LabelTag tag = PlanRowTag(PlanLabelRow::Left, room, {0, 4}, 2.0, 0.5, API_WallID, API_Guid{});
    EXPECT_EQ(tag.corner.x, -2.1);
    EXPECT_EQ(tag.end.x, -2.6);
    EXPECT_EQ(tag.anchor.x, 0.0);
}

// A view tag's anchor sits 3 below its row height; the corner is at that height, with a 0.5 base
// line to the right.
LabelTag ViewTag(double h, double row)
{
    LabelTag tag;
    tag.anchor = {h, row - 3};
    tag.corner = {h, row};
    tag.end = {h + 0.5, row};
    return tag;
}

TEST(ViewRow, CloseLabelsOfOneRowClimbAndOtherRowsStay)
{
    struct Case {
        const char* boundary;
        std::vector<std::pair<double, double>> tags;  // h, row height
        std::vector<double> heights;                  // after sorting and staggering
    };
    // In a view row, close labels climb 0.28 each. 1.5 apart is not close, and rows only 0.25
    // apart in height are treated as separate rows.
    const Case cases[] = {
        {"0.5 apart: the second climbs", {{0, 5}, {0.5, 5}}, {5, 5.28}},
        {"1.5 apart: both stay", {{0, 5}, {1.5, 5}}, {5, 5}},
        {"three within 1.0 of each other", {{0.6, 5}, {0, 5}, {0.3, 5}}, {5, 5.28, 5.56}},
        {"another story's row is passed over", {{0, 5}, {0.4, 8}, {0.8, 5}}, {5, 8, 5.28}},
        {"rows 0.25 apart are two rows", {{0, 5}, {0.5, 5.25}}, {5, 5.25}},
    };
    for (const Case& c : cases) {
        GS::Array<LabelTag> tags;
        for (const auto& t : c.tags)
            tags.Push(ViewTag(t.first, t.second));
        ArrangeViewRow(tags);
        for (USize i = 0; i < tags.GetSize(); ++i) {
            if (i > 0) {
                // ArrangeViewRow leaves the tags sorted by anchor x, ascending.
                EXPECT_LE(tags[i - 1].anchor.x, tags[i].anchor.x) << c.boundary;
            }
            EXPECT_NEAR(tags[i].corner.y, c.heights[i], 1e-9) << c.boundary << " #" << i;
            EXPECT_NEAR(tags[i].end.y, c.heights[i], 1e-9) << c.boundary << " #" << i;
        }
    }
}

}  // namespace
