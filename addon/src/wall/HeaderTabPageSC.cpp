/*
 * Runs the wall-paving tab page: the base page gets one binding per row of the Fields table and
 * the buttons of the row lists and commands. Each of the three row lists (heights, staggers,
 * materials) has a list box, an editor that sits over the selected row's value column, and add,
 * delete, fetch and apply buttons that edit a copy of the record's array and store it back. Value
 * changes go into the record through ApplyItem at once, and EnableByChoices opens or closes
 * controls from the record's current choices. Commands on the selection run through RunGated,
 * inside the undoable command "create TJ" and only while group suspension is on.
 */
#include "wall/HeaderTabPageSC.hpp"

#include <algorithm>
#include <functional>

#include "custom_parts/CustomLibraryParts.hpp"
#include "shell/AttributeControls.hpp"
#include "shell/EnvironmentServices.hpp"
#include "shell/Reports.hpp"
#include "wall/BasicSetPanel.hpp"
#include "wall/WallPavingFields.hpp"

namespace {

using S = WallPavingSettings;
using namespace wallpaving;

// One binding per row of Fields, in table order, carrying each row's item, control, shown and take
// entries.
std::vector<FieldBinding<S>> Bindings()
{
    std::vector<FieldBinding<S>> bindings;
    for (const WallPavingField& row : Fields)
        bindings.push_back({row.item, row.control, row.shown, row.take});
    return bindings;
}

// The page's commands besides the lists' buttons.
const short Commands[] = {SC::CornerTypesButton, SC::CornerAnglesButton, SC::SyncButton,
                          SC::CustomPanelButton, SC::ManageButton,       SC::CreateButton,
                          SC::OpeningsButton,    SC::BaseLayersButton,   SC::RefreshButton};
// The values EnableItems leaves alone, and the commands on the selection it switches.
const short NotSwitchedValues[] = {SC::MaterialDirectionPopUp, SC::FlipBox};
// CustomPanelButton, CreateButton, OpeningsButton and BaseLayersButton are left out, so
// EnableItems never turns them off; BaseLayersButton is switched by EnableByChoices instead.
const short SwitchedCommands[] = {SC::CornerTypesButton, SC::CornerAnglesButton, SC::SyncButton, SC::ManageButton,
                                  SC::RefreshButton};

// Ordered as each list's add, delete, fetch and apply, then the Commands in their order.
std::vector<short> Buttons()
{
    std::vector<short> buttons;
    for (const WallPavingList& r : Lists)
        for (short button : {r.add, r.del, r.fetch, r.apply})
            buttons.push_back(button);
    for (short button : Commands)
        buttons.push_back(button);
    return buttons;
}

// The profile picker each check box switches.
const std::pair<short, short> SwitchedPickers[] = {
    {SC::RowTrimBox, SC::RowTrimPicker},       {SC::ColumnTrimBox, SC::ColumnTrimPicker}, {SC::TopTrimBox, SC::TopTrimPicker},
    {SC::BottomTrimBox, SC::BottomTrimPicker}, {SC::StartTrimBox, SC::StartTrimPicker},   {SC::EndTrimBox, SC::EndTrimPicker},
    {SC::CustomBox, SC::CustomPanelPopUp}};

// Matches any of a list's six items and gives null for anything else; FillList, ListButton and
// EditorChanged dereference the result, so they need an item of a list.
const WallPavingList* RowListOf(short item)
{
    for (const WallPavingList& r : Lists)
        if (item == r.list || item == r.editor || item == r.add || item == r.del || item == r.fetch || item == r.apply)
            return &r;
    return nullptr;
}

// A material list holds building-material indices as doubles and shows their names; the other
// lists show lengths.
GS::UniString EntryText(const WallPavingList& r, double value)
{
    return r.material ? GetAttributeName(Int32(value), API_BuildingMaterialID) : DG::LengthToString(value);
}

}  // namespace

