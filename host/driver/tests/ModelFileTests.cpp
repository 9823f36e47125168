// The model file: every element kind survives a read and a write, and bad
// files are refused with the place and the fault.
#include <gmock/gmock.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "JsonIn.hpp"
#include "JsonOut.hpp"

#include "DriverFixture.hpp"
#include "InputError.hpp"

using drivertest::PlainSession;
using testing::HasSubstr;

namespace {

// One element of each kind, plus stories, layers, attributes, links, groups and a selection. The
// second story is current, so elements without a story land on story 1. P2 has no index and gets
// 5, the one after P1's 4. The last line has no id and so gets a generated GUID. Layers are named
// by text on w1 and by index on f1.
const char* const EveryKind = R"({
  "comment": "one element of every kind the driver writes",
  "stories": [{"index": 0, "level": 0, "name": "1F"}, {"index": 1, "level": 3.2, "name": "2F"}],
  "current_story": 1,
  "layers": [{"index": 1, "name": "默认"}, {"index": 2, "name": "墙", "locked": true}, {"index": 3, "name": "隐藏", "hidden": true}],
  "materials": [{"name": "石膏"}],
  "profiles": [{"index": 4, "name": "P1"},
               {"name": "P2", "section": {"hatches": [{"building_material": 5, "contour": true, "contour_pen": 5,
                  "contour_line_type": 1, "hatch_flags": 7, "fill_pen": 4, "global": true,
                  "boundaries": [[[0, 0], [1, 0], [1, 1], [0, 0]]], "arcs": [[1, 2, 0.5]],
                  "item": {"priority": 3, "flags": 257, "cut_line_pen": 5, "cut_end_line_pen": 5,
                           "edges": [[11, 3, 1, 8], [11, 3, 1, 8]]}}],
                "hotspots": [[1, 0], [1, 1]]}}],
  "building_materials": [{"name": "砖"}],
  "suspend_groups": true,
  "auto_text": true,
  "window": "section",
  "elements": [
    {"type": "wall", "id": "w1", "layer": "墙", "begC": [0, 0], "endC": [5, 0], "thickness": 0.2, "height": 3, "flipped": true},
    {"type": "door", "id": "d1", "part": "TestDoor", "owner": "w1", "objLoc": 1.5, "width": 0.9, "height": 2.1},
    {"type": "window", "id": "win1", "guid": "0A1B2C3D-0000-4000-8000-000000000001", "part": "TestDoor", "owner": "w1", "objLoc": 3.5, "width": 1.2, "lower": 0.9},
    {"type": "column", "id": "c1", "origoPos": [6, 0], "coreWidth": 0.4, "coreDepth": 0.4, "axisRotationAngle": 0.1},
    {"type": "beam", "id": "b1", "begC": [0, 4], "endC": [6, 4], "width": 0.25, "height": 0.5, "level": 2.8},
    {"type": "object", "id": "o1", "part": "TestBox", "pos": [2, 2], "angle": 0.5, "level": 0.3, "reflected": true, "mat": 7,
     "variation": "GREL", "params": {"len": 2.5, "MAT": "橡木", "sw": true, "pos": [[0, 0], [1, 1.5]]},
     "userData": {"version": 1, "platform": 22359, "flags": 5, "text": "layer:墙"}},
    {"type": "lamp", "id": "l1", "part": "TestBox", "pos": [3, 3], "xRatio": 0.3, "yRatio": 0.3},
    {"type": "slab", "id": "s1", "level": 0.1, "thickness": 0.12,
     "contours": [[[0, 0], [6, 0, 0.5], [6, 4], [0, 4]], [[1, 1], [2, 1], [2, 2], [1, 2], [1, 1]]]},
    {"type": "zone", "id": "z1", "roomName": "客厅", "roomNoStr": "101", "pos": [3, 2], "contours": [[[0, 0], [6, 0], [6, 4], [0, 4]]]},
    {"type": "fill", "id": "f1", "layer": 3, "fillInd": 2, "contours": [[[7, 0], [8, 0], [8, 1]]]},
    {"type": "polyline", "id": "p1", "contours": [[[0, 5], [2, 5, -0.8], [3, 6]]]},
    {"type": "line", "id": "ln1", "begC": [0, 7], "endC": [4, 7]},
    {"type": "arc", "id": "a1", "origC": [5, 7], "r": 1, "begAng": 0, "endAng": 1.5},
    {"type": "circle", "id": "ci1", "origC": [8, 7], "r": 0.5},
    {"type": "text", "id": "t1", "loc": [1, 8], "angle": 0.2, "size": 2.5, "content": "说明 \"A&B\""},
    {"type": "dimension", "id": "dm1", "refC": [0, -1], "direction": [1, 0, 0],
     "dimElems": [{"loc": [0, 0], "pos": [0, -1], "elemGuid": "w1"}, {"loc": [5, 0], "pos": [5, -1], "elemGuid": "w1", "note": "5000"}]},
    {"type": "label", "id": "lb1", "parentType": "wall", "parent": "w1", "labelClass": "SYMB", "part": "TestBox",
     "begC": [1, 0], "midC": [1, -2], "endC": [2, -2], "hasLeaderLine": true},
    {"type": "hotspot", "id": "h1", "pos": [9, 9], "height": 1},
    {"type": "section_element", "id": "se1", "parentType": "wall", "parentGuid": "w1", "begC": [0, 0], "endC": [5, 0], "origin": [0, 0, 0]},
    {"type": "curtain_wall", "id": "cw1", "height": 3, "contours": [[[10, 0], [10, 5]]]},
    {"type": "roof", "id": "r1", "story": 0, "level": 3, "thickness": 0.2, "contours": [[[0, 0], [1, 0], [1, 1]]]},
    {"type": "elevation", "id": "el1", "contours": [[[0, -3], [6, -3]], [[0, -3], [0, -4]]]},
    {"type": "line", "begC": [0, 9], "endC": [1, 9], "locked": true}
  ],
  "links": [{"from": "w1", "to": "o1"}, {"from": "w1", "to": "l1", "flags": 2}],
  "groups": [{"members": ["o1", "l1"]}],
  "selection": ["s1", "z1"]
})";

