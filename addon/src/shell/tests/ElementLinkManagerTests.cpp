// The element link manager through the driver: a generator links objects to
// a source and observes it; the user then drags, rotates, mirrors, resizes,
// changes and deletes elements, and the linked objects follow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "AddOnFixture.hpp"
#include "ElementRefs.hpp"
#include "shell/ElementLinks.hpp"
#include "shell/Reports.hpp"

using zarvotest::AddOnHost;
using zarvotest::RealParam;

namespace {

// The 2D form in which expected positions are written and compared.
struct Point {
    double x, y;
};

using Transform = std::function<Point(Point)>;

// end2 defaults to zero and matters only for the resize case here. withDelete is true in every
// edit built here, the same value the last test expects from EditParsFromTransform.
API_EditPars EditOf(API_EditCmdID code, API_Coord3D orig, API_Coord3D beg, API_Coord3D end, API_Coord3D end2 = {})
{
    API_EditPars pars{};
    pars.typeID = code;
    pars.withDelete = true;
    pars.origC = orig;
    pars.begC = beg;
    pars.endC = end;
    pars.endC2 = end2;
    return pars;
}

class LinkManager : public ::testing::Test {
protected:
    LinkManager()
    {
        // Registers the object part that every object in these models uses, with length parameters
        // A and B.
        env.AddLibraryPart("Ceil_主龙骨", {RealParam("A", 1.0, APIParT_Length), RealParam("B", 1.0, APIParT_Length)});
    }

    // Session, Guid and the readers below go straight to the session's stored elements, so the
    // checks see what the edit actually left.
    driver::Session& Session() { return env.Session(); }
    API_Guid Guid(const char* ref) { return Session().Guid(ref); }

    // Links as a generator does inside its command, then observes the source.
    void Link(const char* source, const std::vector<const char*>& targets)
    {
        // The whole target list is linked in one call. Calling Link again on the same source is
        // how a test makes the link code list the previous links.
        ElementLinkSet set;
        set.source = Guid(source);
        for (const char* target : targets)
            set.targets.Push(Guid(target));
        // The command's result is asserted, so a test stops if linking failed inside it.
        ASSERT_EQ(ACAPI_CallUndoableCommand(GS::UniString("create TJ"),
                                            [&]() -> GSErrCode {
                                                LinkElementsToSource(set);
                                                ObserveSourceElement(set.source, true);
                                                return NoError;
                                            }),
                  NoError);
    }

    Point LineBegin(const char* ref) { return {Line(ref).begC.x, Line(ref).begC.y}; }
    Point LineEnd(const char* ref) { return {Line(ref).endC.x, Line(ref).endC.y}; }
    const API_LineType& Line(const char* ref) { return Session().Element(ref).element.line; }
    Point ObjectPos(const char* ref)
    {
        const API_ObjectType& object = Session().Element(ref).element.object;
        return {object.pos.x, object.pos.y};
    }

    // The GUID in the text form the link code writes in its debug and report lines, so expected
    // lines can be built from it.
    std::string Text(const char* ref) { return driver::GuidToText(Guid(ref)); }

    // A slab with a keel object and a hand-linked line on it, and a
    // line of its own elsewhere.
    void SetUpSlabWithLinkedObjects()
    {
        // Line (1,1)-(2,1) and the keel at (0.5,0.5) get linked to the slab. "apart" at (10,10) is
        // never linked, so it must stay where it is after any slab edit.
        Session().LoadModel(R"({"elements": [
            {"type": "slab", "id": "slab", "contours": [[[0, 0], [4, 0], [4, 3], [0, 3]]]},
            {"type": "line", "id": "line", "begC": [1, 1], "endC": [2, 1]},
            {"type": "object", "id": "keel", "part": "Ceil_主龙骨", "pos": [0.5, 0.5]},
            {"type": "line", "id": "apart", "begC": [10, 10], "endC": [11, 10]}]})");
        Link("slab", {"line", "keel"});
        // Linking writes debug lines; clearing here keeps them out of the report checks.
        env.Log().Clear();
    }

    AddOnHost env;
};

// A tolerance of 1e-9 absorbs the rounding that sqrt(0.5) in the 45-degree case brings in.
void ExpectAt(Point actual, Point expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-9) << what;
}

class SlabWithLinkedObjects : public LinkManager {
protected:
    SlabWithLinkedObjects() { SetUpSlabWithLinkedObjects(); }
};

}  // namespace

