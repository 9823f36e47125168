// Scripted input: points, element clicks (by GUID and by point), lines and
// polygons, cancels and an exhausted script; the neig table and 'NTOE'.
#include "HostFixture.hpp"

#include <cstring>

#include "ACAPinc.h"

namespace {

using headless::InputAnswer;
using hosttest::HostTest;
using hosttest::Numbered;

// Runs scripted user input through the add-on API against the headless host. The fixture queues
// InputAnswer values, and each input request takes the next one in queue order, so a test queues
// all its answers before it makes its calls. Queue builds point and element answers, Point clears
// a point request and sends it with a prompt, and KillPolygon frees what a poly request allocates.
// The neig table conversion, element search by coordinate and the library-part save dialog, which
// has its own queue, are checked here as well.
class Input : public HostTest {
protected:
    // The defaults give an answer at the origin with no element, so a Point or Cancel answer needs
    // only its kind. A given element makes the answer resolve by GUID rather than by position.
    void Queue(InputAnswer::Kind kind, API_Coord3D point = {}, std::optional<API_Guid> element = std::nullopt)
    {
        InputAnswer answer;
        answer.kind = kind;
        answer.point = point;
        answer.element = element;
        host->QueueInput(answer);
    }

    // The whole structure is zeroed first, so no neig or position from an earlier request survives
    // into the checks. strncpy leaves the last byte of the zeroed prompt as its terminator.
    GSErrCode Point(API_GetPointType& point, const char* prompt = "请点击起始点！")
    {
        std::memset(&point, 0, sizeof(point));
        std::strncpy(point.prompt, prompt, sizeof(point.prompt) - 1);
        return ACAPI_Interface(APIIo_GetPointID, &point);
    }

    // Called after each successful poly request, so one test can make several requests without
    // leaking handles.
    static void KillPolygon(API_GetPolyType& poly)
    {
        BMKillHandle(reinterpret_cast<GSHandle*>(&poly.coords));
        BMKillHandle(reinterpret_cast<GSHandle*>(&poly.parcs));
        BMKillHandle(reinterpret_cast<GSHandle*>(&poly.zCoords));
    }
};

TEST_F(Input, NtoeIsTheInverseOfTheNeigTable)
{
    // Each pair is a neig ID and the element type it must convert to. The IDs have gaps, such as 2
    // between 1 and 5, and the loop below checks that such a gap is refused.
    const std::pair<API_NeigID, API_ElemTypeID> rows[] = {
        {1, API_WallID},     {5, API_ColumnID},     {6, API_BeamID},         {13, API_ObjectID},    {15, API_SlabID},
        {34, API_ZoneID},    {38, API_HatchID},     {40, API_LineID},        {42, API_PolyLineID},  {55, API_SectElemID},
        {57, API_PictureID}, {84, API_WorksheetID}, {97, API_CurtainWallID}, {117, API_SkylightID}, {124, API_ChangeMarkerID},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.first);
        API_NeigID neig = row.first;
        // Seeded with a type no row expects, so a call that leaves the output untouched fails the
        // check.
        API_ElemTypeID type = API_ZombieElemID;
        EXPECT_EQ(ACAPI_Goodies(APIAny_NeigIDToElemTypeID, &neig, &type), NoError);
        EXPECT_EQ(type, row.second);
    }
    for (API_NeigID unknown : {0, 2, 999}) {
        // Seeded with a valid type, so the check proves that a failed lookup writes
        // API_ZombieElemID instead of leaving the output alone.
        API_ElemTypeID type = API_WallID;
        EXPECT_NE(ACAPI_Goodies(APIAny_NeigIDToElemTypeID, &unknown, &type), NoError);
        EXPECT_EQ(type, API_ZombieElemID);
    }
}

TEST_F(Input, APointClickGivesItsPositionAndNoNeig)
{
    Queue(InputAnswer::Kind::Point, {1.5, -2.0, 0.0});
    API_GetPointType point;
    ASSERT_EQ(Point(point), NoError);
    EXPECT_EQ(point.pos, (API_Coord3D{1.5, -2.0, 0.0}));
    EXPECT_EQ(point.neig.neigID, 0);
    // Each point request logs its prompt once under "input".
    ASSERT_EQ(Log().Count("input"), 1u);
    EXPECT_EQ(Log().Texts("input")[0], "请点击起始点！");
}

