// Section, elevation and interior-elevation views: what a view sees and where,
// its database and window as the SDK gives them, what lives in which
// database, the view following the model, and the files and pictures.
#include <gmock/gmock.h>

#include "DriverFixture.hpp"
#include "InputError.hpp"
#include "PlanPicture.hpp"

using drivertest::Param;
using drivertest::PlainSession;
using testing::HasSubstr;
using testing::Not;

namespace {

// Two stories; obj1 (0.6 x 0.2, 1.2 high) stands on story 1 at 0.5 above it;
// far, behind and aside are out of the section's reach; four markers look
// at obj1 from the four sides.
const char* const ViewModel = R"({
  "stories": [{"index": 0, "level": 0}, {"index": 1, "level": 3}],
  "layers": [{"index": 1, "name": "默认"}, {"index": 2, "name": "墙面"}],
  "elements": [
    {"type": "object", "id": "obj1", "part": "TestTall", "pos": [2, 0], "story": 1, "level": 0.5, "layer": 2,
     "xRatio": 0.6, "yRatio": 0.2, "params": {"ZZYZX": 1.2}},
    {"type": "object", "id": "far", "part": "TestTall", "pos": [2, 8]},
    {"type": "object", "id": "behind", "part": "TestTall", "pos": [2, -3]},
    {"type": "object", "id": "aside", "part": "TestTall", "pos": [12, 0]},
    {"type": "wall", "id": "w1", "begC": [0, 2], "endC": [10, 2], "thickness": 0.2, "height": 2.8},
    {"type": "section", "id": "sec1", "contours": [[[0, -1], [10, -1]], [[0, 5], [10, 5]]]},
    {"type": "elevation", "id": "south", "contours": [[[10, 5], [0, 5]], [[10, -1], [0, -1]]]},
    {"type": "elevation", "id": "east", "contours": [[[-1, -1], [-1, 9]], [[5, -1], [5, 9]]]},
    {"type": "interior_elevation", "id": "west", "contours": [[[11, 9], [11, -1]], [[0, 9], [0, -1]]]}
  ]
})";

// Appends library part TestTall, 0.6 by 0.2 with ZZYZX 1.0, at the index after the host's current
// part count. It must come before LoadModel so that the model's "part" names resolve to it.
std::unique_ptr<driver::Session> ViewSession()
{
    auto session = PlainSession();
    std::vector<headless::LibraryPart>& parts = session->Host().LibraryParts();
    headless::LibraryPart tall;
    tall.index = Int32(parts.size()) + 1;
    tall.name = GS::UniString("TestTall");
    tall.a = 0.6;
    tall.b = 0.2;
    tall.params = {Param("A", APIParT_Length, 0.6), Param("B", APIParT_Length, 0.2), Param("ZZYZX", APIParT_Length, 1.0)};
    parts.push_back(tall);
    session->LoadModel(ViewModel);
    return session;
}

// Uses EXPECT, not ASSERT, because ASSERT cannot return from a function with a value. On failure
// it still returns the zero-initialised window.
API_WindowInfo CurrentWindow()
{
    API_WindowInfo window{};
    EXPECT_EQ(ACAPI_Database(APIDb_GetCurrentWindowID, &window, nullptr, nullptr), NoError);
    return window;
}

// Creates the line in whichever database is current, inside an undoable command. The guid is
// written through the reference whether or not creation succeeded.
GSErrCode CreateLine(API_Guid& guid, double x0, double y0, double x1, double y1)
{
    return ACAPI_CallUndoableCommand(GS::UniString("line"), [&]() -> GSErrCode {
        API_Element line{};
        line.header.typeID = API_LineID;
        line.line.begC = API_Coord{x0, y0};
        line.line.endC = API_Coord{x1, y1};
        const GSErrCode err = ACAPI_Element_Create(&line, nullptr);
        guid = line.header.guid;
        return err;
    });
}

}  // namespace