HeaderTabPageSC::HeaderTabPageSC(const DG::TabControl& tabControl)
    : WallTabPage<WallPavingSettings>(tabControl, TabIndex, ResourceId, Bindings(), Buttons())
{
    // Each list gets its list box and an editor of the kind its values need: a user control for
    // materials, a length edit otherwise.
    for (const WallPavingList& r : Lists) {
        items[r.list] = std::make_unique<DG::SingleSelListBox>(*this, r.list);
        if (r.material)
            items[r.editor] = std::make_unique<DG::UserControl>(*this, r.editor);
        else
            items[r.editor] = std::make_unique<DG::LengthEdit>(*this, r.editor);
        DG::ListBox& list = ItemAs<DG::ListBox>(r.list);
        // Two columns: the row number from 0 to 20, the value from 20 to the list's width, under
        // one header item 150 wide.
        list.SetTabFieldCount(2);
        list.SetTabFieldProperties(1, 0, 20, DG::ListBox::DefaultJust, DG::ListBox::NoTruncate);
        list.SetTabFieldProperties(2, 20, list.GetItemWidth(), DG::ListBox::DefaultJust, DG::ListBox::NoTruncate);
        list.SetHeaderSynchron(false);
        list.SetHeaderItemCount(1);
        list.SetHeaderItemSize(1, 150);
        list.SetHeaderItemText(1, r.header);
        // The editor stays hidden until a row is selected or added.
        items.at(r.editor)->Hide();
    }
    BindAttributeControl(ResourceId, MaterialEditor, BuildingMaterialPickerType);
    AttachToAllItems(*this);
    // The items must exist before attaching and loading, since LoadParams and EnableByChoices look
    // them up.
    LoadParams(record);
}

HeaderTabPageSC::~HeaderTabPageSC() { DetachFromAllItems(*this); }

void HeaderTabPageSC::FillPopUpFromNames(const GS::UniString& text, GS::Array<GS::UniString> names, DG::PopUp& popUp)
{
    // Item numbers are 1-based, so after each append the item count is the new item's number.
    popUp.DeleteItem(DG_ALL_ITEMS);
    for (const GS::UniString& name : names) {
        popUp.AppendItem();
        popUp.SetItemText(popUp.GetItemCount(), name);
        if (name == text)
            popUp.SelectItem(popUp.GetItemCount());
    }
}

void HeaderTabPageSC::LoadParams(WallPavingSettings settings)
{
    // The record is replaced, then the three name pop-ups are refilled from its own lists before
    // each binding shows its value.
    record = std::move(settings);
    FillPopUpFromNames(GS::UniString(), record.lefttype_text, ItemAs<DG::PopUp>(StartEdgePopUp));
    FillPopUpFromNames(GS::UniString(), record.righttype_text, ItemAs<DG::PopUp>(EndEdgePopUp));
    FillPopUpFromNames(GS::UniString(), record.custom_panel_names, ItemAs<DG::PopUp>(CustomPanelPopUp));
    for (const FieldBinding<S>& b : bindings)
        Show(b);
    EnableByChoices();
    // The stagger editor is held between 0 and the unit length: with CZ_L 0.6, a stagger of 0.8 is
    // out of range; ValueChanged moves this top when the unit length changes.
    ItemAs<DG::LengthEdit>(StaggerEditor).SetMin(0.0);
    ItemAs<DG::LengthEdit>(StaggerEditor).SetMax(record.CZ_L);
}

// The values (but the material direction and the flip), the lists and the
// commands on the selection.
void HeaderTabPageSC::EnableItems(bool on)
{
    // Every field row except the material direction and the flip, then each list's six items, then
    // the switched commands.
    for (const WallPavingField& row : Fields)
        if (std::find(std::begin(NotSwitchedValues), std::end(NotSwitchedValues), row.item) == std::end(NotSwitchedValues))
            items.at(row.item)->SetStatus(on);
    for (const WallPavingList& r : Lists)
        for (short id : {r.list, r.editor, r.add, r.del, r.fetch, r.apply})
            items.at(id)->SetStatus(on);
    for (short id : SwitchedCommands)
        items.at(id)->SetStatus(on);
    // On enabling, the choices switch off again whatever they rule out; on disabling, nothing more
    // is needed.
    if (on)
        EnableByChoices();
}