TEST_F(Input, AnElementClickGivesTheElementsNeig)
{
    PutSlab(1, 0, 0, 10, 10);
    PutLine(2, {2, 2}, {8, 2});
    Queue(InputAnswer::Kind::Element, {5, 5, 0}, Numbered(2));  // by GUID
    Queue(InputAnswer::Kind::Element, {5, 2.005, 0});           // on the line, inside the slab
    Queue(InputAnswer::Kind::Element, {5, 5, 0});               // inside the slab only
    Queue(InputAnswer::Kind::Element, {50, 50, 0});             // on nothing
    const std::pair<API_NeigID, API_Guid> expected[] = {
        {40, Numbered(2)}, {40, Numbered(2)}, {15, Numbered(1)}, {0, APINULLGuid}};
    for (const auto& e : expected) {
        API_GetPointType point;
        ASSERT_EQ(Point(point), NoError);
        EXPECT_EQ(point.neig.neigID, e.first);
        EXPECT_EQ(point.neig.guid, e.second);
    }
}

TEST_F(Input, SelmFindsTheElementOfTheWantedTypeAtAPoint)
{
    PutSlab(1, 0, 0, 10, 10);
    headless::StoredElement& holed = PutSlab(3, 20, 0, 30, 10);
    headless::ElementExtras& extras = holed.MutableExtras();
    // Five closed vertices of a 2 by 2 hole are added after the outline. pends then lists the end
    // index of each contour, 5 and 10.
    extras.coords.insert(extras.coords.end(), {{22, 2}, {24, 2}, {24, 4}, {22, 4}, {22, 2}});
    extras.pends = {0, 5, 10};
    PutLine(2, {2, 2}, {8, 2});
    struct Case {
        API_ElemTypeID wanted;
        API_Coord at;
        API_Guid found;
    };
    const Case cases[] = {
        {API_ZombieElemID, {5, 2}, Numbered(2)}, {API_SlabID, {5, 2}, Numbered(1)},  {API_LineID, {5, 5}, APINULLGuid},
        {API_SlabID, {21, 1}, Numbered(3)},      {API_SlabID, {23, 3}, APINULLGuid},  // in the hole
    };
    for (const Case& c : cases) {
        API_ElemSearchPars search{};
        search.typeID = c.wanted;
        search.filterBits = APIFilt_OnVisLayer | APIFilt_OnActFloor;
        search.loc = c.at;
        search.z = 1000000.0;
        const GSErrCode err = ACAPI_Goodies(APIAny_SearchElementByCoordID, &search);
        EXPECT_EQ(search.guidOut, c.found);
        // Success and a found GUID must agree, so a search that finds nothing must return an
        // error.
        EXPECT_EQ(err == NoError, !IsNullGuid(c.found));
    }
}

TEST_F(Input, CancelsErrorsAndAnExhaustedScriptAnswerWithoutAPoint)
{
    Queue(InputAnswer::Kind::Cancel);
    InputAnswer failure;
    failure.kind = InputAnswer::Kind::Error;
    failure.error = APIERR_BADPARS;
    host->QueueInput(failure);
    Queue(InputAnswer::Kind::Line);  // the wrong kind for a point
    API_GetPointType point;
    // Four requests use three answers. Cancel gives APIERR_CANCEL, the error answer gives its own
    // code, the Line answer cannot serve a point request and cancels it, and the empty queue
    // cancels too.
    EXPECT_EQ(Point(point), APIERR_CANCEL);
    EXPECT_EQ(Point(point), APIERR_BADPARS);
    EXPECT_EQ(Point(point, "click elements to get infomation"), APIERR_CANCEL);
    EXPECT_EQ(Point(point), APIERR_CANCEL);  // nothing left
    // Only the mismatched answer writes a note, and that note quotes the prompt of the request it
    // could not serve.
    ASSERT_EQ(Log().Count("note"), 1u);
    EXPECT_NE(Log().Texts("note")[0].find("click elements to get infomation"), std::string::npos);
}

