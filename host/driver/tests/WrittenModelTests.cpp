// The model the driver writes always reads back: deleting an element takes
// or releases what depends on it as the host does, and an edit that would
// leave the finite range is refused.
#include <gmock/gmock.h>

#include "DriverFixture.hpp"
#include "InputError.hpp"

using drivertest::PlainSession;

namespace {

// Fixture: wall w1 owns door d1; lb1 labels the wall and lb2 the door; l2 links to l1 and l3, and
// l1 to l4; a group with its own GUID holds l1 and l3, and a second, unnamed group holds that
// group and l4; dm1 names l4 for both its points.
const char* const Linked = R"({"elements": [
    {"type": "wall", "id": "w1", "begC": [0, 0], "endC": [5, 0], "thickness": 0.2, "height": 3},
    {"type": "door", "id": "d1", "part": "TestDoor", "owner": "w1", "objLoc": 1.5, "width": 0.9, "height": 2.1},
    {"type": "label", "id": "lb1", "parentType": "wall", "parent": "w1", "begC": [1, 0]},
    {"type": "label", "id": "lb2", "parentType": "door", "parent": "d1", "begC": [1, 0]},
    {"type": "line", "id": "l1", "endC": [1, 0]},
    {"type": "line", "id": "l2", "endC": [2, 0]},
    {"type": "line", "id": "l3", "endC": [3, 0]},
    {"type": "line", "id": "l4", "endC": [4, 0]},
    {"type": "dimension", "id": "dm1", "dimElems": [{"loc": [0, 0], "elemGuid": "l4"}, {"loc": [4, 0], "elemGuid": "l4"}]}],
  "links": [{"from": "l2", "to": "l1"}, {"from": "l2", "to": "l3"}, {"from": "l1", "to": "l4"}],
  "groups": [{"guid": "00000000-0000-4000-8000-0000000000A1", "members": ["l1", "l3"]},
             {"members": ["00000000-0000-4000-8000-0000000000A1", "l4"]}]})";

// Maps each element, in the model's element order, back to its id, so that survivors compare as
// plain strings against the expected lists.
std::vector<std::string> Remaining(driver::Session& session)
{
    std::vector<std::string> refs;
    for (const API_Guid& guid : session.Model().ElementsInOrder())
        refs.push_back(session.Refs().RefOf(guid));
    return refs;
}

}  // namespace

// Each case deletes, checks the survivors, writes the model, then loads that text into a fresh
// session. The reload must keep the same survivors and write identical JSON, so any link, group
// member, label parent or dimension reference left naming a deleted element shows up here.
TEST(WrittenModel, DeletionDependentsGoOrLetGoAndTheWrittenModelReadsBack)
{
    struct Case {
        std::vector<std::string> deleted;
        std::vector<std::string> remaining;
    };
    const Case cases[] = {
        {{"w1"}, {"l1", "l2", "l3", "l4", "dm1"}},                      // the door and both labels go with the wall
        {{"d1"}, {"w1", "lb1", "l1", "l2", "l3", "l4", "dm1"}},         // the door's label goes with it
        {{"l1"}, {"w1", "d1", "lb1", "lb2", "l2", "l3", "l4", "dm1"}},  // a link target and a group member
        {{"l3", "l1"}, {"w1", "d1", "lb1", "lb2", "l2", "l4", "dm1"}},  // a nested group emptied
        {{"l4"}, {"w1", "d1", "lb1", "lb2", "l1", "l2", "l3", "dm1"}},  // a dimension names it by its GUID
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deleted.front());
        std::string written;
        {
            auto session = PlainSession();
            session->LoadModel(Linked);
            session->SetSuspendGroups(true);
            std::vector<API_Guid> guids;
            // All ids are resolved before the deletion, and every element is deleted in one call.
            for (const std::string& ref : c.deleted)
                guids.push_back(session->Guid(ref));
            // A failed ASSERT here ends the whole test, not just this case.
            ASSERT_EQ(session->Delete(guids), NoError);
            EXPECT_EQ(Remaining(*session), c.remaining);
            written = session->ModelJson();
        }
        auto again = PlainSession();
        EXPECT_NO_THROW(again->LoadModel(written)) << written;
        EXPECT_EQ(Remaining(*again), c.remaining);
        EXPECT_EQ(again->ModelJson(), written);
    }
}

