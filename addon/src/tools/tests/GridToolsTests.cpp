// The grid tools through the grid tab and the tools menu: grids from walls,
// aligned, stretched and renumbered, grids from a drawing, grid dimensions.
#include <cmath>

#include "OtherToolsFixture.hpp"
#include "tools/DrawingGrids.hpp"
#include "tools/GridMarker.hpp"
#include "geometry/Pi.hpp"

using namespace toolstest;

namespace {

// Menu resource used with session->Menu; with group suspension on its item 4 stretches grids, and
// with suspension off its item 3 raises the group alert.
constexpr short ToolsMenu = 32555;

// Builds one wall as model JSON, with arc written as the wall's angle; Pi / 2 gives the curved
// wall whose chord runs from (x0, y0) to (x1, y1). Numbers go through std::to_string, which keeps
// six decimals, so computed ends such as 3 * cos(Pi / 6) arrive rounded.
std::string Wall(const std::string& id, double x0, double y0, double x1, double y1, double arc = 0)
{
    auto n = [](double v) { return std::to_string(v); };
    return R"({"type": "wall", "id": ")" + id + R"(", "begC": [)" + n(x0) + "," + n(y0) + R"(], "endC": [)" + n(x1) + "," +
           n(y1) + R"(], "thickness": 0.2, "angle": )" + n(arc) + "}";
}

// Builds a grid marker object as model JSON. pos is its start point, angle its direction in
// radians, and length and text fill AC_Length and AC_MarkerText_1. Grids() later finds these
// objects through GridMarkerPartName.
std::string GridObject(const std::string& id, double x, double y, double angle, double length, const std::string& text = "")
{
    auto n = [](double v) { return std::to_string(v); };
    return R"({"type": "object", "id": ")" + id + R"(", "variation": "GREL", "part": "标准轴网标记", "pos": [)" + n(x) + "," +
           n(y) + R"(], "angle": )" + n(angle) + R"(, "params": {"AC_Length": )" + n(length) + R"(, "AC_MarkerText_1": ")" +
           text + R"("}})";
}

// One grid as read back from the model: its start position, angle, AC_Length and first marker
// text.
struct PlacedGrid {
    double x, y, angle, length;
    std::string text;
};

class GridTools : public OtherTools {
protected:
    // Opens tab 2 of the palette before the click, so each call reaches the grid page whatever tab
    // an earlier step left open.
    void ClickAxis(short item)
    {
        session->Run(R"([{"action": "tab", "dialog": "OtherModelPanel", "item": 1, "tab": 2},
                         {"action": "click", "dialog": "HeaderTabPageAxis", "item": )" +
                     std::to_string(item) + "}]");
    }

    // The grid elements, in creation order.
    std::vector<PlacedGrid> Grids()
    {
        std::vector<PlacedGrid> grids;
        for (const API_Guid& guid : session->ObjectsOfPart(GridMarkerPartName)) {
            const API_ObjectType& object = session->Element(guid).element.object;
            // The guid's string form is the reference that ParamReal and ParamText look parameters
            // up by.
            const std::string ref = APIGuidToString(guid).ToCStr().Get();
            grids.push_back({object.pos.x, object.pos.y, object.angle, session->ParamReal(ref, "AC_Length"),
                             session->ParamText(ref, "AC_MarkerText_1")});
        }
        return grids;
    }
};

}  // namespace