// A fresh session on each call, so the written text depends only on the model given.
std::string RoundTrip(const std::string& model)
{
    auto session = PlainSession();
    session->LoadModel(model);
    return session->ModelJson();
}

}  // namespace

TEST(ModelFile, EveryElementKindSurvivesAReadAndAWrite)
{
    // The first write sets the form of the file, and writing that form again must change nothing.
    const std::string written = RoundTrip(EveryKind);
    EXPECT_EQ(RoundTrip(written), written);

    auto session = PlainSession();
    session->LoadModel(written);
    headless::Model& model = session->Model();
    // 22 labelled elements plus the unlabelled line make 23.
    EXPECT_EQ(model.ElementsInOrder().size(), 23u);
    EXPECT_EQ(model.currentStory, 1);
    EXPECT_TRUE(model.suspendGroups);
    EXPECT_EQ(model.currentWindow, APIWind_SectionID);
    // Layer 2 is "墙", marked as locked in the file.
    EXPECT_EQ(model.FindAttribute(API_LayerID, 2)->attr.header.flags, APILay_Locked);
    EXPECT_EQ(model.FindAttribute(API_ProfileID, 4)->name.ToUtf8(), "P1");
    // P1 gives no section, so it has no profile image.
    EXPECT_FALSE(model.FindAttribute(API_ProfileID, 4)->profileImage);
    // P2, given no index, gets 5, the one after P1's 4.
    const std::optional<ProfileVectorImage>& section = model.FindAttribute(API_ProfileID, 5)->profileImage;
    ASSERT_TRUE(section);
    ASSERT_EQ(section->GetHatchCount(), 1u);
    const ProfileVectorImage::Hatch& hatch = section->GetHatch(0);
    EXPECT_EQ(hatch.buildingMaterial, 5);
    EXPECT_TRUE(hatch.fillPen.IsOverridden());
    EXPECT_FALSE(hatch.backgroundPen.IsOverridden());
    EXPECT_TRUE(hatch.hatchTran.IsGlobal());
    // The one boundary already ends on its first point, so its four points give the ends 0 and 4
    // with nothing added.
    EXPECT_EQ(hatch.boundaryEnds, (std::vector<UInt32>{0, 4}));
    ASSERT_EQ(hatch.arcs.size(), 1u);
    EXPECT_EQ(hatch.profileItem.edges.size(), 2u);
    EXPECT_EQ(hatch.profileItem.edges[1].pen, 3);
    EXPECT_EQ(section->GetHotspots().size(), 2u);

    // Elements named by label keep their label; GUIDs given are kept.
    EXPECT_EQ(driver::GuidToText(session->Guid("win1")), "0A1B2C3D-0000-4000-8000-000000000001");
    EXPECT_EQ(session->Element("d1").element.door.owner, session->Guid("w1"));
    // The layer is given by name, and "墙" has the index 2.
    EXPECT_EQ(session->Element("w1").element.header.layer, 2);
    // w1 names no story, so it takes current_story, which is 1.
    EXPECT_EQ(session->Element("w1").element.header.floorInd, 1);  // the current story when none is given
    EXPECT_EQ(session->Element("r1").element.header.floorInd, 0);

    // Polygons: the closing vertex is added where the file leaves it out; arcs by their first vertex.
    const headless::StoredElement& slab = session->Element("s1");
    // Index 0 holds no vertex. The first contour has 4 points plus the added closing one (1 to 5),
    // and the second is already closed with 5 (6 to 10), so there are 11 coords and pends of 0, 5
    // and 10.
    EXPECT_EQ(slab.Extras().coords.size(), 11u);
    EXPECT_EQ(slab.Extras().pends, (std::vector<Int32>{0, 5, 10}));
    ASSERT_EQ(slab.Extras().parcs.size(), 1u);
    // The arc's angle sits on [6, 0], the second vertex, so the arc runs from index 2 to 3.
    EXPECT_EQ(slab.Extras().parcs[0].begIndex, 2);
    EXPECT_EQ(slab.Extras().parcs[0].endIndex, 3);
    EXPECT_DOUBLE_EQ(slab.Extras().parcs[0].arcAngle, 0.5);
    EXPECT_EQ(slab.element.slab.poly.nSubPolys, 2);
    // Three points plus the unused slot 0; no closing vertex is added to a polyline.
    EXPECT_EQ(session->Element("p1").Extras().coords.size(), 4u);  // a polyline stays open

    // Parameters by name, case ignored; only values that differ from the defaults are written.
    EXPECT_DOUBLE_EQ(session->ParamReal("o1", "len"), 2.5);
    // The file wrote "MAT", which matched "mat" with case ignored, and it is written back under
    // the part's own name.
    EXPECT_EQ(session->ParamText("o1", "mat"), "橡木");
    EXPECT_EQ(session->Param("o1", "pos").reals, (std::vector<double>{0, 0, 1, 1.5}));
    // No xRatio is given, so the object takes TestBox's a of 0.6.
    EXPECT_DOUBLE_EQ(session->Element("o1").element.object.xRatio, 0.6);  // the part's A when none is given
    EXPECT_EQ(session->Element("o1").element.object.mat, 7);
    // A and B are left out because they equal the part's defaults, while len, mat, sw and pos
    // differ from theirs.
    EXPECT_THAT(written, HasSubstr(R"("params": {
        "len": 2.5,
        "mat": "橡木",
        "sw": true,
        "pos": [[0, 0], [1, 1.5]]
      })"));

    EXPECT_EQ(session->Element("t1").Extras().textContent.ToUtf8(), "说明 \"A&B\"");
    EXPECT_EQ(session->Element("dm1").Extras().dimElems.size(), 2u);
    EXPECT_EQ(session->Element("lb1").element.label.labelClass, API_LabelClass_Symbol);
    EXPECT_EQ(session->Element("se1").element.sectElem.parentGuid, session->Guid("w1"));
    // The four letters of "variation" are packed into one number.
    EXPECT_EQ(session->Element("o1").element.header.variationID, GS_FOURCC('G', 'R', 'E', 'L'));
    const std::vector<char>& userData = session->Element("o1").Extras().userData;
    // The user data text is stored with a closing zero byte.
    EXPECT_EQ(std::string(userData.begin(), userData.end()), std::string("layer:墙") + '\0');
    EXPECT_EQ(session->Element("o1").Extras().userDataFlags, 5u);
    EXPECT_THAT(written, HasSubstr(R"("flags": 5)")) << "the user data's flags are written back";
    // Links are kept under their "from" element, in the order the file gives them.
    ASSERT_EQ(model.links[session->Guid("w1")].size(), 2u);
    EXPECT_EQ(model.links[session->Guid("w1")][1].flags, 2u);
    ASSERT_EQ(model.groups.size(), 1u);
    // Group members keep the order the file gives them.
    EXPECT_EQ(model.groups.begin()->second, (std::vector<API_Guid>{session->Guid("o1"), session->Guid("l1")}));
    EXPECT_EQ(model.selection, (std::vector<API_Guid>{session->Guid("s1"), session->Guid("z1")}));
}

