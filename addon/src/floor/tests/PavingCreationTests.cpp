// Paving creation over zones, slabs, fills and polylines through the driver:
// the objects, their parameters and links, and what is refused.
#include "FloorFixture.hpp"
#include "geometry/Pi.hpp"

#include <cmath>

namespace floortest {
namespace {

TEST_F(FloorRun, ZonesSlabsAndFillsEachGetOnePaving)
{
    // The slab's second ring, (12, 2) to (13, 3), is a 1 by 1 hole, so its paved area is 8 × 6 − 1
    // = 47. On the fill, the third value on (24, 0) is the arc angle π, which makes the right edge
    // a half circle of radius 1.
    Start(ModelWith(Polygon("zone", "zone", {Rect(0, 0, 4, 3)}) + "," +
                    Polygon("slab", "slab", {Rect(10, 0, 18, 6), Rect(12, 2, 13, 3)}) + "," +
                    Polygon("fill", "fill", {R"([[20, 0], [24, 0, 3.141592653589793], [24, 2], [20, 2]])"})));
    session->Select({"zone", "slab", "fill"});
    record.kind = StoneKind;
    record.setBackJoint = 0.01;
    // The layer and elevation answer is set before the command runs. Every paving below is then
    // checked against layer 6 and elevation 0.05.
    AnswerLayerElev(6, 0.05);
    Command([&] { record.CreateFromSources(); });

    const std::vector<API_Guid> pavings = Pavings();
    ASSERT_EQ(pavings.size(), 3u);
    // All three pavings come from a single undo step, not one step per source.
    EXPECT_EQ(session->UndoSteps(), std::vector<std::string>{"create TJ"});
    EXPECT_TRUE(session->Alerts().empty());
    // The record keeps the dialog's answer.
    EXPECT_EQ(record.layerElev.layer, 6);
    EXPECT_DOUBLE_EQ(record.layerElev.elevation, 0.05);
    const char* sources[] = {"zone", "slab", "fill"};
    const double areas[] = {12.0, 47.0, 8.0 + Pi / 2.0};  // the fill's right side bulges out by a half circle
    // Each expected position is the lowest-left corner of that source's outer rectangle.
    const API_Coord origins[] = {{0, 0}, {10, 0}, {20, 0}};
    // The loop pairs pavings[i] with sources[i], so it relies on Pavings() listing them in the
    // same order as the selection.
    for (std::size_t i = 0; i < 3; ++i) {
        const API_Guid p = pavings[i];
        const headless::StoredElement& stored = session->Element(p);
        EXPECT_EQ(stored.element.header.layer, 6) << sources[i];
        EXPECT_DOUBLE_EQ(Object(p).level, 0.05) << sources[i];
        EXPECT_EQ(Object(p).angle, 0.0) << sources[i];
        EXPECT_EQ(Object(p).pos.x, origins[i].x) << sources[i];
        EXPECT_EQ(Object(p).pos.y, origins[i].y) << sources[i];
        EXPECT_EQ(Real(p, "type"), 7.0) << sources[i];
        EXPECT_EQ(Real(p, "ang"), 1.0) << sources[i];
        EXPECT_DOUBLE_EQ(Real(p, "ZARVO_backLine"), 0.01) << sources[i];
        // The linkGuid text parameter holds the source's guid in the form LinkGuidText gives.
        EXPECT_EQ(session->ParamText(APIGuidToString(p).ToCStr().Get(), "linkGuid"),
                  LinkGuidText(session->Guid(sources[i])).ToCStr().Get())
            << sources[i];
        EXPECT_NEAR(Real(p, "PolyArea"), areas[i], 1e-9) << sources[i];
        // Linked to the source.
        const auto links = session->Model().links.find(session->Guid(sources[i]));
        ASSERT_NE(links, session->Model().links.end()) << sources[i];
        // Each source has exactly one link, to its own paving.
        EXPECT_EQ(links->second.size(), 1u);
    }
    // The slab's hole follows its outline; the outline's set-back contour has the five outer vertices only.
    EXPECT_EQ(Real(pavings[1], "total_point"), 10.0);
    EXPECT_EQ(Reals(pavings[1], "hole")[4], 1.0);
    EXPECT_EQ(Real(pavings[1], "array_Backline_Num"), 5.0);
    // Set back by 0.01: the outline's first clockwise vertex (0, 0) moves in to (0.01, 0.01).
    ExpectNear(Reals(pavings[1], "ZARVO__polyCoords"), {0.01, 0.01}, "set-back outline");
    // The fill's box reaches down the half circle.
    ExpectNear(Reals(pavings[2], "edge_"), {0, 0, 5, 2}, "box with the arc");
}

// No tab sets the tile kind (both pages set their own before each command),
// so the tile part is placed from a record of that kind only; the start
// point and the direction take it as they take stone and wood.
TEST_F(FloorRun, ATileRecordPlacesTheTilePartThatStartPointAndDirectionAccept)
{
    Start(ModelWith(Polygon("zone", "zone", {Rect(0, 0, 4, 3)})));
    session->Select({"zone"});
    record.kind = TileKind;
    AnswerLayerElev(6, 0.0);
    Command([&] { record.CreateFromSources(); });
    ASSERT_EQ(Pavings(FloorPart::Tile).size(), 1u);
    EXPECT_TRUE(Pavings(FloorPart::Stone).empty());
    const API_Guid tile = Pavings(FloorPart::Tile)[0];
    EXPECT_EQ(Real(tile, "type"), 7.0);
    EXPECT_EQ(Real(tile, "ang"), 1.0);
    // A 4 by 3 zone gives five points: four corners and the closing repeat.
    EXPECT_EQ(Real(tile, "total_point"), 5.0);

    // The change action edits the paving's parameters directly through the driver, without the
    // page.
    session->Run(R"([{"action": "change", "element": ")" + std::string(APIGuidToString(tile).ToCStr().Get()) +
                 R"(", "set": {"params": {"length": 0.6, "dist_gap": 0}}}])");
    session->Select(std::vector<API_Guid>{tile});
    session->Run(R"([{"action": "point", "at": [1.0, 0.5]}])");
    Command([&] { record.SetStartPoint(1); });
    EXPECT_TRUE(session->Alerts().empty());
    // A start point at (1.0, 0.5) moves the pattern, so the first edge_ value leaves zero.
    EXPECT_NE(Reals(tile, "edge_")[0], 0.0);
    // A line from (0, 0) to (0, 1) points straight up, which is why the expected angle is π/2.
    session->Run(R"([{"action": "point", "at": [0, 0]}, {"action": "line", "to": [0, 1]}])");
    Command([&] { record.SetDirection(); });
    EXPECT_NEAR(Object(tile).angle, Pi / 2.0, 1e-12);
}