TEST_F(GridTools, FourWallsOfARectangleGiveTwoLetteredAndTwoNumberedGrids)
{
    Start(ToolsModel(Wall("w1", 0, 0, 10, 0) + "," + Wall("w2", 10, 0, 10, 8) + "," + Wall("w3", 10, 8, 0, 8) + "," +
                     Wall("w4", 0, 8, 0, 0)));
    Select({"w1", "w2", "w3", "w4"});
    ClickAxis(12);
    const std::vector<PlacedGrid> grids = Grids();
    ASSERT_EQ(grids.size(), 4u);
    struct Expected {
        double x, y, length;
        const char* text;
    };
    // Each grid overhangs its wall by 1 at both ends and starts beyond the wall's begin point: w3
    // runs from x = 10 to 0, so its grid starts at (11, 8) with length 10 + 2 = 12. Horizontal
    // walls come first, lettered A and B by rising y, then vertical ones numbered 1 and 2 by
    // rising x, so w4 at x = 0 gives the third row.
    const Expected expected[] = {{-1, 0, 12, "A"}, {11, 8, 12, "B"}, {0, 9, 10, "1"}, {10, -1, 10, "2"}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(grids[i].x, expected[i].x, 1e-9);
        EXPECT_NEAR(grids[i].y, expected[i].y, 1e-9);
        EXPECT_NEAR(grids[i].length, expected[i].length, 1e-9);
        EXPECT_EQ(grids[i].text, expected[i].text);
    }
    // All four grids are made in a single undo step.
    EXPECT_EQ(session->UndoSteps(), std::vector<std::string>{"create TJ"});
}

TEST_F(GridTools, ObliqueAndCurvedWallsGiveTheirOwnGridsAndTheAlert)
{
    // The oblique wall is 3 long at Pi / 6, and its end is rounded by std::to_string, so it is
    // checked only to 1e-6. The curved wall's chord of 4 with arc Pi / 2 puts the centre 2 /
    // tan(Pi / 4) = 2 from the chord's midpoint (2, 5), that is at (2, 7).
    Start(
        ToolsModel(Wall("oblique", 0, 0, 3 * std::cos(Pi / 6), 3 * std::sin(Pi / 6)) + "," + Wall("curved", 0, 5, 4, 5, Pi / 2)));
    Select({"oblique", "curved"});
    ClickAxis(12);
    const std::vector<PlacedGrid> grids = Grids();
    ASSERT_EQ(grids.size(), 2u);
    EXPECT_NEAR(grids[0].angle, Pi / 6, 1e-6);
    EXPECT_NEAR(grids[0].length, 3, 1e-6);
    EXPECT_EQ(grids[0].text, "");
    EXPECT_NEAR(grids[1].x, 2, 1e-6);  // the arc's centre, left of the chord
    EXPECT_NEAR(grids[1].y, 7, 1e-6);
    EXPECT_EQ(grids[1].text, " ");
    // The arc grid is the second one created, so its guid is read at index 1.
    const std::string arcGrid = APIGuidToString(session->ObjectsOfPart(GridMarkerPartName)[1]).ToCStr().Get();
    EXPECT_EQ(session->ParamReal(arcGrid, "AC_Extension"), 0.5);
    EXPECT_EQ(session->ParamReal(arcGrid, "AC_Type_i"), 2.0);
    // Grids are still placed, and the alert is raised once.
    EXPECT_EQ(session->Alerts(), std::vector<std::string>{"请先选中多个墙进行生成轴网"});
}

