// The host's answers about element geometry: walls' outlines after their
// joins, hotspots in their documented order, connected elements.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "ACAPinc.h"
#include "Session.hpp"

namespace {

driver::SessionOptions NoAddOn()
{
    driver::SessionOptions options;
    options.loadAddOn = false;
    options.addOnFiles = false;
    return options;
}

// A 10 x 8 room of centred 0.2 m walls running counter-clockwise, and a 0.1 m
// partition at x = 5 from the bottom wall to the top one, with a door and a
// window in the bottom wall and a window in the partition.
const char* RoomModel = R"({"elements": [
  {"type": "wall", "id": "bottom", "begC": [0, 0], "endC": [10, 0], "thickness": 0.2, "offset": -0.1, "height": 3},
  {"type": "wall", "id": "right", "begC": [10, 0], "endC": [10, 8], "thickness": 0.2, "offset": -0.1, "height": 3},
  {"type": "wall", "id": "top", "begC": [10, 8], "endC": [0, 8], "thickness": 0.2, "offset": -0.1, "height": 3},
  {"type": "wall", "id": "left", "begC": [0, 8], "endC": [0, 0], "thickness": 0.2, "offset": -0.1, "height": 3},
  {"type": "wall", "id": "partition", "begC": [5, 0], "endC": [5, 8], "thickness": 0.1, "offset": -0.05, "height": 3},
  {"type": "window", "id": "w1", "part": "窗 24", "owner": "bottom", "objLoc": 7, "width": 1.2, "height": 1.5, "lower": 0.9},
  {"type": "door", "id": "d1", "part": "门 24", "owner": "bottom", "objLoc": 2, "width": 0.9, "height": 2.1},
  {"type": "window", "id": "w2", "part": "窗 24", "owner": "partition", "objLoc": 4, "width": 1, "height": 1, "lower": 1}]})";

std::vector<API_Coord> Outline(driver::Session& session, const std::string& wall)
{
    API_WallRelation relation{};
    EXPECT_EQ(ACAPI_Element_GetRelations(session.Guid(wall), API_WallID, &relation), NoError);
    std::vector<API_Coord> corners;
    for (Int32 i = 1; i < relation.nCoords; ++i)
        corners.push_back((*relation.coords)[i]);
    if (relation.nCoords > 0) {
        EXPECT_EQ((*relation.coords)[relation.nCoords], (*relation.coords)[1]);
    }
    BMKillHandle(reinterpret_cast<GSHandle*>(&relation.coords));
    return corners;
}

void ExpectPoints(const std::vector<API_Coord>& actual, const std::vector<API_Coord>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-9) << "point " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-9) << "point " << i;
    }
}

std::vector<std::string> Labels(driver::Session& session, const GS::Array<API_Guid>& guids)
{
    std::vector<std::string> labels;
    for (USize i = 0; i < guids.GetSize(); ++i)
        labels.push_back(*session.Refs().LabelOf(guids[i]));
    return labels;
}

}  // namespace

TEST(WallOutlines, CornersMitreTheWallsAndAPartitionEndsOnTheFacesItMeets)
{
    driver::Session session(RoomModel, NoAddOn());
    // The bottom wall: outer face from corner to corner, then the inner face back
    // with the partition's two corners where it joins.
    ExpectPoints(Outline(session, "bottom"), {{-0.1, -0.1}, {10.1, -0.1}, {9.9, 0.1}, {5.05, 0.1}, {4.95, 0.1}, {0.1, 0.1}});
    ExpectPoints(Outline(session, "left"), {{-0.1, 8.1}, {-0.1, -0.1}, {0.1, 0.1}, {0.1, 7.9}});
    ExpectPoints(Outline(session, "partition"), {{5.05, 0.1}, {5.05, 7.9}, {4.95, 7.9}, {4.95, 0.1}});
}