// A paving whose stored type or stagger count no integer holds is unreadable:
// the start point says so and stays where it was.
TEST_F(FloorRun, AStartPointOnAPavingWithValuesNoIntegerHoldsChangesNothing)
{
    Start(ModelWith(Polygon("zone", "zone", {Rect(0, 0, 4, 3)})));
    session->Select({"zone"});
    record.kind = StoneKind;
    AnswerLayerElev(6, 0.0);
    Command([&] { record.CreateFromSources(); });
    ASSERT_EQ(Pavings().size(), 1u);
    const API_Guid paving = Pavings()[0];
    const std::string ref = APIGuidToString(paving).ToCStr().Get();
    // Each set puts one value outside the int range: a type of ±1e308, a stagger count of
    // 2147483648 (one past the largest 32-bit int), or num_pj at −1e308 with type 8.
    for (const char* params : {R"({"type": 1e308})", R"({"type": -1e308})", R"({"type": 7, "break": 2147483648})",
                               R"({"type": 8, "num_pj": -1e308})"}) {
        SCOPED_TRACE(params);
        session->Run(R"([{"action": "change", "element": ")" + ref + R"(", "set": {"params": )" + params + "}}]");
        // The edge is captured before the command so the refused start point can be checked
        // against it.
        const std::vector<double> edge = Reals(paving, "edge_");
        // The log is cleared each round so the alert check covers only this round's command.
        session->Log().Clear();
        session->Select(std::vector<API_Guid>{paving});
        session->Run(R"([{"action": "point", "at": [1.0, 0.5]}])");
        Command([&] { record.SetStartPoint(1); });
        EXPECT_EQ(session->Alerts(), std::vector<std::string>{"铺装的参数无效，起铺点未改变"});
        EXPECT_EQ(Reals(paving, "edge_"), edge);
    }
}

TEST_F(FloorRun, TooManyPointsSkipsThatSourceOnly)
{
    std::string ring = "[";
    // There are 200 points on a circle of radius 2 centred at (30, 0).
    for (int i = 0; i < 200; ++i) {
        const double a = 2.0 * Pi * i / 200.0;
        ring += (i ? "," : "") + std::string("[") + Num(30 + 2 * std::cos(a)) + "," + Num(2 * std::sin(a)) + "]";
    }
    ring += "]";  // 200 vertices and the closing repeat: 201
    Start(ModelWith(Polygon("zone", "big", {ring}) + "," + Polygon("zone", "small", {Rect(0, 0, 2, 2)})));
    session->Select(std::vector<std::string>{"big", "small"});
    record.kind = StoneKind;
    AnswerLayerElev(4, 0);
    Command([&] { record.CreateFromSources(); });
    // The single alert is for the big ring, and the small zone is still paved.
    EXPECT_EQ(session->Alerts(), std::vector<std::string>{TooManyPointsText});
    ASSERT_EQ(Pavings().size(), 1u);
    // A position x of 0 shows that the surviving paving belongs to the small zone; the big ring
    // lies around x = 30.
    EXPECT_EQ(Object(Pavings()[0]).pos.x, 0.0);
}