TEST_F(GridTools, AlignStretchAndRenumberRewriteTheSelectedGrids)
{
    // Three horizontal grids starting at x = 0, each 5 long, at y = 0, 6 and 3, and one vertical
    // grid at x = 2 that is 4 long.
    Start(ToolsModel(GridObject("g1", 0, 0, 0, 5) + "," + GridObject("g2", 0, 6, 0, 5) + "," + GridObject("g3", 0, 3, 0, 5) +
                     "," + GridObject("v1", 2, 0, Pi / 2, 4)));
    Select({"g1", "g2", "g3", "v1"});
    // The point given before the click is the align target. Horizontal grids starting at x = 0,
    // aligned to x = 7, each become 7 long.
    session->Run(R"([{"action": "point", "at": [7, 1]}])");
    ClickAxis(15);
    std::vector<PlacedGrid> grids = Grids();
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(grids[i].length, 7, 1e-9);
    EXPECT_NEAR(grids[3].length, 4, 1e-9);  // only the horizontal group is aligned

    session->Run(R"([{"action": "tab", "dialog": "OtherModelPanel", "item": 1, "tab": 2},
                     {"action": "value", "dialog": "HeaderTabPageAxis", "item": 19, "text": "1"}])");
    // With 1 entered in item 19, renumbering follows rising y: g1 at 0, g3 at 3 and g2 at 6 take
    // P1, P2 and P3. v1, alone in its direction, is counted separately and also gets P1.
    ClickAxis(13);
    grids = Grids();
    EXPECT_EQ(grids[0].text, "P1");
    EXPECT_EQ(grids[1].text, "P3");
    EXPECT_EQ(grids[2].text, "P2");
    EXPECT_EQ(grids[3].text, "P1");

    // The tools menu's stretch, with group suspension on: the horizontal line, then the vertical one.
    session->SetSuspendGroups(true);
    // The first line moves by -1.2 in x, taking g1's end at x = 0 to -1.2 and its length from 7 to
    // 8.2. The second line moves by +1 in y, taking v1's end at y = 4 to 5.
    session->Run(R"([{"action": "point", "at": [0.2, 0]}, {"action": "line", "to": [-1, 0]},
                     {"action": "point", "at": [0, 4]}, {"action": "line", "to": [0, 5]}])");
    session->Menu(ToolsMenu, 4);
    grids = Grids();
    EXPECT_NEAR(grids[0].x, -1.2, 1e-9);
    EXPECT_NEAR(grids[0].length, 8.2, 1e-9);
    EXPECT_NEAR(grids[3].length, 5, 1e-9);

    session->SetSuspendGroups(false);
    session->Log().Clear();
    // With group suspension off, menu item 3 raises this alert.
    session->Menu(ToolsMenu, 3);
    EXPECT_EQ(session->Alerts(), std::vector<std::string>{"请先暂停组合！"});
}

TEST_F(GridTools, NothingSelectedAlertsEachCommand)
{
    Start(ToolsModel(Wall("w1", 0, 0, 10, 0)));
    Select({"w1"});
    // The selection holds a wall and no grid, so each of items 15, 14 and 13 raises its own alert,
    // in click order.
    for (short item : {15, 14, 13})
        ClickAxis(item);
    EXPECT_EQ(session->Alerts(), (std::vector<std::string>{"请先选中要对齐的可编辑轴网！当前无可编辑轴网",
                                                           "请先选中多个同向可编辑轴网进行拉伸，当前无可编辑轴网",
                                                           "请先选中多个同向可编辑轴网进行重排轴号,当前无可编辑轴网"}));
}

