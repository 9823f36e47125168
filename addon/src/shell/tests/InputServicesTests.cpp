// Point, element, line and polygon input, and collecting the elements to work on.
#include <gtest/gtest.h>

#include <cstring>

#include "AddOnFixture.hpp"
#include "LeakCases.hpp"
#include "shell/HeldPolygonInput.hpp"
#include "shell/InputServices.hpp"

using zarvotest::AddOnHost;
using zarvotest::TestGuid;

namespace {

// Compares byte for byte with a memset-zero copy, so padding must be zero too. This fits records
// that were themselves cleared with memset.
template <typename T>
bool IsZeroed(const T& record)
{
    T zero;
    std::memset(static_cast<void*>(&zero), 0, sizeof(T));
    return std::memcmp(&record, &zero, sizeof(T)) == 0;
}

class InputServices : public ::testing::Test {
protected:
    InputServices()
    {
        env.AddSlab(1, 0.0, 0.0, 10.0, 8.0);
        env.PlaceObject(2, 0);
        headless::StoredElement& section = env.AddElement(3, API_SectElemID);
        // With its parent set to object 2, a click on section 3 is accepted when an object is
        // wanted.
        section.element.sectElem.parentType = API_ObjectID;
        section.element.sectElem.parentGuid = TestGuid(2);
        env.AddElement(4, API_WallID);
        env.AddElement(5, API_LineID);
        env.Log().Clear();
    }

    // A click, then a 4 x 3 rectangle drawn from it with one arc.
    void QueueRectangleWithAnArc()
    {
        // The click gives the start point, and the queued polygon answer gives the outline that
        // follows.
        env.ClickAt(0.0, 0.0);
        headless::InputAnswer polygon;
        polygon.kind = headless::InputAnswer::Kind::Polygon;
        polygon.coords = {{0.0, 0.0}, {4.0, 0.0}, {4.0, 3.0}, {0.0, 3.0}, {0.0, 0.0}};
        polygon.arcs = {{1, 0.5}};
        env.Host().QueueInput(polygon);
    }

    AddOnHost env;
};

}  // namespace

TEST_F(InputServices, ClickPointGivesThePointAndACancelIsSilent)
{
    // Two inputs are queued in order: the first call takes the click, the second takes the cancel.
    env.ClickAt(1.5, -2.25);
    env.Cancel();
    API_Coord point{0.0, 0.0};
    EXPECT_TRUE(ClickPoint("点击一个点", &point));
    EXPECT_EQ(point.x, 1.5);
    EXPECT_EQ(point.y, -2.25);
    // A cancel returns false and raises no alert.
    EXPECT_FALSE(ClickPoint("点击一个点", &point));
    EXPECT_TRUE(env.Alerts().empty());
}

TEST_F(InputServices, ClickElementOnAnEmptySpotInsideASlabFindsTheSlab)
{
    // (5, 4) lies inside slab 1 and on no other element, so the slab is found from an empty spot.
    env.ClickAt(5.0, 4.0);
    API_Neig neig;
    API_ElemTypeID type = API_ZombieElemID;
    API_Guid guid = APINULLGuid;
    API_Coord3D clicked{};
    EXPECT_TRUE(ClickElement("选择楼板", API_SlabID, &neig, &type, &guid, &clicked, true));
    EXPECT_EQ(type, API_SlabID);
    EXPECT_EQ(guid, TestGuid(1));
    // 15 is the neig ID that NeigFromElemHead gives a slab in the table test below.
    EXPECT_EQ(neig.neigID, 15);
    EXPECT_EQ(neig.guid, TestGuid(1));
    EXPECT_EQ(clicked.x, 5.0);
    EXPECT_EQ(clicked.y, 4.0);
}

