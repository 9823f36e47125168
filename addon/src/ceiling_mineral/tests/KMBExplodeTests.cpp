// The one-click explode through the palette: the confirmation, the layer
// dialog, every part placed counted by kind, the group, and the refusals.
#include "KMBFixture.hpp"

#include <cmath>

#include "ceiling_mineral/HeaderTabPageKMB.hpp"
#include "ceiling_mineral/KMBExplodeLayout.hpp"

namespace kmbtest {
namespace {

const std::string Confirmation = "执行此操作后将炸开矿棉板GDL，此操作不可逆请\n确定是否真的炸开此矿棉板？";

// The cell kinds as the model file writes "type_panel": row c holds column c's cells.
std::string CellKinds(const std::vector<std::tuple<int, int, int>>& cells)
{
    std::vector<std::vector<int>> kinds(60, std::vector<int>(60, 1));
    for (const auto& [c, r, k] : cells)
        kinds[c][r] = k;
    std::string json = "[";
    for (int c = 0; c < 60; ++c) {
        json += c ? ",[" : "[";
        for (int r = 0; r < 60; ++r)
            json += (r ? "," : "") + std::to_string(kinds[c][r]);
        json += "]";
    }
    return json + "]";
}

class KMBExplode : public KMBSession {
protected:
    KMBExplode()
        : KMBSession(SourcesModel(R"json(, {"type": "slab", "id": "room", "contours": [[[100, 0], [103, 0], [103, 2], [100, 2]]]},
            {"type": "zone", "id": "hall", "contours": [[[200, 0], [240, 0], [240, 3], [200, 3]]]})json"))
    {
    }

    // A ceiling on the source with the settings of the worked example.
    API_Guid Ceiling(const std::string& source, const std::string& params = "")
    {
        const API_Guid ceiling = Generate({source}, 2.8, 3).back();
        session.Change(Ref(ceiling), R"({"params": {"x_gap": 0.5, "y_gap": 0.5, "type_LG": 1, "dd_type": 0, "lg_gap": 1.0,
                                                     "dj_gap": 0.7, "lg_h": 0.05, "dg_l": 0.8, "czlg_type": 0, "czlg_type1": 1}})");
        if (!params.empty())
            session.Change(Ref(ceiling), R"({"params": {)" + params.substr(2) + "}}");
        return ceiling;
    }

    // "一键炸开" confirmed, the layer dialog answered with the panels on layer 4
    // (with no answer queued when the button is 0).
    void Explode(const std::vector<API_Guid>& selection, int dialogButton = 1, int alertButton = 1)
    {
        session.Select(selection);
        // As the selection handler leaves the page: a ceiling loaded, else (a
        // page left enabled) the button as it was.
        if (selection.empty() || !LoadKMBCeilingIntoPalette(selection.front()))
            CeilingModelPanelMain::GetInstance().MineralWoolPage().EnableItems(true);
        Run(R"({"action": "alert", "button": )" + std::to_string(alertButton) + "}");
        if (dialogButton != 0)
            Run(R"({"action": "dialog", "dialog": 32434, "steps": [{"action": "user_control", "item": 12, "value": 4}], "button": )" +
                std::to_string(dialogButton) + "}");
        Click(5);
    }

