#include "ceiling_mineral/HeaderTabPageKMB.hpp"

#include "ceiling_mineral/KMBCommands.hpp"
#include "custom_parts/CustomLibraryParts.hpp"

namespace {

const short Buttons[] = {2, 3, 4, 5, 43, 44, 45};
const short PopUps[] = {7, 8, 9, 14, 17, 20, 23, 34, 38};
const short LengthEdits[] = {11, 25, 27, 29, 31, 37, 40, 42};
const short CheckBoxes[] = {12, 15, 18, 21, 32, 35};
// What EnableItems switches, beside the pop-ups, edits and check boxes.
const short SwitchedButtons[] = {4, 5, 44};

constexpr short MineralWoolPanelKind = 144;
const char* const CustomPanelDispatcher = "KMBPanel";
const char* const ExplodeQuestion = "执行此操作后将炸开矿棉板GDL，此操作不可逆请\n确定是否真的炸开此矿棉板？";

}  // namespace

HeaderTabPageKMB::HeaderTabPageKMB(const DG::TabControl& tabControl)
    : DG::TabPage(tabControl, 1, ACAPI_GetOwnResModule(), ResourceId, ACAPI_GetOwnResModule())
{
    for (short id : Buttons) items[id] = std::make_unique<DG::Button>(*this, id);
    for (short id : PopUps) items[id] = std::make_unique<DG::PopUp>(*this, id);
    for (short id : LengthEdits) items[id] = std::make_unique<DG::LengthEdit>(*this, id);
    for (short id : CheckBoxes) items[id] = std::make_unique<DG::CheckBox>(*this, id);
    EnableItems(false);
    FillCarryingKeelProfiles();
    AttachToAllItems(*this);
}

HeaderTabPageKMB::~HeaderTabPageKMB() { DetachFromAllItems(*this); }

void HeaderTabPageKMB::EnableItems(bool on)
{
    for (short id : SwitchedButtons) items.at(id)->SetStatus(on);
    for (short id : PopUps) items.at(id)->SetStatus(on);
    for (short id : LengthEdits) items.at(id)->SetStatus(on);
    for (short id : CheckBoxes) items.at(id)->SetStatus(on);
}

void HeaderTabPageKMB::EnableCarryingKeelItems(Int32 choice)
{
    if (choice != 1 && choice != 2) return;
    for (short id : {CarryingShapePopUp, CarryingProfilePopUp, CarryingSpacingEdit, CarryingSwitch})
        items.at(id)->SetStatus(choice == 1);
}

void HeaderTabPageKMB::FillCarryingKeelProfiles()
{
    carryingProfiles.Clear();
    if (ItemAs<DG::PopUp>(CarryingShapePopUp).GetSelectedItem() == 1) {
        carryingProfiles.Push("C38x12");
        carryingProfiles.Push("CS50x15");
    } else {
        carryingProfiles.Push("CS60x27");
    }
    DG::PopUp& profiles = ItemAs<DG::PopUp>(CarryingProfilePopUp);
    profiles.DeleteItem(DG_ALL_ITEMS);
    for (const GS::UniString& profile : carryingProfiles) {
        profiles.AppendItem();
        profiles.SetItemText(profiles.GetItemCount(), profile);
    }
}

void HeaderTabPageKMB::LoadParams(KMBCeilingValues values)
{
    static_cast<KMBCeilingValues&>(record) = values;
    auto popUp = [&](short id, Int32 choice) { ItemAs<DG::PopUp>(id).SelectItem(short(choice)); };
    auto check = [&](short id, Int32 on) { ItemAs<DG::CheckBox>(id).SetState(on != 0); };
    auto length = [&](short id, double value) { ItemAs<DG::LengthEdit>(id).SetValue(value); };
    popUp(7, record.dd_type);
    EnableCarryingKeelItems(record.dd_type);
    popUp(8, record.czlg_type);
    FillCarryingKeelProfiles();
    popUp(9, record.czlg_type1);
    length(11, record.lg_gap);
    check(12, record.sw_czlg);
    popUp(14, record.blg_type);
    check(15, record.sw_blg);
    popUp(17, record.zlg_type);
    check(18, record.sw_zlg);
    popUp(20, record.clg_type);
    check(21, record.sw_clg);
    popUp(23, record.type_kmb);
    length(25, record.y_gap);
    length(27, record.x_gap);
    length(29, record.panel_th);
    length(31, record.panel_x);
    check(32, record.sw_panel);
    popUp(34, record.type_LG);
    check(35, record.hotspot_switch);
    length(37, record.dg_l);
    popUp(38, record.type_1);
    length(40, record.dj_gap);
    length(42, record.res);
}

