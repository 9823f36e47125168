// The bundled mineral-wool example as the user runs it, and the custom panels
// saved from the page and listed in its management dialog.
#include "KMBFixture.hpp"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "PlanLegend.hpp"
#include "PlanPaths.hpp"
#include "ceiling_mineral/KMBExplodeLayout.hpp"

namespace kmbtest {
namespace {

std::string ExampleFile(const char* name)
{
    std::ifstream in(std::string(ZARVO_SOURCE_DIR) + "/examples/mineral_ceiling/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(KMBExample, TheBundledExampleLaysAndExplodesItsCeiling)
{
    driver::Session session(ExampleFile("model.json"));
    session.Run(ExampleFile("session.json"));
    EXPECT_EQ(session.Alerts().size(), 1u);  // the explode's confirmation
    EXPECT_EQ(session.UndoSteps(), (std::vector<std::string>{"create TJ", "change Ceiling", "create TJ", "create TJ"}));

    const std::vector<API_Guid> ceilings = session.ObjectsOfPart(KMBCeilingPartName);
    ASSERT_EQ(ceilings.size(), 1u);
    EXPECT_EQ(session.ParamsOf(ceilings[0])["type_LG"].real, 1.0);
    EXPECT_NEAR(session.ParamsOf(ceilings[0])["m_min_x"].real, 0.3, 1e-9);

    using namespace KMBExplodePart;
    EXPECT_EQ(session.ObjectsOfPart(OuterSideKeel).size(), 1u);
    EXPECT_EQ(session.ObjectsOfPart(InnerSideKeel).size(), 1u);  // the column
    for (const char* part : {Panel, CarryingKeel, Hanger, DTHanger, MinorKeel, MainKeel})
        EXPECT_GT(session.ObjectsOfPart(part).size(), 10u) << part;
    // The panels stand on the chosen layer; every exploded part is in one group.
    const API_Guid panel = session.ObjectsOfPart(Panel).at(0);
    EXPECT_EQ(session.Element(panel).element.header.layer, 4);
    const API_Guid group = session.Element(panel).element.header.groupGuid;
    EXPECT_EQ(session.Model().groups.at(group).size(), session.Model().ElementsInOrder().size() - 3u);
}

// The picture's legend names every part the explode made in the ceiling's own
// words, counts what the model holds, and gives each family a symbol of its
// own: the ceiling apart from its zone, the minor keels apart from the grid.
TEST(KMBExample, ThePictureNamesEachFamilyOfTheCeilingWithItsCount)
{
    driver::Session session(ExampleFile("model.json"));
    session.Run(ExampleFile("session.json"));
    const std::map<std::string, zarvotest::LegendEntry> legend = zarvotest::LegendOf(session.Svg());

    using namespace KMBExplodePart;
    const std::vector<std::pair<const char*, std::vector<const char*>>> families = {
        {"矿棉板吊顶", {KMBCeilingPartName}},
        {"矿棉板面板", {Panel}},
        {"外边龙骨", {OuterSideKeel}},
        {"内边龙骨", {InnerSideKeel}},
        {"承载龙骨", {CarryingKeel, CarryingKeelAcross}},
        {"吊件", {Hanger}},
        {"DT-吊件", {DTHanger}},
        {"次龙骨", {MinorKeel}},
        {"主龙骨", {MainKeel}},
    };
    std::set<std::string> symbols;
    for (const auto& [family, parts] : families) {
        std::size_t count = 0;
        for (const char* part : parts)
            count += session.ObjectsOfPart(part).size();
        ASSERT_TRUE(legend.count(family)) << family;
        EXPECT_EQ(legend.at(family).count, count) << family;
        symbols.insert(legend.at(family).symbol);
    }
    EXPECT_EQ(symbols.size(), families.size());
    EXPECT_EQ(symbols.count(legend.at("Zone").symbol), 0u);
    const std::string svg = session.Svg();
    EXPECT_NE(zarvotest::StrokeOf(svg, legend.at("次龙骨").symbol), zarvotest::StrokeOf(svg, "kmb-grid"));
    EXPECT_NE(zarvotest::StrokeOf(svg, "kmb-grid"), "");
}

// The explode lays its keels to the ceiling's outline, the bowed wall's arc
// included: drawn, they end on the ceiling's drawn outline, not past it, and
// the side keel along the bow is an arc as the outline is.
TEST(KMBExample, TheKeelsStayInsideTheCeilingsBowedOutline)
{
    driver::Session session(ExampleFile("model.json"));
    session.Run(ExampleFile("session.json"));
    const std::string svg = session.Svg();
    const std::string drawing = svg.substr(0, svg.find("<g id=\"legend\""));
    const std::vector<std::string> outline = zarvotest::PathDataOf(drawing, "kmb-ceiling");
    ASSERT_EQ(outline.size(), 1u);
    const std::vector<zarvotest::PictureSubpath> edges = zarvotest::SubpathsOf(outline[0]);
    const std::vector<std::vector<zarvotest::PicturePoint>> rings{zarvotest::PointsOf(edges.at(0))};
    auto arcRadii = [](const zarvotest::PictureSubpath& path) {
        std::vector<double> radii;
        for (const zarvotest::PictureEdge& edge : path)
            if (edge.radius > 0.0)
                radii.push_back(edge.radius);
        return radii;
    };
    const std::vector<double> bow = arcRadii(edges[0]);
    ASSERT_EQ(bow.size(), 1u) << outline[0];

    std::size_t keels = 0;
    for (const char* style : {"kmb-keel-main", "kmb-keel-minor", "kmb-keel-carrying"}) {
        for (const std::string& d : zarvotest::PathDataOf(drawing, style)) {
            const std::vector<zarvotest::PicturePoint> line = zarvotest::PointsOf(zarvotest::SubpathsOf(d).at(0));
            ++keels;
            for (const zarvotest::PicturePoint& end : {line.front(), line.back()})
                EXPECT_TRUE(zarvotest::InsideOrOn(end, rings, 0.2)) << style << " " << d;
        }
    }
    EXPECT_GT(keels, 300u);

    const std::vector<std::string> side = zarvotest::PathDataOf(drawing, "kmb-keel-side-outer");
    ASSERT_EQ(side.size(), 1u);
    const std::vector<double> sideBow = arcRadii(zarvotest::SubpathsOf(side[0]).at(0));
    ASSERT_EQ(sideBow.size(), 1u) << side[0];
    EXPECT_NEAR(sideBow[0], bow[0], 0.05);
}

using KMBCustomPanels = KMBSession;

TEST_F(KMBCustomPanels, APanelSavedFromThePageIsListedInItsManagementDialog)
{
    session.Host().QueueLibPartSaveAnswer(std::string("D:\\ZARVO面板\\我的矿棉板.gsm"));
    Click(43);
    EXPECT_TRUE(session.Alerts().empty());
    ASSERT_NE(session.Host().FindPartByName(GS::UniString("我的矿棉板")), nullptr);
    EXPECT_EQ(session.Host().FindPartByName(GS::UniString("我的矿棉板"))->parentUnID,
              session.Host().FindPartByName(GS::UniString("KMBPanel"))->ownUnID);

    // The ceiling offers it; the management dialog lists the ceiling's names.
    const API_Guid ceiling = Generate({"zone"}).at(0);
    session.Change(Ref(ceiling), R"({"params": {"custom_panel_names": ["我的矿棉板"]}})");
    session.Select({ceiling});
    // The user removes the listed panel and saves: it is deleted after the confirmation.
    Run(R"({"action": "alert", "button": 1})");
    Run(R"({"action": "dialog", "dialog": 32432, "steps": [{"action": "row", "item": 3, "row": 1}, {"action": "click", "item": 4}], "button": 1})");
    Click(44);
    EXPECT_EQ(session.Host().FindPartByName(GS::UniString("我的矿棉板")), nullptr);
}

}  // namespace
}  // namespace kmbtest
