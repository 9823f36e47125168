/*
 * Builds the mineral-wool page's controls and turns their events into actions. The buttons and all
 * setting controls live in the items map keyed by item id, and each setting control is made to
 * suit its field kind. A setting change goes through SettingChanged, which updates the record,
 * adjusts the dependent controls and writes the value into the selected ceilings. The generate,
 * update, start-point and explode buttons each run inside an undoable command.
 */
#include "ceiling_mineral/HeaderTabPageKMB.hpp"

#include "ceiling_mineral/KMBCommands.hpp"
#include "custom_parts/CustomLibraryParts.hpp"

using namespace KMBItem;

namespace {

// SyncButton is created like the rest but has no action in ButtonClicked.
const short Buttons[] = {GenerateButton,    UpdateButton,          StartPointButton, ExplodeButton,
                         CustomPanelButton, PanelManagementButton, SyncButton};
// What EnableItems switches beside the settings' controls.
const short SwitchedButtons[] = {StartPointButton, ExplodeButton, PanelManagementButton};

const char* const ExplodeQuestion = "执行此操作后将炸开矿棉板GDL，此操作不可逆请\n确定是否真的炸开此矿棉板？";

// A kind outside the three gives null.
std::unique_ptr<DG::Item> ControlOf(DG::TabPage& page, const KMBSettingField& field)
{
    switch (field.kind) {
        case KMBSettingKind::Choice: return std::make_unique<DG::PopUp>(page, field.item);
        case KMBSettingKind::Length: return std::make_unique<DG::LengthEdit>(page, field.item);
        case KMBSettingKind::Switch: return std::make_unique<DG::CheckBox>(page, field.item);
    }
    return nullptr;
}

}  // namespace

HeaderTabPageKMB::HeaderTabPageKMB(const DG::TabControl& tabControl)
    : DG::TabPage(tabControl, 1, ACAPI_GetOwnResModule(), ResourceId, ACAPI_GetOwnResModule())
{
    // The controls must exist before EnableItems and FillCarryingKeelProfiles run, since both look
    // them up with items.at, which throws on a missing id; attaching comes last.
    for (short id : Buttons)
        items[id] = std::make_unique<DG::Button>(*this, id);
    for (const KMBSettingField& field : kmbfield::Settings)
        items[field.item] = ControlOf(*this, field);
    // The page starts disabled. Buttons not in SwitchedButtons, such as Generate and Update, stay
    // enabled.
    EnableItems(false);
    FillCarryingKeelProfiles();
    AttachToAllItems(*this);
}

HeaderTabPageKMB::~HeaderTabPageKMB() { DetachFromAllItems(*this); }

void HeaderTabPageKMB::EnableItems(bool on)
{
    for (short id : SwitchedButtons)
        items.at(id)->SetStatus(on);
    for (const KMBSettingField& field : kmbfield::Settings)
        items.at(field.item)->SetStatus(on);
}

void HeaderTabPageKMB::EnableCarryingKeelItems(Int32 choice)
{
    // A choice other than 1 or 2 leaves the controls as they are; 1 enables the four carrying-keel
    // controls and 2 disables them.
    if (choice != 1 && choice != 2)
        return;
    for (short id : {CarryingShapePopUp, CarryingProfilePopUp, CarryingSpacingEdit, CarryingSwitch})
        items.at(id)->SetStatus(choice == 1);
}

void HeaderTabPageKMB::FillCarryingKeelProfiles()
{
    // The profile list follows the shape pop-up: item 1 offers two profiles and any other item
    // offers one.
    carryingProfiles.Clear();
    if (ItemAs<DG::PopUp>(CarryingShapePopUp).GetSelectedItem() == 1) {
        carryingProfiles.Push("C38x12");
        carryingProfiles.Push("CS50x15");
    } else {
        carryingProfiles.Push("CS60x27");
    }
    DG::PopUp& profiles = ItemAs<DG::PopUp>(CarryingProfilePopUp);
    // The pop-up is emptied and refilled; its items are 1-based, so each new item sits at the
    // current count.
    profiles.DeleteItem(DG_ALL_ITEMS);
    for (const GS::UniString& profile : carryingProfiles) {
        profiles.AppendItem();
        profiles.SetItemText(profiles.GetItemCount(), profile);
    }
}

