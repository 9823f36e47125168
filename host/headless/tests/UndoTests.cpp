// Undoable commands: a command is one step; a failing body is rolled back;
// undo and redo restore elements, links, groups and attributes; the add-on
// changes elements only inside a command.
#include "HostFixture.hpp"

#include "ACAPinc.h"

namespace {

using hosttest::HostTest;
using hosttest::Numbered;

// Fixture helpers that drive the public element calls the way the add-on does. The ones that
// create or change elements succeed only inside InCommand.
class Undo : public HostTest {
protected:
    // A line created the way the add-on creates elements.
    API_Guid CreateLine(double x)
    {
        // Zero-initialised with only the type set, because GetDefaults chooses the defaults from
        // the type.
        API_Element element{};
        element.header.typeID = API_LineID;
        EXPECT_EQ(ACAPI_Element_GetDefaults(&element, nullptr), NoError);
        element.line.begC = {x, 0.0};
        element.line.endC = {x, 1.0};
        // EXPECT rather than ASSERT, so a failed create still returns whatever guid the element
        // then holds.
        EXPECT_EQ(ACAPI_Element_Create(&element, nullptr), NoError);
        return element.header.guid;
    }

    // Returns the change call's error so tests can check refusals such as APIERR_NEEDSUNDOSCOPE or
    // APIERR_LOCKEDLAY.
    GSErrCode MoveLine(const API_Guid& guid, double x)
    {
        API_Element element{};
        element.header.guid = guid;
        ACAPI_Element_Get(&element);
        API_Element mask;
        // The mask limits the change to begC, so the other fields read back by Get are not
        // written.
        ACAPI_ELEMENT_MASK_CLEAR(mask);
        ACAPI_ELEMENT_MASK_SET(mask, API_LineType, begC);
        element.line.begC = {x, 0.0};
        return ACAPI_Element_Change(&element, &mask, nullptr, 0, true);
    }

