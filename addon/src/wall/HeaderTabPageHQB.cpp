#include "wall/HeaderTabPageHQB.hpp"

#include "shell/EnvironmentServices.hpp"
#include "shell/Reports.hpp"
#include "wall/PanelCommands.hpp"
#include "wall/SubtypeLengthDistPanel.hpp"
#include "wall/WallPanelFields.hpp"

namespace {

using H = HeaderTabPageHQB;

const short StyleGroup[] = {H::StartTypePopUp,      H::StartTypeLabel,      H::UpperCountEdit,        H::EndTypeLabel,
                            H::LowerCountEdit,      H::EndTypePopUp,        H::TopProfilePicker,      H::UpperProfilePicker,
                            H::MiddleProfilePicker, H::LowerProfilePicker,  H::SkirtingProfilePicker, H::InnerMaterialPicker,
                            H::UpperMaterialPicker, H::LowerMaterialPicker, H::InnerMaterialLabel,    H::UpperMaterialLabel,
                            H::LowerMaterialLabel};
const short DetailGroup[] = {H::SkirtingEdit,        H::MiddleRailEdit,    H::LengthEdit,       H::UpperListButton,
                             H::SkirtingHeightEdit,  H::LowerListButton,   H::UpperWidthButton, H::LowerFieldEdit,
                             H::LowerWidthButton,    H::UpperStartEdit,    H::UpperFieldEdit,   H::LowerStartEdit,
                             H::BasicSpaceLabel,     H::BasicSpaceEdit,    H::ThicknessLabel,   H::ThicknessEdit,
                             H::FrameThicknessLabel, H::FrameThicknessEdit};
const short ValueControls[] = {
    H::StartTypePopUp,        H::StartTypeLabel,      H::UpperCountEdit,      H::EndTypeLabel,        H::LowerCountEdit,
    H::EndTypePopUp,          H::TopProfilePicker,    H::UpperProfilePicker,  H::MiddleProfilePicker, H::LowerProfilePicker,
    H::SkirtingProfilePicker, H::SkirtingEdit,        H::MiddleRailEdit,      H::LengthEdit,          H::UpperListButton,
    H::SkirtingHeightEdit,    H::LowerListButton,     H::UpperWidthButton,    H::LowerFieldEdit,      H::LowerWidthButton,
    H::UpperStartEdit,        H::UpperFieldEdit,      H::LowerStartEdit,      H::BasicSpaceLabel,     H::BasicSpaceEdit,
    H::ThicknessLabel,        H::ThicknessEdit,       H::FrameThicknessLabel, H::FrameThicknessEdit,  H::InnerMaterialPicker,
    H::UpperMaterialPicker,   H::LowerMaterialPicker, H::HelpLinePopUp};
const short Buttons[] = {H::UpperListButton,  H::LowerListButton, H::UpperWidthButton,
                         H::LowerWidthButton, H::CreateButton,    H::SyncButton};
const short Labels[] = {H::StartTypeLabel,      H::EndTypeLabel,       H::BasicSpaceLabel,    H::ThicknessLabel,
                        H::FrameThicknessLabel, H::InnerMaterialLabel, H::UpperMaterialLabel, H::LowerMaterialLabel};

}  // namespace

HeaderTabPageHQB::HeaderTabPageHQB(const DG::TabControl& tabControl)
    : WallTabPage<HuqiangbanSettings>(tabControl, TabIndex, ResourceId,
                                      PanelBindings<HuqiangbanSettings, HuqiangbanParams>(NoSkippedItem),
                                      std::vector<short>(std::begin(Buttons), std::end(Buttons)), {StyleRadio, DetailRadio})
{
    for (short id : Labels)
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
    ItemAs<DG::IntEdit>(upper ? UpperCountEdit : LowerCountEdit).SetValue(count);
    const short item = upper ? UpperListButton : LowerListButton;
    ACAPI_CallUndoableCommand(GS::UniString("create slab"), [&]() -> GSErrCode {
        ApplyHuqiangbanToSelection(record, item, false);
        return NoError;
    });
}