TEST_F(GridTools, GridDimensionsMeasureTheSortedRowNearTheClickedEnd)
{
    // The grids are created in the order a, b, c at x = 0, 6 and 3, and the dimensions must list
    // them sorted by x.
    Start(ToolsModel(GridObject("a", 0, 0, Pi / 2, 20) + "," + GridObject("b", 6, 0, Pi / 2, 20) + "," +
                     GridObject("c", 3, 0, Pi / 2, 20)));
    Select({"a", "b", "c"});
    // The point lies just below the grids' start ends at y = 0.
    session->Run(R"([{"action": "point", "at": [1, -1]}])");
    ClickAxis(16);
    const std::vector<API_Guid> dimensions = session->ElementsOfType(API_DimensionID);
    // The overall dimension spans x = 0 to 6 with two points. The chain has three points, with c
    // in the middle at x = 3, linked by its guid.
    ASSERT_EQ(dimensions.size(), 2u);
    const headless::StoredElement& overall = session->Element(dimensions[0]);
    const headless::StoredElement& chain = session->Element(dimensions[1]);
    // The overall dimension sits at 0.8 and the chain at 1.6, twice as far.
    EXPECT_NEAR(overall.element.dimension.refC.y, 0.8, 1e-9);
    EXPECT_NEAR(chain.element.dimension.refC.y, 1.6, 1e-9);
    ASSERT_EQ(overall.Extras().dimElems.size(), 2u);
    EXPECT_EQ(overall.Extras().dimElems[1].loc.x, 6.0);
    ASSERT_EQ(chain.Extras().dimElems.size(), 3u);
    EXPECT_EQ(chain.Extras().dimElems[1].loc.x, 3.0);
    EXPECT_EQ(chain.Extras().dimElems[1].elemGuid, session->Guid("c"));
    EXPECT_EQ(chain.Extras().dimElems[1].witnessForm, 3);
    for (const headless::StoredElement* dimension : {&overall, &chain}) {
        EXPECT_EQ(dimension->element.dimension.noteSize, 3.0);
        EXPECT_EQ(dimension->element.dimension.markerSize, 3.0);
    }
    // The model file keeps both sizes.
    session->LoadModel(session->ModelJson());
    for (const API_Guid& guid : session->ElementsOfType(API_DimensionID)) {
        EXPECT_EQ(session->Element(guid).element.dimension.noteSize, 3.0);
        EXPECT_EQ(session->Element(guid).element.dimension.markerSize, 3.0);
    }
    // The reload replaces the model rather than adding to it, so there are still two dimensions.
    EXPECT_EQ(session->ElementsOfType(API_DimensionID).size(), 2u);
}

TEST(DrawingGridPairing, LeadersAndNumbersJoinTheGridsTheyContinue)
{
    // A straight grid from b to e, with its placement at b, the end its length is measured from.
    auto straight = [](API_Coord b, API_Coord e) {
        ::Grid grid;
        grid.begin = b;
        grid.end = e;
        grid.length = std::hypot(e.x - b.x, e.y - b.y);
        grid.placement = b;
        return grid;
    };
    // A leader as a line carrying its direction angle and its length.
    auto leader = [](API_Coord b, API_Coord e) {
        return line{b, e, std::atan2(e.y - b.y, e.x - b.x), std::hypot(e.x - b.x, e.y - b.y)};
    };

    std::vector<::Grid> grids{straight({0, 0}, {0, 20})};
    std::vector<Label> labels{Label{{0, 22}, "3", {}, false}};
    // The leader continues the grid from its end at y = 20 to 21.5, next to label 3 at y = 22. The
    // grid therefore takes the label, its length grows to 21.5, and it gets a marker at that end
    // only.
    PairGridLabels(grids, labels, {leader({0, 20}, {0, 21.5})});
    EXPECT_EQ(grids[0].label, "3");
    EXPECT_NEAR(grids[0].length, 21.5, 1e-9);
    EXPECT_TRUE(grids[0].markerAtEnd);
    EXPECT_FALSE(grids[0].markerAtStart);

    grids = {straight({0, 0}, {0, 20})};
    labels = {Label{{0, 22}, "3", {}, false}, Label{{0, -2}, "3", {}, false}};
    // Leaders at both ends add 1.5 each, 20 + 1.5 + 1.5 = 23. The start moves to the lower
    // leader's far end, y = -1.5.
    PairGridLabels(grids, labels, {leader({0, 20}, {0, 21.5}), leader({0, 0}, {0, -1.5})});
    EXPECT_NEAR(grids[0].length, 23, 1e-9);
    EXPECT_NEAR(grids[0].placement.y, -1.5, 1e-9);
    EXPECT_TRUE(grids[0].markerAtStart && grids[0].markerAtEnd);

    // A leader 3e-4 off the grid's line, and the grid itself read as a leader, join nothing.
    grids = {straight({0, 0}, {0, 20})};
    labels = {Label{{0.0003, 22}, "4", {}, false}};
    PairGridLabels(grids, labels, {leader({0.0003, 20}, {0.0003, 21.5})});
    EXPECT_EQ(grids[0].label, "");
    labels = {Label{{0, 0.5}, "5", {}, false}};
    PairGridLabels(grids, labels, {leader({0, 0}, {0, 20})});
    EXPECT_EQ(grids[0].label, "");

    // No numbers and no leaders: every grid is "A".
    grids = {straight({0, 0}, {5, 0})};
    labels.clear();
    PairGridLabels(grids, labels, {});
    EXPECT_EQ(grids[0].label, "A");
}