// The deletion takes the wall, its door and both labels, a link end and both members of the inner
// group. A single Undo must then bring back JSON identical to the loaded model, links and groups
// included.
TEST(WrittenModel, DeletionUndoBringsBackTheDependentsLinksAndGroups)
{
    auto session = PlainSession();
    session->LoadModel(Linked);
    session->SetSuspendGroups(true);
    const std::string before = session->ModelJson();
    ASSERT_EQ(session->Delete({session->Guid("w1"), session->Guid("l1"), session->Guid("l3")}), NoError);
    ASSERT_EQ(session->Undo(), NoError);
    EXPECT_EQ(session->ModelJson(), before);
}

// Each edit is run twice: once it stays finite, and the second run would overflow a double. For
// the line, x goes from 1 to about 1e308, then to 2e308, which overflows to infinity. The second
// run must leave the JSON unchanged and log at least one refusal.
TEST(WrittenModel, AnEditLeavingTheFiniteRangeIsRefusedAndChangesNothing)
{
    struct Case {
        const char* element;
        const char* edit;
    };
    const Case cases[] = {
        {R"({"type": "line", "id": "e", "endC": [1, 0]})",
         R"({"action": "edit", "op": "drag", "elements": ["e"], "by": [1e308, 0]})"},
        {R"({"type": "slab", "id": "e", "contours": [[[0, 0], [1, 0], [1, 1]]]})",
         R"({"action": "edit", "op": "drag", "elements": ["e"], "by": [0, -1e308]})"},
        {R"({"type": "object", "id": "e", "part": "TestBox", "pos": [1, 1]})",
         R"({"action": "edit", "op": "resize", "elements": ["e"], "origin": [0, 0], "ratio": 1e308})"},
        {R"({"type": "circle", "id": "e", "origC": [1e308, 0], "r": 1})",
         R"({"action": "edit", "op": "mirror", "elements": ["e"], "from": [-1e308, 0], "to": [-1e308, 1]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        std::string written;
        {
            auto session = PlainSession();
            session->LoadModel(std::string(R"({"elements": [)") + c.element + "]}");
            session->Run(std::string("[") + c.edit + "]");  // once: still finite (the resize and mirror are not)
            const std::string before = session->ModelJson();
            session->Run(std::string("[") + c.edit + "]");
            EXPECT_EQ(session->ModelJson(), before);
            EXPECT_GE(session->Log().Count("refused"), 1u);
            written = session->ModelJson();
        }
        // The written model must hold no null and must load again in a new session.
        EXPECT_THAT(written, testing::Not(testing::HasSubstr("null")));
        auto again = PlainSession();
        EXPECT_NO_THROW(again->LoadModel(written));
    }
}

namespace {

// A line made by the add-on: a new element of the host's.
API_Guid NewLine(double y)
{
    // Captured by reference so the GUID that Create fills in inside the command is returned.
    API_Guid guid{};
    const GSErrCode err = ACAPI_CallUndoableCommand(GS::UniString("line"), [&]() -> GSErrCode {
        API_Element line{};
        line.header.typeID = API_LineID;
        line.line.endC = API_Coord{1.0, y};
        line.line.begC = API_Coord{0.0, y};
        // Create sets line.header.guid, which is read back on the next line.
        const GSErrCode created = ACAPI_Element_Create(&line, nullptr);
        guid = line.header.guid;
        return created;
    });
    // EXPECT rather than ASSERT, since gtest's ASSERT needs a function returning void.
    EXPECT_EQ(err, NoError);
    return guid;
}

}  // namespace

TEST(WrittenModel, ANewElementAfterReadingASavedModelTakesAGuidOfItsOwn)
{
    std::string saved;
    {
        auto session = PlainSession();
        NewLine(1.0);
        NewLine(2.0);
        saved = session->ModelJson();
    }
    // The next session counts its GUIDs out from the start again.
    auto session = PlainSession();
    session->LoadModel(saved);
    // The loaded model holds the two saved lines, in their saved order.
    const std::vector<API_Guid> before = session->Model().ElementsInOrder();
    ASSERT_EQ(before.size(), 2u);
    const API_Guid made = NewLine(3.0);
    const std::vector<API_Guid> after = session->Model().ElementsInOrder();
    // A new GUID equal to a saved one would overwrite that element, leaving two rather than three.
    ASSERT_EQ(after.size(), 3u) << "the new line replaced a line of the saved model";
    EXPECT_EQ(std::vector<API_Guid>(after.begin(), after.begin() + 2), before);
    EXPECT_EQ(after.back(), made);
    // The first saved line keeps its y of 1.0, so the new line took no saved record.
    EXPECT_EQ(session->Model().Find(before[0])->element.line.begC.y, 1.0) << "the saved lines are untouched";
    // find equal to rfind means the new GUID's text appears at most once in the written model.
    EXPECT_EQ(session->ModelJson().find(driver::GuidToText(made)), session->ModelJson().rfind(driver::GuidToText(made)));
}