TEST(WallOutlines, FreeEndsStayGivenOutlinesHoldAndOnlyWallsHaveOne)
{
    driver::Session session(R"({"elements": [
      {"type": "wall", "id": "free", "begC": [0, 0], "endC": [4, 0], "thickness": 0.3},
      {"type": "wall", "id": "other story", "story": 0, "begC": [4, 0], "endC": [4, 3], "thickness": 0.3, "flipped": true},
      {"type": "wall", "id": "given", "begC": [0, 5], "endC": [4, 5], "thickness": 0.2,
       "outline": [[0, 5], [4, 5], [4, 5.2], [2, 5.3], [0, 5.2]]},
      {"type": "column", "id": "c", "origoPos": [8, 8], "coreWidth": 0.4, "coreDepth": 0.2}]})",
                            NoAddOn());
    // Offset 0, not flipped: the body lies left of the reference line; its
    // begin stays square, its end is mitred with the flipped wall of the L.
    ExpectPoints(Outline(session, "free"), {{0, 0}, {4.3, 0}, {4, 0.3}, {0, 0.3}});
    ExpectPoints(Outline(session, "given"), {{0, 5}, {4, 5}, {4, 5.2}, {2, 5.3}, {0, 5.2}});
    API_WallRelation relation{};
    EXPECT_EQ(ACAPI_Element_GetRelations(session.Guid("c"), API_WallID, &relation), APIERR_BADPARS);
    EXPECT_EQ(ACAPI_Element_GetRelations(APINULLGuid, API_WallID, &relation), APIERR_BADID);
}