TEST_F(InputServices, ClickElementWantedTypes)
{
    struct Case {
        const char* what;
        UInt32 clicked;  // 0: a click on nothing
        API_ElemTypeID wanted;
        bool result;
        API_ElemTypeID type;  // the type written out
    };
    const Case cases[] = {
        {"section of an object, object wanted", 3, API_ObjectID, true, API_SectElemID},
        {"section of an object, slab wanted", 3, API_SlabID, false, API_SectElemID},
        {"any type wanted", 4, API_ZombieElemID, true, API_WallID},
        {"another type", 4, API_SlabID, false, API_WallID},
        {"nothing clicked", 0, API_ZombieElemID, false, API_ZombieElemID},
    };
    // Each case queues one input: a click on the element, or a click on the empty point (50, 50).
    for (const Case& c : cases) {
        if (c.clicked != 0)
            env.ClickOn(c.clicked, 20.0, 20.0);
        else
            env.ClickAt(50.0, 50.0);
        API_ElemTypeID type = API_ZombieElemID;
        API_Guid guid = APINULLGuid;
        EXPECT_EQ(ClickElement("选择", c.wanted, nullptr, &type, &guid, nullptr, true), c.result) << c.what;
        // The clicked type is written even when the result is false, so the wrong-type cases still
        // report the wall or the section.
        EXPECT_EQ(type, c.type) << c.what;
        // A click on nothing has no element to compare the guid with.
        if (c.clicked != 0) {
            EXPECT_EQ(guid, TestGuid(c.clicked)) << c.what;
        }
    }
    EXPECT_TRUE(env.Alerts().empty());
}

TEST_F(InputServices, PickPolygonWithAnArc)
{
    QueueRectangleWithAnArc();
    HeldPolygonInput poly;
    API_GetPointType point;
    ASSERT_TRUE(PickPolygon(poly.Get(), &point));
    EXPECT_EQ(poly->method, 3);
    EXPECT_EQ(poly->startCoord.x, 0.0);
    ASSERT_NE(poly->coords, nullptr);
    ASSERT_GE(poly->nCoords, 4);
    // The host's coordinate array starts at index 1: (0, 0), then (4, 0), then (4, 3).
    EXPECT_EQ((*poly->coords)[1].x, 0.0);
    EXPECT_EQ((*poly->coords)[2].x, 4.0);
    EXPECT_EQ((*poly->coords)[3].y, 3.0);
    ASSERT_EQ(poly->nArcs, 1);
    EXPECT_DOUBLE_EQ((*poly->parcs)[0].arcAngle, 0.5);
    // The only report is the header line, so the coordinates themselves are not reported.
    EXPECT_EQ(env.Reports(), (std::vector<std::string>{"Polygon Coordinates:"}));
}

// What the host leaves in a held polygon input is released on every path.
TEST_F(InputServices, AHeldPolygonInputIsReleasedOnEveryPathOutOfItsScope)
{
    const zarvotest::LeakCase cases[] = {
        {"the scope's end",
         [this] {
             QueueRectangleWithAnArc();
             HeldPolygonInput poly;
             API_GetPointType point;
             ASSERT_TRUE(PickPolygon(poly.Get(), &point));
             EXPECT_EQ(poly->nArcs, 1);
             // zCoords is filled too, so the holder must release it along with coords and the
             // arcs.
             EXPECT_NE(poly->zCoords, nullptr);
         }},
        {"an early return",
         [this] {
             QueueRectangleWithAnArc();
             HeldPolygonInput poly;
             API_GetPointType point;
             if (PickPolygon(poly.Get(), &point) && poly->nCoords >= 4)
                 return;
             ADD_FAILURE() << "the polygon was not drawn";
         }},
        {"a release before the end",
         [this] {
             QueueRectangleWithAnArc();
             HeldPolygonInput poly;
             API_GetPointType point;
             ASSERT_TRUE(PickPolygon(poly.Get(), &point));
             poly.Release();
             // Release clears both the pointer and the count, not only the memory.
             EXPECT_EQ(poly->coords, nullptr);
             EXPECT_EQ(poly->nCoords, 0);
         }},
    };
    zarvotest::ExpectEachLeavesNothing(env.Host(), cases);
}