TEST_F(FloorRun, RefusalsChangeNothing)
{
    struct Case {
        const char* what;
        std::vector<std::string> selection;
        bool library;
        bool dialogOk;
        const char* alert;  // empty: none
        // This defaults to false, so the first four cases run CreateFromSources.
        bool polylines = false;
    } cases[] = {
        {"nothing selected, an empty click", {}, true, true, "请点击或选中'区域'、'楼板'、'填充'以生成铺装"},
        {"a wall", {"wall"}, true, true, "请点击或选中'区域'、'楼板'、'填充'以生成铺装"},
        {"dialog cancelled", {"zone"}, true, false, ""},
        {"no object library", {"zone"}, false, true, "未加载图库"},
        {"no polyline", {"zone"}, true, true, "请点击或选中'多义线'以生成铺装", true},
        {"two outlines", {"line1", "line2"}, true, true, "外轮廓多义线只能选择一个！", true},
    };
    for (const Case& c : cases) {
        // Each case starts a fresh model. A wall is included so that a non-paveable element can be
        // selected, and c.library decides whether the object library is loaded.
        Start(
            ModelWith(Polygon("zone", "zone", {Rect(0, 0, 4, 3)}) + "," + Polygon("polyline", "line1", {ClosedRect(0, 0, 1, 1)}) +
                      "," + Polygon("polyline", "line2", {ClosedRect(2, 0, 3, 1)}) +
                      R"(, {"type": "wall", "id": "wall", "begC": [0, -1], "endC": [6, -1], "thickness": 0.2, "height": 3})"),
            c.library);
        session->Select(c.selection);
        // Counting elements before and after shows that no refusal created anything.
        const std::size_t before = ElementCount();
        record.kind = WoodKind;
        // When dialogOk is false, the layer and elevation dialog is answered with a cancel.
        AnswerLayerElev(4, 0, c.dialogOk);
        // In the "no polyline" case a zone is selected, but the polyline command is run.
        Command([&] { c.polylines ? record.CreateFromPolylines() : record.CreateFromSources(); });
        EXPECT_EQ(session->Alerts(),
                  std::string(c.alert).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.alert})
            << c.what;
        EXPECT_EQ(ElementCount(), before) << c.what;
    }
}

TEST_F(FloorRun, PolylineOutlineWithClickedHoles)
{
    // The outline is 10 by 6, hole1 is 2 by 2 (area 4) and hole2 is 1 by 1. The polyline "outside"
    // lies beyond the outline at x = 12 to 13.
    Start(ModelWith(Polygon("polyline", "outline", {ClosedRect(0, 0, 10, 6)}) + "," +
                    Polygon("polyline", "hole1", {ClosedRect(1, 1, 3, 3)}) + "," +
                    Polygon("polyline", "hole2", {ClosedRect(5, 1, 6, 2)}) + "," +
                    Polygon("polyline", "outside", {ClosedRect(12, 1, 13, 2)})));
    session->Select({"outline"});
    // Clicks are queued in order. The one on "outside", between the two holes, is left out, so
    // only two holes are taken.
    session->QueueClick("hole1");
    session->QueueClick("outside");
    session->QueueClick("hole2");
    record.kind = WoodKind;
    AnswerLayerElev(4, 0);
    Command([&] { record.CreateFromPolylines(); });
    const std::vector<API_Guid> pavings = Pavings(FloorPart::Wood);
    ASSERT_EQ(pavings.size(), 1u);
    const API_Guid p = pavings[0];
    EXPECT_EQ(Real(p, "type"), 1.0);
    // 15 = 5 outline points + 5 for hole1 + 5 for hole2; nothing comes from "outside".
    EXPECT_EQ(Real(p, "total_point"), 15.0);  // the outline, then the first hole, then the second
    // 60 for the outline, minus 4 and 1 for the holes, gives 55.
    EXPECT_DOUBLE_EQ(Real(p, "PolyArea"), 60.0 - 4.0 - 1.0);
    const std::vector<double> coords = Reals(p, "polyCoords");
    // polyCoords holds four values per point: x, y and two zeros. The first five points trace the
    // outline (0, 0), (10, 0), (10, 6), (0, 6), (0, 0), and hole1 then begins at (1, 1).
    ExpectNear(coords, {0, 0, 0, 0, 10, 0, 0, 0, 10, 6, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 1, 1}, "list");
    // Indices 40 and 41 belong to point 10, counting from 0, which is 10 × 4. That is the first
    // point of the second hole, after five outline points and five hole1 points.
    ExpectNear(std::vector<double>(coords.begin() + 40, coords.begin() + 42), {5, 1}, "second hole");
    // Holes are clicked rather than selected, so only the outline is linked.
    EXPECT_EQ(session->ParamText(APIGuidToString(p).ToCStr().Get(), "linkGuid"),
              LinkGuidText(session->Guid("outline")).ToCStr().Get());
}

}  // namespace
}  // namespace floortest
