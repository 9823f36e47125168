/*
 * Builds the wall-panel tab page from the HuqiangbanParams field table. The item ids of its two
 * mode groups, its switched set, its labels and its buttons are worked out once and shared by
 * every page. The constructor creates the remaining controls, opens in detail mode and turns the
 * switched items off. Each value change or list edit is written at once into the selected panels
 * through an undoable command. The radio pair flips which group is shown, and create and sync run
 * only while group suspension is on.
 */
#include "wall/HeaderTabPageHQB.hpp"

#include <vector>

#include "shell/EnvironmentServices.hpp"
#include "shell/Reports.hpp"
#include "wall/PanelCommands.hpp"
#include "wall/SubtypeLengthDistPanel.hpp"
#include "wall/WallPanelFields.hpp"

namespace {

using H = HeaderTabPageHQB;

// The page's items by the rows of its fields: each row's control and label,
// in the row's mode group; the list and width buttons in the detail group.
struct PageItems {
    // style and detail are the items ShowMode shows or hides, switched the ones EnableItems turns
    // on or off, labels the rows' labels made into static texts, and buttons the ids handed to the
    // base page.
    std::vector<short> style, detail, switched, labels, buttons;
};

PageItems ItemsOfRows()
{
    PageItems page;
    // A row outside the style and detail groups lands in neither list, so ShowMode never hides it;
    // a Kept row stays out of the switched set, and a WithLabel row brings its label into it as
    // well.
    ForEachPanelField<HuqiangbanParams>(NoSkippedItem, [&page](const auto& f) {
        std::vector<short> shown = {f.Control()};
        if (f.label != NoItem) {
            shown.push_back(f.label);
            page.labels.push_back(f.label);
        }
        if (f.group == PanelGroup::Style || f.group == PanelGroup::Detail) {
            std::vector<short>& group = f.group == PanelGroup::Style ? page.style : page.detail;
            group.insert(group.end(), shown.begin(), shown.end());
        }
        if (f.status != PanelStatus::Kept)
            page.switched.push_back(f.Control());
        if (f.status == PanelStatus::WithLabel && f.label != NoItem)
            page.switched.push_back(f.label);
    });
    // List and inert buttons join both the detail group and the switched set; create and sync are
    // appended after that, so they sit in buttons only and neither the mode nor EnableItems
    // touches them.
    for (const PanelListField& list : wallpanel::Lists)
        page.buttons.push_back(list.item);
    page.buttons.insert(page.buttons.end(), std::begin(wallpanel::InertButtons), std::end(wallpanel::InertButtons));
    page.detail.insert(page.detail.end(), page.buttons.begin(), page.buttons.end());
    page.switched.insert(page.switched.end(), page.buttons.begin(), page.buttons.end());
    page.buttons.push_back(H::CreateButton);
    page.buttons.push_back(H::SyncButton);
    return page;
}

const PageItems& RowItems()
{
    // Built on the first call and reused by every later call and every page; the constructor's
    // initializer list makes that first call.
    static const PageItems page = ItemsOfRows();
    return page;
}

}  // namespace

HeaderTabPageHQB::HeaderTabPageHQB(const DG::TabControl& tabControl)
    : WallTabPage<HuqiangbanSettings>(tabControl, TabIndex, ResourceId,
                                      PanelBindings<HuqiangbanSettings, HuqiangbanParams>(NoSkippedItem), RowItems().buttons)
{
    // Created before ShowMode and EnableItems, which reach these items through items.at.
    for (short id : {StyleRadio, DetailRadio})
        items[id] = std::make_unique<DG::PushRadio>(*this, id);
    for (short id : RowItems().labels)
        items[id] = std::make_unique<DG::StaticText>(*this, id);
    for (short id : {StyleIcon, DetailIcon})
        items[id] = std::make_unique<DG::IconItem>(*this, id);
    // It opens in detail mode.
    ItemAs<DG::PushRadio>(DetailRadio).Select();
    // Matches the detail radio selected above: the detail group and icon are shown, the style
    // group is hidden.
    ShowMode(false);
    AttachToAllItems(*this);
    LoadParams(record);
    // The page starts with its switched items off, while create and sync stay on.
    EnableItems(false);
}