// Every linked point must land where the slab's transform takes it, applied once. Rotation about
// (1,0) with begC (2,0) and endC (1,1) is +90 degrees, taking line begin (1,1) to (0,0). Mirror
// across x = 3 takes it to (5,1). Resize about (1,1) with end (2,1) and end2 (3,1) scales by 2,
// taking the keel (0.5,0.5) to (0,0).
TEST_F(SlabWithLinkedObjects, EditingTheSlabMovesItsLinkedObjectsOnceByTheSameTransformation)
{
    struct Case {
        const char* what;
        API_EditPars edit;
        Transform expected;
    };
    const double r2 = std::sqrt(0.5);
    const Case cases[] = {
        {"drag", EditOf(APIEdit_Drag, {}, {0, 0, 0}, {1, 2, 0}),
         [](Point p) {
             return Point{p.x + 1, p.y + 2};
         }},
        {"rotation by 90 degrees about (1, 0)", EditOf(APIEdit_Rotate, {1, 0, 0}, {2, 0, 0}, {1, 1, 0}),
         [](Point p) {
             return Point{1 - p.y, p.x - 1};
         }},
        {"rotation by 45 degrees about the origin", EditOf(APIEdit_Rotate, {0, 0, 0}, {1, 0, 0}, {r2, r2, 0}),
         [r2](Point p) {
             return Point{r2 * (p.x - p.y), r2 * (p.x + p.y)};
         }},
        {"mirror across x = 3", EditOf(APIEdit_Mirror, {}, {3, 0, 0}, {3, 1, 0}),
         [](Point p) {
             return Point{6 - p.x, p.y};
         }},
        {"mirror across y = x", EditOf(APIEdit_Mirror, {}, {0, 0, 0}, {1, 1, 0}),
         [](Point p) {
             return Point{p.y, p.x};
         }},
        {"resize by 2 about (1, 1)", EditOf(APIEdit_Resize, {}, {1, 1, 0}, {2, 1, 0}, {3, 1, 0}),
         [](Point p) {
             return Point{1 + 2 * (p.x - 1), 1 + 2 * (p.y - 1)};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Setting up again inside the loop gives each case the starting positions, not those left
        // by the previous case.
        SetUpSlabWithLinkedObjects();
        ASSERT_EQ(Session().Edit({Guid("slab")}, c.edit), NoError);
        ExpectAt(LineBegin("line"), c.expected({1, 1}), "line begin");
        ExpectAt(LineEnd("line"), c.expected({2, 1}), "line end");
        ExpectAt(ObjectPos("keel"), c.expected({0.5, 0.5}), "keel object");
        // The unlinked line stays put, and no alert appears.
        ExpectAt(LineBegin("apart"), {10, 10}, "unlinked line");
        EXPECT_TRUE(env.Alerts().empty());
    }
}

// Dragging the slab by (1,0) writes a begin line, one edited line and an end line, and moves the
// linked line to (2,1). Undo puts both linked objects back and reports the slab as undone.
TEST_F(SlabWithLinkedObjects, AnEditWritesItsReportLinesAndUndoTakesTheMovesBack)
{
    ASSERT_EQ(Session().Edit({Guid("slab")}, EditOf(APIEdit_Drag, {}, {0, 0, 0}, {1, 0, 0})), NoError);
    const std::string slab = Text("slab");
    EXPECT_EQ(env.Reports(), (std::vector<std::string>{
                                 "### Element_Manager: Begin Events notification on database \"Floor Plan\"",
                                 "### Element_Manager: <Slab> edited {" + slab + "} -> {" + slab + "}",
                                 "### Element_Manager: End Events notification on database \"Floor Plan\"",
                             }));
    ExpectAt(LineBegin("line"), {2, 1}, "dragged line");

    env.Log().Clear();
    ASSERT_EQ(Session().Undo(), NoError);
    ExpectAt(LineBegin("line"), {1, 1}, "line after undo");
    ExpectAt(ObjectPos("keel"), {0.5, 0.5}, "keel after undo");
    const std::vector<std::string> reports = env.Reports();
    // Searched rather than compared by position, since undo writes more than this one line.
    EXPECT_NE(std::find(reports.begin(), reports.end(), "### Element_Manager: undone <Slab> modified {" + slab + "}"),
              reports.end());
}

// A thickness change is reported between the begin and end lines as "changed" and leaves linked
// positions alone. A deletion is reported as "deleted".
TEST_F(SlabWithLinkedObjects, ASettingsChangeRefitsNothingAndADeletionIsReported)
{
    ASSERT_EQ(Session().Change("slab", R"({"thickness": 0.3})"), NoError);
    const std::string slab = Text("slab");
    EXPECT_EQ(env.Reports()[1], "### Element_Manager: <Slab> changed {" + slab + "} -> {" + slab + "}");
    ExpectAt(LineBegin("line"), {1, 1}, "line after a settings change");

    env.Log().Clear();
    ASSERT_EQ(Session().Delete({Guid("slab")}), NoError);
    EXPECT_EQ(env.Reports()[1], "### Element_Manager: <Slab> deleted {" + slab + "}");
}

// The line is both selected and linked. A drag by (0,1) moves it once to (1,2), not twice, and the
// keel, linked only, moves once to (0.5,1.5).
TEST_F(SlabWithLinkedObjects, ALinkedElementTheUserDragsAlongMovesOnce)
{
    Session().Select(std::vector<std::string>{"slab", "line"});
    ASSERT_EQ(Session().Edit({}, EditOf(APIEdit_Drag, {}, {0, 0, 0}, {0, 1, 0})), NoError);
    ExpectAt(LineBegin("line"), {1, 2}, "selected line");
    ExpectAt(ObjectPos("keel"), {0.5, 1.5}, "keel object");
}

// With no targets, the debug log says nothing is linked. A later drag by (5,0) writes only the
// three report lines and leaves the line in place.
TEST_F(LinkManager, ASourceWithNoLinksWritesItsLineAndMovesNothing)
{
    Session().LoadModel(R"({"elements": [
        {"type": "slab", "id": "slab", "contours": [[[0, 0], [4, 0], [4, 3], [0, 3]]]},
        {"type": "line", "id": "line", "begC": [1, 1], "endC": [2, 1]}]})");
    Link("slab", {});
    EXPECT_NE(env.Debug().find("       No elements are currently linked to Slab {" + Text("slab") + "}"), std::string::npos);
    env.Log().Clear();
    ASSERT_EQ(Session().Edit({Guid("slab")}, EditOf(APIEdit_Drag, {}, {0, 0, 0}, {5, 0, 0})), NoError);
    // Three lines: begin, the slab's edit and end, with nothing for linked objects.
    EXPECT_EQ(env.Reports().size(), 3u);
    ExpectAt(LineBegin("line"), {1, 1}, "line");
}