// Opens controls by the record's choices. average_sp 1 opens the row start and unit width, 2 the
// row count, 3 the height list and its buttons, and any other value none of them. average_ss 1
// opens the column start and unit length, any other value the column count. For example,
// average_sp 2 leaves RowCountEdit on and the height list, row start and unit width off.
void HeaderTabPageSC::EnableByChoices()
{
    auto set = [this](std::initializer_list<short> ids, bool on) {
        for (short id : ids)
            items.at(id)->SetStatus(on);
    };
    set({RowCountEdit}, record.average_sp == 2);
    set({HeightList, HeightAdd, HeightDelete, HeightFetch, HeightApply}, record.average_sp == 3);
    set({RowStartPopUp, UnitWidth}, record.average_sp == 1);
    set({ColumnCountEdit}, record.average_ss != 1);
    set({ColumnStartPopUp, UnitLength}, record.average_ss == 1);
    // Each picker follows its check box's state as the control shows it, not a record field.
    for (const auto& pair : SwitchedPickers)
        items.at(pair.second)->SetStatus(ItemAs<DG::CheckBox>(pair.first).IsChecked());
    set({BaseLayersButton}, record.stone_type == 2);
    set({FinishEdit}, record.stone_type != 2);
}

void HeaderTabPageSC::ValueChanged(short item)
{
    // Ticking the custom box with no custom panel names alerts, clears the flag and the box, and
    // returns before anything is written.
    if (item == CustomBox && record.is_custom && record.custom_panel_names.IsEmpty()) {
        AlertPrintf("当前构件类型没有自定义面板，请先自定义面板");
        record.is_custom = false;
        ItemAs<DG::CheckBox>(CustomBox).SetState(false);
        return;
    }
    if (item == KindPopUp) {
        // The kind sets its unit thickness, written before the kind itself.
        record.CZ_TH = record.type_wall == 1 ? 0.02 : 0.01;
        ItemAs<DG::LengthEdit>(ThicknessEdit).SetValue(record.CZ_TH);
        record.ApplyItem(ThicknessEdit);
    }
    // A new unit length becomes the stagger editor's top.
    if (item == UnitLength)
        ItemAs<DG::LengthEdit>(StaggerEditor).SetMax(record.CZ_L);
    // Enabling is brought up to date before the item is written.
    EnableByChoices();
    record.ApplyItem(item);
    // Flipping runs the corner angles again with false, in an undoable command but without the
    // group check.
    if (item == FlipBox)
        ACAPI_CallUndoableCommand(GS::UniString("create TJ"), [&]() -> GSErrCode {
            record.SetCornerAngles(false);
            return NoError;
        });
}

// Every selection command goes through here: inside one undoable command it alerts and stops when
// group suspension is off, and otherwise runs the command on the page's record.
void HeaderTabPageSC::RunGated(const std::function<void(WallPavingSettings&)>& command)
{
    ACAPI_CallUndoableCommand(GS::UniString("create TJ"), [&]() -> GSErrCode {
        if (!IsSuspendGroupOn()) {
            AlertPrintf("请先暂停组合！");
            return NoError;
        }
        command(record);
        return NoError;
    });
}