TEST_F(InputServices, CancelledPolygonAndLineInputsAreSilent)
{
    env.Cancel();
    API_GetPolyType poly;
    API_GetPointType point;
    EXPECT_FALSE(PickPolygon(&poly, &point));
    // poly started uninitialised, so an all-zero record shows that the call cleared it even though
    // the input was cancelled.
    EXPECT_TRUE(IsZeroed(poly));

    env.ClickAt(1.0, 1.0);
    env.Cancel();
    // The click is consumed first, so the cancel hits a later point of the method-3 input and must
    // still leave the record cleared.
    EXPECT_FALSE(InputPolygonByMethod(&poly, 3));
    EXPECT_TRUE(IsZeroed(poly));

    env.ClickAt(1.0, 1.0);
    env.Cancel();
    API_GetLineType line;
    EXPECT_FALSE(InputTwoPoints(&line));

    // None of the three cancels produces a report or an alert.
    EXPECT_TRUE(env.Reports().empty());
    EXPECT_TRUE(env.Alerts().empty());
}

TEST_F(InputServices, PickLineGivesBothPoints)
{
    // The click gives the start, and the queued line answer gives the end in pos.
    env.ClickAt(1.0, 2.0);
    headless::InputAnswer end;
    end.kind = headless::InputAnswer::Kind::Line;
    end.end = {4.0, 6.0, 0.0};
    env.Host().QueueInput(end);

    API_GetLineType line;
    API_GetPointType point;
    ASSERT_TRUE(PickLine(&line, &point));
    EXPECT_EQ(line.startCoord.x, 1.0);
    EXPECT_EQ(line.startCoord.y, 2.0);
    EXPECT_EQ(line.pos.x, 4.0);
    EXPECT_EQ(line.pos.y, 6.0);
    // PickLine reports the same header line as PickPolygon.
    EXPECT_EQ(env.Reports(), (std::vector<std::string>{"Polygon Coordinates:"}));
}

TEST_F(InputServices, LongPromptsAreCutAtACharacterBoundary)
{
    // 86 three-byte characters: 258 bytes; the 86th would end past byte 255.
    std::string prompt;
    for (int i = 0; i < 86; ++i)
        prompt += "点";
    env.ClickAt(1.0, 1.0);
    API_Coord point;
    EXPECT_TRUE(ClickPoint(prompt.c_str(), &point));
    bool seen = false;
    // The host logs each input's prompt as an entry of kind "input".
    for (const auto& entry : env.Log().Entries()) {
        if (entry.kind != "input")
            continue;
        seen = true;
        // 85 characters make 255 bytes. The cut falls before the 86th character, not in the middle
        // of its bytes.
        EXPECT_EQ(entry.text, prompt.substr(0, 85 * 3));
    }
    EXPECT_TRUE(seen) << "the host logs the prompt of each input";
}

TEST(NeigFromElemHead, TypesWithAndWithoutANeig)
{
    struct Case {
        API_ElemTypeID type;
        bool result;
        API_NeigID neigID;
        UInt32 inIndex;
    };
    // Types without a neig give false with ID 0 and index 0. The two raw values have no named type
    // and are treated the same way.
    const Case cases[] = {
        {API_WallID, true, 1, 1},           {API_ColumnID, true, 5, 0},        {API_ObjectID, true, 13, 1},
        {API_SlabID, true, 15, 1},          {API_ZoneID, true, 34, 1},         {API_SectElemID, true, 55, 1},
        {API_DrawingID, true, 77, 1},       {API_CurtainWallID, true, 97, 1},  {API_SkylightID, true, 117, 0},
        {API_ChangeMarkerID, true, 124, 1}, {API_CamSetID, false, 0, 0},       {API_GroupID, false, 0, 0},
        {API_HotlinkID, false, 0, 0},       {API_ElemTypeID(47), false, 0, 0}, {API_ElemTypeID(-3), false, 0, 0},
    };
    for (const Case& c : cases) {
        API_Elem_Head head;
        std::memset(&head, 0, sizeof(head));
        head.typeID = c.type;
        head.guid = TestGuid(77);
        API_Neig neig;
        // Every byte is 0xAB, so each checked field, the guid and part type included, must have
        // been written even when the result is false.
        std::memset(&neig, 0xAB, sizeof(neig));
        EXPECT_EQ(NeigFromElemHead(&neig, &head), c.result) << c.type;
        EXPECT_EQ(neig.neigID, c.neigID) << c.type;
        EXPECT_EQ(neig.inIndex, c.inIndex) << c.type;
        EXPECT_EQ(neig.guid, TestGuid(77));
        EXPECT_EQ(neig.elemPartType, APINeigElemPart_None);
    }
}

