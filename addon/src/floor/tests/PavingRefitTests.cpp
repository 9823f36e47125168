// A paving follows its source: drag, rotate and reshape the source; the
// update to another source; and what neither does.
#include "FloorFixture.hpp"
#include "geometry/Pi.hpp"

#include <cmath>

namespace floortest {
namespace {

// Fixture whose helper builds one stone paving from a selected source, plus a shorthand for
// sending a single action through the session.
class PavingRefit : public FloorRun {
protected:
    // One stone paving on the source, which is left selected.
    API_Guid PaveOn(const std::string& model, const char* source)
    {
        // The order matters: the model is loaded, the source selected, the kind set and the layer
        // and elevation answer prepared before the command runs, so the creation finds them;
        // Pavings() must then hold exactly one paving, which at(0) returns.
        Start(model);
        session->Select({source});
        record.kind = StoneKind;
        AnswerLayerElev(4, 0);
        Command([&] { record.CreateFromSources(); });
        EXPECT_EQ(Pavings().size(), 1u);
        return Pavings().at(0);
    }
    // Wraps one action object in brackets, so session->Run gets a one-element list.
    void Run(const std::string& action) { session->Run("[" + action + "]"); }
};

TEST_F(PavingRefit, DraggingTheSourceMovesThePavingAndKeepsItsContour)
{
    // The contour is stored relative to the paving's position, so dragging the slab by (1, 0)
    // moves pos from 0 to 1, leaves polyCoords as they were and raises no alert.
    const API_Guid p = PaveOn(ModelWith(Polygon("slab", "slab", {Rect(0, 0, 4, 3)})), "slab");
    const std::vector<double> before = Reals(p, "polyCoords");
    Run(R"({"action": "edit", "op": "drag", "elements": ["slab"], "by": [1, 0]})");
    EXPECT_DOUBLE_EQ(Object(p).pos.x, 1.0);
    EXPECT_DOUBLE_EQ(Object(p).pos.y, 0.0);
    EXPECT_EQ(Reals(p, "polyCoords"), before);
    EXPECT_TRUE(session->Alerts().empty());
}

TEST_F(PavingRefit, ReshapingTheSourceRewritesTheContourAndReplacesTheGridOrigin)
{
    const API_Guid p = PaveOn(ModelWith(Polygon("zone", "zone", {Rect(0, 0, 4, 3)})), "zone");
    // The grid origin is first moved to (0.25, 0.5) so the reshape below can be seen to replace it
    // with (0, 0).
    Run(R"({"action": "change", "element": ")" + std::string(APIGuidToString(p).ToCStr().Get()) +
        R"(", "set": {"params": {"edge_": [0.25, 0.5, 4, 3]}}})");
    Run(R"({"action": "change", "element": "zone", "set": {"contours": [[[-1, 1], [5, 1], [5, 4], [-1, 4]]]}})");
    // The new zone runs from x = -1 to 5 and y = 1 to 4: its leftmost vertex (-1, 1) becomes pos,
    // the box is 6 x 3 and the area 18.
    EXPECT_DOUBLE_EQ(Object(p).pos.x, -1.0);
    EXPECT_DOUBLE_EQ(Object(p).pos.y, 1.0);
    ExpectNear(Reals(p, "edge_"), {0, 0, 6, 3}, "box");
    EXPECT_DOUBLE_EQ(Real(p, "PolyArea"), 18.0);
    ExpectNear(Reals(p, "polyCoords"), {0, 0, 0, 0, 6, 0, 0, 0, 6, 3}, "contour");
}