    // Dereferences Find without a check, so it may only be called for elements that exist in the
    // model.
    double BeginX(const API_Guid& guid) { return Model().Find(guid)->element.line.begC.x; }
};

TEST_F(Undo, ElementChangesOutsideACommandAreRefusedAttributeChangesAreNot)
{
    // PutLine places the line directly in the model, so it exists without any command having run.
    hosttest::HostTest::PutLine(1, {0, 0}, {1, 0});
    API_Element element{};
    element.header.typeID = API_LineID;
    // Create, change, delete and link each fail with APIERR_NEEDSUNDOSCOPE and leave the one
    // existing element as it was.
    EXPECT_EQ(ACAPI_Element_Create(&element, nullptr), APIERR_NEEDSUNDOSCOPE);
    EXPECT_EQ(MoveLine(Numbered(1), 5.0), APIERR_NEEDSUNDOSCOPE);
    EXPECT_EQ(ACAPI_Element_Delete({Numbered(1)}), APIERR_NEEDSUNDOSCOPE);
    EXPECT_EQ(ACAPI_Element_Link(Numbered(1), Numbered(1), 0), APIERR_NEEDSUNDOSCOPE);
    EXPECT_EQ(Model().elements.size(), 1u);

    API_Attribute layer{};
    layer.header.typeID = API_LayerID;
    GS::UniString name("ZARVO_隐藏图层(勿删)");
    layer.header.uniStringNamePtr = &name;
    layer.header.flags = APILay_Hidden;
    // Creating a layer needs no command. It takes index 2 and records no undo step.
    EXPECT_EQ(ACAPI_Attribute_Create(&layer, nullptr), NoError);
    EXPECT_EQ(layer.header.index, 2);
    EXPECT_TRUE(host->UndoStepNames().empty());
}

TEST_F(Undo, ACommandIsOneStepThatUndoesAndRedoes)
{
    API_Guid first{}, second{};
    // The body's last call decides the command's result. The name given becomes both the undo
    // step's name and the text of an "undo" log entry.
    ASSERT_EQ(InCommand(
                  [&] {
                      first = CreateLine(1.0);
                      second = CreateLine(2.0);
                      return ACAPI_Element_Link(first, second, 0);
                  },
                  "create TJ"),
              NoError);
    ASSERT_EQ(InCommand([&] { return MoveLine(first, 7.0); }, "change TJ"), NoError);
    EXPECT_EQ(host->UndoStepNames(), (std::vector<std::string>{"create TJ", "change TJ"}));
    EXPECT_EQ(Log().Texts("undo"), (std::vector<std::string>{"create TJ", "change TJ"}));

    // Undo walks back one step at a time. The first undo restores begC.x to 1.0, the second
    // removes both lines and their link, and a third finds nothing left.
    ASSERT_EQ(host->Undo(), NoError);
    EXPECT_EQ(BeginX(first), 1.0);
    ASSERT_EQ(host->Undo(), NoError);
    EXPECT_TRUE(Model().elements.empty());
    EXPECT_TRUE(Model().links.empty());
    EXPECT_EQ(host->Undo(), APIERR_UNDOEMPTY);

    // Redo replays both steps in order. It brings back the elements in creation order, the moved x
    // of 7.0 and the link from first to second.
    ASSERT_EQ(host->Redo(), NoError);
    ASSERT_EQ(host->Redo(), NoError);
    EXPECT_EQ(BeginX(first), 7.0);
    EXPECT_EQ(Model().ElementsInOrder(), (std::vector<API_Guid>{first, second}));
    GS::Array<API_Guid> links;
    ASSERT_EQ(ACAPI_Element_GetLinks(first, &links), NoError);
    EXPECT_EQ(links.Std(), std::vector<API_Guid>{second});
    EXPECT_EQ(host->Redo(), APIERR_UNDOEMPTY);
}

TEST_F(Undo, AFailingBodyIsRolledBack)
{
    PutLine(1, {0, 0}, {1, 0});
    AddLayer(2, "图层");
    API_Guid created{};
    // The body ignores the results of its own calls because only its final APIERR_CANCEL matters.
    // A result other than NoError rolls back everything the body did: a new line, a move, a layer
    // lock and a new group.
    const GSErrCode err = InCommand([&] {
        created = CreateLine(3.0);
        MoveLine(Numbered(1), 9.0);
        API_Attribute layer{};
        layer.header.typeID = API_LayerID;
        layer.header.index = 2;
        ACAPI_Attribute_Get(&layer);
        layer.header.flags |= APILay_Locked;
        ACAPI_Attribute_Modify(&layer, nullptr);
        GS::Array<API_Guid> group{Numbered(1), created};
        ACAPI_Element_Tool(group, APITool_Group, nullptr);
        return APIERR_CANCEL;
    });
    EXPECT_EQ(err, APIERR_CANCEL);
    EXPECT_EQ(Model().Find(created), nullptr);
    EXPECT_EQ(BeginX(Numbered(1)), 0.0);
    EXPECT_TRUE(IsNullGuid(Model().Find(Numbered(1))->element.header.groupGuid));
    EXPECT_TRUE(Model().groups.empty());
    EXPECT_EQ(Model().FindAttribute(API_LayerID, 2)->attr.header.flags, 0u);
    EXPECT_TRUE(host->UndoStepNames().empty());
}

// A body that ends in an exception (out of memory on a huge drawing, say)
// failed: rolled back, noted with the command's name and the error, and
// handed to the driver, which ends the script with it.
TEST_F(Undo, ABodyEndingInAnExceptionIsRolledBackAndReportedAsAFailure)
{
    PutLine(1, {0, 0}, {1, 0});
    API_Guid created{};
    // A std exception and an exception of unknown type both make InCommand roll back and return
    // APIERR_GENERAL.
    EXPECT_EQ(InCommand(
                  [&]() -> GSErrCode {
                      created = CreateLine(3.0);
                      MoveLine(Numbered(1), 9.0);
                      throw std::bad_alloc();
                  },
                  "Create"),
              APIERR_GENERAL);
    EXPECT_EQ(InCommand([&]() -> GSErrCode { throw 42; }, "Other"), APIERR_GENERAL);
    EXPECT_EQ(Model().Find(created), nullptr);
    EXPECT_EQ(BeginX(Numbered(1)), 0.0);
    EXPECT_TRUE(host->UndoStepNames().empty());
    // Each failure names its command and either the exception's message or "an exception of
    // unknown type". Taking them empties the list, as the next call shows.
    EXPECT_EQ(host->TakeCommandFailures(),
              (std::vector<std::string>{"the undoable command \"Create\" failed: std::bad_alloc",
                                        "the undoable command \"Other\" failed: an exception of unknown type"}));
    EXPECT_TRUE(host->TakeCommandFailures().empty());
    // The log records its own wording, "ended in an exception", which differs from the failure
    // text handed back.
    bool noted = false;
    for (const headless::LogEntry& entry : Log().Entries())
        noted = noted || entry.text == "the undoable command \"Create\" ended in an exception: std::bad_alloc";
    EXPECT_TRUE(noted);
}

TEST_F(Undo, ANestedCommandRunsInsideTheOuterStepAndRollsBackAlone)
{
    API_Guid kept{}, dropped{};
    ASSERT_EQ(InCommand(
                  [&] {
                      kept = CreateLine(1.0);
                      // The inner failure undoes only the inner line. The outer body carries on
                      // and still returns NoError.
                      EXPECT_EQ(InCommand([&] {
                                    dropped = CreateLine(2.0);
                                    return APIERR_GENERAL;
                                }),
                                APIERR_GENERAL);
                      EXPECT_EQ(InCommand([&] { return MoveLine(kept, 4.0); }), NoError);
                      return NoError;
                  },
                  "outer"),
              NoError);
    EXPECT_NE(Model().Find(kept), nullptr);
    EXPECT_EQ(Model().Find(dropped), nullptr);
    // Nested commands add no steps of their own, so only "outer" is listed, and one Undo removes
    // everything it kept.
    EXPECT_EQ(host->UndoStepNames(), std::vector<std::string>{"outer"});
    ASSERT_EQ(host->Undo(), NoError);
    EXPECT_TRUE(Model().elements.empty());
}

// What an outer command changes around nested ones, failed or not, is one
// step: each element kept once, undone to where it was before the outer one.
TEST_F(Undo, AnOuterStepKeepsEachElementOnceAroundNestedCommandsThatFailOrNot)
{
    PutLine(1, {0, 0}, {1, 0});
    PutLine(2, {0, 0}, {1, 0});
    PutLine(3, {0, 0}, {1, 0});
    const API_Guid a = Numbered(1), b = Numbered(2), c = Numbered(3);
    API_Guid made{};
    ASSERT_EQ(InCommand(
                  [&] {
                      // Trace: a goes to 1.0, then to 2.0 in a cancelled inner command that rolls
                      // back to 1.0, then to 5.0. b ends at 4.0 after the rolled-back 2.0, then
                      // 3.0, then the inner 4.0. c ends at 5.0, and made is created at 5.0 and
                      // moved to 6.0 and then 7.0.
                      MoveLine(a, 1.0);
                      EXPECT_EQ(InCommand([&] {
                                    MoveLine(a, 2.0);
                                    MoveLine(b, 2.0);
                                    return APIERR_CANCEL;
                                }),
                                APIERR_CANCEL);
                      MoveLine(b, 3.0);
                      EXPECT_EQ(InCommand([&] {
                                    made = CreateLine(5.0);
                                    MoveLine(made, 6.0);
                                    MoveLine(b, 4.0);
                                    MoveLine(c, 4.0);
                                    return NoError;
                                }),
                                NoError);
                      MoveLine(c, 5.0);
                      MoveLine(made, 7.0);
                      return MoveLine(a, 5.0);
                  },
                  "outer"),
              NoError);
    std::string changes;
    // The "changes" field of the "outer" undo entry counts each touched element once, so a, b, c
    // and made give 4 however often each changed.
    for (const headless::LogEntry& entry : Log().Entries())
        if (entry.kind == "undo" && entry.text == "outer")
            changes = entry.fields.at("changes");
    EXPECT_EQ(changes, "4");

    // Undo returns a, b and c to x 0.0, where they stood before the outer command, and removes
    // made. Redo restores the final values from the trace.
    ASSERT_EQ(host->Undo(), NoError);
    EXPECT_EQ(BeginX(a), 0.0);
    EXPECT_EQ(BeginX(b), 0.0);
    EXPECT_EQ(BeginX(c), 0.0);
    EXPECT_EQ(Model().Find(made), nullptr);
    ASSERT_EQ(host->Redo(), NoError);
    EXPECT_EQ(BeginX(a), 5.0);
    EXPECT_EQ(BeginX(b), 4.0);
    EXPECT_EQ(BeginX(c), 5.0);
    EXPECT_EQ(BeginX(made), 7.0);
}

// A session counts out the same GUIDs every time; a new element passes over
// those the model read from a file holds, or held before they were deleted.
TEST_F(Undo, ANewElementPassesOverTheGuidsTheModelHoldsOrHeld)
{
    // The first session's GUIDs are kept so later sessions can be checked against the same
    // sequence.
    std::vector<API_Guid> counted;
    ASSERT_EQ(InCommand([&] {
                  for (int i = 0; i < 3; ++i)
                      counted.push_back(CreateLine(i));
                  return NoError;
              }),
              NoError);
    // Adds a line straight to the model with a chosen guid, as if read from a file, without any
    // command.
    const auto put = [&](const API_Guid& guid) {
        headless::StoredElement line;
        line.element.header.typeID = API_LineID;
        line.element.header.guid = guid;
        line.element.header.layer = 1;
        Model().Add(line);
    };

    // After Restart the count begins again. counted[0] is already held, so the next new line
    // passes over it and gets counted[1].
    Restart();
    put(counted[0]);
    API_Guid made{};
    ASSERT_EQ(InCommand([&] { return (made = CreateLine(5.0), NoError); }), NoError);
    EXPECT_EQ(made, counted[1]);

    Restart();
    put(counted[0]);
    put(counted[1]);
    // counted[1] is deleted, but the model held it, so the next new line still passes over it and
    // gets counted[2].
    ASSERT_EQ(InCommand([&] { return ACAPI_Element_Delete({counted[1]}); }), NoError);
    ASSERT_EQ(InCommand([&] { return (made = CreateLine(5.0), NoError); }), NoError);
    EXPECT_EQ(made, counted[2]);
}

TEST_F(Undo, UndoingADeletionBringsElementsBackInPlaceWithTheirGroupAndSelection)
{
    PutLine(1, {0, 0}, {1, 0});
    PutLine(2, {0, 1}, {1, 1});
    PutLine(3, {0, 2}, {1, 2});
    ASSERT_EQ(InCommand([&] { return ACAPI_Element_Tool({Numbered(1), Numbered(2)}, APITool_Group, nullptr); }), NoError);
    // Selecting one member of a group selects the whole group, hence a selection of 2.
    host->UserSelect({Numbered(2)});
    ASSERT_EQ(Model().selection.size(), 2u);  // the whole group
    // Deleting both members also removes the group and empties the selection.
    ASSERT_EQ(InCommand([&] { return ACAPI_Element_Delete({Numbered(1), Numbered(2)}); }), NoError);
    EXPECT_TRUE(Model().groups.empty());
    EXPECT_TRUE(Model().selection.empty());

    ASSERT_EQ(host->Undo(), NoError);
    EXPECT_EQ(Model().ElementsInOrder(), (std::vector<API_Guid>{Numbered(1), Numbered(2), Numbered(3)}));
    const API_Guid group = Model().Find(Numbered(1))->element.header.groupGuid;
    ASSERT_FALSE(IsNullGuid(group));
    EXPECT_EQ(Model().groups.at(group), (std::vector<API_Guid>{Numbered(1), Numbered(2)}));
}

TEST_F(Undo, ElementsOnALockedLayerCannotBeChanged)
{
    AddLayer(2, "锁定", APILay_Locked);
    PutLine(1, {0, 0}, {1, 0}, 2);
    // Changing or deleting an element on a locked layer fails with APIERR_LOCKEDLAY and leaves it
    // unchanged.
    EXPECT_EQ(InCommand([&] { return MoveLine(Numbered(1), 3.0); }), APIERR_LOCKEDLAY);
    EXPECT_EQ(InCommand([&] { return ACAPI_Element_Delete({Numbered(1)}); }), APIERR_LOCKEDLAY);
    EXPECT_EQ(BeginX(Numbered(1)), 0.0);
    // New elements may still go onto it.
    ASSERT_EQ(InCommand([&] {
                  API_Element element{};
                  element.header.typeID = API_LineID;
                  ACAPI_Element_GetDefaults(&element, nullptr);
                  element.header.layer = 2;
                  return ACAPI_Element_Create(&element, nullptr);
              }),
              NoError);
}

}  // namespace