// With no type in the header, the call looks the element up by guid and writes its type back into
// the header.
TEST_F(InputServices, NeigFromElemHeadReadsTheHeaderOfAnUntypedGuid)
{
    API_Elem_Head head;
    std::memset(&head, 0, sizeof(head));
    head.guid = TestGuid(1);
    API_Neig neig;
    EXPECT_TRUE(NeigFromElemHead(&neig, &head));
    EXPECT_EQ(head.typeID, API_SlabID);
    EXPECT_EQ(neig.neigID, 15);
    // ElemTypeFromNeig turns the neig IDs back into element types.
    EXPECT_EQ(ElemTypeFromNeig(15), API_SlabID);
    EXPECT_EQ(ElemTypeFromNeig(55), API_SectElemID);
}

TEST_F(InputServices, CollectSelectedOrClicked)
{
    struct Case {
        const char* what;
        std::vector<UInt32> selected;
        UInt32 clicked;              // 0: the click is cancelled
        std::vector<UInt32> before;  // already in the array
        bool result;
        std::vector<UInt32> after;
        bool beeped;
    };
    const Case cases[] = {
        {"selection with a type not allowed", {1, 5, 4}, 0, {}, true, {1, 4}, false},
        {"selection of types not allowed", {5}, 0, {}, false, {}, false},
        {"nothing selected, click on a type not allowed", {}, 5, {}, false, {}, true},
        {"nothing selected, click on an allowed type", {}, 4, {}, true, {4}, true},
        {"nothing selected, click cancelled", {}, 0, {}, false, {}, true},
        {"nothing selected, earlier elements count", {}, 0, {1}, true, {1}, true},
    };
    const GS::Array<API_ElemTypeID> allowed{API_SlabID, API_WallID};
    for (const Case& c : cases) {
        env.Log().Clear();
        env.Select(c.selected);
        if (c.clicked != 0)
            env.ClickOn(c.clicked, 30.0, 30.0);
        else
            env.Cancel();
        GS::Array<API_Element> elements;
        for (UInt32 n : c.before) {
            API_Element element;
            std::memset(&element, 0, sizeof(element));
            element.header.guid = TestGuid(n);
            elements.Push(element);
        }
        EXPECT_EQ(CollectSelectedOrClicked(elements, allowed), c.result) << c.what;
        ASSERT_EQ(elements.GetSize(), c.after.size()) << c.what;
        for (USize i = 0; i < elements.GetSize(); ++i)
            EXPECT_EQ(elements[i].header.guid, TestGuid(c.after[i])) << c.what;
        if (c.beeped) {
            // The failed selection read leaves exactly this debug text.
            EXPECT_EQ(env.Debug(), "ACAPI_Selection_Get: APIERR_NOSEL") << c.what;
            EXPECT_EQ(env.Log().Count("beep"), 1u) << c.what;
        } else {
            EXPECT_EQ(env.Log().Count("beep"), 0u) << c.what;
        }
        // Selection cases never take the queued cancel, so it is cleared to keep it out of the
        // next case.
        env.Host().PendingInputs().clear();
    }
}

TEST_F(InputServices, Report3DComponent)
{
    API_Component3D component;
    std::memset(&component, 0, sizeof(component));
    Report3DComponent(&component);
    // An all-zero component gives no report.
    EXPECT_TRUE(env.Reports().empty());

    component.guid = TestGuid(1);
    component.dbElemIdx = 7;
    component.bodyIdx = 2;
    component.ipgon = 11;
    component.c = {1.0, 2.0, 3.0};
    component.normal = {0.0, 0.0, 1.0};
    Report3DComponent(&component);
    ASSERT_EQ(env.Reports().size(), 1u);
    const std::string text = env.Reports()[0];
    // Each field after the guid line is printed with six decimals, one per line.
    EXPECT_NE(text.find("dbElemIdx: 7\nbodyIdx: 2\nipgon: 11\nc.x: 1.000000\nc.y: 2.000000\nc.z: 3.000000\n"
                        "normal.x: 0.000000\nnormal.y: 0.000000\nnormal.z: 1.000000\n"),
              std::string::npos)
        << text;
    // The report must begin with the guid line, whatever text follows it.
    EXPECT_EQ(text.rfind("guid: ", 0), 0u);
}
