// The wall rebuild on the small plan: walls, their kinds, doors and windows
// with their parts, codes and markers, in one undo step.
#include <algorithm>

#include "RebuildFixture.hpp"
#include "rebuild/ReadWallDrawing.hpp"
#include "rebuild/RebuildWalls.hpp"

namespace rebuildtest {
namespace {

// One built wall reduced to its span along the axis it runs on; from is never above to, because
// Walls stores the smaller end first.
struct BuiltWall {
    double from, to;  // along the wall's axis
    double thickness;
    Int32 kind;
    short layer;
};

class WallRebuild : public ::testing::Test {
protected:
    // Each test starts from the small plan with library menu entry 1 chosen. Tests that replace
    // the session lose this choice, which is why the single-wall test calls Menu again on its own
    // session.
    void SetUp() override { session->Menu(LibraryMenu, 1); }

    // Wrapping RebuildWalls in one undoable command puts the whole rebuild into a single undo step
    // named "speedcreate wall". The lambda returns NoError whatever the rebuild does, so failures
    // show up only as alerts or missing elements.
    void Run(const RebuildSettings& settings)
    {
        ACAPI_CallUndoableCommand("speedcreate wall", [&]() -> GSErrCode {
            RebuildWalls(settings);
            return NoError;
        });
    }

    std::vector<BuiltWall> Walls()
    {
        std::vector<BuiltWall> walls;
        for (const API_Guid& g : session->ElementsOfType(API_WallID)) {
            const API_WallType& w = session->Element(g).element.wall;
            // A wall whose two x values agree within 1e-9 counts as vertical and is measured along
            // y. Any other wall is measured along x, so begC (0,0), endC (0,4) gives from 0, to 4.
            const bool vertical = std::fabs(w.begC.x - w.endC.x) < 1e-9;
            const double a = vertical ? w.begC.y : w.begC.x, b = vertical ? w.endC.y : w.endC.x;
            walls.push_back(
                BuiltWall{std::min(a, b), std::max(a, b), w.thickness, w.kind, session->Element(g).element.header.layer});
        }
        // Ordering by from, then to, gives fixed indices. In the first test the horizontal
        // concrete wall (0, 0.3) comes before the vertical one (0, 4), since their from values tie
        // and its to is smaller; brick (0.3, 10) comes last.
        std::sort(walls.begin(), walls.end(),
                  [](const BuiltWall& x, const BuiltWall& y) { return x.from < y.from || (x.from == y.from && x.to < y.to); });
        return walls;
    }

