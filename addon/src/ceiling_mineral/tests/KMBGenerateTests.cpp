// Generating, refitting and updating mineral-wool ceilings through the
// palette: the objects, their contour parameters, links, alerts and undo steps.
#include "KMBFixture.hpp"
#include "geometry/Pi.hpp"

#include <cmath>

namespace kmbtest {
namespace {

using KMBGenerate = KMBSession;

TEST_F(KMBGenerate, OneCeilingPerSourceAnchoredAtItsFirstVertexAndLinked)
{
    const std::vector<API_Guid> ceilings = Generate({"zone", "holed", "arched", "fill", "open", "wall"}, 2.8, 3);
    // The wall is selected but yields no ceiling, so five come back, all made in the single undo
    // step "create TJ".
    ASSERT_EQ(ceilings.size(), 5u);
    EXPECT_EQ(session.UndoSteps(), std::vector<std::string>{"create TJ"});
    EXPECT_TRUE(session.Alerts().empty());

    // Sources and anchors line up index by index with the ceilings, so the test expects Ceilings()
    // to list them in generation order.
    const char* sources[] = {"zone", "holed", "arched", "fill", "open"};
    const API_Coord anchors[] = {{0, 0}, {10, 0}, {30, 0}, {40, 0}, {50, 0}};
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(sources[i]);
        const API_Element& ceiling = Element(ceilings[i]);
        EXPECT_EQ(ceiling.object.pos.x, anchors[i].x);
        EXPECT_EQ(ceiling.object.pos.y, anchors[i].y);
        EXPECT_NEAR(ceiling.object.level, 2.8, 1e-12);
        EXPECT_EQ(ceiling.header.layer, 3);
        // Each source links to exactly one target, its own ceiling.
        EXPECT_EQ(LinkedFrom(sources[i]), std::vector<API_Guid>{ceilings[i]});
    }

    // The clockwise zone turned counter-clockwise; the row after the outline stays 0.
    EXPECT_EQ(Leading(Param(ceilings[0], "point").reals, 10), (std::vector<double>{0, 0, 6, 0, 6, 4, 0, 4, 0, 0}));
    // total_point counts the four vertices without the closing repeat, while "point" stores five
    // rows; "_panel" is the area, 6 x 4 = 24.
    EXPECT_EQ(Real(ceilings[0], "total_point"), 4.0);
    EXPECT_EQ(Real(ceilings[0], "_panel"), 24.0);
    EXPECT_EQ(Real(ceilings[0], "pends"), 0.0);

    // The holed slab: one hole of five points, area 96.
    EXPECT_EQ(Real(ceilings[1], "pends"), 1.0);
    // Hole points are relative to the anchor (10, 0): the hole corner (12, 2) is stored as (2, 2).
    // The area is 100 - 4 = 96.
    EXPECT_EQ(Leading(Param(ceilings[1], "hole_p").reals, 3), (std::vector<double>{1, 5, 0}));
    EXPECT_EQ(Leading(Param(ceilings[1], "hole_point").reals, 10), (std::vector<double>{2, 2, 4, 2, 4, 4, 2, 4, 2, 2}));
    EXPECT_NEAR(Real(ceilings[1], "_panel"), 96.0, 1e-9);

    // The arc of the east edge, from point 2, bulges out to x = 8.
    EXPECT_EQ(Real(ceilings[2], "total_arcp"), 1.0);
    EXPECT_EQ(Param(ceilings[2], "arc_p").reals[0], 2.0);
    EXPECT_NEAR(Param(ceilings[2], "poly_angle").reals[0], Pi, 1e-12);
    // The half turn on the chord from (36, 0) to (36, 4) has radius 2, reaching x = 38, which is 8
    // past the anchor at 30; nothing reaches west of the anchor, so the minimum stays 0.
    EXPECT_NEAR(Real(ceilings[2], "x_lg_max"), 8.0, 1e-9);
    EXPECT_NEAR(Real(ceilings[2], "default_min_x"), 0.0, 1e-12);

    // The open polyline keeps its last vertex.
    EXPECT_EQ(Real(ceilings[4], "total_point"), 3.0);
    // Three points and no closing repeat: (0, 0), (4, 0), (4, 3) relative to (50, 0).
    EXPECT_EQ(Leading(Param(ceilings[4], "point").reals, 6), (std::vector<double>{0, 0, 4, 0, 4, 3}));