TEST_F(PavingRefit, ARotatedPavingKeepsItsRotation)
{
    const API_Guid p = PaveOn(ModelWith(Polygon("slab", "slab", {Rect(0, 0, 4, 3)})), "slab");
    // A 30 degree turn.
    const double turn = Pi / 6.0;
    Run(R"({"action": "change", "element": ")" + std::string(APIGuidToString(p).ToCStr().Get()) + R"(", "set": {"angle": )" +
        Num(turn) + "}}");
    // The new slab is 4 x 2 from (1, 0); the paving keeps its angle and takes (1, 0) as its
    // position.
    Run(R"({"action": "change", "element": "slab", "set": {"contours": [[[1, 0], [5, 0], [5, 2], [1, 2]]]}})");
    EXPECT_DOUBLE_EQ(Object(p).angle, turn);
    EXPECT_DOUBLE_EQ(Object(p).pos.x, 1.0);
    EXPECT_DOUBLE_EQ(Object(p).pos.y, 0.0);
    // The polygon turned by -30 degrees about (1, 0).
    const std::vector<double> c = Reals(p, "polyCoords");
    // Each vertex takes four values, so indices 4 and 5 are the second vertex, (4, 0) turned, and
    // 8 and 9 the third, (4, 2) turned.
    EXPECT_NEAR(c[4], 4 * std::cos(turn), 1e-9);
    EXPECT_NEAR(c[5], -4 * std::sin(turn), 1e-9);
    EXPECT_NEAR(c[8], 4 * std::cos(turn) + 2 * std::sin(turn), 1e-9);
    EXPECT_NEAR(c[9], -4 * std::sin(turn) + 2 * std::cos(turn), 1e-9);
    EXPECT_DOUBLE_EQ(Real(p, "PolyArea"), 8.0);
}

TEST_F(PavingRefit, RotatingTheSourceTurnsTheStoredOutline)
{
    const API_Guid p = PaveOn(ModelWith(Polygon("slab", "slab", {Rect(0, 0, 4, 2)})), "slab");
    Run(R"({"action": "edit", "op": "rotate", "elements": ["slab"], "origin": [0, 0], "angle": 1.5707963267948966})");
    // The paving stays unrotated and covers the turned slab from its leftmost vertex.
    EXPECT_EQ(Object(p).angle, 0.0);
    // A quarter turn about (0, 0) maps (0, 2) to (-2, 0) and (4, 2) to (-2, 4), so the leftmost x
    // is -2 and the box is 2 wide and 4 high.
    EXPECT_NEAR(Object(p).pos.x, -2.0, 1e-9);
    ExpectNear(Reals(p, "edge_"), {0, 0, 2, 4}, "box");
}

TEST_F(PavingRefit, PolylineHolesStayWhereTheyAreWhenTheOutlineStretches)
{
    // The outline is selected and the two holes are given as queued clicks, which the polyline
    // command consumes after the selection.
    Start(ModelWith(Polygon("polyline", "outline", {ClosedRect(0, 0, 10, 6)}) + "," +
                    Polygon("polyline", "hole1", {ClosedRect(1, 1, 3, 3)}) + "," +
                    Polygon("polyline", "hole2", {ClosedRect(5, 1, 6, 2)})));
    session->Select({"outline"});
    session->QueueClick("hole1");
    session->QueueClick("hole2");
    record.kind = StoneKind;
    AnswerLayerElev(4, 0);
    Command([&] { record.CreateFromPolylines(); });
    const API_Guid p = Pavings().at(0);
    // The outline grows 2 m to the left, so pos.x becomes -2 while the holes keep their plan
    // places: in the paving's frame (1, 1) becomes (3, 1) and (5, 1) becomes (7, 1).
    Run(R"({"action": "change", "element": "outline", "set": {"contours": [[[-2, 0], [10, 0], [10, 6], [-2, 6], [-2, 0]]]}})");
    EXPECT_DOUBLE_EQ(Object(p).pos.x, -2.0);
    // Three closed rings of five entries each give 15 points; the first hole starts at entry 5
    // (value 20) and the second at entry 10 (value 40).
    EXPECT_EQ(Real(p, "total_point"), 15.0);
    const std::vector<double> c = Reals(p, "polyCoords");
    ExpectNear(std::vector<double>(c.begin() + 20, c.begin() + 22), {3, 1}, "first hole at plan (1, 1)");
    ExpectNear(std::vector<double>(c.begin() + 40, c.begin() + 42), {7, 1}, "second hole at plan (5, 1)");
    // The 12 x 6 outline minus holes of 4 and 1 square metres.
    EXPECT_DOUBLE_EQ(Real(p, "PolyArea"), 72.0 - 4.0 - 1.0);
}

