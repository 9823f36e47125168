#include "wall/HeaderTabPageSC.hpp"

#include <functional>

#include "custom_parts/CustomLibraryParts.hpp"
#include "shell/AttributeControls.hpp"
#include "shell/EnvironmentServices.hpp"
#include "shell/Reports.hpp"
#include "wall/BasicSetPanel.hpp"

namespace {

using S = WallPavingSettings;

constexpr int JointSpliceU = 5;
constexpr int JointSpliceUChoice = 3;

// Joint splices: the pop-up's third entry "U形 " stands for 5.
FieldBinding<S> Splice(short item, int S::*field)
{
    return {item, ControlKind::PopUp,
            [field](const S& r) { return double(r.*field == JointSpliceU ? JointSpliceUChoice : r.*field); },
            [field](S& r, double v) { r.*field = int(v) == JointSpliceUChoice ? JointSpliceU : int(v); }};
}

std::vector<FieldBinding<S>> Bindings()
{
    using K = ControlKind;
    return {
        Bound<S>(4, K::PopUp, &S::type_wall),
        Bound<S>(6, K::PopUp, &S::helpline_get),
        Bound<S>(8, K::LengthEdit, &S::wall_length),
        Bound<S>(10, K::LengthEdit, &S::GDL_C),
        Bound<S>(12, K::LengthEdit, &S::CZ_w_s),
        Bound<S>(14, K::LengthEdit, &S::CZ_l_s),
        Bound<S>(16, K::LengthEdit, &S::CZ_start),
        Bound<S>(18, K::LengthEdit, &S::h_down),
        Bound<S>(20, K::LengthEdit, &S::CZ_TH),
        Bound<S>(22, K::PopUp, &S::stone_type),
        Bound<S>(24, K::PopUp, &S::average_sp),
        Bound<S>(25, K::IntEdit, &S::number_sp),
        Bound<S>(27, K::PopUp, &S::average_ss),
        Bound<S>(28, K::IntEdit, &S::number_ss),
        Bound<S>(30, K::LengthEdit, &S::GDL_s),
        Bound<S>(32, K::PopUp, &S::start_midle),
        Bound<S>(34, K::PopUp, &S::start_type),
        Bound<S>(36, K::LengthEdit, &S::edge_angle_s),
        Bound<S>(38, K::PopUp, &S::lefttype),
        Bound<S>(39, K::PopUp, &S::left_jiao),
        Bound<S>(41, K::PopUp, &S::righttype),
        Bound<S>(42, K::PopUp, &S::right_jiao),
        Bound<S>(44, K::PopUp, &S::uptype),
        Bound<S>(46, K::PopUp, &S::downtype),
        Splice(48, &S::pingjie),
        Bound<S>(50, K::CheckBox, &S::sp_profile_open),
        Bound<S>(51, K::Profile, &S::sp_profile),
        Splice(53, &S::shujie),
        Bound<S>(55, K::CheckBox, &S::ss_profile_open),
        Bound<S>(56, K::Profile, &S::ss_profile),
        Bound<S>(76, K::LengthEdit, &S::CZ_L),
        Bound<S>(78, K::LengthEdit, &S::CZ_W),
        Bound<S>(79, K::CheckBox, &S::H_Bmat_cross),
        Bound<S>(88, K::CheckBox, &S::top_profile_open),
        Bound<S>(89, K::Profile, &S::top_profile),
        Bound<S>(90, K::CheckBox, &S::down_profile_open),
        Bound<S>(91, K::Profile, &S::down_profile),
        Bound<S>(93, K::CheckBox, &S::start_profile_open),
        Bound<S>(94, K::Profile, &S::start_profile),
        Bound<S>(96, K::CheckBox, &S::end_profile_open),
        Bound<S>(97, K::Profile, &S::end_profile),
        Bound<S>(98, K::CheckBox, &S::is_custom),
        Bound<S>(99, K::PopUp, &S::custom_panel),
        Bound<S>(101, K::PopUp, &S::H_Bmat_hv),
        Bound<S>(102, K::CheckBox, &S::ac_refside),
        Bound<S>(103, K::CheckBox, &S::panel_hide),
    };
}

const short Buttons[] = {59, 60, 61, 62, 65, 66, 67, 68, 71, 72, 73, 74, 80, 81, 82, 83, 84, 86, 87, 100, 104};
const short Enabled[] = {4,  6,  8,  10, 12, 14, 16, 18, 20, 22, 24, 25, 27, 28, 30, 32, 34, 36, 38, 39,  41, 42, 44,
                         46, 48, 50, 51, 53, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69,  70, 71, 72,
                         73, 74, 76, 78, 79, 80, 81, 82, 84, 88, 89, 90, 91, 93, 94, 96, 97, 98, 99, 103, 104};
// The profile picker each check box switches.
const std::pair<short, short> SwitchedPickers[] = {{50, 51}, {55, 56}, {88, 89}, {90, 91}, {93, 94}, {96, 97}, {98, 99}};

// One of the three row lists: its items and the record's array as numbers.
struct RowListItems {
    short list, editor, add, del, fetch, apply;
    double newEntry;
    bool material;
};
const RowListItems RowLists[] = {
    {58, 57, 59, 60, 61, 62, 0.5, false},
    {64, 63, 65, 66, 67, 68, 0.5, false},
    {70, 69, 71, 72, 73, 74, 3.0, true},
};

const RowListItems* RowListOf(short item)
{
    for (const RowListItems& r : RowLists)
        if (item == r.list || item == r.editor || item == r.add || item == r.del || item == r.fetch || item == r.apply)
            return &r;
    return nullptr;
}

GS::Array<double> Values(const S& s, short list)
{
    if (list == 58)
        return s.H_dist;
    if (list == 64)
        return s.A_distCuo;
    GS::Array<double> values;
    for (short v : s.H_Bmat)
        values.Push(v);
    return values;
}

void SetValues(S& s, short list, const GS::Array<double>& values)
{
    if (list == 58)
        s.H_dist = values;
    if (list == 64)
        s.A_distCuo = values;
    if (list == 70) {
        s.H_Bmat.Clear();
        for (double v : values)
            s.H_Bmat.Push(short(v));
    }
}

GS::UniString EntryText(const RowListItems& r, double value)
{
    return r.material ? GetAttributeName(Int32(value), API_BuildingMaterialID) : DG::LengthToString(value);
}

}  // namespace