void HeaderTabPageSC::Pressed(short item)
{
    switch (item) {
        case CornerTypesButton: RunGated([](S& s) { s.SetCornerTypes(); }); break;
        case CornerAnglesButton: RunGated([](S& s) { s.SetCornerAngles(true); }); break;
        case SyncButton: RunGated([](S& s) { s.SyncFromClicked(); }); break;
        case CreateButton: RunGated([](S& s) { s.Create(); }); break;
        case OpeningsButton: RunGated([](S& s) { s.CutOpenings(); }); break;
        // Manage, base layers and refresh run without the group check; refresh writes only what
        // its item stands for.
        case ManageButton: ManagePanels(); break;
        case BaseLayersButton: EditBaseLayers(); break;
        case RefreshButton: record.ApplyItem(RefreshButton); break;
        default:
            // An item that belongs to no list falls through with nothing done.
            if (RowListOf(item) != nullptr)
                ListButton(item);
            break;
    }
}

// Rebuilds the list box from the record's values: row i+1 gets the number i+1 and the entry's
// text.
void HeaderTabPageSC::FillList(short listItem)
{
    const WallPavingList& r = *RowListOf(listItem);
    DG::ListBox& list = ItemAs<DG::ListBox>(r.list);
    list.DeleteItem(DG_ALL_ITEMS);
    const GS::Array<double> values = r.values(record);
    for (USize i = 0; i < values.GetSize(); ++i) {
        list.AppendItem();
        list.SetTabItemText(short(i + 1), 1, DG::LongToString(Int32(i + 1)));
        list.SetTabItemText(short(i + 1), 2, EntryText(r, values[i]));
    }
}

// Add and delete edit a copy of the values and the list box row by row, then store the copy with
// take. Fetch reloads the box and apply writes the record; both return before take.
void HeaderTabPageSC::ListButton(short item)
{
    const WallPavingList& r = *RowListOf(item);
    DG::ListBox& list = ItemAs<DG::ListBox>(r.list);
    GS::Array<double> values = r.values(record);
    const short selected = list.GetSelectedItem();
    // Rows are 1-based; 0, or a row past the values, means no selection.
    const bool valid = selected >= 1 && USize(selected) <= values.GetSize();
    auto renumber = [&list](short from) {
        for (short row = from < 1 ? short(1) : from; row <= list.GetItemCount(); ++row)
            list.SetTabItemText(row, 1, DG::LongToString(row));
    };
    if (item == r.add) {
        if (valid) {
            // A selected row is copied right after itself: values a,b,c with row 2 selected become
            // a,b,b,c, the new row 3 is inserted, and rows from 2 on are renumbered.
            values.Insert(USize(selected), values[USize(selected - 1)]);
            list.InsertItem(short(selected + 1));
            list.SetTabItemText(short(selected + 1), 2, EntryText(r, values[USize(selected)]));
            renumber(selected);
        } else {
            // Without a selection the new row copies the last entry, or newEntry when the list is
            // empty.
            values.Push(values.IsEmpty() ? r.newEntry : values.GetLast());
            const short row = short(values.GetSize());
            list.AppendItem();
            list.SetTabItemText(row, 1, DG::LongToString(row));
            list.SetTabItemText(row, 2, EntryText(r, values.GetLast()));
            // The new row is selected and its editor sits on the value column.
            list.SelectItem(row);
            r.material ? ItemAs<DG::UserControl>(r.editor).SetValue(Int32(values.GetLast()))
                       : ItemAs<DG::LengthEdit>(r.editor).SetValue(values.GetLast());
            list.SetOnTabItem(2, *items.at(r.editor));
            items.at(r.editor)->Show();
        }
    } else if (item == r.del) {
        // One entry always remains. The selected row is deleted, or the last one when none is
        // selected; with three values and no selection, row 3 goes and all rows are renumbered.
        if (values.GetSize() > 1) {
            const USize index = valid ? USize(selected - 1) : values.GetSize() - 1;
            values.Delete(index);
            list.DeleteItem(short(index + 1));
            renumber(valid ? selected : short(1));
        }
    } else if (item == r.fetch) {
        FillList(r.list);
        return;
    } else if (item == r.apply) {
        record.ApplyItem(r.apply);
        return;
    }
    r.take(record, values);
}