HeaderTabPageHQB::~HeaderTabPageHQB() { DetachFromAllItems(*this); }

void HeaderTabPageHQB::EnableItems(bool on)
{
    for (short id : RowItems().switched)
        items.at(id)->SetStatus(on);
}

void HeaderTabPageHQB::ShowStyleItems(bool show)
{
    for (short id : RowItems().style)
        show ? items.at(id)->Show() : items.at(id)->Hide();
}

void HeaderTabPageHQB::ShowDetailItems(bool show)
{
    for (short id : RowItems().detail)
        show ? items.at(id)->Show() : items.at(id)->Hide();
}

void HeaderTabPageHQB::RadioItemChanged(const DG::RadioItemChangeEvent& ev)
{
    // Events from any other radio item change nothing.
    if (ev.GetItemId() == StyleRadio || ev.GetItemId() == DetailRadio)
        ShowMode(ev.GetItemId() == StyleRadio);
}

void HeaderTabPageHQB::ShowMode(bool style)
{
    style ? items.at(StyleIcon)->Show() : items.at(StyleIcon)->Hide();
    style ? items.at(DetailIcon)->Hide() : items.at(DetailIcon)->Show();
    ShowStyleItems(style);
    ShowDetailItems(!style);
}

void HeaderTabPageHQB::ValueChanged(short item)
{
    // Only the parameters keyed to this item go into each selected panel, as a plain write and not
    // a sync; the command reports NoError whatever the write does.
    ACAPI_CallUndoableCommand(GS::UniString("create slab"), [&]() -> GSErrCode {
        ApplyHuqiangbanToSelection(record, item, false);
        return NoError;
    });
}

void HeaderTabPageHQB::Pressed(short item)
{
    if (item == UpperListButton || item == LowerListButton) {
        EditList(item == UpperListButton);
        return;
    }
    // Any other button, such as the width buttons, does nothing here.
    if (item != CreateButton && item != SyncButton)
        return;
    ACAPI_CallUndoableCommand(GS::UniString("create slab"), [&]() -> GSErrCode {
        // The check runs inside the undoable command, so without group suspension only the alert
        // is shown and nothing is created or synced.
        if (!IsSuspendGroupOn()) {
            AlertPrintf("请先暂停组合！");
            return NoError;
        }
        if (item == CreateButton) {
            CreateHuqiangbanAlongPolyline(record);
        } else {
            // A fresh default settings object takes the clicked panel's values, so the page's
            // record and controls stay as they were.
            HuqiangbanSettings clicked;
            SyncHuqiangbanFromClicked(clicked);
        }
        return NoError;
    });
}

void HeaderTabPageHQB::EditList(bool upper)
{
    // Upper uses X2 and X2_A, lower X1 and X1_A; the rows-per-add value is kept on the page
    // between openings of the dialog.
    GS::Array<double>& spacings = upper ? record.X2 : record.X1;
    GS::Array<double>& widths = upper ? record.X2_A : record.X1_A;
    short& rowsPerAdd = upper ? upperRowsPerAdd : lowerRowsPerAdd;
    SubtypeLengthDistPanel dialog(spacings, widths, rowsPerAdd);
    // Cancelling leaves the record, the count edit and the panels untouched.
    if (!dialog.Invoke())
        return;
    rowsPerAdd = dialog.RowsPerAdd();
    spacings = dialog.Spacings();
    widths = dialog.Widths();
    // The count follows the spacing list: four spacings back from the dialog make number_up (or
    // number_down) 4 and show 4 in the count edit.
    const short count = short(spacings.GetSize());
    (upper ? record.number_up : record.number_down) = count;
    ItemAs<DG::IntEdit>(upper ? UpperCountEdit : LowerCountEdit).SetValue(count);
    // The list button is passed as the item, so the write covers what that button stands for.
    const short item = upper ? UpperListButton : LowerListButton;
    ACAPI_CallUndoableCommand(GS::UniString("create slab"), [&]() -> GSErrCode {
        ApplyHuqiangbanToSelection(record, item, false);
        return NoError;
    });
}