void HeaderTabPageKMB::LoadParams(KMBCeilingValues values)
{
    // Only the KMBCeilingValues part of the record is replaced; layerElev keeps its value.
    static_cast<KMBCeilingValues&>(record) = values;
    for (const KMBSettingField& field : kmbfield::Settings) {
        switch (field.kind) {
            // Dependent controls are updated as their fields come up, so the carrying-keel states
            // and the profile list follow the loaded values.
            case KMBSettingKind::Choice: ItemAs<DG::PopUp>(field.item).SelectItem(short(record.*field.whole)); break;
            case KMBSettingKind::Switch: ItemAs<DG::CheckBox>(field.item).SetState(record.*field.whole != 0); break;
            case KMBSettingKind::Length: ItemAs<DG::LengthEdit>(field.item).SetValue(record.*field.length); break;
        }
        if (field.item == CarryingPopUp)
            EnableCarryingKeelItems(record.dd_type);
        if (field.item == CarryingShapePopUp)
            FillCarryingKeelProfiles();
    }
}

void HeaderTabPageKMB::SettingChanged(const KMBSettingField& field, double value)
{
    // Every kind other than length is whole: a pop-up's 1-based item, or a check box's 0 or 1,
    // passed in as a double.
    if (field.kind == KMBSettingKind::Length)
        record.*field.length = value;
    else
        record.*field.whole = Int32(value);
    if (field.item == CarryingPopUp)
        EnableCarryingKeelItems(record.dd_type);
    if (field.item == CarryingShapePopUp)
        FillCarryingKeelProfiles();
    // Switching hotspots on unchecks and clears each keel display field, and switching them off
    // checks and sets each one. Every keel field is written to the selected ceilings before the
    // switch itself is.
    if (field.item == HotspotSwitch) {
        // The hotspots hide the keels' display: side, minor, main and carrying, in this order.
        for (const KMBSettingField& keel : kmbfield::HiddenByHotspots) {
            ItemAs<DG::CheckBox>(keel.item).SetState(record.hotspot_switch == 0);
            record.*keel.whole = record.hotspot_switch == 0 ? 1 : 0;
            ChangeSelectedKMBCeilings(record, keel.item);
        }
    }
    ChangeSelectedKMBCeilings(record, field.item);
}

void HeaderTabPageKMB::PopUpChanged(const DG::PopUpChangeEvent& ev)
{
    // Items with no field, or with a field of another kind, are ignored; the other two change
    // handlers follow the same rule.
    const KMBSettingField* field = FindKMBSettingField(ev.GetItemId());
    if (field == nullptr || field->kind != KMBSettingKind::Choice)
        return;
    SettingChanged(*field, ItemAs<DG::PopUp>(field->item).GetSelectedItem());
}

void HeaderTabPageKMB::RealEditChanged(const DG::RealEditChangeEvent& ev)
{
    const KMBSettingField* field = FindKMBSettingField(ev.GetItemId());
    if (field == nullptr || field->kind != KMBSettingKind::Length)
        return;
    SettingChanged(*field, ItemAs<DG::LengthEdit>(field->item).GetValue());
}

void HeaderTabPageKMB::CheckItemChanged(const DG::CheckItemChangeEvent& ev)
{
    const KMBSettingField* field = FindKMBSettingField(ev.GetItemId());
    if (field == nullptr || field->kind != KMBSettingKind::Switch)
        return;
    SettingChanged(*field, ItemAs<DG::CheckBox>(field->item).IsChecked() ? 1 : 0);
}

void HeaderTabPageKMB::ButtonClicked(const DG::ButtonClickEvent& ev)
{
    switch (ev.GetItemId()) {
        case GenerateButton:
            // Each of these runs as its own undoable command, and the lambda reports NoError
            // whatever the command does.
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
        case CustomPanelButton: SaveCustomPanel(CustomPanelKindNumber::MineralWool); break;
        case PanelManagementButton: ManageCustomPanels(CustomPanelKindNumber::MineralWool, record.custom_panel_names); break;
        default: break;  // "同步规格" has no action
    }
}

void HeaderTabPageKMB::Explode()
{
    ACAPI_CallUndoableCommand("create TJ", [&]() -> GSErrCode {
        // The confirmation is asked inside the undoable command; any answer but the first button
        // returns with nothing changed.
        if (DGAlert(DG_ERROR, "确认信息", "", ExplodeQuestion, "确定", "取消", "") != 1)
            return NoError;
        ExplodeMineralWoolCeiling(record);
        return NoError;
    });
}