// The second call shows a as previously linked, with a bracketed suffix. The current listing shows
// only b, since the link to a already existed and is skipped.
TEST_F(LinkManager, LinkingListsThePreviousAndTheNewLinksAndSkipsALinkThatExists)
{
    Session().LoadModel(R"({"elements": [
        {"type": "slab", "id": "slab", "contours": [[[0, 0], [4, 0], [4, 3], [0, 3]]]},
        {"type": "line", "id": "a", "begC": [1, 1], "endC": [2, 1]},
        {"type": "line", "id": "b", "begC": [1, 2], "endC": [2, 2]}]})");
    const std::string slab = Text("slab"), a = Text("a"), b = Text("b");
    Link("slab", {"a"});
    std::string debug = env.Debug();
    EXPECT_NE(debug.find("LINK - No elements were previously linked to Slab {" + slab + "}\n"), std::string::npos);
    EXPECT_NE(debug.find("       Elements currently linked to Slab {" + slab + "}: " + a + "\n"), std::string::npos);

    env.Log().Clear();
    Link("slab", {"a", "b"});
    debug = env.Debug();
    EXPECT_NE(debug.find("LINK - Elements previously linked to Slab {" + slab + "}: " + a + " [0x00000000]\n"),
              std::string::npos);
    EXPECT_NE(debug.find("       Elements currently linked to Slab {" + slab + "}: " + b + "\n"), std::string::npos);
}