HeaderTabPageSC::HeaderTabPageSC(const DG::TabControl& tabControl)
    : WallTabPage<WallPavingSettings>(tabControl, TabIndex, ResourceId, Bindings(),
                                      std::vector<short>(std::begin(Buttons), std::end(Buttons)))
{
    for (const RowListItems& r : RowLists) {
        items[r.list] = std::make_unique<DG::SingleSelListBox>(*this, r.list);
        if (r.material)
            items[r.editor] = std::make_unique<DG::UserControl>(*this, r.editor);
        else
            items[r.editor] = std::make_unique<DG::LengthEdit>(*this, r.editor);
        DG::ListBox& list = ItemAs<DG::ListBox>(r.list);
        list.SetTabFieldCount(2);
        list.SetTabFieldProperties(1, 0, 20, DG::ListBox::DefaultJust, DG::ListBox::NoTruncate);
        list.SetTabFieldProperties(2, 20, list.GetItemWidth(), DG::ListBox::DefaultJust, DG::ListBox::NoTruncate);
        list.SetHeaderSynchron(false);
        list.SetHeaderItemCount(1);
        list.SetHeaderItemSize(1, 150);
        list.SetHeaderItemText(1, r.list == 58 ? "宽度组合:" : r.list == 64 ? "错缝组合:" : "建筑材料组合:");
        items.at(r.editor)->Hide();
    }
    BindAttributeControl(ResourceId, MaterialEditor, BuildingMaterialPickerType);
    AttachToAllItems(*this);
    LoadParams(record);
}

HeaderTabPageSC::~HeaderTabPageSC() { DetachFromAllItems(*this); }

void HeaderTabPageSC::FillPopUpFromNames(const GS::UniString& text, GS::Array<GS::UniString> names, DG::PopUp& popUp)
{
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
    record = std::move(settings);
    FillPopUpFromNames(GS::UniString(), record.lefttype_text, ItemAs<DG::PopUp>(38));
    FillPopUpFromNames(GS::UniString(), record.righttype_text, ItemAs<DG::PopUp>(41));
    FillPopUpFromNames(GS::UniString(), record.custom_panel_names, ItemAs<DG::PopUp>(99));
    for (const FieldBinding<S>& b : bindings)
        Show(b);
    EnableByChoices();
    ItemAs<DG::LengthEdit>(StaggerEditor).SetMin(0.0);
    ItemAs<DG::LengthEdit>(StaggerEditor).SetMax(record.CZ_L);
}

void HeaderTabPageSC::EnableItems(bool on)
{
    for (short id : Enabled)
        items.at(id)->SetStatus(on);
    if (on)
        EnableByChoices();
}

void HeaderTabPageSC::EnableByChoices()
{
    auto set = [this](std::initializer_list<short> ids, bool on) {
        for (short id : ids)
            items.at(id)->SetStatus(on);
    };
    set({25}, record.average_sp == 2);
    set({58, 59, 60, 61, 62}, record.average_sp == 3);
    set({34, 78}, record.average_sp == 1);
    set({28}, record.average_ss != 1);
    set({32, 76}, record.average_ss == 1);
    for (const auto& pair : SwitchedPickers)
        items.at(pair.second)->SetStatus(ItemAs<DG::CheckBox>(pair.first).IsChecked());
    set({BaseLayersButton}, record.stone_type == 2);
    set({30}, record.stone_type != 2);
}