TEST(ModelFile, TheDefaultBuildingMaterialsAreLeftOutAndAnyOtherListIsWrittenAndReadBack)
{
    using Entries = std::vector<std::pair<int, std::string>>;
    // The building materials a session has when the file names none: 56 of them, indexed from 1
    // and named after their index.
    Entries defaults;
    for (int i = 1; i <= 56; ++i)
        defaults.emplace_back(i, "Building Material " + std::to_string(i));
    const struct {
        const char* model;
        bool written;
        Entries expected;
    } cases[] = {
        {"{}", false, defaults},
        {R"({"building_materials": [{"index": 56, "name": "石膏板-白"}, {"name": "木饰面"}]})",
         true,
         {{56, "石膏板-白"}, {57, "木饰面"}}},
        {R"({"building_materials": []})", true, {}},
        {R"({"building_materials": [{"name": "Building Material 1"}]})", true, {{1, "Building Material 1"}}},
    };
    // The cases cover no list at all (the defaults are read and nothing is written); an explicit
    // list with 56 kept and the next unindexed entry given 57; an empty list, which is written and
    // stays empty; and a single default name, which still differs from the full default list and
    // so is written.
    for (const auto& c : cases) {
        const std::string written = RoundTrip(c.model);
        // building_materials appears in the written text only when the list differs from the
        // defaults.
        EXPECT_EQ(written.find("building_materials") != std::string::npos, c.written) << c.model << "\n" << written;
        auto again = PlainSession();
        again->LoadModel(written);
        Entries read;
        for (const headless::AttributeRecord& a : again->Model().attributes) {
            if (a.attr.header.typeID == API_BuildingMaterialID)
                read.emplace_back(a.attr.header.index, a.name.ToUtf8());
        }
        EXPECT_EQ(read, c.expected) << c.model;
        // Read again and written again, the text must not change.
        EXPECT_EQ(again->ModelJson(), written) << c.model;
    }
}