TEST_F(LinkManager, ListingsLongerThanADebugLineAreCutAtTheLine)
{
    // Thirty lines: the listings of their GUIDs run well past one debug line.
    std::string elements = R"({"type": "slab", "id": "slab", "contours": [[[0, 0], [4, 0], [4, 3], [0, 3]]]})";
    std::vector<std::string> ids;
    // Thirty lines, l0 to l29, all linked to the slab.
    for (int i = 0; i < 30; ++i) {
        ids.push_back("l" + std::to_string(i));
        elements += R"(, {"type": "line", "id": ")" + ids.back() + R"(", "begC": [1, 1], "endC": [2, 1]})";
    }
    Session().LoadModel(R"({"elements": [)" + elements + "]}");
    std::vector<const char*> targets;
    // The c_str pointers stay valid because ids is not changed after this loop.
    for (const std::string& id : ids)
        targets.push_back(id.c_str());
    const std::string slab = Text("slab");
    std::string current = "       Elements currently linked to Slab {" + slab + "}: ";
    std::string previous = "LINK - Elements previously linked to Slab {" + slab + "}: ";
    // Builds the full expected listings, joined with ", ", so only their first DebugLineBytes
    // bytes followed by a newline are expected in the log.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        current += (i ? ", " : "") + Text(ids[i].c_str());
        previous += (i ? ", " : "") + Text(ids[i].c_str()) + " [0x00000000]";
    }
    Link("slab", targets);
    EXPECT_NE(env.Debug().find(current.substr(0, DebugLineBytes) + "\n"), std::string::npos);
    env.Log().Clear();
    // The second link of the same thirty targets produces the "previously linked" listing, which
    // is cut the same way.
    Link("slab", targets);
    EXPECT_NE(env.Debug().find(previous.substr(0, DebugLineBytes) + "\n"), std::string::npos);
}

TEST_F(LinkManager, ASourceThatCannotBeReadIsNeitherLinkedNorObserved)
{
    Session().LoadModel(R"({"elements": [{"type": "line", "id": "a", "begC": [1, 1], "endC": [2, 1]}]})");
    ElementLinkSet set;
    // GUID 999 is in no loaded element, so reading the source fails.
    set.source = zarvotest::TestGuid(999);
    set.targets.Push(Guid("a"));
    ACAPI_CallUndoableCommand(GS::UniString("create TJ"), [&]() -> GSErrCode {
        LinkElementsToSource(set);
        ObserveSourceElement(set.source, true);
        return NoError;
    });
    // The failed read appears twice, once from linking and once from observing, with one beep
    // each. No link is stored.
    EXPECT_EQ(env.Debug(), "ACAPI_Element_Get: APIERR_BADIDACAPI_Element_Get: APIERR_BADID");
    EXPECT_EQ(env.Session().Beeps(), 2u);
    EXPECT_TRUE(Session().Model().links.empty());
}

// A gypsum-ceiling main keel, grouped with its clip, hanger and rod; the
// keel is the source of all three and the hanger the source of the rod.
class KeelWithParts : public LinkManager {
protected:
    // The group flag is written into the model. All four objects start at x 0 with y 0 to 3, and
    // the rod ends up linked to both keel and hanger.
    explicit KeelWithParts(bool suspendGroups = false)
    {
        Session().LoadModel(std::string(R"({"suspend_groups": )") + (suspendGroups ? "true" : "false") + R"(, "elements": [
            {"type": "object", "id": "keel", "part": "Ceil_主龙骨", "pos": [0, 0]},
            {"type": "object", "id": "clip", "part": "Ceil_主龙骨", "pos": [0, 1]},
            {"type": "object", "id": "hanger", "part": "Ceil_主龙骨", "pos": [0, 2]},
            {"type": "object", "id": "rod", "part": "Ceil_主龙骨", "pos": [0, 3]}],
            "groups": [{"members": ["keel", "clip", "hanger", "rod"]}]})");
        Link("keel", {"clip", "hanger", "rod"});
        Link("hanger", {"rod"});
    }

    // Each object must have moved by dx along x and kept its own y.
    void ExpectEachMovedOnceBy(double dx)
    {
        ExpectAt(ObjectPos("keel"), {dx, 0}, "keel");
        ExpectAt(ObjectPos("clip"), {dx, 1}, "clip");
        ExpectAt(ObjectPos("hanger"), {dx, 2}, "hanger");
        ExpectAt(ObjectPos("rod"), {dx, 3}, "rod");
    }
};

class KeelWithSuspendedGroup : public KeelWithParts {
protected:
    // Same model with groups suspended, so selecting an object does not bring in its group.
    KeelWithSuspendedGroup() : KeelWithParts(true) {}
};

// Selecting the keel selects all four group members. The drag by 1 moves each once, although each
// is selected and linked, and the rod is linked twice.
TEST_F(KeelWithParts, DraggedWithItsGroupNothingMovesTwice)
{
    Session().Select(std::vector<std::string>{"keel"});
    ASSERT_EQ(Session().Model().selection.size(), 4u);
    ASSERT_EQ(Session().Edit({}, EditOf(APIEdit_Drag, {}, {0, 0, 0}, {1, 0, 0})), NoError);
    ExpectEachMovedOnceBy(1.0);
}