void HeaderTabPageKMB::PopUpChanged(const DG::PopUpChangeEvent& ev)
{
    const KMBSettingItem* entry = FindKMBSettingItem(ev.GetItemId());
    if (entry == nullptr || entry->kind != KMBSettingKind::Choice) return;
    record.*entry->whole = ItemAs<DG::PopUp>(entry->item).GetSelectedItem();
    if (entry->item == CarryingPopUp) EnableCarryingKeelItems(record.dd_type);
    if (entry->item == CarryingShapePopUp) FillCarryingKeelProfiles();
    ChangeSelectedKMBCeilings(record, entry->item);
}

void HeaderTabPageKMB::RealEditChanged(const DG::RealEditChangeEvent& ev)
{
    const KMBSettingItem* entry = FindKMBSettingItem(ev.GetItemId());
    if (entry == nullptr || entry->kind != KMBSettingKind::Length) return;
    record.*entry->length = ItemAs<DG::LengthEdit>(entry->item).GetValue();
    ChangeSelectedKMBCeilings(record, entry->item);
}

void HeaderTabPageKMB::CheckItemChanged(const DG::CheckItemChangeEvent& ev)
{
    const KMBSettingItem* entry = FindKMBSettingItem(ev.GetItemId());
    if (entry == nullptr || entry->kind != KMBSettingKind::Switch) return;
    record.*entry->whole = ItemAs<DG::CheckBox>(entry->item).IsChecked() ? 1 : 0;
    if (entry->item == HotspotSwitch) {
        // The hotspots hide the keels' display: side, minor, main and carrying, in this order.
        for (short id : {SideKeelSwitch, MinorKeelSwitch, MainKeelSwitch, CarryingSwitch}) {
            const KMBSettingItem* keel = FindKMBSettingItem(id);
            ItemAs<DG::CheckBox>(id).SetState(record.hotspot_switch == 0);
            record.*keel->whole = record.hotspot_switch == 0 ? 1 : 0;
            ChangeSelectedKMBCeilings(record, id);
        }
    }
    ChangeSelectedKMBCeilings(record, entry->item);
}

void HeaderTabPageKMB::ButtonClicked(const DG::ButtonClickEvent& ev)
{
    switch (ev.GetItemId()) {
        case GenerateButton:
            ACAPI_CallUndoableCommand("create TJ", [&]() -> GSErrCode {
                GenerateKMBCeiling(record);
                return NoError;
            });
            break;
        case UpdateButton:
            ACAPI_CallUndoableCommand("create TJ", [&]() -> GSErrCode {
                UpdateKMBCeiling(record);
                return NoError;
            });
            break;
        case StartPointButton:
            ACAPI_CallUndoableCommand("create TJ", [&]() -> GSErrCode {
                SetKMBLayingStartPoint(record);
                return NoError;
            });
            break;
        case ExplodeButton: Explode(); break;
        case CustomPanelButton: SaveCustomPanel("自定义矿棉板面板01", MineralWoolPanelKind, CustomPanelDispatcher); break;
        case PanelManagementButton:
            ManageCustomPanels(MineralWoolPanelKind, CustomPanelDispatcher, record.custom_panel_names);
            break;
        default: break;   // "同步规格" has no action
    }
}

void HeaderTabPageKMB::Explode()
{
    ACAPI_CallUndoableCommand("create TJ", [&]() -> GSErrCode {
        if (DGAlert(DG_ERROR, "确认信息", "", ExplodeQuestion, "确定", "取消", "") != 1) return NoError;
        ExplodeMineralWoolCeiling(record);
        return NoError;
    });
}