void HeaderTabPageSC::ValueChanged(short item)
{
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
    if (item == UnitLength)
        ItemAs<DG::LengthEdit>(StaggerEditor).SetMax(record.CZ_L);
    EnableByChoices();
    record.ApplyItem(item);
    if (item == FlipBox)
        ACAPI_CallUndoableCommand(GS::UniString("create TJ"), [&]() -> GSErrCode {
            record.SetCornerAngles(false);
            return NoError;
        });
}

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
        case ManageButton: ManagePanels(); break;
        case BaseLayersButton: EditBaseLayers(); break;
        case RefreshButton: record.ApplyItem(RefreshButton); break;
        default:
            if (RowListOf(item) != nullptr)
                ListButton(item);
            break;
    }
}

void HeaderTabPageSC::FillList(short listItem)
{
    const RowListItems& r = *RowListOf(listItem);
    DG::ListBox& list = ItemAs<DG::ListBox>(r.list);
    list.DeleteItem(DG_ALL_ITEMS);
    const GS::Array<double> values = Values(record, r.list);
    for (USize i = 0; i < values.GetSize(); ++i) {
        list.AppendItem();
        list.SetTabItemText(short(i + 1), 1, DG::LongToString(Int32(i + 1)));
        list.SetTabItemText(short(i + 1), 2, EntryText(r, values[i]));
    }
}

void HeaderTabPageSC::ListButton(short item)
{
    const RowListItems& r = *RowListOf(item);
    DG::ListBox& list = ItemAs<DG::ListBox>(r.list);
    GS::Array<double> values = Values(record, r.list);
    const short selected = list.GetSelectedItem();
    const bool valid = selected >= 1 && USize(selected) <= values.GetSize();
    auto renumber = [&list](short from) {
        for (short row = from < 1 ? short(1) : from; row <= list.GetItemCount(); ++row)
            list.SetTabItemText(row, 1, DG::LongToString(row));
    };
    if (item == r.add) {
        if (valid) {
            values.Insert(USize(selected), values[USize(selected - 1)]);
            list.InsertItem(short(selected + 1));
            list.SetTabItemText(short(selected + 1), 2, EntryText(r, values[USize(selected)]));
            renumber(selected);
        } else {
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
    SetValues(record, r.list, values);
}

void HeaderTabPageSC::ListBoxSelectionChanged(const DG::ListBoxSelectionEvent& ev)
{
    const RowListItems* r = RowListOf(ev.GetItemId());
    if (r == nullptr)
        return;
    const GS::Array<double> values = Values(record, r->list);
    const short row = ItemAs<DG::ListBox>(r->list).GetSelectedItem();
    if (row < 1 || USize(row) > values.GetSize())
        return;
    r->material ? ItemAs<DG::UserControl>(r->editor).SetValue(Int32(values[USize(row - 1)]))
                : ItemAs<DG::LengthEdit>(r->editor).SetValue(values[USize(row - 1)]);
    ItemAs<DG::ListBox>(r->list).SetOnTabItem(2, *items.at(r->editor));
    items.at(r->editor)->Show();
}

// An edit of a list's editor goes into the array's entry of the selected row only.
void HeaderTabPageSC::EditorChanged(short editor)
{
    const RowListItems& r = *RowListOf(editor);
    GS::Array<double> values = Values(record, r.list);
    DG::ListBox& list = ItemAs<DG::ListBox>(r.list);
    const short row = list.GetSelectedItem();
    if (row < 1 || USize(row) > values.GetSize())
        return;
    values[USize(row - 1)] =
        r.material ? double(ItemAs<DG::UserControl>(editor).GetValue()) : ItemAs<DG::LengthEdit>(editor).GetValue();
    list.SetTabItemText(row, 2, EntryText(r, values[USize(row - 1)]));
    SetValues(record, r.list, values);
}

void HeaderTabPageSC::RealEditChanged(const DG::RealEditChangeEvent& ev)
{
    if (ev.GetItemId() == HeightEditor || ev.GetItemId() == StaggerEditor)
        EditorChanged(ev.GetItemId());
    else
        WallTabPage<WallPavingSettings>::RealEditChanged(ev);
}

void HeaderTabPageSC::UserControlChanged(const DG::UserControlChangeEvent& ev)
{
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
    if (GetLibPartUnIdByName(GS::UniString(FindCustomPanelKind(CustomPanelKindNumber::WallTile)->dispatcherName), dispatcherId))
        CollectSubtypeNames(dispatcherId, subtypes);
    for (const GS::UniString& name : record.custom_panel_names)
        if (subtypes.Contains(name))
            offered.Push(name);
    ManageCustomPanels(CustomPanelKindNumber::WallTile, offered);
}

void HeaderTabPageSC::EditBaseLayers()
{
    BasicSetPanel dialog(record.basic_bmat, record.basic_thick);
    if (!dialog.Invoke())
        return;
    record.basic_bmat = dialog.Materials();
    record.basic_thick = dialog.Widths();
    record.ApplyItem(BaseLayersButton);
}
