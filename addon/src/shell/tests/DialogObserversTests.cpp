// A window on the shared observer base, attached once to its panel and once
// to all its items, gets the events of every kind of item a user acts on,
// and its panel's close request.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "HeadlessDialogs.hpp"
#include "HeadlessHost.hpp"
#include "shell/DialogObservers.hpp"

namespace dialogs = headless::dialogs;

namespace {

// Resource number of the palette. It matches "resource" in the layout and the prefix of the layout
// file name the fixture writes, and every user action below addresses the palette by it.
constexpr short PaletteId = 31100;

// One item of each kind whose event the window logs, with ids 1 to 14 that the actions and
// expected strings refer to. The pop-ups and tabs start at value 1, so selecting entry 2 is a
// change. Radio items 3 and 4 share group 1 with item 3 set, so selecting item 4 changes the
// group.
const char* const PaletteLayout = R"({
  "resource": 31100, "kind": "palette", "class": "EventPalette", "title": "Events", "size": [300, 300],
  "items": [
    {"id": 1, "kind": "button"},
    {"id": 2, "kind": "checkbox"},
    {"id": 3, "kind": "radiobutton", "group": 1, "value": 1},
    {"id": 4, "kind": "radiobutton", "group": 1},
    {"id": 5, "kind": "popup", "entries": ["一", "二"], "value": 1},
    {"id": 6, "kind": "lengthedit", "min": 0, "max": 10},
    {"id": 7, "kind": "intedit", "min": 0, "max": 10},
    {"id": 8, "kind": "textedit"},
    {"id": 9, "kind": "listbox"},
    {"id": 10, "kind": "listview"},
    {"id": 11, "kind": "treeview"},
    {"id": 12, "kind": "normaltab", "entries": ["甲", "乙"], "value": 1},
    {"id": 13, "kind": "simpletab", "entries": ["甲", "乙"], "value": 1},
    {"id": 14, "kind": "usercontrol"}
  ]
})";

// Records each observer callback it receives as one string, so a test can compare the exact
// sequence of events that a single user action produced. Only the handlers listed here log
// anything; the base supplies the rest.
class EventPalette : public DG::Palette, public DialogObservers {
public:
    EventPalette()
        : DG::Palette(0, PaletteId, 0, GS::Guid("31100000-0000-0000-0000-000000000001")),
          list(*this, 9),
          view(*this, 10),
          tree(*this, 11)
    {
        // One row each in the list box and list view and one item under the tree root, so the
        // actions on row or item 1 have something to hit.
        list.AppendItem();
        view.AppendItem();
        tree.AppendItem(DG_TVI_ROOT);
        // Attaching to the panel is what delivers the close request; attaching to all items
        // delivers every item event. Both happen before Show, so the window is observed as soon as
        // it is visible.
        Attach(*this);
        AttachToAllItems(*this);
        Show();
        // Whatever the attach and show steps logged is dropped, so events holds only what the
        // test's own action produces.
        events.clear();
    }
    // Detaches in the reverse order of attaching, in the destructor body, so this runs before the
    // item members and the palette base are destroyed.
    ~EventPalette() override
    {
        DetachFromAllItems(*this);
        Detach(*this);
    }

    // Log in order of arrival. Each entry is a callback name, a space and the item id, such as
    // "RadioItemChanged 4". The close request has no item id.
    std::vector<std::string> events;

private:
    // For a click on item 1, the name "ButtonClicked" and GetItemId() of 1 give "ButtonClicked 1".
    void Add(const char* name, const DG::ItemEventBase& ev) { events.push_back(name + (" " + std::to_string(ev.GetItemId()))); }

    // The bool out-parameter is left untouched, so the window neither accepts nor refuses the
    // close here; it only logs.
    void PanelCloseRequested(const DG::PanelCloseRequestEvent&, bool*) override { events.push_back("PanelCloseRequested"); }
    void ButtonClicked(const DG::ButtonClickEvent& ev) override { Add("ButtonClicked", ev); }
    void CheckItemChanged(const DG::CheckItemChangeEvent& ev) override { Add("CheckItemChanged", ev); }
    void RadioItemChanged(const DG::RadioItemChangeEvent& ev) override { Add("RadioItemChanged", ev); }
    void PopUpChanged(const DG::PopUpChangeEvent& ev) override { Add("PopUpChanged", ev); }
    void RealEditChanged(const DG::RealEditChangeEvent& ev) override { Add("RealEditChanged", ev); }
    void IntEditChanged(const DG::IntEditChangeEvent& ev) override { Add("IntEditChanged", ev); }
    void TextEditChanged(const DG::TextEditChangeEvent& ev) override { Add("TextEditChanged", ev); }
    void ListBoxClicked(const DG::ListBoxClickEvent& ev) override { Add("ListBoxClicked", ev); }
    void ListBoxSelectionChanged(const DG::ListBoxSelectionEvent& ev) override { Add("ListBoxSelectionChanged", ev); }
    void ListBoxDoubleClicked(const DG::ListBoxDoubleClickEvent& ev) override { Add("ListBoxDoubleClicked", ev); }
    void ListViewSelectionChanged(const DG::ListViewSelectionEvent& ev) override { Add("ListViewSelectionChanged", ev); }
    void ListViewDoubleClicked(const DG::ListViewDoubleClickEvent& ev) override { Add("ListViewDoubleClicked", ev); }
    void TreeViewSelectionChanged(const DG::TreeViewSelectionEvent& ev) override { Add("TreeViewSelectionChanged", ev); }
    // Normal and simple tabs share event types but log different names, so the test can tell which
    // tab control reported.
    void NormalTabClicked(const DG::TabControlClickEvent& ev) override { Add("NormalTabClicked", ev); }
    void NormalTabChanged(const DG::TabControlChangeEvent& ev) override { Add("NormalTabChanged", ev); }
    void SimpleTabClicked(const DG::TabControlClickEvent& ev) override { Add("SimpleTabClicked", ev); }
    void SimpleTabChanged(const DG::TabControlChangeEvent& ev) override { Add("SimpleTabChanged", ev); }
    void UserControlChanged(const DG::UserControlChangeEvent& ev) override { Add("UserControlChanged", ev); }