TEST_F(GridTools, GridsFromADrawingArePlacedOnTheChosenStoryAndLayer)
{
    // Story 1 sits at level 3, and layer 2 is where the grid must land. Layers 5, 6 and 7 hold the
    // drawing's grid line, leader and number.
    Start(R"({"stories": [{"index": 0, "level": 0}, {"index": 1, "level": 3}],
              "layers": [{"index": 1, "name": "默认"}, {"index": 2, "name": "轴网"}, {"index": 5, "name": "AXIS"},
                         {"index": 6, "name": "AXIS_SIDE"}, {"index": 7, "name": "AXIS_TEXT"}],
              "elements": [
                {"type": "line", "id": "middle", "layer": 5, "begC": [0, 0], "endC": [0, 20]},
                {"type": "line", "id": "leader", "layer": 6, "begC": [0, 20], "endC": [0, 21.5]},
                {"type": "text", "id": "number", "layer": 7, "loc": [0, 22], "content": "3"}]})");
    Select({"middle", "leader", "number"});
    // The settings name the drawing layers by index for each role: 5 for the middle line, 6 for
    // the side leader, 7 for the number.
    AxisToolSettings settings;
    settings.middleLayers.Push(Lineinfo_geted{5, GS::UniString("AXIS")});
    settings.sideLayers.Push(Lineinfo_geted{6, GS::UniString("AXIS_SIDE")});
    settings.numberLayers.Push(Lineinfo_geted{7, GS::UniString("AXIS_TEXT")});
    // The dialog answers are 2 in item 3 and 2 in item 8, and with them the grid lands on story
    // index 1 and layer 2.
    session->Run(R"([{"action": "dialog", "dialog": "InputPanelRebuildAxis",
                      "steps": [{"action": "value", "item": 3, "int": 2}, {"action": "user_control", "item": 8, "value": 2}]}])");
    // GridsFromDrawing is run inside an undoable command because it creates elements.
    ACAPI_CallUndoableCommand("create TJ", [&]() -> GSErrCode {
        GridsFromDrawing(settings);
        return NoError;
    });
    const std::vector<API_Guid> placed = session->ObjectsOfPart(GridMarkerPartName);
    ASSERT_EQ(placed.size(), 1u);
    const headless::StoredElement& grid = session->Element(placed[0]);
    EXPECT_EQ(grid.element.header.floorInd, 1);
    EXPECT_EQ(grid.element.header.layer, 2);
    // The line runs up the y axis, which gives Pi / 2. The length of 21.5 and the end marker come
    // from the leader, as in the pairing test.
    EXPECT_NEAR(grid.element.object.angle, Pi / 2, 1e-12);
    const std::string ref = APIGuidToString(placed[0]).ToCStr().Get();
    EXPECT_NEAR(session->ParamReal(ref, "AC_Length"), 21.5, 1e-12);
    EXPECT_EQ(session->ParamText(ref, "AC_MarkerText_1"), "3");
    EXPECT_EQ(session->ParamReal(ref, "AC_MarkerEnd"), 1.0);
    EXPECT_EQ(session->ParamReal(ref, "AC_MarkerStart"), 0.0);

    // No layers picked: the command refuses.
    session->Log().Clear();
    ACAPI_CallUndoableCommand("create TJ", [&]() -> GSErrCode {
        // Default settings leave all three layer lists empty, and the command refuses with an
        // alert.
        GridsFromDrawing(AxisToolSettings{});
        return NoError;
    });
    EXPECT_EQ(session->Alerts(), std::vector<std::string>{"标签线、轴网线、文本线均未选中无法完成操作"});
}

