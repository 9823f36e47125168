// The headless dialog manager on layouts of its own: items built from the
// layout, observers called by user actions only, what a user cannot reach,
// the C-style functions, lists, trees, tabs, modal dialogs and alerts.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "DGModule.hpp"
#include "HeadlessDialogs.hpp"
#include "HeadlessHost.hpp"

namespace dialogs = headless::dialogs;

namespace {

// These ids match the "resource" field and the file-name prefix of the layouts the fixture writes.
constexpr short PaletteId = 31000;
constexpr short PageId = 31001;
constexpr short ModalId = 31002;

// Radio 3 starts selected in group 1. Popup 5 has a null entry at position 2, which the user
// cannot choose. Length edit 6 is limited to 0.1 to 2. Text edit 8 keeps at most 4 characters. Int
// edit 13 is limited to -5 to 30. Button 14 is disabled and button 15 is hidden.
const char* const PaletteLayout = R"({
  "resource": 31000, "kind": "palette", "class": "TestPalette", "title": "测试 ", "size": [300, 200],
  "items": [
    {"id": 1, "kind": "button", "rect": [0, 0, 60, 20], "text": "Go"},
    {"id": 2, "kind": "checkbox", "rect": [0, 30, 60, 20], "text": "Box"},
    {"id": 3, "kind": "radiobutton", "group": 1, "value": 1, "text": "A"},
    {"id": 4, "kind": "radiobutton", "group": 1, "text": "B"},
    {"id": 5, "kind": "popup", "entries": ["一", null, "三"], "value": 1},
    {"id": 6, "kind": "lengthedit", "min": 0.1, "max": 2, "value": 1},
    {"id": 7, "kind": "angleedit", "min": 0, "max": 90},
    {"id": 8, "kind": "textedit", "maxLength": 4},
    {"id": 9, "kind": "multilistbox", "rect": [0, 0, 200, 100], "tabFields": [[0, 50], [50, 200]], "header": [["名", 50], ["值", 150]]},
    {"id": 10, "kind": "multitreeview"},
    {"id": 11, "kind": "normaltab", "entries": ["甲", "乙"]},
    {"id": 12, "kind": "usercontrol"},
    {"id": 13, "kind": "intedit", "min": -5, "max": 30},
    {"id": 14, "kind": "button", "enabled": false, "text": "Off"},
    {"id": 15, "kind": "button", "visible": false, "text": "Hidden"}
  ]
})";
const char* const PageLayout = R"({"resource": 31001, "kind": "tabpage", "items": [{"id": 1, "kind": "checkbox"}]})";
const char* const ModalLayout = R"({"resource": 31002, "kind": "dialog", "title": "Modal", "items": [
  {"id": 1, "kind": "button", "text": "OK"}, {"id": 2, "kind": "button", "text": "Cancel"}, {"id": 3, "kind": "realedit"}]})";