    // Items 9, 10 and 11 of the layout, bound in the constructor's initializer list so the body
    // can add their entries.
    DG::ListBox list;
    DG::ListView view;
    DG::TreeView tree;
};

class DialogObserversBase : public testing::Test {
protected:
    DialogObserversBase()
    {
        // The folder is named with the process id, so separate test processes running at once
        // don't share files.
        folder = std::filesystem::temp_directory_path() / ("zarvo-observers-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "resources" / "layouts");
        std::filesystem::create_directories(folder / "sandbox");
        // The file name joins the resource number and the class from the layout. The stream is a
        // temporary, so the file is closed before the host is created below.
        std::ofstream(folder / "resources" / "layouts" / "31100-EventPalette.json") << PaletteLayout;
        headless::HostConfig config;
        config.sandbox = (folder / "sandbox").string();
        config.resourceFolder = (folder / "resources").string();
        // The host is created last, once its resource folder and sandbox exist.
        host = std::make_unique<headless::Host>(config);
    }
    ~DialogObserversBase() override
    {
        // The host is released before its folder is removed. remove_all takes an error_code, so a
        // failed removal doesn't throw from the destructor.
        host.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::filesystem::path folder;
    std::unique_ptr<headless::Host> host;
};

}  // namespace

// Each case expects exactly its listed events, in order. A double click on list box row 1 yields
// click, selection change and double click, all for item 9. The same action on the list view
// yields no click event, and each tab yields a click before its change.
TEST_F(DialogObserversBase, EachKindOfUserActionReachesTheWindowOnce)
{
    struct Case {
        const char* action;
        std::function<headless::UserActionResult()> act;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {
        {"click", [] { return dialogs::Click(PaletteId, 1); }, {"ButtonClicked 1"}},
        {"check", [] { return dialogs::SetCheck(PaletteId, 2, true); }, {"CheckItemChanged 2"}},
        {"radio", [] { return dialogs::SelectRadio(PaletteId, 4); }, {"RadioItemChanged 4"}},
        {"pop-up", [] { return dialogs::SelectPopUp(PaletteId, 5, 2); }, {"PopUpChanged 5"}},
        {"length", [] { return dialogs::SetReal(PaletteId, 6, 2.5); }, {"RealEditChanged 6"}},
        {"integer", [] { return dialogs::SetInt(PaletteId, 7, 3); }, {"IntEditChanged 7"}},
        {"text", [] { return dialogs::SetText(PaletteId, 8, "ab"); }, {"TextEditChanged 8"}},
        {"list box row",
         [] { return dialogs::DoubleClickRow(PaletteId, 9, 1); },
         {"ListBoxClicked 9", "ListBoxSelectionChanged 9", "ListBoxDoubleClicked 9"}},
        {"list view row",
         [] { return dialogs::DoubleClickRow(PaletteId, 10, 1); },
         {"ListViewSelectionChanged 10", "ListViewDoubleClicked 10"}},
        {"tree item", [] { return dialogs::SelectTreeItem(PaletteId, 11, 1); }, {"TreeViewSelectionChanged 11"}},
        {"normal tab", [] { return dialogs::SelectTab(PaletteId, 12, 2); }, {"NormalTabClicked 12", "NormalTabChanged 12"}},
        {"simple tab", [] { return dialogs::SelectTab(PaletteId, 13, 2); }, {"SimpleTabClicked 13", "SimpleTabChanged 13"}},
        {"attribute picker", [] { return dialogs::SetUserControl(PaletteId, 14, 3); }, {"UserControlChanged 14"}},
        {"close box", [] { return dialogs::Close(PaletteId); }, {"PanelCloseRequested"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // A new palette for each case gives a fresh log and fresh item values, and it detaches
        // before the next case starts.
        EventPalette palette;
        const headless::UserActionResult result = c.act();
        // ASSERT stops at the first action the host rejects and prints its error text, since the
        // event check would mean nothing after that.
        ASSERT_TRUE(result) << result.error;
        EXPECT_EQ(palette.events, c.events);
    }
}