namespace {

struct PlainWall {
    std::string id;
    API_Coord beg, end;
    double thickness = 0.3, offset = -0.15;
};

std::string Exact(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

std::string ModelOf(const std::vector<PlainWall>& walls)
{
    std::string elements;
    for (const PlainWall& w : walls) {
        elements += std::string(elements.empty() ? "" : ", ") + R"({"type": "wall", "id": ")" + w.id + R"(", "begC": [)" +
                    Exact(w.beg.x) + ", " + Exact(w.beg.y) + R"(], "endC": [)" + Exact(w.end.x) + ", " + Exact(w.end.y) +
                    R"(], "thickness": )" + Exact(w.thickness) + R"(, "offset": )" + Exact(w.offset) + R"(, "height": 3})";
    }
    return R"({"elements": [)" + elements + "]}";
}

// A wall's outline with both ends square, as a free wall has it: the face at
// its offset from its begin to its end, then the other face back.
std::vector<API_Coord> SquareOutline(const PlainWall& w)
{
    const double length = std::hypot(w.end.x - w.beg.x, w.end.y - w.beg.y);
    const API_Coord n{-(w.end.y - w.beg.y) / length, (w.end.x - w.beg.x) / length};
    auto at = [&](const API_Coord& p, double offset) { return API_Coord{p.x + n.x * offset, p.y + n.y * offset}; };
    return {at(w.beg, w.offset), at(w.end, w.offset), at(w.end, w.offset + w.thickness), at(w.beg, w.offset + w.thickness)};
}

// How far the farthest corner of the outline lies outside the box round the walls' square outlines.
double Overshoot(const std::vector<API_Coord>& outline, const std::vector<PlainWall>& walls)
{
    double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
    for (const PlainWall& w : walls) {
        for (const API_Coord& c : SquareOutline(w)) {
            x0 = std::min(x0, c.x), y0 = std::min(y0, c.y);
            x1 = std::max(x1, c.x), y1 = std::max(y1, c.y);
        }
    }
    double farthest = 0.0;
    for (const API_Coord& p : outline)
        farthest = std::max({farthest, x0 - p.x, p.x - x1, y0 - p.y, p.y - y1});
    return farthest;
}

// Every wall's outline is its square one and no wall is joined to another.
void ExpectFreeEnds(driver::Session& session, const std::vector<PlainWall>& walls)
{
    for (const PlainWall& w : walls) {
        SCOPED_TRACE(w.id);
        const std::vector<API_Coord> outline = Outline(session, w.id);
        EXPECT_LE(Overshoot(outline, walls), 1e-9);
        ExpectPoints(outline, SquareOutline(w));
        GS::Array<API_Guid> joined;
        ASSERT_EQ(ACAPI_Element_GetConnectedElements(session.Guid(w.id), API_WallID, &joined), NoError);
        EXPECT_EQ(Labels(session, joined), std::vector<std::string>{});
    }
}

}  // namespace

TEST(WallOutlines, AWallLyingAlongAnotherAHairOutOfLineEndsSquare)
{
    // A 6 m wall 0.04 mm out of line and a wall rebuilt along it whose ends
    // lie on its reference line: their faces cross tens of kilometres away.
    const std::vector<PlainWall> walls = {{"long", {6, 0}, {0, 0.0000425}}, {"short", {4, 0.00002}, {2.8, 0.00002}}};
    driver::Session session(ModelOf(walls), NoAddOn());
    ExpectFreeEnds(session, walls);
}

TEST(WallOutlines, NearlyParallelJoinsEndSquareAtEverySkew)
{
    // A 6 m wall from (0, 0) along x, and another turned off its line by the
    // skew: lying along it from one of its points, folding back from its end,
    // or going on from its end, thinner. Their faces cross about a thickness
    // over the skew away. A like wall going on from its end meets it within
    // a hair of the square ends.
    const double skews[] = {1e-9, 1e-8, 1e-7, 5e-7, 2e-6, 7.08e-6, 1e-5, 1e-4, 1.67e-4, 1e-3, 1e-2};
    for (double s : skews) {
        SCOPED_TRACE("skew " + Exact(s));
        const PlainWall base{"base", {0, 0}, {6, 0}};
        const std::vector<std::vector<PlainWall>> free = {
            {base, {"along", {2, 0}, {3.2, 1.2 * s}}},
            {{"along backwards", {3.2, 1.2 * s}, {2, 0}}, base},
            {base, {"folding back", {6, 0}, {1, 5 * s}}},
            {base, {"thinner going on", {6, 0}, {12, 6 * s}, 0.1, -0.15}},
        };
        for (const std::vector<PlainWall>& walls : free) {
            SCOPED_TRACE(walls[0].id + " " + walls[1].id);
            driver::Session session(ModelOf(walls), NoAddOn());
            ExpectFreeEnds(session, walls);
        }
        const std::vector<PlainWall> goingOn = {base, {"going on", {6, 0}, {12, 6 * s}}};
        driver::Session session(ModelOf(goingOn), NoAddOn());
        for (const PlainWall& w : goingOn) {
            SCOPED_TRACE(w.id);
            const std::vector<API_Coord> outline = Outline(session, w.id), square = SquareOutline(w);
            ASSERT_EQ(outline.size(), 4u);
            for (std::size_t k = 0; k < 4; ++k)
                EXPECT_LE(std::hypot(outline[k].x - square[k].x, outline[k].y - square[k].y), 0.15 * s + 1e-9) << k;
        }
        GS::Array<API_Guid> joined;
        ASSERT_EQ(ACAPI_Element_GetConnectedElements(session.Guid("base"), API_WallID, &joined), NoError);
        EXPECT_EQ(joined.GetSize(), s > 1e-6 ? 1u : 0u);
    }
}

TEST(WallOutlines, JoinsAtARealAngleKeepTheirCutsAndSharpCornersNoSpike)
{
    const double Pi = 3.14159265358979323846;
    auto turned = [](API_Coord from, double length, double angle) {
        return API_Coord{from.x + length * std::cos(angle), from.y + length * std::sin(angle)};
    };
    {
        // A partition leaving a wall's face at 15 degrees: its end lies on the
        // wall's face y = 0.15, and the wall gets the two corners.
        const std::vector<PlainWall> walls = {{"wall", {0, 0}, {6, 0}}, {"partition", {4, 0}, turned({4, 0}, 3, Pi - Pi / 12)}};
        driver::Session session(ModelOf(walls), NoAddOn());
        const std::vector<API_Coord> partition = Outline(session, "partition"), wall = Outline(session, "wall");
        ASSERT_EQ(partition.size(), 4u);
        ASSERT_EQ(wall.size(), 6u);
        for (const API_Coord& corner : {partition[0], partition[3]}) {
            EXPECT_NEAR(corner.y, 0.15, 1e-9);
            EXPECT_TRUE(std::any_of(wall.begin(), wall.end(),
                                    [&](const API_Coord& c) { return std::hypot(c.x - corner.x, c.y - corner.y) < 1e-9; }));
        }
        GS::Array<API_Guid> joined;
        ASSERT_EQ(ACAPI_Element_GetConnectedElements(session.Guid("partition"), API_WallID, &joined), NoError);
        EXPECT_EQ(Labels(session, joined), std::vector<std::string>{"wall"});
    }
    {
        // Walls meeting at 45 degrees keep their mitre: the outer faces meet
        // 0.15 / tan(22.5 degrees) past the corner.
        const std::vector<PlainWall> walls = {{"a", {0, 0}, {4, 0}}, {"b", {4, 0}, turned({4, 0}, 3, Pi - Pi / 4)}};
        driver::Session session(ModelOf(walls), NoAddOn());
        ExpectPoints(Outline(session, "a"),
                     {{0, -0.15}, {4 + 0.15 / std::tan(Pi / 8), -0.15}, {4 - 0.15 / std::tan(Pi / 8), 0.15}, {0, 0.15}});
    }
    {
        // At 15 degrees the mitre would run 1.1 m past the corner: the ends stay square.
        const std::vector<PlainWall> walls = {{"a", {0, 0}, {4, 0}}, {"b", {4, 0}, turned({4, 0}, 3, Pi - Pi / 12)}};
        driver::Session session(ModelOf(walls), NoAddOn());
        ExpectFreeEnds(session, walls);
    }
}

TEST(Hotspots, WallsListReferenceEndsThenOutlineCornersAtBottomAndTop)
{
    driver::Session session(RoomModel, NoAddOn());
    GS::Array<GS::Pair<API_Neig, API_Coord3D>> hotspots;
    ASSERT_EQ(ACAPI_Element_GetHotspots(session.Guid("partition"), &hotspots), NoError);
    ASSERT_EQ(hotspots.GetSize(), 10u);
    struct Expected {
        API_NeigID neig;
        UInt32 inIndex;
        API_Coord3D at;
    };
    const Expected expected[] = {{1, 1, {5, 0, 0}},      {1, 2, {5, 8, 0}},      {2, 1, {5.05, 0.1, 0}}, {2, 2, {5.05, 7.9, 0}},
                                 {2, 3, {4.95, 7.9, 0}}, {2, 4, {4.95, 0.1, 0}}, {3, 1, {5.05, 0.1, 3}}, {3, 4, {4.95, 0.1, 3}}};
    const USize at[] = {0, 1, 2, 3, 4, 5, 6, 9};
    for (std::size_t k = 0; k < 8; ++k) {
        const auto& h = hotspots[at[k]];
        SCOPED_TRACE(k);
        EXPECT_EQ(h.first.neigID, expected[k].neig);
        EXPECT_EQ(h.first.inIndex, expected[k].inIndex);
        EXPECT_EQ(h.first.guid, session.Guid("partition"));
        EXPECT_NEAR(h.second.x, expected[k].at.x, 1e-9);
        EXPECT_NEAR(h.second.y, expected[k].at.y, 1e-9);
        EXPECT_NEAR(h.second.z, expected[k].at.z, 1e-9);
    }
}

TEST(Hotspots, OtherElementsAndAGivenListAnswerInTheirOrder)
{
    driver::Session session(R"({"elements": [
      {"type": "column", "id": "c", "origoPos": [1, 1], "coreWidth": 0.4, "coreDepth": 0.2, "height": 3},
      {"type": "object", "id": "o", "part": "标准轴网标记", "pos": [2, 3], "xRatio": 0.6, "yRatio": 0.4, "level": 0.5},
      {"type": "lamp", "id": "l", "part": "标准轴网标记", "pos": [0, 0], "angle": 1.5707963267948966, "xRatio": 1, "yRatio": 2,
       "hotspots": [{"neig": 14, "at": [1.7, 0, 2.6]}, {"neig": 14, "at": [2.3, 0.5]}]},
      {"type": "slab", "id": "s", "level": 3, "thickness": 0.2, "contours": [[[0, 0], [2, 0], [2, 1]]]}]})",
                            NoAddOn());
    auto points = [&](const char* ref) {
        GS::Array<GS::Pair<API_Neig, API_Coord3D>> list;
        EXPECT_EQ(ACAPI_Element_GetHotspots(session.Guid(ref), &list), NoError);
        std::vector<API_Coord3D> result;
        for (USize i = 0; i < list.GetSize(); ++i)
            result.push_back(list[i].second);
        return result;
    };
    const std::vector<API_Coord3D> column = points("c");
    ASSERT_EQ(column.size(), 10u);
    EXPECT_EQ(column[0], (API_Coord3D{1, 1, 0}));
    EXPECT_NEAR(column[1].x, 0.8, 1e-12);
    EXPECT_NEAR(column[1].y, 0.9, 1e-12);
    EXPECT_NEAR(column[3].x, 1.2, 1e-12);
    EXPECT_NEAR(column[3].y, 1.1, 1e-12);
    EXPECT_EQ(column[5].z, 3.0);
    const std::vector<API_Coord3D> object = points("o");
    ASSERT_EQ(object.size(), 4u);
    EXPECT_NEAR(object[2].x, 2.6, 1e-12);
    EXPECT_NEAR(object[2].y, 3.4, 1e-12);
    EXPECT_EQ(object[2].z, 0.5);
    const std::vector<API_Coord3D> lamp = points("l");
    ASSERT_EQ(lamp.size(), 2u);
    EXPECT_EQ(lamp[0], (API_Coord3D{1.7, 0, 2.6}));
    EXPECT_EQ(lamp[1], (API_Coord3D{2.3, 0.5, 0}));
    const std::vector<API_Coord3D> slab = points("s");
    ASSERT_EQ(slab.size(), 6u);
    EXPECT_EQ(slab[2], (API_Coord3D{2, 1, 3}));
    EXPECT_NEAR(slab[5].z, 2.8, 1e-12);
}