TEST(Views, EachMarkerSeesFromItsSideWithTheHorizontalToTheViewersRight)
{
    struct Case {
        const char* marker;
        API_WindowTypeID window;
        // obj1 spans model x 2 to 2.6 and y 0 to 0.2. xMin and xMax are that span along the view's
        // horizontal.
        double xMin, xMax;  // obj1 across the view
    };
    // For example, looking south maps x to -model x, so 2..2.6 becomes -2.6..-2.0. Looking east
    // maps y 0..0.2 to -0.2..0.
    const Case cases[] = {
        {"sec1", APIWind_SectionID, 2.0, 2.6},            // looking north: x = model x
        {"south", APIWind_ElevationID, -2.6, -2.0},       // looking south: x = -model x
        {"east", APIWind_ElevationID, -0.2, 0.0},         // looking east: x = -model y
        {"west", APIWind_InteriorElevationID, 0.0, 0.2},  // looking west: x = model y
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marker);
        auto session = ViewSession();
        session->OpenView(c.marker);
        EXPECT_EQ(CurrentWindow().typeID, c.window);
        // SectionElement finds the section element that obj1 produces in the marker's view.
        const headless::StoredElement& section = session->Element(session->SectionElement(c.marker, "obj1"));
        EXPECT_EQ(section.element.header.typeID, API_SectElemID);
        EXPECT_EQ(section.element.sectElem.parentType, API_ObjectID);
        EXPECT_EQ(section.element.sectElem.parentGuid, session->Guid("obj1"));
        EXPECT_EQ(section.element.header.layer, 2);  // the parent's layer
        EXPECT_NEAR(section.element.sectElem.begC.x, c.xMin, 1e-12);
        EXPECT_NEAR(section.element.sectElem.endC.x, c.xMax, 1e-12);
        // Story 1 is at level 3 and obj1 stands 0.5 above it, giving 3.5. The top is 3.5 + ZZYZX
        // 1.2 = 4.7.
        EXPECT_DOUBLE_EQ(section.element.sectElem.begC.y, 3.5);  // absolute heights: story 3 + level 0.5
        EXPECT_DOUBLE_EQ(section.element.sectElem.endC.y, 4.7);  // + ZZYZX 1.2
    }
    // The section sees between its cut line and its depth line, along its cut line.
    auto session = ViewSession();
    session->OpenView("sec1");
    // "far" at y 8 is past the depth line at y 5, and "behind" at y -3 is before the cut line at y
    // -1. "aside" at x 12 is past the cut line's end at x 10.
    for (const char* unseen : {"far", "behind", "aside"})
        EXPECT_THROW(session->SectionElement("sec1", unseen), driver::InputError) << unseen;
    // Ids take the form marker:element. w1 stands on story 0 with height 2.8, so its section
    // element tops out at 2.8.
    EXPECT_DOUBLE_EQ(session->Element("sec1:w1").element.sectElem.endC.y, 2.8);
    // The marker's database is the empty guid, unlike elements drawn in a view.
    EXPECT_TRUE(session->Element("sec1").Extras().database == API_Guid{}) << "a marker is a model element";
}

