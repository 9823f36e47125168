// The selection: its errors, the editable filter, group selection, and the
// selection handler, called once when the user action has returned.
#include "HostFixture.hpp"

#include "ACAPinc.h"

namespace {

using hosttest::HostTest;
using hosttest::Numbered;

// The handler is a plain function pointer with no context, so it records into this global. The
// fixture clears it before each test.
std::vector<API_Neig> handled;

GSErrCode RecordSelection(const API_Neig* neig)
{
    handled.push_back(*neig);
    return NoError;
}

// A palette whose "open" message selects two lines in turn, as a palette button would.
GSErrCode SelectingPalette(Int32, API_PaletteMessageID message, GS::IntPtr)
{
    // Other palette messages are ignored.
    if (message != APIPalMsg_OpenPalette)
        return NoError;
    ACAPI_Element_Select({API_Neig{0, 0, Numbered(2), APINeigElemPart_None, 0, 0}}, true);
    // The handler has not been called yet, because it waits until the action returns.
    EXPECT_TRUE(handled.empty());  // not while the action runs
    ACAPI_Element_Select({API_Neig{0, 0, Numbered(1), APINeigElemPart_None, 0, 0}}, true);
    return NoError;
}

class Selection : public HostTest {
protected:
    Selection()
    {
        handled.clear();
        AddLayer(2, "锁定", APILay_Locked);
        PutLine(1, {0, 0}, {1, 0});
        PutSlab(2, 0, 0, 5, 5);
        PutLine(3, {0, 1}, {1, 1}, 2);
    }
};

TEST_F(Selection, NothingSelectedAndNothingEditableAreErrors)
{
    API_SelectionInfo info;
    GS::Array<API_Neig> neigs;
    // Every call hands over the marquee's handle, empty without a marquee, for the caller to kill.
    auto get = [&](bool onlyEditable) {
        const GSErrCode err = ACAPI_Selection_Get(&info, &neigs, onlyEditable);
        EXPECT_NE(info.marquee.coords, nullptr);
        EXPECT_EQ(info.marquee.nCoords, 0);
        EXPECT_EQ(BMKillHandle(reinterpret_cast<GSHandle*>(&info.marquee.coords)), NoError);
        return err;
    };
    EXPECT_EQ(get(false), APIERR_NOSEL);
    EXPECT_EQ(info.typeID, API_SelEmpty);

    host->UserSelect({Numbered(3)});
    // The only selected element is on a locked layer, so the editable filter finds nothing.
    EXPECT_EQ(get(true), APIERR_NOSEL);
    ASSERT_EQ(get(false), NoError);
    EXPECT_EQ(info.sel_nElem, 1);
    EXPECT_EQ(info.sel_nElemEdit, 0);

    // Adding to the selection gives 3, 2, 1. The editable list keeps 2 then 1, and the count still
    // includes 3.
    host->UserSelect({Numbered(2), Numbered(1)}, true);
    ASSERT_EQ(get(true), NoError);
    ASSERT_EQ(neigs.GetSize(), 2u);
    EXPECT_EQ(neigs[0].guid, Numbered(2));
    // 15 and 40 are the neigIDs the host gives a slab and a line here.
    EXPECT_EQ(neigs[0].neigID, 15);
    EXPECT_EQ(neigs[1].guid, Numbered(1));
    EXPECT_EQ(neigs[1].neigID, 40);
    EXPECT_EQ(info.sel_nElem, 3);
    EXPECT_EQ(info.sel_nElemEdit, 2);
    // The bounds' xMax of 5 comes from the slab's far corner.
    EXPECT_DOUBLE_EQ(info.bounds.xMax, 5.0);
}

TEST_F(Selection, TheHandlerHearsOnceAfterTheActionWithTheLastElementAdded)
{
    ASSERT_EQ(ACAPI_Notify_CatchSelectionChange(RecordSelection), NoError);
    ASSERT_EQ(ACAPI_RegisterModelessWindow(7, SelectingPalette, 1015), NoError);
    ASSERT_EQ(host->SendPaletteMessage(7, APIPalMsg_OpenPalette), NoError);
    // The palette selected 2 and then 1, yet the handler hears once, naming 1, the last element
    // added.
    ASSERT_EQ(handled.size(), 1u);
    EXPECT_EQ(handled[0].guid, Numbered(1));
    EXPECT_EQ(handled[0].neigID, 40);

    handled.clear();
    host->UserSelect({});
    ASSERT_EQ(handled.size(), 1u);
    // Emptying the selection still calls the handler, with neigID 0.
    EXPECT_EQ(handled[0].neigID, 0);

    handled.clear();
    host->UserSelect({});  // no change, no call
    EXPECT_TRUE(handled.empty());
}

// A click names each element once, whatever it repeats or does not know, and
// the handler hears the last element the click added first.
TEST_F(Selection, AClickWithRepeatsAndUnknownElementsNamesTheLastOneItAdded)
{
    ASSERT_EQ(ACAPI_Notify_CatchSelectionChange(RecordSelection), NoError);
    struct Case {
        std::vector<int> clicked;
        bool add;
        std::vector<int> selected;
        // -1 means the handler is called with an empty guid.
        int last;  // 0: the handler is not called
    };
    // {2,1,2} gives 2,1, because the repeat adds nothing, so the last added is 1. {2,99,1,1,99}
    // leaves 2,1 unchanged, so there is no call. {1,99,2,1} reorders to 1,2, so the last added is
    // 2. Adding {99,3} gives 1,2,3 and names 3. Adding {3,1} changes nothing. {99} empties the
    // selection.
    const std::vector<Case> cases = {
        {{2, 1, 2}, false, {2, 1}, 1},     {{2, 99, 1, 1, 99}, false, {2, 1}, 0},  // the same selection: no call
        {{1, 99, 2, 1}, false, {1, 2}, 2}, {{99, 3}, true, {1, 2, 3}, 3},
        {{3, 1}, true, {1, 2, 3}, 0},      {{99}, false, {}, -1},  // emptied: the handler hears of no element
    };
    for (const Case& c : cases) {
        std::vector<API_Guid> clicked;
        for (int n : c.clicked)
            clicked.push_back(Numbered(n));
        std::vector<API_Guid> selected;
        for (int n : c.selected)
            selected.push_back(Numbered(n));
        handled.clear();
        host->UserSelect(clicked, c.add);
        EXPECT_EQ(Model().selection, selected);
        if (c.last == 0) {
            EXPECT_TRUE(handled.empty());
            continue;
        }
        ASSERT_EQ(handled.size(), 1u);
        EXPECT_EQ(handled[0].guid, c.last > 0 ? Numbered(c.last) : API_Guid{});
    }
}

// Look-ups read ahead along the selection: whatever the selection becomes
// between them, each finds its own element.
TEST_F(Selection, LookUpsAlongASelectionThatChangesFindTheirOwnElements)
{
    const std::vector<std::vector<int>> selections = {{1, 2, 3}, {3}, {}, {2, 1}, {1, 2, 3}};
    for (const std::vector<int>& selection : selections) {
        std::vector<API_Guid> guids;
        for (int n : selection)
            guids.push_back(Numbered(n));
        host->UserSelect(guids);
        // Repeated numbers and the unknown 99 check that each look-up is independent of the ones
        // before it.
        for (int n : {1, 2, 3, 1, 3, 99}) {
            const headless::StoredElement* found = Model().Find(Numbered(n));
            if (n == 99)
                EXPECT_EQ(found, nullptr);
            else
                EXPECT_EQ(found != nullptr ? found->element.header.guid : API_Guid{}, Numbered(n));
        }
    }
}

TEST_F(Selection, AClickTakesTheWholeGroupUnlessGroupsAreSuspended)
{
    // The group is formed inside an undoable command.
    ASSERT_EQ(ACAPI_CallUndoableCommand(GS::UniString("group"),
                                        [] {
                                            return ACAPI_Element_Tool({Numbered(1), Numbered(2)}, APITool_Group, nullptr);
                                        }),
              NoError);
    ASSERT_EQ(ACAPI_Notify_CatchSelectionChange(RecordSelection), NoError);
    host->UserSelect({Numbered(1)});
    // The click takes the whole group: the other member comes first, and the clicked element comes
    // last.
    EXPECT_EQ(Model().selection, (std::vector<API_Guid>{Numbered(2), Numbered(1)}));
    ASSERT_EQ(handled.size(), 1u);
    EXPECT_EQ(handled[0].guid, Numbered(1));

    // With groups suspended, a click takes only its own element.
    Model().suspendGroups = true;
    bool suspended = false;
    ASSERT_EQ(ACAPI_Environment(APIEnv_IsSuspendGroupOnID, &suspended), NoError);
    EXPECT_TRUE(suspended);
    host->UserSelect({Numbered(2)});
    EXPECT_EQ(Model().selection, std::vector<API_Guid>{Numbered(2)});
}

// Each click takes its element's whole group, members in the group's order,
// and the clicked element comes last; a group's members come in once however
// many of them are clicked.
TEST_F(Selection, ClickingManyMembersOfGroupsTakesEachGroupOnceWithTheLastClickedLast)
{
    for (UInt32 n = 4; n <= 9; ++n)
        PutLine(n, {0, double(n)}, {1, double(n)});
    auto group = [](std::initializer_list<UInt32> numbers) {
        GS::Array<API_Guid> members;
        for (UInt32 n : numbers)
            members.Push(Numbered(n));
        return ACAPI_CallUndoableCommand(GS::UniString("group"),
                                         [&] { return ACAPI_Element_Tool(members, APITool_Group, nullptr); });
    };
    ASSERT_EQ(group({5, 4, 6}), NoError);
    ASSERT_EQ(group({7, 8}), NoError);
    struct Case {
        const char* what;
        std::vector<UInt32> clicked;
        std::vector<UInt32> selected;
    };
    // Each click adds its group's unselected members in group order, then moves the clicked
    // element to the end. For example, {4,8,6} gives 5,6,4, then 5,6,4,7,8, then 5,4,7,8,6.
    const Case cases[] = {
        {"one member", {4}, {5, 6, 4}},
        {"the group's last member", {6}, {5, 4, 6}},
        {"every member, in the group's order", {5, 4, 6}, {5, 4, 6}},
        {"every member, backwards", {6, 4, 5}, {6, 4, 5}},
        {"a member twice", {4, 6, 4}, {5, 6, 4}},
        {"two groups and a loose element", {9, 7, 5}, {9, 8, 7, 4, 6, 5}},
        {"back to the first group", {4, 8, 6}, {5, 4, 7, 8, 6}},
        {"loose elements and an unknown one", {9, 1, 99, 1}, {9, 1}},
    };
    for (const Case& c : cases) {
        std::vector<API_Guid> clicked, selected;
        for (UInt32 n : c.clicked)
            clicked.push_back(Numbered(n));
        for (UInt32 n : c.selected)
            selected.push_back(Numbered(n));
        host->UserSelect(clicked);
        EXPECT_EQ(Model().selection, selected) << c.what;
    }
}

TEST_F(Selection, TheAddOnSelectsAndDeselectsWithoutAUserAction)
{
    ASSERT_EQ(ACAPI_Element_Select({API_Neig{40, 1, Numbered(1), APINeigElemPart_None, 0, 0}}, true), NoError);
    EXPECT_EQ(Model().selection, std::vector<API_Guid>{Numbered(1)});
    // An unknown guid fails with APIERR_BADID.
    EXPECT_EQ(ACAPI_Element_Select({API_Neig{40, 1, Numbered(99), APINeigElemPart_None, 0, 0}}, true), APIERR_BADID);
    ASSERT_EQ(ACAPI_Element_Select({API_Neig{40, 1, Numbered(1), APINeigElemPart_None, 0, 0}}, false), NoError);
    EXPECT_TRUE(Model().selection.empty());
}

TEST_F(Selection, EachElementIsSelectedOnceInTheOrderItWasAdded)
{
    // The repeated 2 is kept once, giving 2,1.
    host->UserSelect({Numbered(2), Numbered(1), Numbered(2)});
    auto neig = [](int n) { return API_Neig{0, 0, Numbered(n), APINeigElemPart_None, 0, 0}; };
    ASSERT_EQ(ACAPI_Element_Select({neig(1), neig(3), neig(3)}, true), NoError);
    EXPECT_EQ(Model().selection, (std::vector<API_Guid>{Numbered(2), Numbered(1), Numbered(3)}));
    ASSERT_EQ(ACAPI_Element_Select({neig(2), neig(3)}, false), NoError);
    EXPECT_EQ(Model().selection, std::vector<API_Guid>{Numbered(1)});
    host->UserSelect({Numbered(3), Numbered(1)}, true);
    // The 1 that was already selected keeps its place ahead of the newly added 3.
    EXPECT_EQ(Model().selection, (std::vector<API_Guid>{Numbered(1), Numbered(3)}));
}

}  // namespace