TEST(ModelFile, AnElementNamedTwiceInTheSelectionIsSelectedOnce)
{
    auto session = PlainSession();
    session->LoadModel(
        R"({"elements": [{"type": "line", "id": "a"}, {"type": "line", "id": "b"}], "selection": ["b", "a", "b"]})");
    // Repeats are dropped, and each element stays where it was first named.
    EXPECT_EQ(session->Model().selection, (std::vector<API_Guid>{session->Guid("b"), session->Guid("a")}));
}

TEST(ModelFile, ElementsWithoutGuidsGetTheSameGuidsEveryTime)
{
    const char* model = R"({"elements": [{"type": "line", "begC": [0, 0], "endC": [1, 0]}, {"type": "line", "id": "x"}]})";
    // Two separate sessions must write identical text, GUIDs of the unlabelled line included.
    EXPECT_EQ(RoundTrip(model), RoundTrip(model));
}

TEST(ModelFile, BadFilesAreRefusedWithThePlaceAndTheFault)
{
    struct Case {
        const char* model;
        const char* message;
    };
    // Each message need only appear within the error, which leads with the path of the faulty
    // value, such as elements[0].type or defaults[0].
    const Case cases[] = {
        {R"({"elements": [)", "model: not valid JSON"},
        {R"({"elemnts": []})", "unknown member \"elemnts\""},
        {R"({"elements": [{"type": "wal"}]})", "elements[0].type: unknown element type \"wal\""},
        {R"({"elements": [{"type": "wall", "thikness": 1}]})", "elements[0]: unknown member \"thikness\""},
        {R"({"elements": [{"type": "wall", "begC": [1]}]})", "elements[0].begC: expected a list of 2 numbers"},
        {R"({"elements": [{"type": "wall", "height": "3"}]})", "elements[0].height: expected a number, found a text"},
        {R"({"elements": [{"type": "wall", "layer": 7}]})", "elements[0].layer: no layer has the index 7"},
        {R"({"elements": [{"type": "wall", "story": 2}]})", "elements[0].story: no story has the index 2"},
        {R"({"elements": [{"type": "line", "id": "a"}, {"type": "line", "id": "a"}]})", "two elements have the label \"a\""},
        {R"({"elements": [{"type": "door", "owner": "nowhere"}]})", "elements[0].owner: \"nowhere\" is neither"},
        {R"({"elements": [{"type": "object", "part": "NoSuchPart"}]})", "the library part \"NoSuchPart\" is not loaded"},
        {R"({"elements": [{"type": "object", "part": "TestBox", "params": {"size": 1}}]})", "has no parameter \"size\""},
        {R"({"elements": [{"type": "object", "part": "TestBox", "params": {"pos": [[1, 2], [3]]}}]})",
         "every row of the array needs 2 values"},
        {R"({"elements": [{"type": "slab", "contours": [[[0, 0], [1, 0]]]}]})", "a contour needs at least 3 points"},
        {R"({"elements": [{"type": "line", "id": "a"}], "links": [{"from": "a", "to": "b"}]})", "links[0].to"},
        {R"({"stories": [{"index": 0}, {"index": 0}]})", "two stories have the index 0"},
        {R"({"window": "kitchen"})", "unknown window type \"kitchen\""},
        {R"({"layers": [{"name": "L", "section": {}}]})", "layers[0]: unknown member \"section\""},
        {R"({"profiles": [{"name": "P", "section": {"hatches": [{"building_material": 1, "contour": true, "contour_pen": 1,
             "contour_line_type": 1, "hatch_flags": 0, "boundaries": [[[0, 0], [1, 0]]],
             "item": {"priority": 0, "flags": 0, "cut_line_pen": 0, "cut_end_line_pen": 0, "edges": []}}]}}]})",
         "profiles[0].section.hatches[0]: a hatch needs boundaries of three points or more"},
        {R"({"defaults": [{"type": "wal"}]})", "defaults[0].type: unknown element type \"wal\""},
        {R"({"defaults": [{"type": "wall", "id": "w"}]})", "defaults[0]: unknown member \"id\""},
        {R"({"defaults": [{"type": "object", "params": {"len": 1}}]})", "parameters need the element's library part"},
        {R"({"defaults": [{"type": "object", "part": "TestBox", "params": {"size": 1}}]})", "has no parameter \"size\""},
        {R"({"elements": [{"type": "line"}, {"type": "line"}, {"type": "line"}, {"type": "line", "id": "0A1B2C3D-0000-4000-8000-000000000001"}]})",
         "elements[3].id: the label \"0A1B2C3D-0000-4000-8000-000000000001\" is a GUID text"},
        // Texts are UTF-8 everywhere: bytes that are not, or half a surrogate
        // pair as an escape, never reach the written model or the picture.
        {"{\"elements\": [{\"type\": \"line\", \"id\": \"l\xff\"}]}", "elements[0].id: not valid UTF-8"},
        {"{\"elements\": [{\"type\": \"text\", \"content\": \"\xe4\xb8\"}]}", "elements[0].content: not valid UTF-8"},
        {"{\"elements\": [{\"type\": \"line\", \"id\": \"\xc0\xaf\"}]}", "elements[0].id: not valid UTF-8"},  // overlong "/"
        {"{\"elements\": [{\"type\": \"line\", \"id\": \"\xed\xb0\x80\"}]}",
         "elements[0].id: not valid UTF-8"},  // a surrogate's bytes
        {"{\"elements\": [{\"type\": \"line\", \"comment\": [\"\", \"\x80\"]}]}", "elements[0].comment[1]: not valid UTF-8"},
        {"{\"elements\": [{\"type\": \"line\", \"\xfe\": 1}]}", "elements[0]: a member name is not valid UTF-8"},
        {R"({"elements": [{"type": "line", "id": "l\udc00"}]})", "model: not valid JSON: line 1, column 40: the second half"},
        {R"({"elements": [{"type": "line", "id": "l\ud800"}]})",
         "model: not valid JSON: line 1, column 46: expected the second half"},
    };
    for (const Case& c : cases) {
        // A new session for each case, so a model refused partway leaves nothing for the next one.
        auto session = PlainSession();
        try {
            session->LoadModel(c.model);
            ADD_FAILURE() << "accepted: " << c.model;
        } catch (const driver::InputError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message)) << c.model;
        }
    }
}