    std::size_t Count(const char* part) { return session.ObjectsOfPart(part).size(); }
};

TEST_F(KMBExplode, CeilingWithLampsAndOutletsCountedPartByPart)
{
    const API_Guid ceiling = Ceiling("room", ", \"type_panel\": " + CellKinds({{1, 1, 2}, {2, 1, 3}, {3, 1, 4}, {4, 1, 5}}) +
                                                 ", \"panel_mat\": 11, \"c_mat\": 12, \"s_mat\": 13");
    session.Log().Clear();
    const std::size_t before = ElementCount();
    Explode({ceiling});
    EXPECT_EQ(session.Alerts(), std::vector<std::string>{Confirmation});

    using namespace KMBExplodePart;
    EXPECT_EQ(Count(OuterSideKeel), 1u);
    EXPECT_EQ(Count(InnerSideKeel), 0u);
    EXPECT_EQ(Count(CarryingKeel), 4u);
    EXPECT_EQ(Count(Hanger), 16u);
    EXPECT_EQ(Count(DTHanger), 16u);
    // Six minor lines x = 0.5 .. 3.0 and four main lines y = 0.5 .. 2.0, those on the outline's edge included.
    EXPECT_EQ(Count(MinorKeel), 24u);
    EXPECT_EQ(Count(MainKeel), 4u);
    // Cells of 0.5 from (100.004, 0.004): six columns and four rows meet the room.
    EXPECT_EQ(Count(Lamp), 1u);
    EXPECT_EQ(Count(SupplyOutlet), 1u);
    EXPECT_EQ(Count(ReturnOutlet), 1u);
    EXPECT_EQ(Count(Panel), 24u - 4u);
    const std::size_t placed = 1 + 4 + 16 + 16 + 24 + 4 + 20 + 3;
    EXPECT_EQ(ElementCount(), before + placed);

    // One group; the ceiling itself stays as it was.
    const API_Guid lamp = session.ObjectsOfPart(Lamp).at(0);
    const API_Guid group = Element(lamp).header.groupGuid;
    ASSERT_EQ(session.Model().groups.count(group), 1u);
    EXPECT_EQ(session.Model().groups.at(group).size(), placed);
    EXPECT_TRUE(session.Exists(Ref(ceiling)));
    EXPECT_TRUE(IsNullGuid(Element(ceiling).header.groupGuid));

    // The lamp: cell (1, 1) whole, on the panel layer, 0.002 above the ceiling.
    EXPECT_EQ(Element(lamp).header.layer, 4);
    EXPECT_NEAR(Element(lamp).object.level, 2.802, 1e-12);
    EXPECT_EQ(Real(lamp, "pnum"), 5.0);
    EXPECT_NEAR(Real(lamp, "posx"), 100.504, 1e-9);
    EXPECT_NEAR(Param(lamp, "dx").reals[2], 101.004, 1e-9);
    // The materials: panels and both outlets take their own as the object's override, a lamp keeps the default.
    EXPECT_EQ(Element(session.ObjectsOfPart(Panel).at(0)).object.mat, 11);
    EXPECT_EQ(Element(session.ObjectsOfPart(SupplyOutlet).at(0)).object.mat, 12);
    EXPECT_EQ(Element(session.ObjectsOfPart(ReturnOutlet).at(0)).object.mat, 13);
    EXPECT_EQ(Element(lamp).object.mat, 0);
    EXPECT_EQ(Real(session.ObjectsOfPart(ReturnOutlet).at(0), "mat"), 11.0);
    // The keels on layer 3, the default of every picker.
    EXPECT_EQ(Element(session.ObjectsOfPart(MainKeel).at(0)).header.layer, 3);
    EXPECT_EQ(session.UndoSteps().back(), "create TJ");
}

TEST_F(KMBExplode, ACellCutByAnArcGetsAnArcAndASplitCellOnePanelPerPiece)
{
    // The arched slab: its east edge bulges out to x = 38.
    const API_Guid arched = Ceiling("arched");
    Explode({arched});
    bool anyArc = false;
    for (const API_Guid& panel : session.ObjectsOfPart(KMBExplodePart::Panel))
        anyArc = anyArc || Real(panel, "narc") >= 1.0;
    EXPECT_TRUE(anyArc);
}

TEST_F(KMBExplode, AFortyMetreCeilingIsExplodedWhole)
{
    const API_Guid hall = Ceiling("hall", ", \"x_gap\": 0.6, \"y_gap\": 0.6");
    Explode({hall});
    EXPECT_EQ(session.Alerts(), std::vector<std::string>{Confirmation});
    // 40 / 0.6: 67 columns meet the hall, beyond the 60 the cell kinds hold; 5 rows.
    EXPECT_EQ(Count(KMBExplodePart::Panel), 67u * 5u);
    double east = 0.0;
    for (const API_Guid& panel : session.ObjectsOfPart(KMBExplodePart::Panel))
        east = std::max(east, Real(panel, "posx"));
    EXPECT_NEAR(east, 200 + 66 * 0.6 + 0.004, 1e-9);
}

// Hole positions that no integer holds end the holes there: the ceiling is
// exploded without them.
TEST_F(KMBExplode, HolePositionsNoIntegerHoldsEndTheHoles)
{
    for (const char* holes : {"[-1e308, 4]", "[1, 2147483648]", "[-2147483648, 4]"}) {
        SCOPED_TRACE(holes);
        const API_Guid ceiling = Ceiling("room", std::string(", \"pends\": 1, \"hole_p\": ") + holes +
                                                     ", \"hole_point\": [[1, 1], [2, 1], [2, 2], [1, 2], [1, 1]]");
        session.Log().Clear();
        Explode({ceiling});
        EXPECT_EQ(session.Alerts(), std::vector<std::string>{Confirmation});
        EXPECT_EQ(Count(KMBExplodePart::OuterSideKeel), 1u);
        EXPECT_EQ(Count(KMBExplodePart::InnerSideKeel), 0u);
        ASSERT_EQ(session.Undo(), NoError);
    }
}

TEST_F(KMBExplode, RefusalsPlaceNothing)
{
    const API_Guid ceiling = Ceiling("room");
    const API_Guid second = Ceiling("zone");
    const API_Guid custom =
        Ceiling("fill", ", \"type_panel\": " + CellKinds({{0, 0, 6}}) + ", \"custom_panel_names\": [\"不存在的面板\"]");
    const API_Guid flat = Ceiling("open", ", \"x_gap\": 0");
    // Cells of half a millimetre: some 24 million of them.
    const API_Guid fine = Ceiling("room", ", \"x_gap\": 0.0005, \"y_gap\": 0.0005");
    // Counts, choices and hole positions that no integer holds.
    const API_Guid countless = Ceiling("room", ", \"total_point\": 1e308");
    const API_Guid choiceless = Ceiling("room", ", \"type_LG\": 2147483648, \"dd_type\": -1e308");
    // A stored outline far beyond the grid: its runs are what the keels follow.
    const API_Guid farOutline =
        Ceiling("room", ", \"total_point\": 4, \"point\": [[0, 0], [1e300, 0], [1e300, 2], [0, 2], [0, 0]]");
    const API_Guid vastOutline = Ceiling("room", ", \"total_point\": 4, \"point\": [[0, 0], [1e7, 0], [1e7, 2], [0, 2], [0, 0]]");
    struct Case {
        const char* name;
        std::vector<API_Guid> selection;
        int dialogButton, alertButton;
        std::vector<std::string> alerts;
    };
    const Case cases[] = {
        {"two selected: no dialog", {ceiling, second}, 0, 1, {"请只选中一个未炸开的矿棉板吊顶构件！"}},
        {"none selected", {}, 0, 1, {"请只选中一个未炸开的矿棉板吊顶构件！"}},
        {"confirmation cancelled", {ceiling}, 0, 2, {}},
        {"layer dialog cancelled", {ceiling}, 2, 1, {}},
        {"not a ceiling: after the dialog", {session.Guid("zone")}, 1, 1, {"请选择ZARVO_矿棉板吊顶!"}},
        {"a custom panel that is not loaded: one alert", {custom}, 1, 1, {"没有加载图库!"}},
        {"a panel size of 0", {flat}, 1, 1, {"矿棉板尺寸、承载龙骨间距和吊件间距必须大于零！"}},
        {"over a million objects", {fine}, 1, 1, {"将生成超过1000000个对象，请加大间距或缩小范围，未生成任何对象"}},
        {"a point count no integer holds", {countless}, 1, 1, {"矿棉板吊顶的参数无效！"}},
        {"choices no integer holds", {choiceless}, 1, 1, {"矿棉板吊顶的参数无效！"}},
        {"a stored outline at 1e300", {farOutline}, 1, 1, {"轮廓或参数超出可计算的范围，未生成任何对象"}},
        {"a stored outline 10 000 km long",
         {vastOutline},
         1,
         1,
         {"将生成超过1000000个对象，请加大间距或缩小范围，未生成任何对象"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session.Log().Clear();
        const std::size_t before = ElementCount();
        Explode(c.selection, c.dialogButton, c.alertButton);
        std::vector<std::string> alerts{Confirmation};
        alerts.insert(alerts.end(), c.alerts.begin(), c.alerts.end());
        EXPECT_EQ(session.Alerts(), alerts);
        EXPECT_EQ(ElementCount(), before);
    }
}

}  // namespace
}  // namespace kmbtest