TEST(Views, TheViewsDatabaseNamesItsMarkerWhoseMemoGivesTheCutAndDepthLines)
{
    auto session = ViewSession();
    session->OpenView("sec1");
    const API_WindowInfo window = CurrentWindow();
    API_DatabaseInfo info{};
    // The window's databaseUnId is the key to that view's database info.
    info.databaseUnId = window.databaseUnId;
    ASSERT_EQ(ACAPI_Database(APIDb_GetDatabaseInfoID, &info, nullptr, nullptr), NoError);
    EXPECT_EQ(info.typeID, APIWind_SectionID);
    EXPECT_EQ(info.linkedElement, session->Guid("sec1"));

    API_Element marker{};
    marker.header.guid = info.linkedElement;
    ASSERT_EQ(ACAPI_Element_Get(&marker), NoError);
    EXPECT_EQ(marker.header.typeID, API_CutPlaneID);
    EXPECT_EQ(marker.cutPlane.databaseUnId, window.databaseUnId);
    API_ElementMemo memo{};
    ASSERT_EQ(ACAPI_Element_GetMemo(marker.header.guid, &memo, APIMemoMask_SectionSegments), NoError);
    // The handle holds exactly two coordinates: one cut-line segment.
    ASSERT_EQ(BMGetHandleSize(reinterpret_cast<GSHandle>(memo.sectionSegmentMainCoords)), GSSize(2 * sizeof(API_Coord)));
    // The cut line comes from the marker's first contour, (0,-1)-(10,-1), and the depth line from
    // the second, starting at (0,5).
    EXPECT_EQ((*memo.sectionSegmentMainCoords)[1], (API_Coord{10, -1}));
    EXPECT_EQ((*memo.sectionSegmentDepthCoords)[0], (API_Coord{0, 5}));
    ACAPI_DisposeElemMemoHdls(&memo);

    // The window switches with its database; a view's window needs that view's database.
    API_WindowInfo plan{};
    plan.typeID = APIWind_FloorPlanID;
    // Switching the window to the floor plan also switches the database, whose linkedElement is
    // the empty guid.
    ASSERT_EQ(ACAPI_Automate(APIDo_ChangeWindowID, &plan, nullptr, nullptr), NoError);
    EXPECT_EQ(CurrentWindow().typeID, APIWind_FloorPlanID);
    API_DatabaseInfo current{};
    ASSERT_EQ(ACAPI_Database(APIDb_GetCurrentDatabaseID, &current, nullptr, nullptr), NoError);
    EXPECT_TRUE(current.linkedElement == API_Guid{});
    API_WindowInfo wrong = window;
    // The section's database with an elevation window type is refused with APIERR_BADDATABASE.
    wrong.typeID = APIWind_ElevationID;
    EXPECT_EQ(ACAPI_Automate(APIDo_ChangeWindowID, &wrong, nullptr, nullptr), APIERR_BADDATABASE);
    ASSERT_EQ(ACAPI_Automate(APIDo_ChangeWindowID, const_cast<API_WindowInfo*>(&window), nullptr, nullptr), NoError);
    EXPECT_EQ(CurrentWindow().databaseUnId, window.databaseUnId);
    API_DatabaseInfo byId{};
    byId.databaseUnId = window.databaseUnId;
    ASSERT_EQ(ACAPI_Database(APIDb_ChangeCurrentDatabaseID, &byId, nullptr, nullptr), NoError);
    // An element's guid is not a database id, so the change is refused.
    byId.databaseUnId = session->Guid("obj1");
    EXPECT_EQ(ACAPI_Database(APIDb_ChangeCurrentDatabaseID, &byId, nullptr, nullptr), APIERR_BADDATABASE);
}

