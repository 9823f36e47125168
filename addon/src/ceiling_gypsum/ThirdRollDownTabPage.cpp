#include "ceiling_gypsum/ThirdRollDownTabPage.hpp"

#include "ceiling_gypsum/AttributePickers.hpp"

namespace {

constexpr Int32 DefaultLayer = 3;

}  // namespace

ThirdRollDownTabPage::PartRow::PartRow(const DG::Panel& page, short modelItem, short layerItem, short switchItem)
    : model(page, modelItem), layer(page, layerItem), on(page, switchItem)
{
}

ThirdRollDownTabPage::ThirdRollDownTabPage(const DG::TabControl& tabControl, short tabIndex)
    : DG::TabPage(tabControl, tabIndex, ACAPI_GetOwnResModule(), ResourceId, ACAPI_GetOwnResModule()),
      keelBaseSwitch(*this, KeelBaseSwitch),
      mainKeel(*this, MainKeelPopUp, MainKeelLayerPicker, MainKeelSwitch),
      connector(*this, ConnectorPopUp, ConnectorLayerPicker, ConnectorSwitch),
      mainKeelSpacingEdit(*this, MainKeelSpacingEdit),
      mainKeelDistanceEdit(*this, MainKeelDistanceEdit),
      minorKeel(*this, MinorKeelPopUp, MinorKeelLayerPicker, MinorKeelSwitch),
      minorKeelSpacingEdit(*this, MinorKeelSpacingEdit),
      minorKeelDistanceEdit(*this, MinorKeelDistanceEdit),
      crossKeel(*this, CrossKeelPopUp, CrossKeelLayerPicker, CrossKeelSwitch),
      crossKeelSpacingEdit(*this, CrossKeelSpacingEdit),
      crossKeelDistanceEdit(*this, CrossKeelDistanceEdit),
      rod(*this, RodPopUp, RodLayerPicker, RodSwitch),
      clip(*this, ClipPopUp, ClipLayerPicker, ClipSwitch),
      hangerSpacingEdit(*this, HangerSpacingEdit),
      hangerEndDistanceEdit(*this, HangerEndDistanceEdit),
      sideKeel(*this, SideKeelPopUp, SideKeelLayerPicker, SideKeelSwitch),
      trimKeel(*this, TrimKeelPopUp, TrimKeelLayerPicker, TrimKeelSwitch),
      boardInsetEdit(*this, BoardInsetEdit)
{
    AttachToAllItems(*this);
    keelBaseSwitch.Check();
    for (PartRow* row : PartRows()) {
        BindAttributePicker(row->layer, ResourceId, APIUserControlType_Layer, DefaultLayer);
        row->on.Check();
    }
    mainKeelSpacingEdit.SetValue(1100.0);
    mainKeelDistanceEdit.SetValue(200.0);
    minorKeelSpacingEdit.SetValue(600.0);
    minorKeelDistanceEdit.SetValue(200.0);
    crossKeelSpacingEdit.SetValue(500.0);
    crossKeelDistanceEdit.SetValue(200.0);
    hangerSpacingEdit.SetValue(1000.0);
    hangerEndDistanceEdit.SetValue(200.0);
    boardInsetEdit.SetValue(10.0);
}

ThirdRollDownTabPage::~ThirdRollDownTabPage() { DetachFromAllItems(*this); }

// The keel base switch disables every control of the page; switching it on
// again also turns every row on.
void ThirdRollDownTabPage::CheckItemChanged(const DG::CheckItemChangeEvent& ev)
{
    if (ev.GetItemId() != KeelBaseSwitch) return;
    const bool on = keelBaseSwitch.IsChecked();
    for (PartRow* row : PartRows()) {
        if (on) row->on.Check();
        row->model.SetStatus(on);
        row->layer.SetStatus(on);
        row->on.SetStatus(on);
    }
    for (DG::RealEdit* edit : LengthEdits()) edit->SetStatus(on);
}

std::array<ThirdRollDownTabPage::PartRow*, 8> ThirdRollDownTabPage::PartRows()
{
    return {&mainKeel, &connector, &minorKeel, &crossKeel, &rod, &clip, &sideKeel, &trimKeel};
}

std::array<DG::RealEdit*, 9> ThirdRollDownTabPage::LengthEdits()
{
    return {&mainKeelSpacingEdit,  &mainKeelDistanceEdit, &minorKeelSpacingEdit,  &minorKeelDistanceEdit, &crossKeelSpacingEdit,
            &crossKeelDistanceEdit, &hangerSpacingEdit,   &hangerEndDistanceEdit, &boardInsetEdit};
}