TEST(ModelFile, ADocumentNestedTooDeepIsRefusedAndAByteOrderMarkIsPassedOver)
{
    // One document far past the depth limit, and one whose 1001 lists sit under the outer object,
    // one level past the limit.
    const std::string deep[] = {std::string(100000, '['),
                                "{\"elements\": " + std::string(1001, '[') + std::string(1001, ']') + "}"};
    for (const std::string& model : deep) {
        auto session = PlainSession();
        try {
            session->LoadModel(model);
            ADD_FAILURE() << "accepted";
        } catch (const driver::InputError& e) {
            EXPECT_THAT(e.what(), HasSubstr("model: nested too deep"));
        }
    }
    auto session = PlainSession();
    // The byte order mark at the start is skipped; endC is given, so x must read as 2.
    session->LoadModel("\xEF\xBB\xBF{\"elements\": [{\"type\": \"line\", \"id\": \"l1\", \"endC\": [2, 0]}]}");
    EXPECT_EQ(session->Element("l1").element.line.endC.x, 2.0);
}

// Texts are UTF-8 everywhere: what is written back reads as it was read.
TEST(ModelFile, TextsOutsideTheBasicPlaneReadBackWhole)
{
    auto session = PlainSession();
    session->LoadModel(R"({"elements": [{"type": "line", "id": "l\ud83d\ude00", "comment": "吊顶 \u00e9"}]})");
    // The surrogate pair escape becomes one character and is written back as its four raw UTF-8
    // bytes, not as escapes.
    EXPECT_THAT(session->ModelJson(), HasSubstr("\"id\": \"l\xF0\x9F\x98\x80\""));
}