TEST(Views, DrawingElementsLiveInTheViewAndModelElementsInTheModel)
{
    auto session = ViewSession();
    session->OpenView("sec1");
    API_Guid line{};
    // Drawn in sec1's coordinates over obj1's section extent, so the line lives in the view's
    // database.
    ASSERT_EQ(CreateLine(line, 2.0, 3.5, 2.6, 4.7), NoError);
    EXPECT_EQ(session->Element(line).Extras().database, headless::ViewDatabaseOf(session->Guid("sec1")));
    // A model object cannot be created while a view's database is current.
    EXPECT_EQ(ACAPI_CallUndoableCommand(GS::UniString("object"),
                                        [] {
                                            API_Element object{};
                                            object.header.typeID = API_ObjectID;
                                            object.object.libInd = 3;
                                            return ACAPI_Element_Create(&object, nullptr);
                                        }),
              APIERR_BADDATABASE);
    // The model's elements are read and changed from the view.
    EXPECT_EQ(ACAPI_CallUndoableCommand(GS::UniString("move"),
                                        [&] {
                                            API_Element object{}, mask{};
                                            object.header.guid = session->Guid("obj1");
                                            ACAPI_Element_Get(&object);
                                            object.object.level = 1.0;
                                            ACAPI_ELEMENT_MASK_SET(mask, API_ObjectType, level);
                                            return ACAPI_Element_Change(&object, &mask, nullptr, 0, true);
                                        }),
              NoError);
    // The object's level becomes 1.0 on story 1 at level 3, so its section element's bottom
    // becomes 4.0.
    session->Host().RefreshCurrentView();  // as the user action that ran the command does when it ends
    EXPECT_DOUBLE_EQ(session->Element("sec1:obj1").element.sectElem.begC.y, 4.0) << "the view follows the model";

    // Lists, clicks and the selection are the current database's.
    GS::Array<API_Guid> lines, objects;
    // Lists come from the view's database. It holds the one line and no objects, since obj1
    // appears there as a section element.
    ACAPI_Element_GetElemList(API_LineID, &lines, 0);
    ACAPI_Element_GetElemList(API_ObjectID, &objects, 0);
    EXPECT_EQ(lines.GetSize(), 1u);
    EXPECT_EQ(objects.GetSize(), 0u);
    API_ElemSearchPars search{};
    search.typeID = API_ObjectID;
    // (2.3, 4.5) lies inside obj1's section element, x 2 to 2.6 and y 4.0 to 5.2 after the move.
    search.loc = API_Coord{2.3, 4.5};
    ASSERT_EQ(ACAPI_Goodies(APIAny_SearchElementByCoordID, &search, nullptr, nullptr, nullptr), NoError);
    EXPECT_EQ(search.guidOut, session->Guid("sec1:obj1"));
    EXPECT_EQ(search.typeIDOut, API_SectElemID);
    // Selecting by obj1's model id yields the view's section element "sec1:obj1".
    session->Select(std::vector<std::string>{"obj1"});  // the user picks the object as the view shows it
    EXPECT_EQ(session->Model().selection, std::vector<API_Guid>{session->Guid("sec1:obj1")});

    // In the plan the view's selection is gone and the view's line is not listed.
    session->OpenFloorPlan();
    EXPECT_TRUE(session->Model().selection.empty());
    ACAPI_Element_GetElemList(API_LineID, &lines, 0);
    EXPECT_EQ(lines.GetSize(), 0u);
    session->Select(std::vector<std::string>{"w1"});
    // The line lives in the view's database, so it cannot be deleted from the plan.
    EXPECT_EQ(ACAPI_CallUndoableCommand(GS::UniString("delete"), [&] { return ACAPI_Element_Delete(GS::Array<API_Guid>{line}); }),
              APIERR_BADDATABASE);
    session->OpenView("sec1");
    // Reopening the view brings back that view's own selection.
    EXPECT_EQ(session->Model().selection, std::vector<API_Guid>{session->Guid("sec1:obj1")});
}

TEST(Views, SectionElementsFollowTheModelThroughEditsDeletionAndUndo)
{
    auto session = ViewSession();
    session->OpenView("sec1");
    const API_Guid section = session->Guid("sec1:obj1");
    API_EditPars drag{};
    drag.typeID = APIEdit_Drag;
    // withDelete true moves the element rather than copying it; endC is the displacement.
    drag.withDelete = true;
    drag.endC = API_Coord3D{1.0, 0.0, 0.0};
    session->Edit({session->Guid("obj1")}, drag);
    // Dragging by 1 along x moves obj1's section element from x 2 to 3.
    EXPECT_DOUBLE_EQ(session->Element(section).element.sectElem.begC.x, 3.0);
    session->Delete({session->Guid("obj1")});
    EXPECT_EQ(session->Model().Find(section), nullptr);
    // Undo restores obj1 and the section element with the same guid.
    session->Undo();
    ASSERT_NE(session->Model().Find(section), nullptr) << "the same section element comes back";
    drag.endC = API_Coord3D{0.0, 9.0, 0.0};
    // Moving 9 along y puts obj1 at y 9, past the depth line at y 5, so its section element goes.
    session->Edit({session->Guid("obj1")}, drag);
    EXPECT_EQ(session->Model().Find(section), nullptr) << "moved beyond the depth line";
}