TEST_F(PavingRefit, UpdateRelinksToAnotherSource)
{
    const API_Guid p = PaveOn(
        ModelWith(Polygon("slab", "slab", {Rect(0, 0, 4, 3)}) + "," + Polygon("zone", "zone", {Rect(10, 0, 12, 2)})), "slab");
    // Selecting a zone together with the paving relinks the paving to the zone; the back joint set
    // on the record is written as ZARVO_backLine.
    session->Select(std::vector<std::string>{"zone", APIGuidToString(p).ToCStr().Get()});
    record.setBackJoint = 0.02;
    Command([&] { record.UpdateContour(); });
    EXPECT_DOUBLE_EQ(Object(p).pos.x, 10.0);
    EXPECT_EQ(session->ParamText(APIGuidToString(p).ToCStr().Get(), "linkGuid"),
              LinkGuidText(session->Guid("zone")).ToCStr().Get());
    EXPECT_DOUBLE_EQ(Real(p, "ZARVO_backLine"), 0.02);
    // Edits of the zone refit it; edits of the former source no longer do.
    Run(R"({"action": "edit", "op": "drag", "elements": ["zone"], "by": [0, 1]})");
    EXPECT_DOUBLE_EQ(Object(p).pos.y, 1.0);
    // The former source no longer moves the paving, so pos stays at (10, 1).
    Run(R"({"action": "edit", "op": "drag", "elements": ["slab"], "by": [5, 5]})");
    EXPECT_DOUBLE_EQ(Object(p).pos.x, 10.0);
    EXPECT_DOUBLE_EQ(Object(p).pos.y, 1.0);
}

TEST_F(PavingRefit, UpdateRefusals)
{
    const API_Guid p = PaveOn(
        ModelWith(Polygon("slab", "slab", {Rect(0, 0, 4, 3)}) + "," + Polygon("polyline", "line", {ClosedRect(10, 0, 12, 2)}) +
                  "," + Polygon("zone", "zone", {Rect(20, 0, 22, 2)})),
        "slab");
    const std::string paving = APIGuidToString(p).ToCStr().Get();
    // A selection that the update must refuse, with the alerts it must raise.
    struct Case {
        const char* what;
        std::vector<std::string> selection;
        std::vector<std::string> alerts;
    } cases[] = {
        {"a slab and a polyline, no paving", {"slab", "line"}, {"请选择楼板和对象", "请选择多义线和对象"}},
        {"three elements", {"slab", "line", paving}, {}},
        {"nothing", {}, {}},
    };
    for (const Case& c : cases) {
        // The log is cleared so each case sees only its own alerts; the contour and position must
        // stay as created.
        session->Log().Clear();
        session->Select(c.selection);
        const std::vector<double> before = Reals(p, "polyCoords");
        Command([&] { record.UpdateContour(); });
        EXPECT_EQ(session->Alerts(), c.alerts) << c.what;
        EXPECT_EQ(Reals(p, "polyCoords"), before) << c.what;
        EXPECT_EQ(Object(p).pos.x, 0.0) << c.what;
    }
}

TEST_F(PavingRefit, AContourBeyondTheArraysLeavesThePavingUnchanged)
{
    const API_Guid p = PaveOn(ModelWith(Polygon("zone", "zone", {Rect(0, 0, 4, 3)})), "zone");
    std::string ring = "[";
    // A 260-point circle of radius 2 about (2, 0), more points than the paving's arrays take, so
    // the change is refused with an alert.
    for (int i = 0; i < 260; ++i) {
        const double a = 2.0 * Pi * i / 260.0;
        ring += (i ? "," : "") + std::string("[") + Num(2 + 2 * std::cos(a)) + "," + Num(2 * std::sin(a)) + "]";
    }
    ring += "]";
    const std::vector<double> before = Reals(p, "polyCoords");
    Run(R"({"action": "change", "element": "zone", "set": {"contours": [)" + ring + "]}}");
    EXPECT_EQ(session->Alerts(), std::vector<std::string>{TooManyPointsText});
    EXPECT_EQ(Reals(p, "polyCoords"), before);
    EXPECT_EQ(Object(p).pos.x, 0.0);
}

}  // namespace
}  // namespace floortest