TEST(ConnectedElements, WallsGiveTheirOpeningsAndJoinsOpeningsTheirWall)
{
    driver::Session session(RoomModel, NoAddOn());
    GS::Array<API_Guid> list;
    ASSERT_EQ(ACAPI_Element_GetConnectedElements(session.Guid("bottom"), API_WindowID, &list), NoError);
    EXPECT_EQ(Labels(session, list), std::vector<std::string>{"w1"});
    ASSERT_EQ(ACAPI_Element_GetConnectedElements(session.Guid("bottom"), API_DoorID, &list), NoError);
    EXPECT_EQ(Labels(session, list), std::vector<std::string>{"d1"});
    ASSERT_EQ(ACAPI_Element_GetConnectedElements(session.Guid("bottom"), API_WallID, &list), NoError);
    EXPECT_EQ(Labels(session, list), (std::vector<std::string>{"right", "left", "partition"}));
    ASSERT_EQ(ACAPI_Element_GetConnectedElements(session.Guid("w2"), API_WallID, &list), NoError);
    EXPECT_EQ(Labels(session, list), std::vector<std::string>{"partition"});
    ASSERT_EQ(ACAPI_Element_GetConnectedElements(session.Guid("partition"), API_DoorID, &list), NoError);
    EXPECT_TRUE(list.IsEmpty());
}