void HeaderTabPageSC::ListBoxSelectionChanged(const DG::ListBoxSelectionEvent& ev)
{
    // Selections in list boxes outside the row lists are ignored.
    const WallPavingList* r = RowListOf(ev.GetItemId());
    if (r == nullptr)
        return;
    const GS::Array<double> values = r->values(record);
    const short row = ItemAs<DG::ListBox>(r->list).GetSelectedItem();
    // With no valid row, the editor keeps its place and value.
    if (row < 1 || USize(row) > values.GetSize())
        return;
    // The editor takes the row's value and sits on that row's value column.
    r->material ? ItemAs<DG::UserControl>(r->editor).SetValue(Int32(values[USize(row - 1)]))
                : ItemAs<DG::LengthEdit>(r->editor).SetValue(values[USize(row - 1)]);
    ItemAs<DG::ListBox>(r->list).SetOnTabItem(2, *items.at(r->editor));
    items.at(r->editor)->Show();
}

// An edit of a list's editor goes into the array's entry of the selected row only.
void HeaderTabPageSC::EditorChanged(short editor)
{
    // editor must be the editor of one of the lists.
    const WallPavingList& r = *RowListOf(editor);
    GS::Array<double> values = r.values(record);
    DG::ListBox& list = ItemAs<DG::ListBox>(r.list);
    const short row = list.GetSelectedItem();
    // With no valid row, the edit is dropped.
    if (row < 1 || USize(row) > values.GetSize())
        return;
    values[USize(row - 1)] =
        r.material ? double(ItemAs<DG::UserControl>(editor).GetValue()) : ItemAs<DG::LengthEdit>(editor).GetValue();
    list.SetTabItemText(row, 2, EntryText(r, values[USize(row - 1)]));
    r.take(record, values);
}

void HeaderTabPageSC::RealEditChanged(const DG::RealEditChangeEvent& ev)
{
    // Only the height and stagger editors hold list entries; other real edits get the base page's
    // handling.
    if (ev.GetItemId() == HeightEditor || ev.GetItemId() == StaggerEditor)
        EditorChanged(ev.GetItemId());
    else
        WallTabPage<WallPavingSettings>::RealEditChanged(ev);
}

void HeaderTabPageSC::UserControlChanged(const DG::UserControlChangeEvent& ev)
{
    // MaterialEditor edits a list entry; other user controls go to the base page.
    if (ev.GetItemId() == MaterialEditor)
        EditorChanged(ev.GetItemId());
    else
        WallTabPage<WallPavingSettings>::UserControlChanged(ev);
}

// Lists and deletes only the object's panel names that are custom panels of the dispatcher.
void HeaderTabPageSC::ManagePanels()
{
    GS::Array<GS::UniString> subtypes, offered;
    GS::UniString dispatcherId;
    // If the dispatcher's part is not found, subtypes stays empty and no names are offered; the
    // offered names keep the record's order.
    if (GetLibPartUnIdByName(GS::UniString(FindCustomPanelKind(CustomPanelKindNumber::WallTile)->dispatcherName), dispatcherId))
        CollectSubtypeNames(dispatcherId, subtypes);
    for (const GS::UniString& name : record.custom_panel_names)
        if (subtypes.Contains(name))
            offered.Push(name);
    ManageCustomPanels(CustomPanelKindNumber::WallTile, offered);
}

void HeaderTabPageSC::EditBaseLayers()
{
    // The dialog opens on the record's materials and thicknesses, and cancelling keeps them.
    BasicSetPanel dialog(record.basic_bmat, record.basic_thick);
    if (!dialog.Invoke())
        return;
    record.basic_bmat = dialog.Materials();
    record.basic_thick = dialog.Widths();
    // The new layers are written under the base layers button's item, outside RunGated.
    record.ApplyItem(BaseLayersButton);
}
