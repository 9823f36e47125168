// The driver's view of the dialog manager: the live palettes, modal dialogs
// and tab pages by resource id, what their items show, and the scripted
// user's actions on them. A user action reaches only an enabled, visible item
// of a shown panel, and calls the observers as the user's action would;
// setting items from the add-on's code calls none.
//
// Modal dialogs are answered by a headless::DialogAnswer queued on the host
// for their resource id: its actions run while the dialog is open (they call
// the user actions below), then item `button` is clicked (0: the close box,
// which cancels). A dialog that no answer closes is cancelled.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "DGModule.hpp"

namespace headless {

struct DialogItem {
    short id = 0;
    std::string kind;  // the layout's kind name ("button", "lengthedit", ...)
    DG::Rect rect;
    GS::UniString text;
    bool enabled = false, visible = false;
    double value = 0.0;  // check state, selected entry or tab, edit or user-control value
    double minValue = 0.0, maxValue = 0.0;
    short icon = 0;
    Int32 boundType = 0;                 // user controls bound by 'SUCC'
    std::vector<GS::UniString> entries;  // pop-up entries, tab texts
    std::vector<bool> entriesEnabled;
    std::vector<std::vector<GS::UniString>> rows;  // list rows: the texts of tab fields 1..n
    std::vector<GS::UniString> header;
    std::vector<std::pair<short, short>> tabFields;  // begin, end
    std::vector<short> selection;                    // selected list rows
    std::map<short, short> onTabItems;               // tab field -> editor item
};

struct DialogTreeItem {
    Int32 id = 0;
    Int32 parent = 0;
    int depth = 0;  // 0 under the root
    GS::UniString text;
    short icon = 0;
    bool selected = false;
};

struct DialogPanel {
    short resourceId = 0;
    std::string kind;       // "palette", "dialog" or "tabpage"
    std::string className;  // as the layout names it
    GS::UniString title;
    bool visible = false;
    short width = 0, height = 0;
    GS::Guid guid;  // palettes
    std::vector<short> items;
};

struct UserActionResult {
    bool ok = true;
    std::string error;
    explicit operator bool() const { return ok; }
    static UserActionResult Fail(std::string why) { return UserActionResult{false, std::move(why)}; }
};

namespace dialogs {

// The responder resource id of the folder chooser; its answer's `folder` is the pick.
constexpr Int32 FolderChooserId = -1;

// ---- what the user sees ----
bool IsBuilt(short resourceId);
// The resource ids of the built (live) palettes, dialogs and tab pages, in
// the order they were first built, each once.
std::vector<short> BuiltPanels();
std::optional<DialogPanel> FindPanel(short resourceId);
std::optional<DialogItem> FindItem(short resourceId, short item);
std::vector<DialogTreeItem> TreeItems(short resourceId, short item);  // in tree order
// The resource id whose layout names the class; 0 when none does.
short ResourceIdOfClass(const std::string& className);
// The host's reference id of a live palette, from its GUID; none when it is not built or registered.
std::optional<Int32> PaletteReferenceId(short resourceId);

// ---- what the user does ----
UserActionResult Click(short resourceId, short item);                   // buttons
UserActionResult SetCheck(short resourceId, short item, bool checked);  // check boxes, push checks
UserActionResult SelectRadio(short resourceId, short item);
UserActionResult SetReal(short resourceId, short item, double value);     // real, length (metres) and millimetre edits
UserActionResult SetAngle(short resourceId, short item, double degrees);  // angle edits
UserActionResult SetInt(short resourceId, short item, Int32 value);       // integer edits
UserActionResult SetText(short resourceId, short item, const GS::UniString& text);
UserActionResult SelectPopUp(short resourceId, short item, short entry);
UserActionResult SelectPopUpText(short resourceId, short item, const GS::UniString& text);
UserActionResult SetUserControl(short resourceId, short item, Int32 value);
// List boxes and list views; `add` extends a multiple selection.
UserActionResult SelectRow(short resourceId, short item, short row, bool add = false);
UserActionResult DoubleClickRow(short resourceId, short item, short row);
// The user deselects every row (a click beside the rows).
UserActionResult ClearRowSelection(short resourceId, short item);
UserActionResult SelectTreeItem(short resourceId, short item, Int32 treeItem, bool add = false);
UserActionResult SelectTab(short resourceId, short item, short tab);
UserActionResult Close(short resourceId);  // the panel's close box

}  // namespace dialogs
}  // namespace headless