// One number for the deepest nesting, read and documented alike: 1000
// levels are read, 1001 are not, in a model and in a script.
TEST(ModelFile, ADocumentMayNestExactlyAThousandLevels)
{
    // The outer object is one level, so levels-1 lists make exactly levels; for 1000, that is the
    // object and 999 lists.
    const auto nested = [](int levels) {
        return "{\"comment\": " + std::string(std::size_t(levels - 1), '[') + std::string(std::size_t(levels - 1), ']') + "}";
    };
    PlainSession()->LoadModel(nested(driver::MaxJsonDepth));
    EXPECT_EQ(driver::MaxJsonDepth, 1000);
    EXPECT_THROW(PlainSession()->LoadModel(nested(driver::MaxJsonDepth + 1)), driver::InputError);
    const auto script = [](int levels) {
        // In a script, the outer list and the action object take two levels, so levels-2 lists
        // inside make the total.
        return "[{\"action\": \"undo\", \"comment\": " + std::string(std::size_t(levels - 2), '[') +
               std::string(std::size_t(levels - 2), ']') + "}]";
    };
    EXPECT_NO_THROW(PlainSession()->Run(script(1000)));
    EXPECT_THROW(PlainSession()->Run(script(1001)), driver::InputError);
}

// -0.0 keeps its sign through a read and a write, "-0" too.
TEST(ModelFile, NegativeZeroReadsBackAsNegativeZero)
{
    std::string written;
    {
        auto session = PlainSession();
        // Both the double -0.0 and the integer -0 must keep their sign.
        session->LoadModel(R"({"elements": [{"type": "line", "id": "l1", "begC": [-0.0, -0], "endC": [0, 1]}]})");
        EXPECT_TRUE(std::signbit(session->Element("l1").element.line.begC.x));
        EXPECT_TRUE(std::signbit(session->Element("l1").element.line.begC.y));
        EXPECT_FALSE(std::signbit(session->Element("l1").element.line.endC.x));
        written = session->ModelJson();
    }
    // Both coordinates are written with the sign, so the sign survives the file itself and not
    // just the session.
    EXPECT_THAT(written, HasSubstr(R"("begC": [-0, -0])"));
    auto again = PlainSession();
    again->LoadModel(written);
    EXPECT_TRUE(std::signbit(again->Element("l1").element.line.begC.x));
}