    // One undo removes them all.
    session.Undo();
    EXPECT_TRUE(Ceilings().empty());
}

TEST_F(KMBGenerate, ALargeOutlineGrowsThePointArray)
{
    // 150 vertices: more than the part's 101 rows of "point".
    std::string ring;
    // std::to_string writes six decimals, so the ring is a circle of radius 10 only to that
    // precision.
    for (int i = 0; i < 150; ++i) {
        const double a = 2 * Pi * i / 150;
        ring += std::string(i ? "," : "") + "[" + std::to_string(10 * std::cos(a)) + "," + std::to_string(10 * std::sin(a)) + "]";
    }
    driver::Session& s = session;
    // The new model replaces the fixture's, so the library menu is run again before generating.
    s.LoadModel(R"({"elements": [{"type": "zone", "id": "round", "contours": [[)" + ring + "]]}]}");
    s.Menu(LibraryMenu, 1);
    const std::vector<API_Guid> ceilings = Generate({"round"});
    ASSERT_EQ(ceilings.size(), 1u);
    const headless::ParamValue point = Param(ceilings[0], "point");
    EXPECT_EQ(Real(ceilings[0], "total_point"), 150.0);
    // 150 vertices plus the closing row make at least 151 rows of two reals, 302 values.
    EXPECT_GE(point.reals.size(), 302u);
    EXPECT_EQ(std::size_t(point.dim1) * std::size_t(point.dim2), point.reals.size());
    // Index 300 is the x of row 151, the closing repeat of the first vertex (10, 0), which is the
    // anchor and so 0.
    EXPECT_EQ(point.reals[300], 0.0);
}

TEST_F(KMBGenerate, RefusalsChangeNothing)
{
    struct Case {
        const char* name;
        std::vector<std::string> selection;
        bool answerDialog;
        std::vector<std::string> alerts;
        std::size_t ceilings;
    };
    // In the last case the zone gets its ceiling before "archedHole" stops the run, so "fill" is
    // never reached and one ceiling remains.
    const Case cases[] = {
        {"nothing selected, the click cancelled", {}, false, {"请点击或选中'区域'、'楼板'、'填充'、'多义线'以生成矿棉板吊顶"}, 0},
        {"only a wall", {"wall"}, false, {"请点击或选中'区域'、'楼板'、'填充'、'多义线'以生成矿棉板吊顶"}, 0},
        {"dialog cancelled", {"zone"}, false, {}, 0},
        {"an arc on a hole ends the run; earlier sources keep theirs",
         {"zone", "archedHole", "fill"},
         true,
         {"轮廓内部孔洞不能有弧形！"},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The model is reloaded for every case, so each starts with no ceilings; the second
        // contour of "archedHole" carries an arc on its second edge.
        session.LoadModel(SourcesModel(
            R"(, {"type": "slab", "id": "archedHole", "contours": [[[60, 0], [70, 0], [70, 10], [60, 10]], [[62, 2], [64, 2, 1.0], [64, 4], [62, 4]]]})"));
        session.Menu(LibraryMenu, 1);
        session.Log().Clear();
        const std::size_t before = ElementCount();
        session.Select(c.selection);
        if (c.answerDialog)
            AnswerElevation(2.8, 3);
        Click(2);
        EXPECT_EQ(session.Alerts(), c.alerts);
        EXPECT_EQ(Ceilings().size(), c.ceilings);
        // The element count grows by the ceilings alone, so a refusal leaves no stray element
        // behind.
        EXPECT_EQ(ElementCount(), before + c.ceilings);
    }
}

TEST_F(KMBGenerate, HiddenLayerIsShownAndTheDialogTitleIsNeverEmpty)
{
    // Layer 4 is the hidden "隐藏" layer of SourcesModel, so choosing it raises the alert and the
    // ceiling still lands there.
    Generate({"zone"}, 2.5, 4);
    EXPECT_EQ(session.Alerts(), std::vector<std::string>{"所选图层是隐藏图层，此操作将显示此图层"});
    ASSERT_EQ(Ceilings().size(), 1u);
    EXPECT_EQ(Element(Ceilings()[0]).header.layer, 4);
    const std::string log = session.LogJson();
    // The dialog title is searched for with its trailing space in the logged JSON.
    EXPECT_NE(log.find("设置吊顶标高 "), std::string::npos);
}

class KMBWithoutLibrary : public KMBSession {
protected:
    // The constructor runs before SetUp, which reads the flag and skips the library menu.
    KMBWithoutLibrary() { loadLibrary = false; }
};

TEST_F(KMBWithoutLibrary, GenerateAlertsAndPlacesNothing)
{
    session.Select({"zone"});
    AnswerElevation(2.8, 3);
    Click(2);
    EXPECT_EQ(session.Alerts(), std::vector<std::string>{"没有加载图库!"});
    EXPECT_TRUE(Ceilings().empty());
}

TEST_F(KMBGenerate, DraggingAndReshapingTheSourceRefitsTheCeiling)
{
    const API_Guid ceiling = Generate({"zone"}).at(0);
    session.Change(Ref(ceiling), R"({"params": {"x_gap": 0.5}})");
    session.ClearSelection();
    // The drag by (2, 1) moves only the anchor from (0, 0) to (2, 1); the relative points stay as
    // they were.
    Run(R"({"action": "edit", "op": "drag", "elements": ["zone"], "by": [2, 1]})");
    EXPECT_EQ(Element(ceiling).object.pos.x, 2.0);
    EXPECT_EQ(Element(ceiling).object.pos.y, 1.0);
    EXPECT_EQ(Leading(Param(ceiling, "point").reals, 8), (std::vector<double>{0, 0, 6, 0, 6, 4, 0, 4}));

    // A fifth vertex: one more row, the rest 0; settings and elevation kept.
    session.Change("zone", R"({"contours": [[[2, 1], [2, 5], [5, 6], [8, 5], [8, 1]]]})");
    EXPECT_EQ(Real(ceiling, "total_point"), 5.0);
    // The clockwise contour is stored reversed and relative to (2, 1): (8, 1) becomes (6, 0), (8,
    // 5) becomes (6, 4), (5, 6) becomes (3, 5) and (2, 5) becomes (0, 4).
    EXPECT_EQ(Leading(Param(ceiling, "point").reals, 12), (std::vector<double>{0, 0, 6, 0, 6, 4, 3, 5, 0, 4, 0, 0}));
    EXPECT_EQ(Real(ceiling, "x_gap"), 0.5);
    EXPECT_NEAR(Element(ceiling).object.level, 2.8, 1e-12);

    // A hole with an arc added later leaves the ceiling as it was.
    session.Change("zone", R"({"contours": [[[0, 0], [0, 4], [6, 4], [6, 0]], [[1, 1], [2, 1, 1.0], [2, 2], [1, 2]]]})");
    EXPECT_EQ(Real(ceiling, "total_point"), 5.0);
    EXPECT_EQ(Element(ceiling).object.pos.x, 2.0);
}

TEST_F(KMBGenerate, UpdateMovesACeilingOntoAnotherSource)
{
    const API_Guid ceiling = Generate({"zone"}).at(0);
    session.Select({Ref(ceiling), std::string("fill")});
    // Item 3 takes the selected ceiling and one source and refits the ceiling onto the source,
    // anchoring it at the fill's first vertex (40, 0).
    Click(3);
    EXPECT_TRUE(session.Alerts().empty());
    EXPECT_EQ(Element(ceiling).object.pos.x, 40.0);
    EXPECT_EQ(Leading(Param(ceiling, "point").reals, 8), (std::vector<double>{0, 0, 3, 0, 3, 2, 0, 2}));
    EXPECT_EQ(LinkedFrom("fill"), std::vector<API_Guid>{ceiling});
    EXPECT_EQ(LinkedFrom("zone"), std::vector<API_Guid>{ceiling});  // the old link stays

    // Generate returns every ceiling in the model, so index 1 is the one just made on "holed".
    const API_Guid other = Generate({"holed"}).at(1);
    struct Case {
        std::vector<std::string> selection;
        const char* alert;
    };
    const Case cases[] = {
        {{"zone", "holed"}, "请选择矿棉板吊顶!"},
        {{Ref(ceiling), Ref(other)}, "请选中矿棉板吊顶和楼板(多义线)!"},
        {{Ref(ceiling), "zone", "fill"}, "请选中矿棉板吊顶和楼板(多义线)!"},
        {{Ref(ceiling)}, "请选中矿棉板吊顶和楼板(多义线)!"},
    };
    // Every malformed selection raises its alert and leaves the ceiling at x = 40.
    for (const Case& c : cases) {
        session.Log().Clear();
        session.Select(c.selection);
        Click(3);
        EXPECT_EQ(session.Alerts(), std::vector<std::string>{c.alert});
        EXPECT_EQ(Element(ceiling).object.pos.x, 40.0);
    }
}

}  // namespace
}  // namespace kmbtest