    // Held through a pointer so that a test can reset it and work only on a model it builds
    // itself.
    std::unique_ptr<driver::Session> session = std::make_unique<driver::Session>(SmallPlan());
};

TEST_F(WallRebuild, BrickAndConcreteWallsWithTwoDoorsAndAWindow)
{
    SelectAll(*session);
    Run(SmallPlanSettings());

    const std::vector<BuiltWall> walls = Walls();
    ASSERT_EQ(walls.size(), 3u);
    // The horizontal wall starts 0.3 inside concrete: a 0.2 concrete piece, then brick.
    EXPECT_NEAR(walls[0].from, 0.0, 1e-9);
    EXPECT_NEAR(walls[0].to, 0.3, 1e-9);
    EXPECT_EQ(walls[0].kind, ConcreteWallKind);
    EXPECT_EQ(walls[0].layer, ConcreteTarget);
    EXPECT_NEAR(walls[0].thickness, 0.2, 1e-12);
    EXPECT_NEAR(walls[1].from, 0.0, 1e-9) << "the vertical wall, wholly in concrete";
    EXPECT_NEAR(walls[1].to, 4.0, 1e-9);
    EXPECT_EQ(walls[1].kind, ConcreteWallKind);
    EXPECT_NEAR(walls[2].from, 0.3, 1e-9);
    EXPECT_NEAR(walls[2].to, 10.0, 1e-9);
    EXPECT_EQ(walls[2].kind, BrickWallKind);
    EXPECT_EQ(walls[2].layer, BrickTarget);

    // Doors and windows are checked in the order ElementsOfType returns them, so the table below
    // expects the 0.9 door at 2.15 first.
    const std::vector<API_Guid> doors = session->ElementsOfType(API_DoorID);
    const std::vector<API_Guid> windows = session->ElementsOfType(API_WindowID);
    ASSERT_EQ(doors.size(), 2u);
    ASSERT_EQ(windows.size(), 1u);
    struct Expected {
        API_Guid guid;
        const char* part;
        double width, height, loc;
        const char* id;
    };
    // Doors are read through the same window fields as the window. objLoc is the position along
    // the owner wall.
    for (const Expected& x : {Expected{doors[0], "门 24", 0.9, 2.1, 2.15, "M"}, Expected{doors[1], "门 24", 1.0, 2.1, 8.2, "M"},
                              Expected{windows[0], "双层窗 24", 1.5, 1.5, 5.45, "C"}}) {
        const headless::StoredElement& o = session->Element(x.guid);
        EXPECT_EQ(session->PartName(x.guid), x.part);
        EXPECT_NEAR(o.element.window.openingBase.width, x.width, 1e-6);
        EXPECT_NEAR(o.element.window.openingBase.height, x.height, 1e-6);
        EXPECT_NEAR(o.element.window.objLoc, x.loc, 1e-6);
        EXPECT_EQ(o.Extras().elementID.ToUtf8(), x.id);
        ASSERT_NE(session->Host().FindPart(o.Extras().markerLibInd), nullptr);
        EXPECT_EQ(session->Host().FindPart(o.Extras().markerLibInd)->name.ToUtf8(), "施工图门窗编号");
        // All three positions (2.15, 5.45, 8.2) lie inside the brick wall's 0.3 to 10 span, so
        // each opening must be hosted by the brick wall.
        EXPECT_EQ(session->Element(o.element.window.owner).element.wall.kind, BrickWallKind);
    }
    EXPECT_NEAR(session->ParamReal(APIGuidToString(windows[0]).ToCStr().Get(), "gs_open_2D"), 0.0, 1e-12);
    // The whole rebuild, walls and openings together, is expected as exactly one undo step.
    EXPECT_EQ(session->UndoSteps(), std::vector<std::string>{"speedcreate wall"});
}

TEST_F(WallRebuild, NothingSelectedAlertsAndBuildsNothing)
{
    // SelectAll is not called, so the rebuild sees no selection; it must alert once and create no
    // wall.
    Run(SmallPlanSettings());
    EXPECT_EQ(session->Alerts(), std::vector<std::string>{NothingToBuildWallAlert});
    EXPECT_TRUE(session->ElementsOfType(API_WallID).empty());
}

TEST_F(WallRebuild, OffCentreTextStopsTheReadingWithOneAlert)
{
    session.reset();
    driver::Session off(
        ModelWith(Join({Line(WallLayer, 0, 0, 4, 0), Line(WallLayer, 0, 0.2, 4, 0.2), Text(TextLayer, 1, 1, "M0921", 1),
                        Line(WallLayer, 0, 5, 4, 5), Line(WallLayer, 0, 5.2, 4, 5.2)})));
    SelectAll(off);
    ACAPI_CallUndoableCommand("speedcreate wall", [&]() -> GSErrCode {
        RebuildWalls(SmallPlanSettings());
        return NoError;
    });
    EXPECT_EQ(off.Alerts(), std::vector<std::string>{OffCentreTextAlert});
    // Exactly one wall shows that reading stops at the text but what was read before it is still
    // built.
    EXPECT_EQ(off.ElementsOfType(API_WallID).size(), 1u) << "the elements read before the text are built";
}

TEST_F(WallRebuild, ADoorsListTakesItsSizeByPositionAndASlidingDoorItsLeafByName)
{
    session.reset();
    // A single 10 m wall "w" along x. The library menu is chosen again because this session does
    // not come from the fixture.
    driver::Session one(ModelWith(R"({"type": "wall", "id": "w", "begC": [0, 0], "endC": [10, 0], "thickness": 0.2})"));
    one.Menu(LibraryMenu, 1);
    struct Case {
        const char* what;
        const char* code;
        double width;
        const char* part;
        double leaf;  // -1: the part has none
    };
    const Case cases[] = {
        {"a plain door", "M", 1.2, "门 24", -1},
        {"a narrow sliding door", "TLM", 1.5, "滑动门 24", 11},
        {"a wide sliding door", "TLM", 2.0, "滑动门 24", 17},
    };
    // Every case adds a door at (5,0) on the same wall; the newly made door is taken as the last
    // one ElementsOfType lists.
    for (const Case& c : cases) {
        Paralinedoorinfo door;
        door.code = c.code;
        door.width = c.width;
        door.height = 2.4;  // not the parts' default
        ASSERT_EQ(ACAPI_CallUndoableCommand(
                      "door",
                      [&]() -> GSErrCode {
                          // A false result from CreateRebuildDoor becomes APIERR_GENERAL, so the
                          // ASSERT stops that case at once.
                          return CreateRebuildDoor(one.Guid("w"), API_Coord{5, 0}, c.code, true, door) ? NoError : APIERR_GENERAL;
                      }),
                  NoError)
            << c.what;
        const std::string made = APIGuidToString(one.ElementsOfType(API_DoorID).back()).ToCStr().Get();
        EXPECT_EQ(one.PartName(one.Guid(made)), c.part) << c.what;
        // The first parameter (A) is the width; the second (B) and the third the height.
        EXPECT_DOUBLE_EQ(one.ParamReal(made, "A"), c.width) << c.what;
        EXPECT_DOUBLE_EQ(one.ParamReal(made, "B"), 2.4) << c.what;
        EXPECT_DOUBLE_EQ(one.ParamReal(made, "ZZYZX"), 2.4) << c.what;
        // Only sliding doors are checked for a leaf type, and it depends on width: 1.5 gives 11,
        // 2.0 gives 17.
        if (c.leaf >= 0) {
            EXPECT_EQ(one.ParamReal(made, "gs_leaf_optype_m"), c.leaf) << c.what;
        }
    }
    // No case may raise an alert.
    EXPECT_TRUE(one.Alerts().empty());
}

}  // namespace
}  // namespace rebuildtest