TEST_F(KeelWithParts, AnEditOfTheKeelTakesItsGroupAndMovesNothingTwice)
{
    // An edit naming only the keel still brings in its group, and each object moves by 2, once.
    ASSERT_EQ(Session().Edit({Guid("keel")}, EditOf(APIEdit_Drag, {}, {0, 0, 0}, {2, 0, 0})), NoError);
    ExpectEachMovedOnceBy(2.0);
}

// Only the keel is selected, so clip, hanger and rod move through its links alone, and the rod
// moves once although the hanger also links it.
TEST_F(KeelWithSuspendedGroup, TheKeelAloneTakesItsPartsAlongOnce)
{
    Session().Select(std::vector<std::string>{"keel"});
    ASSERT_EQ(Session().Edit({}, EditOf(APIEdit_Drag, {}, {0, 0, 0}, {1, 0, 0})), NoError);
    ExpectEachMovedOnceBy(1.0);
}

TEST_F(KeelWithSuspendedGroup, KeelAndHangerDraggedTogetherMoveTheRodLinkedToBothOnce)
{
    // Both of the rod's sources are dragged, and the rod still moves only once.
    Session().Select(std::vector<std::string>{"keel", "hanger"});
    ASSERT_EQ(Session().Edit({}, EditOf(APIEdit_Drag, {}, {0, 0, 0}, {1, 0, 0})), NoError);
    ExpectEachMovedOnceBy(1.0);
}

// From one transform, each edit type gets its points. A drag ends at the displacement
// (0.5,-1,0.25). Elevate and vertical stretch use only dispZ. A mirror runs from the origin (2,3)
// along the axis to (2,4). Polygon drag and stretch go from the origin to the origin plus the xy
// displacement, (2.5,2). A rotation goes from (3,3) to the origin plus (0.6,0.8), that is
// (2.6,3.8). A resize goes to (3,3) and to the origin plus (ratio,0), that is (3.5,3).
TEST(EditParsFromTransform, GivesTheEditThatRepeatsEachTransformation)
{
    API_ActTranPars tran{};
    tran.theOrigo = {2, 3};
    tran.theDisp = {0.5, -1, 0.25};
    tran.theDispZ = 0.25;
    tran.theAxeVector = {0, 1};
    tran.theCosA = 0.6;
    tran.theSinA = 0.8;
    tran.theRatio = 1.5;
    struct Case {
        API_EditCmdID code;
        API_Coord3D orig, beg, end, end2;
    };
    const Case cases[] = {
        {APIEdit_Drag, {0, 0, 0}, {0, 0, 0}, {0.5, -1, 0.25}, {}},
        {APIEdit_Elevate, {0, 0, 0}, {0, 0, 0}, {0, 0, 0.25}, {}},
        {APIEdit_VertStretch, {0, 0, 0}, {0, 0, 0}, {0, 0, 0.25}, {}},
        {APIEdit_Mirror, {0, 0, 0}, {2, 3, 0}, {2, 4, 0}, {}},
        {APIEdit_PolyDrag, {0, 0, 0}, {2, 3, 0}, {2.5, 2, 0}, {}},
        {APIEdit_PolyHeightStretch, {0, 0, 0}, {2, 3, 0}, {2.5, 2, 0}, {}},
        {APIEdit_Stretch, {0, 0, 0}, {2, 3, 0}, {2.5, 2, 0}, {}},
        {APIEdit_Rotate, {2, 3, 0}, {3, 3, 0}, {2.6, 3.8, 0}, {}},
        {APIEdit_Resize, {0, 0, 0}, {2, 3, 0}, {3, 3, 0}, {3.5, 3, 0}},
    };
    auto expectPoint = [](const API_Coord3D& actual, const API_Coord3D& expected) {
        EXPECT_DOUBLE_EQ(actual.x, expected.x);
        EXPECT_DOUBLE_EQ(actual.y, expected.y);
        EXPECT_DOUBLE_EQ(actual.z, expected.z);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        tran.typeID = UInt32(c.code);
        API_EditPars edit;
        ASSERT_TRUE(EditParsFromTransform(tran, edit));
        EXPECT_EQ(edit.typeID, c.code);
        EXPECT_TRUE(edit.withDelete);
        expectPoint(edit.origC, c.orig);
        expectPoint(edit.begC, c.beg);
        expectPoint(edit.endC, c.end);
        expectPoint(edit.endC2, c.end2);
    }
    // A type of 0 yields no edit, and the edit's type comes out as 0.
    tran.typeID = 0;  // a settings change
    API_EditPars edit;
    EXPECT_FALSE(EditParsFromTransform(tran, edit));
    EXPECT_EQ(UInt32(edit.typeID), 0u);
}