TEST(ModelFile, ZeroFieldsWhoseDefaultIsNotZeroReadBack)
{
    // TestBox's A would give xRatio 0.6, and ratio and whole are set to their non-default values,
    // so the zeros must be written explicitly or they would read back as the defaults.
    const char* model = R"({"elements": [
        {"type": "object", "id": "o1", "part": "TestBox", "xRatio": 0, "yRatio": 0},
        {"type": "arc", "id": "a1", "r": 1, "ratio": 0},
        {"type": "circle", "id": "c1", "r": 1, "whole": false, "ratio": 0}]})";
    const std::string written = RoundTrip(model);
    auto again = PlainSession();
    again->LoadModel(written);
    EXPECT_EQ(again->Element("o1").element.object.xRatio, 0.0);
    EXPECT_EQ(again->Element("o1").element.object.yRatio, 0.0);
    EXPECT_EQ(again->Element("a1").element.arc.ratio, 0.0);
    EXPECT_EQ(again->Element("c1").element.arc.ratio, 0.0);
    EXPECT_FALSE(again->Element("c1").element.arc.whole);
    EXPECT_EQ(again->ModelJson(), written);
}

TEST(ModelFile, NumbersAreWrittenWithTheFewestOfFifteenToSeventeenDigitsThatReadBack)
{
    // The printf form the file has always had, as the reference.
    const auto reference = [](double value) {
        // The loop stops at the first precision from 15 to 17 whose text reads back exactly; if
        // neither 15 nor 16 does, the buffer keeps the 17-digit text, which is enough for any
        // double.
        char buffer[40];
        for (int precision = 15; precision <= 17; ++precision) {
            std::snprintf(buffer, sizeof buffer, "%.*g", precision, value);
            if (std::strtod(buffer, nullptr) == value)
                break;
        }
        return std::string(buffer);
    };
    // Rounding cases, powers of ten near where %g switches to exponent form, subnormals, the
    // largest and smallest normal doubles, and integers past 2^53.
    const double table[] = {1.0,
                            -1.0,
                            0.1,
                            0.3,
                            1.0 / 3.0,
                            2.0 / 3.0,
                            1e-5,
                            0.0001,
                            123456.0,
                            1e15,
                            1e16,
                            1e17,
                            123456789012345678.0,
                            5e-324,
                            2.2250738585072014e-308,
                            1.7976931348623157e308,
                            0.1 + 0.2,
                            3.141592653589793,
                            1e21,
                            1e-7,
                            9007199254740993.0,
                            -2.5e-10,
                            1e-310,
                            -3.5e-320,
                            1e-5 + 1e-20,
                            99999.99999999999,
                            1e14 + 0.5,
                            0.00012345678901234567,
                            0.001,
                            -0.00015,
                            999999999999999.9,
                            1e15 - 1,
                            123456789012345.67};
    for (double value : table)
        EXPECT_EQ(driver::FormatNumber(value), reference(value)) << value;
    // Zero and negative zero are written without decimals, and NaN as null.
    EXPECT_EQ(driver::FormatNumber(0.0), "0");
    EXPECT_EQ(driver::FormatNumber(-0.0), "-0");
    EXPECT_EQ(driver::FormatNumber(std::nan("")), "null");

    std::mt19937_64 random(20);
    std::uniform_real_distribution<double> coordinate(-1e6, 1e6);
    std::uniform_int_distribution<std::uint64_t> bits;
    for (int i = 0; i < 20000; ++i) {
        // near covers coordinates, and scaled spreads them over factors from 10^-14 to 10^11.
        const double near = coordinate(random), scaled = near * std::pow(10.0, int(i % 26) - 14);
        EXPECT_EQ(driver::FormatNumber(near), reference(near)) << near;
        EXPECT_EQ(driver::FormatNumber(scaled), reference(scaled)) << scaled;
        // Random bit patterns reach subnormals and the far ends of the exponent range; infinities,
        // NaNs and zeros are skipped because the reference does not cover them.
        std::uint64_t raw = bits(random);
        double any;
        std::memcpy(&any, &raw, sizeof any);
        if (std::isfinite(any) && any != 0.0) {
            EXPECT_EQ(driver::FormatNumber(any), reference(any)) << raw;
        }
    }
}