TEST(Views, TheModelFileKeepsViewsElementsAndTheOpenView)
{
    std::string file;
    {
        auto session = ViewSession();
        // The script opens the south view and then selects obj1, which the view turns into
        // "south:obj1".
        session->Run(R"([{"action": "view", "marker": "south"}, {"action": "select", "elements": ["obj1"]}])");
        API_Guid line{};
        ASSERT_EQ(CreateLine(line, 0, 0, 1, 1), NoError);
        // Label gives the line the id "l1" so the model file and the reload below can name it.
        session->Label("l1", line);
        file = session->ModelJson();
    }
    EXPECT_THAT(file, HasSubstr(R"("view": "south")"));
    EXPECT_THAT(file, HasSubstr(R"("id": "south:obj1")"));

    auto again = ViewSession();
    again->LoadModel(file);
    // Writing the reloaded model gives the same text, so the view, its elements and the selection
    // round-trip.
    EXPECT_EQ(again->ModelJson(), file);
    EXPECT_EQ(again->Host().CurrentViewMarker(), again->Guid("south"));
    EXPECT_EQ(again->Element("l1").Extras().database, headless::ViewDatabaseOf(again->Guid("south")));
    EXPECT_EQ(again->Model().selection, std::vector<API_Guid>{again->Guid("south:obj1")});

    // The first file's element names as its view a line, not a marker; the second's top-level
    // "view" does the same. Both are refused.
    for (const char* bad : {R"({"elements": [{"type": "line", "id": "a"}, {"type": "line", "view": "a"}]})",
                            R"({"elements": [{"type": "line", "id": "a"}], "view": "a"})"}) {
        EXPECT_THROW(again->LoadModel(bad), driver::InputError) << bad;
    }
}

TEST(Views, APictureShowsOneViewAndThePlanShowsNone)
{
    auto session = ViewSession();
    // Two pictures of sec1 give one entry. The last "view" action has no marker and returns to the
    // floor plan.
    session->Run(R"([{"action": "view", "marker": "sec1"}, {"action": "picture", "view": "sec1"},
                     {"action": "picture", "view": "sec1"}, {"action": "view"}])");
    EXPECT_EQ(session->ViewPictures(), std::vector<std::string>{"sec1"});
    EXPECT_EQ(CurrentWindow().typeID, APIWind_FloorPlanID);
    const std::string view = session->ViewSvg("sec1");
    EXPECT_THAT(view, HasSubstr("section_element sec1:obj1 of obj1: TestTall"));
    // The view's picture has obj1's section element but no element titled as the wall w1.
    EXPECT_THAT(view, Not(HasSubstr("<title>wall w1")));
    // The plan's picture leaves out the view's section elements.
    EXPECT_THAT(session->Svg(), Not(HasSubstr("sec1:obj1")));
    // obj1 is not a view marker, and w1 is not a view to picture; both stop the script.
    EXPECT_THROW(session->Run(R"([{"action": "view", "marker": "obj1"}])"), driver::InputError);
    EXPECT_THROW(session->Run(R"([{"action": "picture", "view": "w1"}])"), driver::InputError);

    struct Case {
        const char *plan, *view, *path;
    };
    // A trailing ".svg" is dropped from the plan path before ".view.svg" is added; "x.svg/p" keeps
    // its inner ".svg". Each byte of the view name that is not kept becomes "_". "/../" becomes
    // four, and the two 3-byte UTF-8 characters of "剖面" become six.
    for (const Case& c : {Case{"out/plan.svg", "sec1", "out/plan.sec1.svg"}, Case{"plan", "a/../b", "plan.a____b.svg"},
                          Case{"x.svg/p", "剖面", "x.svg/p.______.svg"}})
        EXPECT_EQ(driver::ViewPicturePath(c.plan, c.view), c.path);
}