TEST_F(Input, APolygonComesBackOneBasedAndClosedWithItsArcs)
{
    InputAnswer answer;
    answer.kind = InputAnswer::Kind::Polygon;
    // The four open vertices come back closed by repeating the first one. They are stored from
    // index 1, so nCoords is 5 and the handle holds 6 entries, with index 0 unused.
    answer.coords = {{0, 0}, {4, 0}, {4, 3}, {0, 3}};
    answer.arcs = {{1, 1.5707963267948966}, {3, -0.5}, {9, 1.0}};  // the last names no edge
    host->QueueInput(answer);
    API_GetPolyType poly{};
    std::strcpy(poly.prompt, "请点击多边形点/多边形闭合结束或者点两下终点结束！");
    poly.method = APIPolyGetMethod_PolygonOrPolyline;
    poly.getZCoords = true;
    ASSERT_EQ(ACAPI_Interface(APIIo_GetPolyID, &poly), NoError);
    ASSERT_EQ(poly.nCoords, 5);
    ASSERT_EQ(BMTypedCount(poly.coords), 6);
    EXPECT_EQ((*poly.coords)[1], (API_Coord{0, 0}));
    EXPECT_EQ((*poly.coords)[4], (API_Coord{0, 3}));
    EXPECT_EQ((*poly.coords)[5], (API_Coord{0, 0}));
    // Arcs are given by zero-based edge. Edge 1 becomes the arc from vertex 2 to vertex 3, edge 3
    // becomes the closing arc from 4 to 5, and edge 9 is dropped.
    ASSERT_EQ(poly.nArcs, 2);
    EXPECT_EQ((*poly.parcs)[0].begIndex, 2);
    EXPECT_EQ((*poly.parcs)[0].endIndex, 3);
    EXPECT_EQ((*poly.parcs)[1].begIndex, 4);
    EXPECT_EQ((*poly.parcs)[1].endIndex, 5);
    EXPECT_DOUBLE_EQ((*poly.parcs)[1].arcAngle, -0.5);
    EXPECT_EQ(BMTypedCount(poly.zCoords), 6);
    KillPolygon(poly);
}

TEST_F(Input, AnOpenPolylineEndsAtItsLastVertexAndAClosedAnswerStaysClosed)
{
    InputAnswer open;
    open.kind = InputAnswer::Kind::Polygon;
    open.coords = {{0, 0}, {4, 0}, {4, 3}};
    open.open = true;
    host->QueueInput(open);
    // The copy keeps open set, so this answer differs only in repeating its first vertex at the
    // end.
    InputAnswer closed = open;
    closed.coords = {{0, 0}, {4, 0}, {4, 3}, {0, 0}};
    host->QueueInput(closed);
    InputAnswer tooShort = open;
    tooShort.coords = {{0, 0}};
    host->QueueInput(tooShort);

    API_GetPolyType poly{};
    poly.method = APIPolyGetMethod_Polyline;
    ASSERT_EQ(ACAPI_Interface(APIIo_GetPolyID, &poly), NoError);
    EXPECT_EQ(poly.nCoords, 3);
    EXPECT_EQ((*poly.coords)[3], (API_Coord{4, 3}));
    // No height handle is made unless getZCoords is set.
    EXPECT_EQ(poly.zCoords, nullptr);
    KillPolygon(poly);
    ASSERT_EQ(ACAPI_Interface(APIIo_GetPolyID, &poly), NoError);
    EXPECT_EQ(poly.nCoords, 4);
    EXPECT_EQ((*poly.coords)[4], (API_Coord{0, 0}));
    KillPolygon(poly);
    // Reset so the null check below sees only what the cancelled request wrote.
    poly = API_GetPolyType{};
    EXPECT_EQ(ACAPI_Interface(APIIo_GetPolyID, &poly), APIERR_CANCEL);
    EXPECT_EQ(poly.coords, nullptr);
}

TEST_F(Input, ALineTakesItsEndFromTheAnswer)
{
    InputAnswer answer;
    answer.kind = InputAnswer::Kind::Line;
    answer.end = {3, 4, 0};
    host->QueueInput(answer);
    API_GetLineType line{};
    line.startCoord = {1, 1, 0};
    ASSERT_EQ(ACAPI_Interface(APIIo_GetLineID, &line), NoError);
    EXPECT_EQ(line.pos, (API_Coord3D{3, 4, 0}));
    // The one Line answer has been used, so a second request cancels.
    EXPECT_EQ(ACAPI_Interface(APIIo_GetLineID, &line), APIERR_CANCEL);
}

TEST_F(Input, TheLibraryPartSaveDialogAnswersFromItsQueue)
{
    host->QueueLibPartSaveAnswer(std::string("C:\\Lib\\自定义石材面板02.gsm"));
    host->QueueLibPartSaveAnswer(std::nullopt);
    IO::Location location(GS::UniString("自定义石材面板01"));
    bool confirmed = false;
    // The dialog takes answers from its own queue. A path confirms and replaces the location,
    // while nullopt and an empty queue both decline and still return NoError.
    ASSERT_EQ(ACAPI_Interface(APIIo_SaveLibPartFileDialogID, &confirmed, &location), NoError);
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(location.GetPath().ToUtf8(), "C:\\Lib\\自定义石材面板02.gsm");
    ASSERT_EQ(ACAPI_Interface(APIIo_SaveLibPartFileDialogID, &confirmed, &location), NoError);
    EXPECT_FALSE(confirmed);
    ASSERT_EQ(ACAPI_Interface(APIIo_SaveLibPartFileDialogID, &confirmed, &location), NoError);
    EXPECT_FALSE(confirmed);
}

}  // namespace
