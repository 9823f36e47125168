// The bundled annotation example as the user runs it: the flat dimensioned,
// its furniture coded and listed, material labels placed, aligned and moved,
// and the section dimensioned.
#include <gmock/gmock.h>

#include <set>

#include "AnnotationFixture.hpp"
#include "PlanLegend.hpp"
#include "Sandbox.hpp"
#include "annotation/FurnitureList.hpp"

using namespace annotationtest;

namespace {

std::string ExampleFile(const char* name)
{
    return driver::ReadTextFile(std::string(ZARVO_SOURCE_DIR) + "/examples/annotation/" + name);
}

TEST(AnnotationExample, PlanDimensionsFurnitureListLabelsInARowAndTheSectionsChains)
{
    driver::Session session(ExampleFile("model.json"));
    session.Run(ExampleFile("session.json"));
    EXPECT_EQ(session.Alerts(), std::vector<std::string>{"选择标签位置！"});
    EXPECT_EQ(session.UndoSteps(), std::vector<std::string>(11, "create Dim"));

    // The dimensions are listed in creation order, the plan's before the section's.
    const std::vector<Dimension> all = Dimensions(session);
    ASSERT_EQ(all.size(), 20u);
    const std::vector<Dimension> plan(all.begin(), all.begin() + 10), section(all.begin() + 10, all.end());
    for (std::size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(IsNullGuid(session.Element(session.ElementsOfType(API_DimensionID)[i]).Extras().database), i < 10) << i;

    // The plan: four exterior chains with four overall ones, then the partition's run along y and the rooms' along x.
    ExpectValues(Along(plan[0], false), {2.45, 1.55, 0.1, 4.95, 5.05, 8.9});  // the south wall: the door, the partition
    ExpectValues(Along(plan[8], true), {-0.1, 0.1, 6.1, 5.9, 5, 4.2});        // the partition's door between the walls
    ExpectValues(Along(plan[9], false), {9.1, 8.9, -0.1, 0.1, 5.05, 4.95});   // both rooms' widths

    // One code per kind, the chairs counted together; the list has a row per code.
    const std::vector<API_Guid> tags = session.ObjectsOfPart(FurnitureCodeTagPart);
    ASSERT_EQ(tags.size(), 7u);
    std::vector<std::string> codes;
    for (const API_Guid& tag : tags)
        codes.push_back(session.ParamText(APIGuidToString(tag).ToCStr().Get(), "objectnum"));
    EXPECT_EQ(codes, (std::vector<std::string>{"1", "2", "3", "3", "3", "3", "4"}));
    const std::vector<API_Guid> tables = session.ObjectsOfPart(FurnitureListTablePart);
    ASSERT_EQ(tables.size(), 1u);
    const std::string table = APIGuidToString(tables[0]).ToCStr().Get();
    EXPECT_EQ(session.Param(table, "numbers").reals, (std::vector<double>{1, 1, 4, 1}));
    EXPECT_EQ(session.Element(table).element.object.pos, (API_Coord{11, 6}));

    // Labels: the north wall's, the floor's and the rooms' in one row at 8.8, the floor's moved 1.5 m west off its anchor.
    const std::vector<API_Guid> labels = session.ElementsOfType(API_LabelID);
    ASSERT_EQ(labels.size(), 7u);
    struct Row {
        std::size_t index;
        double anchorX, endX, endY;
    };
    for (const Row& row : {Row{0, 14.0 / 3, 31.0 / 6, 8.8}, Row{4, 4.5, 3.5, 8.8}, Row{5, 1, 1.5, 8.8}, Row{6, 8.3, 8.8, 8.8},
                           Row{2, 14.0 / 3, 31.0 / 6, -2.1}}) {
        const API_LabelType& label = session.Element(labels[row.index]).element.label;
        EXPECT_NEAR(label.begC.x, row.anchorX, 1e-9) << row.index;
        EXPECT_NEAR(label.endC.x, row.endX, 1e-9) << row.index;
        EXPECT_NEAR(label.endC.y, row.endY, 1e-9) << row.index;
    }

    // The section: below the story, its overall width, above it, and a height chain beside each element.
    ExpectValues(Along(section[1], false), {0.1, 8.9});
    ExpectValues(Along(section[5], true), {0.9, 2.4, 0});  // the living room's window: sill, head, story

    // The plan picture's legend names the furniture list's tags and table with their counts.
    const std::map<std::string, zarvotest::LegendEntry> legend = zarvotest::LegendOf(session.Svg());
    ASSERT_TRUE(legend.count("道具清单编码") && legend.count("道具清单列表"));
    EXPECT_EQ(legend.at("道具清单编码").count, tags.size());
    EXPECT_EQ(legend.at("道具清单列表").count, tables.size());
    // Each label shows its row: the flat's walls, slab and rooms have no building material to name.
    ASSERT_TRUE(legend.count("材料标签"));
    EXPECT_EQ(legend.at("材料标签").count, labels.size());
    const std::string picture = session.Svg();
    std::size_t rows = 0;
    for (std::size_t at = picture.find(">材料</text>"); at != std::string::npos; at = picture.find(">材料</text>", at + 1))
        ++rows;
    EXPECT_EQ(rows, labels.size());
    EXPECT_EQ(picture.find("ZARVO_材料标签</text>"), std::string::npos);

    // The section cuts two tags, plan symbols with no height: it shows
    // nothing of them, and its legend counts none, under any name.
    const std::map<std::string, zarvotest::LegendEntry> seen = zarvotest::LegendOf(session.ViewSvg("section_a"));
    EXPECT_EQ(seen.count(FurnitureCodeTagPart), 0u);
    EXPECT_EQ(seen.count("道具清单编码"), 0u);
    // What the section cuts can be told apart: the slab as a slab, not like
    // the furniture the host drew; its doors and windows named as on the plan.
    std::set<std::string> symbols;
    for (const char* cut : {"Slab", "沙发 24", "双人床 24", "Window", "Door"}) {
        ASSERT_TRUE(seen.count(cut)) << cut;
        symbols.insert(seen.at(cut).symbol);
    }
    EXPECT_EQ(symbols.size(), 4u) << "the slab, the furniture, the windows and the doors share a look";
}

}  // namespace