namespace {

// A wall's doors and windows after each kind of change to the model: what a
// scan of the whole model finds, in creation order.

// Two walls; the bottom one holds a window, then a door, the side one a window.
const char* TwoWalls = R"({"elements": [
  {"type": "wall", "id": "bottom", "begC": [0, 0], "endC": [10, 0], "thickness": 0.2, "height": 3},
  {"type": "window", "id": "w1", "part": "窗 24", "owner": "bottom", "objLoc": 7, "width": 1.2, "height": 1.5},
  {"type": "wall", "id": "side", "begC": [10, 0], "endC": [10, 8], "thickness": 0.2, "height": 3},
  {"type": "door", "id": "d1", "part": "门 24", "owner": "bottom", "objLoc": 2, "width": 0.9, "height": 2.1},
  {"type": "window", "id": "w2", "part": "窗 24", "owner": "side", "objLoc": 4, "width": 1, "height": 1}]})";

// What a scan of the whole model in creation order finds.
std::vector<API_Guid> Scanned(driver::Session& session, const API_Guid& wall, API_ElemTypeID type)
{
    std::vector<API_Guid> found;
    for (const API_Guid& guid : session.Model().ElementsInOrder()) {
        const headless::StoredRecord& e = session.Model().Find(guid)->element;
        if (e.header.typeID == type && e.window.owner == wall)
            found.push_back(guid);
    }
    return found;
}