// One observer for every item kind. Each event is stored as "name id" so a test can compare the
// whole sequence at once.
class Recorder : public DG::PanelObserver,
                 public DG::CompoundItemObserver,
                 public DG::ButtonItemObserver,
                 public DG::CheckItemObserver,
                 public DG::RadioItemObserver,
                 public DG::PopUpObserver,
                 public DG::RealEditObserver,
                 public DG::IntEditObserver,
                 public DG::TextEditBaseObserver,
                 public DG::ListBoxObserver,
                 public DG::TreeViewObserver,
                 public DG::NormalTabObserver,
                 public DG::UserControlObserver {
public:
    std::vector<std::string> events;
    void Add(const std::string& name, short id) { events.push_back(name + " " + std::to_string(id)); }
    void ButtonClicked(const DG::ButtonClickEvent& ev) override { Add("click", ev.GetSource()->GetId()); }
    void CheckItemChanged(const DG::CheckItemChangeEvent& ev) override { Add("check", ev.GetItemId()); }
    void RadioItemChanged(const DG::RadioItemChangeEvent& ev) override { Add("radio", ev.GetItemId()); }
    void PopUpChanged(const DG::PopUpChangeEvent& ev) override { Add("popup", ev.GetItemId()); }
    void RealEditChanged(const DG::RealEditChangeEvent& ev) override { Add("real", ev.GetItemId()); }
    void IntEditChanged(const DG::IntEditChangeEvent& ev) override { Add("int", ev.GetItemId()); }
    void TextEditChanged(const DG::TextEditChangeEvent& ev) override { Add("text", ev.GetItemId()); }
    // This records the row, not the item id. The two tab callbacks record tab indices (the clicked
    // tab and the previous tab).
    void ListBoxClicked(const DG::ListBoxClickEvent& ev) override { Add("rowclick", ev.GetListItem()); }
    void ListBoxSelectionChanged(const DG::ListBoxSelectionEvent& ev) override { Add("rows", ev.GetItemId()); }
    void TreeViewSelectionChanged(const DG::TreeViewSelectionEvent& ev) override { Add("tree", ev.GetItemId()); }
    void NormalTabClicked(const DG::TabControlClickEvent& ev) override { Add("tabclick", ev.GetClickedTabItem()); }
    void NormalTabChanged(const DG::TabControlChangeEvent& ev) override { Add("tabfrom", ev.GetPreviousTabItem()); }
    void UserControlChanged(const DG::UserControlChangeEvent& ev) override { Add("uc", ev.GetItemId()); }
    // acceptClose decides whether a close request is granted; the tests set it to false to refuse
    // one.
    void PanelCloseRequested(const DG::PanelCloseRequestEvent&, bool* accepted) override
    {
        Add("closerequest", 0);
        *accepted = acceptClose;
    }
    void PanelClosed(const DG::PanelCloseEvent& ev) override { Add(ev.IsAccepted() ? "closed-accepted" : "closed-cancelled", 0); }
    bool acceptClose = true;
};

// Built from resource 31000 with a fixed guid. It observes the panel and every item, so any user
// action on the palette reaches the Recorder.
class TestPalette : public DG::Palette, public Recorder {
public:
    TestPalette()
        : DG::Palette(0, PaletteId, 0, GS::Guid("11111111-2222-3333-4444-555555555555")), button(*this, 1), box(*this, 2)
    {
        Attach(static_cast<DG::PanelObserver&>(*this));
        AttachToAllItems(*this);
    }
    DG::Button button;
    DG::CheckBox box;
};

// Button 1 closes the dialog with Accept and button 2 with Cancel, each after the click has been
// recorded. This lets a scripted click end Invoke.
class ModalDialogUnderTest : public DG::ModalDialog, public Recorder {
public:
    ModalDialogUnderTest() : DG::ModalDialog(0, ModalId)
    {
        Attach(static_cast<DG::PanelObserver&>(*this));
        AttachToAllItems(*this);
    }
    void ButtonClicked(const DG::ButtonClickEvent& ev) override
    {
        Recorder::ButtonClicked(ev);
        if (ev.GetItemId() == 1)
            PostCloseRequest(DG::Accept);
        if (ev.GetItemId() == 2)
            PostCloseRequest(DG::Cancel);
    }
};