TEST(ModelFile, AGeneratedListIsWrittenAsTheSameListPushed)
{
    // Items by kind: plain, a point, a flat object, and an object holding a list.
    const auto item = [](char kind, std::size_t i) {
        // Any other kind, such as 'x', gives an object holding a point.
        switch (kind) {
            case 'n': return driver::JsonOut(double(i) + 0.5);
            case 'p': return driver::JsonOut::Point(API_Coord{double(i), 2.0});
            case 'o': return driver::JsonOut(driver::JsonOut::Object().Set("type", "line").Set("layer", int(i)));
            default: return driver::JsonOut(driver::JsonOut::Object().Set("at", driver::JsonOut::Point(API_Coord{1, 2})));
        }
    };
    const struct {
        const char* items;
        // Each case fixes the item kinds and the nesting depth, aimed at the edges of the
        // line-fitting rules noted beside them.
        int depth;  // how deep the list stands, each level two more spaces
    } cases[] = {
        {"", 0},                            // empty: []
        {"nnn", 0},                         // short, on one line
        {"ppp", 1},                         // points on one line
        {"oo", 1},                          // flat objects that fit the line
        {"ooo", 1},                         // flat objects past the width: one per line
        {"nnnnnnnnnnnnnnnnnnnnnnnnnn", 0},  // plain values past the width
        {"nnx", 0},                         // a nested list late in the list
        {"xnn", 0},                         // and first
        {"", 50},                           // empty, deeper than the width
        {"n", 49},                          // one value, deeper than the width
        {"nnnnnnnnnnnnnnnnnn", 1},          // 98 characters at a width of 98
        {"nnnnnnnnnnnnnnnnnnn", 1},         // one more
    };
    for (const auto& c : cases) {
        const std::string kinds = c.items;
        driver::JsonOut pushed = driver::JsonOut::Array();
        for (std::size_t i = 0; i < kinds.size(); ++i)
            pushed.Push(item(kinds[i], i));
        // Generated takes a count and a function making item i, and must write exactly as the same
        // items pushed one by one.
        driver::JsonOut generated = driver::JsonOut::Generated(kinds.size(), [&](std::size_t i) { return item(kinds[i], i); });
        // Each level wraps the list in an object under "k", cutting its room on the line by two
        // spaces.
        for (int level = 0; level < c.depth; ++level) {
            pushed = driver::JsonOut::Object().Set("k", std::move(pushed));
            generated = driver::JsonOut::Object().Set("k", std::move(generated));
        }
        EXPECT_EQ(generated.Write(), pushed.Write()) << kinds << " at depth " << c.depth;
    }
    // A line of exactly the width stays a line; one character more does not.
    const std::string x91(91, 'x');
    // The seven characters before the text and the two after it make a line of exactly 100 with 91
    // x's, which stays on one line; with 92, it breaks.
    EXPECT_EQ(driver::JsonOut::Object().Set("k", x91).Write(), "{\"k\": \"" + x91 + "\"}\n");
    EXPECT_EQ(driver::JsonOut::Object().Set("k", x91 + "x").Write(), "{\n  \"k\": \"" + x91 + "x\"\n}\n");
    // Pushing onto a generated list keeps its items.
    driver::JsonOut grown = driver::JsonOut::Generated(2, [](std::size_t i) { return driver::JsonOut(int(i)); });
    // Pushing adds after the generated items, which are kept.
    grown.Push(2);
    EXPECT_EQ(grown.Write(), "[0, 1, 2]\n");
}