TEST_F(GridTools, PickedLayersFillTheListsOnceAndTheirGridsComeFromTheTab)
{
    Start(R"({"layers": [{"index": 1, "name": "默认"}, {"index": 5, "name": "AXIS"}, {"index": 6, "name": "AXIS_SIDE"},
                         {"index": 7, "name": "AXIS_TEXT"}],
              "elements": [
                {"type": "line", "id": "middle", "layer": 5, "begC": [0, 0], "endC": [0, 20]},
                {"type": "line", "id": "middle2", "layer": 5, "begC": [6, 0], "endC": [6, 20]},
                {"type": "line", "id": "leader", "layer": 6, "begC": [0, 20], "endC": [0, 21.5]},
                {"type": "text", "id": "number", "layer": 7, "loc": [0, 22], "content": "3"},
                {"type": "line", "id": "default", "layer": 1, "begC": [0, 30], "endC": [5, 30]}]})");
    // Collects the first column of each row of the given list on the grid page.
    auto rows = [](short list) {
        std::vector<std::string> names;
        const std::optional<headless::DialogItem> item = dialogs::FindItem(AxisPage, list);
        for (const auto& row : item->rows)
            names.push_back(row.at(0).ToCStr().Get());
        return names;
    };
    // True when the named layer has the hidden flag set.
    auto hidden = [this](const char* name) { return (Layer(name)->attr.header.flags & APILay_Hidden) != 0; };

    // Two lines of one layer (and one on the default layer) give one row; picking again adds none.
    Select({"middle", "middle2", "default"});
    // Item 2 picks the layers of the selection into list 4.
    ClickAxis(2);
    ClickAxis(2);
    EXPECT_EQ(rows(4), std::vector<std::string>{"AXIS"});
    EXPECT_FALSE(hidden("AXIS"));

    // With "拾取后隐藏" on, a new layer is hidden at once; one already listed is not hidden again.
    session->Run(R"([{"action": "check", "dialog": "HeaderTabPageAxis", "item": 26, "checked": true}])");
    session->ClearSelection();
    session->Run(R"([{"action": "element", "element": "leader"}])");
    // Items 5 and 8 fill lists 7 and 10 in the same way, from the leader's layer and the number's
    // layer.
    ClickAxis(5);
    Select({"number"});
    ClickAxis(8);
    Select({"middle"});
    ClickAxis(2);
    EXPECT_EQ(rows(7), std::vector<std::string>{"AXIS_SIDE"});
    EXPECT_EQ(rows(10), std::vector<std::string>{"AXIS_TEXT"});
    EXPECT_EQ(rows(4), std::vector<std::string>{"AXIS"});
    EXPECT_TRUE(hidden("AXIS_SIDE"));
    EXPECT_TRUE(hidden("AXIS_TEXT"));
    EXPECT_FALSE(hidden("AXIS"));

    // A pick that finds nothing changes no list.
    session->ClearSelection();
    session->Run(R"([{"action": "cancel"}])");
    ClickAxis(8);
    EXPECT_EQ(rows(10), std::vector<std::string>{"AXIS_TEXT"});

    // "取消隐藏" shows the listed layers again; the picked lists are what "转CAD轴网" reads.
    ClickAxis(27);
    EXPECT_FALSE(hidden("AXIS_SIDE") || hidden("AXIS_TEXT"));
    Select({"middle", "leader", "number"});
    // The dialog's button 1 is the answer for the build started by item 11. middle2 is not
    // selected, and one grid results.
    session->Run(R"([{"action": "dialog", "dialog": "InputPanelRebuildAxis", "button": 1}])");
    ClickAxis(11);
    const std::vector<API_Guid> placed = session->ObjectsOfPart(GridMarkerPartName);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(session->ParamText(APIGuidToString(placed[0]).ToCStr().Get(), "AC_MarkerText_1"), "3");
}
