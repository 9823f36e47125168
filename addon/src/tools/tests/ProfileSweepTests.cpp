// The profile sweep: its values computed from a path, the outline of an
// opening, and the sweep placed and changed through the other-tools palette.
#include <cmath>

#include "OtherToolsFixture.hpp"
#include "DGItemFunctions.hpp"
#include "tools/ProfileSweep.hpp"
#include "geometry/Pi.hpp"

using namespace toolstest;

namespace {

constexpr short SweepButton = 4;

// arcs gets one 0 per point.
SweepPath PathOf(SweepPathKind kind, std::vector<API_Coord3D> points)
{
    SweepPath path;
    path.kind = kind;
    path.points = std::move(points);
    path.arcs.assign(path.points.size(), 0.0);
    return path;
}

}  // namespace

TEST(SweepValues, ClosedAndOpenPathsFillTheirSlots)
{
    // A rectangle from a selection: closed on its origin, z all 0, no end directions.
    const SweepPath rectangle = PathOf(SweepPathKind::Selection, {{0, 0, 5}, {4, 0, 5}, {4, 3, 5}, {0, 3, 5}, {0, 0, 5}});
    // The closing point repeats the first, so 4 points are counted. x is relative to the origin,
    // and all 10 requested slots are kept, with 0 past the used ones.
    const SweepValues closed = ComputeSweepValues(rectangle, {0, 0, 0}, 10);
    EXPECT_TRUE(closed.closed);
    EXPECT_EQ(closed.numbersOfPoint, 4.0);
    EXPECT_EQ(closed.x, (std::vector<double>{0, 0, 4, 4, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(closed.z, std::vector<double>(10, 0.0));
    EXPECT_EQ(closed.startVect.x, 0.0);

    // An open polyline of three points: slot n + 1 holds P2; directions 0.1 d / |d|^4.
    const SweepPath open = PathOf(SweepPathKind::Selection, {{1, 1, 0}, {3, 1, 0}, {3, 2, 0}});
    const SweepValues v = ComputeSweepValues(open, {1, 1, 0}, 6);
    EXPECT_FALSE(v.closed);
    EXPECT_EQ(v.numbersOfPoint, 2.0);
    EXPECT_EQ(v.x[4], 2.0);
    EXPECT_EQ(v.y[4], 0.0);
    // With origin (1, 1, 0) the points become (0, 0), (2, 0) and (2, 1). The start direction uses
    // d = (-2, 0), giving 0.1 * -2 / 2^4, and the end direction uses d = (0, 1).
    EXPECT_DOUBLE_EQ(v.startVect.x, 0.1 * -2.0 / 16.0);
    EXPECT_DOUBLE_EQ(v.endVect.y, 0.1 * 1.0 / 1.0);

    // A doubled end point gives no direction instead of a division by zero.
    const SweepValues doubled = ComputeSweepValues(PathOf(SweepPathKind::Drawn, {{0, 0, 0}, {2, 0, 0}, {2, 0, 0}}), {9, 9, 0}, 6);
    EXPECT_EQ(doubled.endVect.x, 0.0);
    EXPECT_TRUE(std::isfinite(doubled.startVect.x));

    // A path longer than the part's arrays grows them to n + 2 slots.
    std::vector<API_Coord3D> many;
    for (int i = 0; i < 12; ++i)
        many.push_back({double(i), 0, 0});
    // 12 points fill slots 1 to 12, so x[12] is 11. Slot 13 holds the second point's x, which is
    // 1, making 14 slots although 5 were asked for.
    const SweepValues grown = ComputeSweepValues(PathOf(SweepPathKind::Drawn, many), {0, 0, 0}, 5);
    EXPECT_EQ(grown.x.size(), 14u);
    EXPECT_EQ(grown.x[12], 11.0);
    EXPECT_EQ(grown.x[13], 1.0);
}

TEST(SweepValues, OpeningOutlinesLieOnTheClickedSide)
{
    struct Case {
        const char* name;
        API_Coord click;
        bool door;
        double y;
        std::size_t points;
    };
    const Case cases[] = {
        {"window, left of the wall", {2, 1}, false, 0.1, 5},
        {"window, right of the wall", {2, -1}, false, -0.1, 5},
        {"window, on the reference line", {7, 0}, false, 0.0, 5},
        {"door, open at the bottom", {2, 1}, true, 0.1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The wall runs from (0, 0) to (10, 0) with thickness 0.2. x runs from 3.0 - 0.6 = 2.4 to
        // 3.6 and z from 0.9 to 0.9 + 1.5 = 2.4. y is half the thickness, 0.1, on the clicked
        // side, or 0 when the click lies on the line.
        const auto outline = OpeningOutline({0, 0}, {10, 0}, 0.2, 3.0, 0.9, 1.2, 1.5, c.door, c.click);
        // A window gives 5 points, and a door, open at the bottom, gives 4.
        ASSERT_EQ(outline.size(), c.points);
        EXPECT_DOUBLE_EQ(outline[0].x, 2.4);
        EXPECT_DOUBLE_EQ(outline[0].y, c.y);
        EXPECT_DOUBLE_EQ(outline[0].z, 0.9);
        EXPECT_DOUBLE_EQ(outline[2].x, 3.6);
        EXPECT_DOUBLE_EQ(outline[2].z, 2.4);
    }
}

namespace {

class ProfileSweep : public OtherTools {
protected:
    void SetUp() override
    {
        // The slab is at level 2.5 with first vertex (1, 1). The window sits at 3 along the wall
        // with sill 0.9, width 1.2 and height 1.5.
        Start(ToolsModel(R"({"type": "slab", "id": "slab", "level": 2.5, "contours": [[[1, 1], [5, 1], [5, 4], [1, 4]]]},
                            {"type": "wall", "id": "wall", "begC": [0, 0], "endC": [10, 0], "thickness": 0.2},
                            {"type": "window", "id": "window", "part": "窗 24", "owner": "wall", "objLoc": 3, "width": 1.2, "height": 1.5, "lower": 0.9})"));
    }

    // The sweep button with the dialog answered: profile 5 on layer 2.
    void PlaceSweep(const std::string& inputs = "")
    {
        // inputs go after the dialog answers and before the click on item 4, so a point or a
        // cancel answers the input that the click asks for.
        session->Run(R"([{"action": "dialog", "dialog": "ProfileInputPanel", "steps": [
                            {"action": "user_control", "item": 7, "value": 5}, {"action": "user_control", "item": 8, "value": 2}]})" +
                     inputs + R"(, {"action": "click", "dialog": "HeaderTabPageOther", "item": 4}])");
    }

    std::string Sweep()
    {
        // Expects exactly one sweep and returns an empty reference when there is none, so callers
        // assert on emptiness.
        const auto sweeps = session->ObjectsOfPart(SweepPartName);
        EXPECT_EQ(sweeps.size(), 1u);
        return sweeps.empty() ? std::string() : APIGuidToString(sweeps[0]).ToCStr().Get();
    }
};

}  // namespace

TEST_F(ProfileSweep, ASelectedSlabGivesAClosedSweepAtItsFirstVertexAndLevel)
{
    Select({"slab"});
    PlaceSweep();
    const std::string sweep = Sweep();
    ASSERT_FALSE(sweep.empty());
    const API_ObjectType& object = session->Element(sweep).element.object;
    EXPECT_EQ(object.pos.x, 1.0);
    EXPECT_EQ(object.pos.y, 1.0);
    EXPECT_EQ(object.level, 2.5);
    EXPECT_EQ(session->Element(sweep).element.header.layer, 2);
    EXPECT_EQ(session->ParamReal(sweep, "myProfileIdx"), 5.0);
    // This is profile 5's name in ToolsModel.
    EXPECT_EQ(session->ParamText(sweep, "profilename"), "线脚B");
    EXPECT_EQ(session->ParamReal(sweep, "numbersofpoint"), 4.0);
    EXPECT_EQ(session->ParamReal(sweep, "closed"), 1.0);
    const std::vector<double> x = session->Param(sweep, "x").reals;
    ASSERT_GE(x.size(), 6u);
    // The contour (1, 1), (5, 1), (5, 4), (1, 4), taken relative to its first vertex, gives x
    // values 0, 4, 4, 0 in slots 1 to 4.
    EXPECT_EQ((std::vector<double>(x.begin(), x.begin() + 6)), (std::vector<double>{0, 0, 4, 4, 0, 0}));
    EXPECT_EQ(session->UndoSteps(), std::vector<std::string>{"create TJ"});
}

TEST_F(ProfileSweep, AWindowAloneGivesItsOutlineOnTheClickedSide)
{
    Select({"window"});
    // The click at y = -3 is right of the wall, so the outline sits at y = -0.1. x starts at 3 -
    // 0.6 = 2.4, and the level is the sill, 0.9.
    PlaceSweep(R"(, {"action": "point", "at": [2, -3]})");
    const std::string sweep = Sweep();
    ASSERT_FALSE(sweep.empty());
    const API_ObjectType& object = session->Element(sweep).element.object;
    EXPECT_DOUBLE_EQ(object.pos.x, 2.4);
    EXPECT_DOUBLE_EQ(object.pos.y, -0.1);
    EXPECT_DOUBLE_EQ(object.level, 0.9);
    EXPECT_EQ(session->ParamReal(sweep, "closed"), 1.0);
    EXPECT_EQ(session->ParamReal(sweep, "numbersofpoint"), 4.0);
    // z is relative to the sweep's level: the head at 2.4 gives 1.5.
    EXPECT_DOUBLE_EQ(session->Param(sweep, "z").reals[2], 1.5);
}

TEST_F(ProfileSweep, CancelsAndAMissingPartPlaceNothing)
{
    // The dialog cancelled.
    Select({"slab"});
    // Button 2 cancels the dialog, and the click that follows places nothing.
    session->Run(R"([{"action": "dialog", "dialog": "ProfileInputPanel", "button": 2},
                     {"action": "click", "dialog": "HeaderTabPageOther", "item": 4}])");
    // Nothing selected and the polygon cancelled.
    session->ClearSelection();
    PlaceSweep(R"(, {"action": "cancel"})");
    EXPECT_TRUE(session->ObjectsOfPart(SweepPartName).empty());
    EXPECT_TRUE(session->Alerts().empty());
}

TEST(ProfileSweepWithoutLibrary, AlertsAndPlacesNothing)
{
    driver::Session bare(ToolsModel(R"({"type": "slab", "id": "slab", "contours": [[[0, 0], [1, 0], [1, 1]]]})"));
    bare.Select(std::vector<std::string>{"slab"});
    // bare was built without Start, so the sweep is refused with the no-library alert.
    CreateProfileSweep(ProfileLayerPair{}.Packed());
    EXPECT_EQ(bare.Alerts(), std::vector<std::string>{"未加载图库！"});
    EXPECT_TRUE(bare.ElementsOfType(API_ObjectID).empty());
}

TEST_F(ProfileSweep, TheAngleControlWritesOnlyTheAngleIntoTheSelectedSweeps)
{
    Select({"slab"});
    PlaceSweep();
    const std::string sweep = Sweep();
    session->Select(std::vector<std::string>{sweep});
    // What the selection handler does for a selected sweep.
    for (short item = HeaderTabPageOther::FirstSweepItem; item <= HeaderTabPageOther::LastSweepItem; ++item)
        DGEnableItem(OtherPage, item);
    session->Log().Clear();
    session->Run(R"([{"action": "value", "dialog": "HeaderTabPageOther", "item": 6, "angle": 45}])");
    // 45 degrees is stored as Pi / 4 radians, and reso stays 0.01. Only the angle is written, in a
    // single change step.
    EXPECT_DOUBLE_EQ(session->ParamReal(sweep, "rotalpha"), Pi / 4);
    EXPECT_EQ(session->ParamReal(sweep, "reso"), 0.01);
    EXPECT_EQ(session->UndoSteps(), (std::vector<std::string>{"create TJ", "change TJ"}));

    // A wall selected first ends the pass before the sweep.
    Select({"wall", sweep});
    session->Run(R"([{"action": "check", "dialog": "HeaderTabPageOther", "item": 8}])");
    // miroed stays 0 although item 8 was checked.
    EXPECT_EQ(session->ParamReal(sweep, "miroed"), 0.0);
}

TEST_F(ProfileSweep, EachSweepControlGoesIntoTheSweepAsEnteredAndComesBackWhenItIsSelected)
{
    Select({"slab"});
    PlaceSweep();
    const std::string sweep = Sweep();
    struct Case {
        const char* what;
        const char* action;  // the user's change on the tab
        short item;
        const char* param;
        double value;  // what the control then holds
    };
    const Case cases[] = {
        {"the profile", R"("action": "user_control", "item": 5, "value": 3)", 5, "myProfileIdx", 3.0},
        // An angle whose way through degrees and back would move its last bit.
        {"the angle, entered in degrees, held in radians", R"("action": "value", "item": 6, "angle": 12.2)", 6, "rotalpha",
         12.2 * Pi / 180.0},
        {"the subdivision", R"("action": "value", "item": 7, "length": 0.05)", 7, "reso", 0.05},
        {"the x flip", R"("action": "check", "item": 8)", 8, "miroed", 1.0},
        {"the y flip", R"("action": "check", "item": 13)", 13, "miroed_y", 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Selecting the sweep enables the controls.
        session->Select(std::vector<std::string>{sweep});
        session->Run(std::string(R"([{"dialog": "HeaderTabPageOther", )") + c.action + "}]");
        // DGGetItemValDouble reads the value the control holds, radians for the angle. The
        // EXPECT_EQ that follows therefore compares that value bit for bit with the parameter.
        const double entered = DGGetItemValDouble(OtherPage, c.item);
        EXPECT_DOUBLE_EQ(entered, c.value);
        EXPECT_EQ(session->ParamReal(sweep, c.param), entered) << "the sweep holds what the control holds";
        // The control shows something else; selecting the sweep again shows what it holds.
        session->ClearSelection();
        // 9.0 overwrites the control while nothing is selected.
        DGSetItemValDouble(OtherPage, c.item, 9.0);
        session->Select(std::vector<std::string>{sweep});
        EXPECT_EQ(DGGetItemValDouble(OtherPage, c.item), entered);
    }
    EXPECT_EQ(session->ParamText(sweep, "profilename"), "线脚A") << "the profile's name comes with its index";
    EXPECT_EQ(session->ParamReal(sweep, "numbersofpoint"), 4.0) << "the path stays";
}