class DialogManager : public testing::Test {
protected:
    // The process id plus a counter gives every test its own folder, so tests and parallel runs
    // never share layouts. Layout 31003 uses an unknown item kind and 31004 is an alert.
    DialogManager()
    {
        static int counter = 0;
        folder =
            std::filesystem::temp_directory_path() / ("zarvo-dg-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(folder / "resources" / "layouts");
        Write("31000-TestPalette.json", PaletteLayout);
        Write("31001-Page.json", PageLayout);
        Write("31002-Modal.json", ModalLayout);
        Write("31003-Broken.json", R"({"resource": 31003, "items": [{"id": 1, "kind": "dial"}]})");
        Write("31004-Alert.json",
              R"({"resource": 31004, "kind": "alert", "title": "T", "large": "L", "small": "S", "buttons": ["是", "否"]})");
        headless::HostConfig config;
        config.sandbox = (folder / "sandbox").string();
        std::filesystem::create_directories(config.sandbox);
        config.resourceFolder = (folder / "resources").string();
        host = std::make_unique<headless::Host>(config);
    }
    // The host goes before the folder. The error_code overload keeps a failed removal from
    // throwing in a destructor.
    ~DialogManager() override
    {
        host.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    void Write(const std::string& name, const char* text) { std::ofstream(folder / "resources" / "layouts" / name) << text; }
    // Returns the log entries of one kind, in logging order.
    std::vector<headless::LogEntry> LogOf(const std::string& kind)
    {
        std::vector<headless::LogEntry> entries;
        for (const auto& e : host->GetLog().Entries())
            if (e.kind == kind)
                entries.push_back(e);
        return entries;
    }

    std::filesystem::path folder;
    std::unique_ptr<headless::Host> host;
};

}  // namespace

TEST_F(DialogManager, ItemsComeFromTheLayoutAndAMalformedLayoutIsLeftOut)
{
    // The palette has 15 items in its layout. Radio 3 reads 1 because the layout selects it.
    TestPalette palette;
    EXPECT_TRUE(palette.IsValid());
    EXPECT_EQ(palette.GetTitle(), GS::UniString("测试 "));
    EXPECT_EQ(palette.GetItemCount(), 15);
    EXPECT_EQ(palette.button.GetText(), GS::UniString("Go"));
    EXPECT_EQ(palette.button.GetRect().width, 60);
    EXPECT_EQ(DGGetItemValLong(PaletteId, 3), 1);
    EXPECT_EQ(dialogs::ResourceIdOfClass("TestPalette"), PaletteId);
    EXPECT_EQ(dialogs::FindItem(PaletteId, 9)->header, (std::vector<GS::UniString>{GS::UniString("名"), GS::UniString("值")}));

    // The unknown item kind "dial" gets the whole layout left out, so the dialog is not valid and
    // the reason is logged.
    DG::ModalDialog broken(0, 31003);
    EXPECT_FALSE(broken.IsValid());
    EXPECT_NE(host->GetLog().DebugText().find("31003-Broken.json left out: item 1: unknown kind \"dial\""), std::string::npos);
}

TEST_F(DialogManager, CodeSetsItemsSilentlyAndUserActionsCallEachObserverOnce)
{
    TestPalette palette;
    // The box now has this observer twice, yet each user change must still produce one call.
    palette.box.Attach(static_cast<DG::CheckItemObserver&>(palette));  // attached twice: still one call
    palette.Show();
    // Changes made by code call no observer; only the dialogs:: functions below act as a user.
    palette.box.Check();
    DG::RealEdit(palette, 6).SetValue(1.5);
    DGSetItemValLong(PaletteId, 5, 3);
    EXPECT_TRUE(palette.events.empty());

    ASSERT_TRUE(dialogs::Click(PaletteId, 1));
    // The box was checked by code above, so the first uncheck is a change and the second one is
    // not.
    ASSERT_TRUE(dialogs::SetCheck(PaletteId, 2, false));
    ASSERT_TRUE(dialogs::SetCheck(PaletteId, 2, false));  // no change, no event
    ASSERT_TRUE(dialogs::SelectRadio(PaletteId, 4));
    ASSERT_TRUE(dialogs::SelectPopUp(PaletteId, 5, 1));
    ASSERT_TRUE(dialogs::SetReal(PaletteId, 6, 1.0));
    ASSERT_TRUE(dialogs::SetInt(PaletteId, 13, 7));
    ASSERT_TRUE(dialogs::SetText(PaletteId, 8, "abcdef"));
    ASSERT_TRUE(dialogs::SetUserControl(PaletteId, 12, 9));
    EXPECT_EQ(palette.events,
              (std::vector<std::string>{"click 1", "check 2", "radio 4", "popup 5", "real 6", "int 13", "text 8", "uc 12"}));
    // Selecting radio 4 deselected radio 3 in the same group.
    EXPECT_EQ(DGGetItemValLong(PaletteId, 3), 0);
    // maxLength 4 cuts "abcdef" to "abcd".
    EXPECT_EQ(DGGetItemText(PaletteId, 8), GS::UniString("abcd"));
}

TEST_F(DialogManager, EditsKeepTheirLimitsAndAnglesAreTypedInDegrees)
{
    TestPalette palette;
    palette.Show();
    DG::LengthEdit length(palette, 6);
    // Values set by code are clamped too: 9.0 becomes the maximum 2, and the typed 0.0 becomes the
    // minimum 0.1.
    length.SetValue(9.0);
    EXPECT_EQ(length.GetValue(), 2.0);
    ASSERT_TRUE(dialogs::SetReal(PaletteId, 6, 0.0));
    EXPECT_EQ(length.GetValue(), 0.1);
    // 120 degrees is clamped to the 90-degree maximum, which is read back in radians as pi/2. The
    // int edit clamps -9 to its minimum -5.
    ASSERT_TRUE(dialogs::SetAngle(PaletteId, 7, 120.0));
    EXPECT_NEAR(DG::AngleEdit(palette, 7).GetValue(), std::acos(-1.0) / 2, 1e-12);
    ASSERT_TRUE(dialogs::SetInt(PaletteId, 13, -9));
    EXPECT_EQ(DG::IntEdit(palette, 13).GetValue(), -5);
}

TEST_F(DialogManager, TheUserReachesOnlyEnabledVisibleItemsOfShownPanels)
{
    // The refusals are checked in this order: not built, not shown, disabled, hidden, wrong kind,
    // and no such item.
    EXPECT_EQ(dialogs::Click(PaletteId, 1).error, "dialog 31000 is not built");
    TestPalette palette;
    EXPECT_EQ(dialogs::Click(PaletteId, 1).error, "dialog 31000 is not shown");
    palette.Show();
    EXPECT_EQ(dialogs::Click(PaletteId, 14).error, "item 31000/14 is disabled");
    EXPECT_EQ(dialogs::Click(PaletteId, 15).error, "item 31000/15 is hidden");
    EXPECT_EQ(dialogs::Click(PaletteId, 2).error, "item 31000/2 is a checkbox, not a button");
    EXPECT_EQ(dialogs::Click(PaletteId, 99).error, "item 31000/99 does not exist");
    // Entry 2 of popup 5 is the null entry in the layout.
    EXPECT_FALSE(dialogs::SelectPopUp(PaletteId, 5, 2));  // a separator
    // DG_ALL_ITEMS disables button 1 as well, so even this otherwise valid click fails and no
    // event is recorded.
    DGDisableItem(PaletteId, DG_ALL_ITEMS);
    EXPECT_FALSE(dialogs::Click(PaletteId, 1));
    EXPECT_TRUE(palette.events.empty());
}

// With two palettes built from one resource, the C-style functions reach the one built last. Once
// that palette is destroyed, they reach the earlier one again.
TEST_F(DialogManager, ItemFunctionsReachTheLatestLivePanelAndNothingElse)
{
    DGSetItemValLong(PaletteId, 2, 1);  // not built: nothing happens
    EXPECT_EQ(DGGetItemValLong(PaletteId, 2), 0);
    auto first = std::make_unique<TestPalette>();
    {
        TestPalette second;
        DGSetItemValLong(PaletteId, 2, 1);
        EXPECT_TRUE(second.box.IsChecked());
        EXPECT_FALSE(first->box.IsChecked());
    }
    DGSetItemValLong(PaletteId, 2, 1);
    EXPECT_TRUE(first->box.IsChecked());
    // Popup 5 has three entries, so 9 is ignored and the value stays 1.
    DGSetItemValLong(PaletteId, 5, 9);  // no such entry
    EXPECT_EQ(DGGetItemValLong(PaletteId, 5), 1);
    first.reset();
    EXPECT_FALSE(dialogs::IsBuilt(PaletteId));
}

TEST_F(DialogManager, ListRowsShiftTheSelectionAndCarryTheirFields)
{
    TestPalette palette;
    palette.Show();
    DG::MultiSelListBox list(palette, 9);
    for (const char* name : {"a", "b", "c"}) {
        list.AppendItem();
        list.SetTabItemText(list.GetItemCount(), 1, name);
    }
    // Inserting at the top shifts "a", "b" and "c" to rows 2 to 4.
    list.InsertItem(DG_LIST_TOP);
    list.SetTabItemText(1, 1, "top");
    ASSERT_TRUE(dialogs::SelectRow(PaletteId, 9, 3));
    ASSERT_TRUE(dialogs::SelectRow(PaletteId, 9, 4, true));
    // Each selection reports the clicked row and then one selection change.
    EXPECT_EQ(palette.events, (std::vector<std::string>{"rowclick 3", "rows 9", "rowclick 4", "rows 9"}));
    ASSERT_TRUE(dialogs::ClearRowSelection(PaletteId, 9));
    ASSERT_TRUE(dialogs::ClearRowSelection(PaletteId, 9));
    EXPECT_EQ(list.GetSelectedItem(), 0);
    EXPECT_EQ(palette.events.size(), 5u) << "one change, and nothing when there was none";
    ASSERT_TRUE(dialogs::SelectRow(PaletteId, 9, 3));
    ASSERT_TRUE(dialogs::SelectRow(PaletteId, 9, 4, true));
    // The rows are top, a, b, c with rows 3 and 4 selected. Deleting row 2 ("a") moves the
    // selection to rows 2 and 3, and row 2 now holds "b".
    list.DeleteItem(2);
    EXPECT_EQ(list.GetSelectedItems(), (GS::Array<short>{2, 3}));
    EXPECT_EQ(list.GetTabItemText(2, 1), GS::UniString("b"));
    DG::RealEdit editor(palette, 6);
    // Puts edit 6 on field 2 of the list. The view records this as field 2 mapped to item 6.
    list.SetOnTabItem(2, editor);
    auto view = dialogs::FindItem(PaletteId, 9);
    EXPECT_EQ(view->onTabItems.at(2), 6);
    EXPECT_EQ(view->rows.size(), 3u);
    EXPECT_EQ(view->rows[0][0], GS::UniString("top"));
    // Deleting all rows clears the selection, so no row is left for the user to select.
    list.DeleteItem(DG_ALL_ITEMS);
    EXPECT_EQ(list.GetSelectedItem(), 0);
    EXPECT_FALSE(dialogs::SelectRow(PaletteId, 9, 1));
}

TEST_F(DialogManager, TreesKeepTheirOrderAndSelectInTreeOrder)
{
    TestPalette palette;
    palette.Show();
    DG::MultiSelTreeView tree(palette, 10);
    const Int32 a = tree.AppendItem(DG_TVI_ROOT);
    const Int32 b = tree.AppendItem(DG_TVI_ROOT);
    const Int32 a1 = tree.AppendItem(a);
    // The new item goes to the top of the root. In tree order each child follows its parent,
    // giving top, a, a1, b.
    const Int32 top = tree.InsertItem(DG_TVI_ROOT, DG_TVI_TOP);
    tree.SetItemText(a1, "a1");
    ASSERT_TRUE(dialogs::SelectTreeItem(PaletteId, 10, b));
    ASSERT_TRUE(dialogs::SelectTreeItem(PaletteId, 10, a1, true));
    // The selection is listed in tree order, so a1 comes before b although it was selected after
    // b.
    EXPECT_EQ(tree.GetSelectedItems(), (GS::Array<Int32>{a1, b}));
    std::vector<Int32> order;
    for (const auto& item : dialogs::TreeItems(PaletteId, 10))
        order.push_back(item.id);
    EXPECT_EQ(order, (std::vector<Int32>{top, a, a1, b}));
    // Deleting a also deletes its child a1, leaving top and b. It triggers no selection event, so
    // only the two user selections are recorded.
    tree.DeleteItem(a);
    EXPECT_EQ(tree.GetItemCount(), 2);
    EXPECT_EQ(tree.GetSelectedItems(), (GS::Array<Int32>{b}));
    EXPECT_EQ(palette.events, (std::vector<std::string>{"tree 10", "tree 10"}));
}

TEST_F(DialogManager, TabsShowTheirPagesAndADisabledTabCannotBeChosen)
{
    TestPalette palette;
    DG::NormalTab tabs(palette, 11);
    // The page belongs to tab 2. While that tab is not chosen, the user cannot reach the page's
    // items, as the refused SetCheck below shows.
    DG::TabPage page(tabs, 2, 0, PageId);
    palette.Show();
    EXPECT_FALSE(page.IsVisible());
    EXPECT_FALSE(dialogs::SetCheck(PageId, 1, true));
    ASSERT_TRUE(dialogs::SelectTab(PaletteId, 11, 2));
    EXPECT_TRUE(page.IsVisible());
    EXPECT_TRUE(dialogs::SetCheck(PageId, 1, true));
    // Code can set the page item directly, without any user event.
    DGSetItemValLong(PageId, 1, 0);
    EXPECT_EQ(DGGetItemValLong(PageId, 1), 0);
    tabs.DisableItem(1);
    EXPECT_EQ(dialogs::SelectTab(PaletteId, 11, 1).error, "tab 1 is disabled");
    // Choosing tab 2 records the click on tab 2 and then the change from the previous tab, 1. The
    // refused disabled tab adds nothing.
    EXPECT_EQ(palette.events, (std::vector<std::string>{"tabclick 2", "tabfrom 1"}));
}

TEST_F(DialogManager, ModalDialogsAreAnsweredByTheirResponderOrCancelled)
{
    {
        ModalDialogUnderTest dialog;
        headless::DialogAnswer answer;
        answer.resourceId = ModalId;
        // The queued actions run before the button is pressed, so the edit's change is recorded
        // before the click.
        answer.actions.push_back([] { ASSERT_TRUE(dialogs::SetReal(ModalId, 3, 4.5)); });
        answer.button = 1;
        host->QueueDialog(answer);
        EXPECT_TRUE(dialog.Invoke());
        EXPECT_EQ(DG::RealEdit(dialog, 3).GetValue(), 4.5);
        EXPECT_EQ(dialog.events, (std::vector<std::string>{"real 3", "click 1", "closed-accepted 0"}));
        EXPECT_FALSE(dialog.IsVisible());
    }
    {
        ModalDialogUnderTest dialog;  // no responder
        EXPECT_FALSE(dialog.Invoke());
        EXPECT_EQ(dialog.events, (std::vector<std::string>{"closed-cancelled 0"}));
    }
    {
        // Button 0 is the close box. The dialog refuses it through acceptClose, so Invoke returns
        // false and the log notes the dialog was left open.
        ModalDialogUnderTest dialog;  // the close box, refused once by the dialog: left open, so cancelled
        dialog.acceptClose = false;
        headless::DialogAnswer answer;
        answer.resourceId = ModalId;
        answer.button = 0;
        host->QueueDialog(answer);
        EXPECT_FALSE(dialog.Invoke());
        EXPECT_EQ(dialog.events, (std::vector<std::string>{"closerequest 0", "closed-cancelled 0"}));
    }
    // Each modal dialog writes one "dialog" log entry: the accepted answer, the missing responder,
    // and the refused close.
    const auto logged = LogOf("dialog");
    ASSERT_EQ(logged.size(), 3u);
    EXPECT_EQ(logged[0].fields.at("response"), "accept");
    EXPECT_EQ(logged[1].fields.at("note"), "no responder");
    EXPECT_EQ(logged[2].fields.at("note"), "left open by its responder");
}

TEST_F(DialogManager, AlertsTakeTheScriptedAnswerOrTheFirstButtonAndAreLogged)
{
    // With no answer queued, the first button is taken. A queued answer of 3 for an alert with
    // only one button also falls back to 1 and is logged with a note.
    EXPECT_EQ(DGAlert(DG_ERROR, "确认信息", "", "删除?", "确定", "取消"), 1);
    host->QueueAlertAnswer(2);
    EXPECT_EQ(DGAlert(DG_ERROR, "确认信息", "", "删除?", "确定", "取消"), 2);
    host->QueueAlertAnswer(3);
    EXPECT_EQ(DGAlert(DG_WARNING, "", "Only one", ""), 1);
    host->QueueAlertAnswer(2);
    EXPECT_EQ(DGResAlert(0, 31004), 2);

    const auto alerts = LogOf("alert");
    ASSERT_EQ(alerts.size(), 4u);
    EXPECT_EQ(alerts[0].text, "删除?");
    EXPECT_EQ(alerts[0].fields.at("title"), "确认信息");
    EXPECT_EQ(alerts[0].fields.at("button2"), "取消");
    EXPECT_EQ(alerts[1].fields.at("answer"), "2");
    // The alert was given empty button texts, and the log shows "OK" as the first button.
    EXPECT_EQ(alerts[2].fields.at("button1"), "OK");
    EXPECT_EQ(alerts[2].fields.count("note"), 1u);
    // The text of a resource alert is its large text, a newline, and then its small text.
    EXPECT_EQ(alerts[3].text, "L\nS");
}

TEST_F(DialogManager, ThePaletteCloseBoxAsksItsObserversFirst)
{
    TestPalette palette;
    palette.Show();
    palette.acceptClose = false;
    // The refused close leaves the palette visible. After an accepted close, closing the hidden
    // palette again fails.
    ASSERT_TRUE(dialogs::Close(PaletteId));
    EXPECT_TRUE(palette.IsVisible());
    palette.acceptClose = true;
    ASSERT_TRUE(dialogs::Close(PaletteId));
    EXPECT_FALSE(palette.IsVisible());
    EXPECT_FALSE(dialogs::Close(PaletteId));
}

TEST_F(DialogManager, AddressingAnItemTheLayoutLacksIsAFaultNotedOncePerOperation)
{
    // No palette is built, so nothing is addressed and no fault is recorded.
    DGSetItemValLong(PaletteId, 40, 1);  // not built: nothing to address, no fault
    {
        TestPalette palette;
        DG::Button missing(palette, 40);
        missing.Attach(static_cast<DG::ButtonItemObserver&>(palette));
        // Hiding the missing button a second time adds no second SetVisibility fault.
        missing.Hide();
        missing.Hide();
        DGSetItemValLong(PaletteId, 41, 1);
        DGShowItem(PaletteId, 41);
        EXPECT_FALSE(missing.IsValid());  // asking is no fault
        // Item 2 exists in the layout, so this call is no fault.
        DGSetItemValLong(PaletteId, 2, 1);
        missing.Detach(static_cast<DG::ButtonItemObserver&>(palette));
    }
    const std::string prefix = "the add-on addressed item ";
    const std::string suffix = " of TestPalette (31000), which its layout does not have: ";
    EXPECT_EQ(host->Faults(),
              (std::vector<std::string>{prefix + "40" + suffix + "an item object made for it",
                                        prefix + "40" + suffix + "AttachObserver", prefix + "40" + suffix + "SetVisibility",
                                        prefix + "41" + suffix + "DGSetItemValLong", prefix + "41" + suffix + "DGShowItem",
                                        prefix + "40" + suffix + "DetachObserver"}));
    // Each of the six faults is also logged as a note with fault "dialog item".
    const std::vector<headless::LogEntry> notes = LogOf("note");
    ASSERT_EQ(notes.size(), 6u);
    EXPECT_EQ(notes[0].fields.at("fault"), "dialog item");
}