std::vector<API_Guid> Answered(const API_Guid& wall, API_ElemTypeID type)
{
    GS::Array<API_Guid> list;
    EXPECT_EQ(ACAPI_Element_GetConnectedElements(wall, type, &list), NoError);
    return list.Std();
}

GSErrCode InCommand(const std::function<GSErrCode()>& body) { return ACAPI_CallUndoableCommand("test", body); }

TEST(ConnectedElements, AWallsOpeningsAreWhatAScanFindsAfterEveryKindOfChange)
{
    driver::Session session(TwoWalls, NoAddOn());
    const API_Guid bottom = session.Guid("bottom"), side = session.Guid("side");
    // Ask once first, so that every later answer comes from an index that has to follow the change.
    Answered(bottom, API_WindowID);
    const auto moveTo = [&](const char* opening, const API_Guid& wall) {
        return InCommand([&]() -> GSErrCode {
            API_Element element{}, mask{};
            element.header.guid = session.Guid(opening);
            if (GSErrCode err = ACAPI_Element_Get(&element); err != NoError)
                return err;
            element.window.owner = wall;
            ACAPI_ELEMENT_MASK_SET(mask, API_WindowType, owner);
            return ACAPI_Element_Change(&element, &mask, nullptr, 0, true);
        });
    };
    struct Step {
        const char* name;
        std::function<GSErrCode()> change;
        std::vector<std::string> bottomWindows, bottomDoors, sideWindows;  // what the scan finds, for the reader
    };
    const std::vector<Step> steps = {
        {"read from the file", [] { return NoError; }, {"w1"}, {"d1"}, {"w2"}},
        {"a door copied into its wall",
         [&] {
             return InCommand([&]() -> GSErrCode {
                 GS::Array<API_Neig> neigs;
                 API_Neig neig{};
                 neig.guid = session.Guid("d1");
                 neigs.Push(neig);
                 API_EditPars pars{};
                 pars.typeID = APIEdit_Drag;
                 pars.endC = {1, 0, 0};
                 pars.withDelete = false;
                 return ACAPI_Element_Edit(&neigs, pars);
             });
         },
         {"w1"},
         {"d1", "copy"},
         {"w2"}},
        {"a window moved to the wall of a later window (the API)",
         [&] { return moveTo("w1", side); },
         {},
         {"d1", "copy"},
         {"w1", "w2"}},
        {"a window moved to another wall (the user's change)",
         [&] { return session.Change("w2", R"({"owner": "bottom"})"); },
         {"w2"},
         {"d1", "copy"},
         {"w1"}},
        {"a door replaced by a window in the other wall",
         [&] {
             headless::StoredElement replaced = *session.Model().Find(session.Guid("d1"));
             replaced.element.header.typeID = API_WindowID;
             replaced.element.window.owner = side;
             session.Model().Add(replaced);
             return NoError;
         },
         {"w2"},
         {"copy"},
         {"w1", "d1"}},
        {"the side wall deleted with its windows", [&] { return session.Delete({side}); }, {"w2"}, {"copy"}, {}},
        {"the deletion undone", [&] { return session.Undo(); }, {"w2"}, {"copy"}, {"w1", "d1"}},
        {"the user's change undone", [&] { return session.Undo(); }, {}, {"copy"}, {"w1", "d1", "w2"}},
        {"the user's change redone", [&] { return session.Redo(); }, {"w2"}, {"copy"}, {"w1", "d1"}},
        {"the deletion redone", [&] { return session.Redo(); }, {"w2"}, {"copy"}, {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        ASSERT_EQ(step.change(), NoError);
        if (std::string(step.name) == "a door copied into its wall") {
            const std::vector<API_Guid> doors = Scanned(session, bottom, API_DoorID);
            ASSERT_EQ(doors.size(), 2u);
            session.Refs().TryAdd("copy", doors[1]);
        }
        for (const API_Guid& wall : {bottom, side}) {
            if (session.Model().Find(wall) == nullptr)
                continue;
            for (API_ElemTypeID type : {API_WindowID, API_DoorID})
                EXPECT_EQ(Answered(wall, type), Scanned(session, wall, type));
        }
        const auto labels = [&](const API_Guid& wall, API_ElemTypeID type) {
            std::vector<std::string> names;
            for (const API_Guid& guid : Scanned(session, wall, type))
                names.push_back(*session.Refs().LabelOf(guid));
            return names;
        };
        EXPECT_EQ(labels(bottom, API_WindowID), step.bottomWindows);
        EXPECT_EQ(labels(bottom, API_DoorID), step.bottomDoors);
        EXPECT_EQ(labels(side, API_WindowID), step.sideWindows);
    }
}

// Changes are taken in when the openings are next asked for, or when there
// are more of them than the model has elements: a window moved between the
// walls more often than that, and a door deleted, between two questions.
TEST(ConnectedElements, AWallsOpeningsFollowMoreChangesThanTheModelHasElements)
{
    driver::Session session(TwoWalls, NoAddOn());
    const API_Guid bottom = session.Guid("bottom"), side = session.Guid("side");
    Answered(bottom, API_WindowID);
    for (int move = 0; move <= 2500; ++move)
        ASSERT_EQ(session.Change("w1", move % 2 == 0 ? R"({"owner": "side"})" : R"({"owner": "bottom"})"), NoError);
    ASSERT_EQ(session.Delete({session.Guid("d1")}), NoError);
    EXPECT_EQ(Answered(side, API_WindowID), (std::vector<API_Guid>{session.Guid("w1"), session.Guid("w2")}));
    EXPECT_EQ(Answered(bottom, API_WindowID), std::vector<API_Guid>{});
    EXPECT_EQ(Answered(bottom, API_DoorID), std::vector<API_Guid>{});
}

}  // namespace

TEST(Hotspots, GivenGeometryFollowsAnEditAndIsWrittenBack)
{
    driver::Session session(R"({"elements": [{"type": "wall", "id": "w", "begC": [0, 0], "endC": [4, 0], "thickness": 0.2,
       "outline": [[0, 0], [4, 0], [4, 0.2], [0, 0.2]], "hotspots": [{"neig": 2, "at": [1, 1, 0.5]}]}]})",
                            NoAddOn());
    API_EditPars drag{};
    drag.typeID = APIEdit_Drag;
    drag.endC = {1, 2, 0};
    drag.withDelete = true;  // a move, not a copy
    ASSERT_EQ(session.Edit({session.Guid("w")}, drag), NoError);
    ExpectPoints(Outline(session, "w"), {{1, 2}, {5, 2}, {5, 2.2}, {1, 2.2}});
    const std::string written = session.ModelJson();
    EXPECT_NE(written.find(R"({"neig": 2, "inIndex": 1, "at": [2, 3, 0.5]})"), std::string::npos) << written;
    EXPECT_NE(written.find(R"("outline": [[1, 2], [5, 2], [5, 2.2], [1, 2.2]])"), std::string::npos) << written;
}
