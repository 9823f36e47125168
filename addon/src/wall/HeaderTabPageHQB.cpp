#include "wall/HeaderTabPageHQB.hpp"

#include "shell/EnvironmentServices.hpp"
#include "shell/Reports.hpp"
#include "wall/PanelCommands.hpp"
#include "wall/SubtypeLengthDistPanel.hpp"
#include "wall/WallPanelFields.hpp"

namespace {

using H = HuqiangbanSettings;

std::vector<FieldBinding<H>> Bindings()
{
    std::vector<FieldBinding<H>> b = {
        Bound<H>(5, ControlKind::PopUp, &H::start_TYPE),       Bound<H>(10, ControlKind::PopUp, &H::end_TYPE),
        Bound<H>(7, ControlKind::IntEdit, &H::number_up),      Bound<H>(9, ControlKind::IntEdit, &H::number_down),
        Bound<H>(11, ControlKind::Profile, &H::profile_top),   Bound<H>(12, ControlKind::Profile, &H::profile_up),
        Bound<H>(13, ControlKind::Profile, &H::profile_midle), Bound<H>(14, ControlKind::Profile, &H::profile_down),
        Bound<H>(15, ControlKind::Profile, &H::profile_Tj),    Bound<H>(36, ControlKind::CheckBox, &H::ac_refside),
        Bound<H>(39, ControlKind::Material, &H::mat_in),       Bound<H>(40, ControlKind::Material, &H::mat_out_up),
        Bound<H>(41, ControlKind::Material, &H::mat_out_down), Bound<H>(46, ControlKind::PopUp, &H::helpline_get),
    };
    for (const auto& f : wallpanel::Reals)
        b.push_back(Bound<H>(f.item, ControlKind::LengthEdit, f.member));
    return b;
}

const short StyleGroup[] = {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 39, 40, 41, 42, 43, 44};
const short DetailGroup[] = {16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33};
const short ValueControls[] = {5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                               22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 39, 40, 41, 46};
constexpr short StyleIcon = 1;
constexpr short DetailIcon = 2;

}  // namespace

HeaderTabPageHQB::HeaderTabPageHQB(const DG::TabControl& tabControl)
    : WallTabPage<HuqiangbanSettings>(tabControl, TabIndex, ResourceId, Bindings(), {19, 21, 22, 24, 34, 35}, {3, 4})
{
    for (short id : {6, 8, 28, 30, 32, 42, 43, 44})
        items[id] = std::make_unique<DG::StaticText>(*this, id);
    for (short id : {StyleIcon, DetailIcon})
        items[id] = std::make_unique<DG::IconItem>(*this, id);
    ItemAs<DG::CheckBox>(StyleRadio).SetState(false);
    ItemAs<DG::CheckBox>(DetailRadio).SetState(true);
    items.at(StyleIcon)->Hide();
    ShowStyleItems(false);
    ShowDetailItems(true);
    AttachToAllItems(*this);
    LoadParams(record);
    EnableItems(false);
}

HeaderTabPageHQB::~HeaderTabPageHQB() { DetachFromAllItems(*this); }

void HeaderTabPageHQB::EnableItems(bool on)
{
    for (short id : ValueControls)
        items.at(id)->SetStatus(on);
}

void HeaderTabPageHQB::ShowStyleItems(bool show)
{
    for (short id : StyleGroup)
        show ? items.at(id)->Show() : items.at(id)->Hide();
}

void HeaderTabPageHQB::ShowDetailItems(bool show)
{
    for (short id : DetailGroup)
        show ? items.at(id)->Show() : items.at(id)->Hide();
}

void HeaderTabPageHQB::OtherCheckChanged(short item)
{
    if (item != StyleRadio && item != DetailRadio)
        return;
    const bool on = ItemAs<DG::CheckBox>(item).IsChecked();
    const bool style = item == StyleRadio ? on : !on;
    style ? items.at(StyleIcon)->Show() : items.at(StyleIcon)->Hide();
    style ? items.at(DetailIcon)->Hide() : items.at(DetailIcon)->Show();
    ShowStyleItems(style);
    ShowDetailItems(!style);
}

void HeaderTabPageHQB::ValueChanged(short item)
{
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
    if (item != CreateButton && item != SyncButton)
        return;
    ACAPI_CallUndoableCommand(GS::UniString("create slab"), [&]() -> GSErrCode {
        if (!IsSuspendGroupOn()) {
            AlertPrintf("请先暂停组合！");
            return NoError;
        }
        if (item == CreateButton) {
            CreateHuqiangbanAlongPolyline(record);
        } else {
            HuqiangbanSettings clicked;
            SyncHuqiangbanFromClicked(clicked);
        }
        return NoError;
    });
}

void HeaderTabPageHQB::EditList(bool upper)
{
    GS::Array<double>& spacings = upper ? record.X2 : record.X1;
    GS::Array<double>& widths = upper ? record.X2_A : record.X1_A;
    short& rowsPerAdd = upper ? upperRowsPerAdd : lowerRowsPerAdd;
    SubtypeLengthDistPanel dialog(spacings, widths, rowsPerAdd);
    if (!dialog.Invoke())
        return;
    rowsPerAdd = dialog.RowsPerAdd();
    spacings = dialog.Spacings();
    widths = dialog.Widths();
    const short count = short(spacings.GetSize());
    (upper ? record.number_up : record.number_down) = count;
    ItemAs<DG::IntEdit>(upper ? 7 : 9).SetValue(count);
    const short item = upper ? UpperListButton : LowerListButton;
    ACAPI_CallUndoableCommand(GS::UniString("create slab"), [&]() -> GSErrCode {
        ApplyHuqiangbanToSelection(record, item, false);
        return NoError;
    });
}
