/*
 * The keel-base tab page binds each part row's model, layer and switch controls, plus the nine
 * length edits, to their dialog items. The constructor attaches the page as an observer and fills
 * every control from Bone::PaletteDefaults. The keel-base switch then enables or disables all rows
 * and edits together. PartRows and LengthEdits let those bulk updates run over the controls
 * without naming each one.
 */
#include "ceiling_gypsum/ThirdRollDownTabPage.hpp"

#include "ceiling_gypsum/AttributePickers.hpp"

// Binds the row's three controls to the page's items in model, layer, switch order.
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
    // Attaching here is what routes checkbox changes to CheckItemChanged. The destructor detaches
    // the page again.
    AttachToAllItems(*this);
    const Bone d = Bone::PaletteDefaults();
    keelBaseSwitch.SetState(d.keelBaseOn);
    // Pairs each row with its default layer and switch state, so that one loop can bind and set
    // all eight rows.
    const struct {
        PartRow& row;
        Int32 layer;
        bool on;
    } rows[] = {{mainKeel, d.mainKeelLayer, d.mainKeelOn},
                {connector, d.connectorLayer, d.connectorOn},
                {minorKeel, d.minorKeelLayer, d.minorKeelOn},
                {crossKeel, d.crossKeelLayer, d.crossKeelOn},
                {rod, d.rodLayer, d.rodOn},
                {clip, d.clipLayer, d.clipOn},
                {sideKeel, d.sideKeelLayer, d.sideKeelOn},
                {trimKeel, d.trimKeelLayer, d.trimKeelOn}};
    for (const auto& [row, layer, on] : rows) {
        // Each layer picker is bound as a layer control of this page's resource, starting on the
        // default layer.
        BindAttributePicker(row.layer, ResourceId, APIUserControlType_Layer, layer);
        row.on.SetState(on);
    }
    mainKeelSpacingEdit.SetValue(d.mainKeelSpacing);
    mainKeelDistanceEdit.SetValue(d.mainKeelEdgeDistance);
    minorKeelSpacingEdit.SetValue(d.minorKeelSpacing);
    minorKeelDistanceEdit.SetValue(d.minorKeelEdgeDistance);
    crossKeelSpacingEdit.SetValue(d.crossKeelSpacing);
    crossKeelDistanceEdit.SetValue(d.crossKeelEdgeDistance);
    hangerSpacingEdit.SetValue(d.hangerSpacing);
    hangerEndDistanceEdit.SetValue(d.hangerEndDistance);
    boardInsetEdit.SetValue(d.boardInset);
}

ThirdRollDownTabPage::~ThirdRollDownTabPage() { DetachFromAllItems(*this); }

// The keel base switch disables every control of the page; switching it on
// again also turns every row on.
void ThirdRollDownTabPage::CheckItemChanged(const DG::CheckItemChangeEvent& ev)
{
    // Only the keel-base switch is handled. The row switches change nothing else.
    if (ev.GetItemId() != KeelBaseSwitch)
        return;
    const bool on = keelBaseSwitch.IsChecked();
    for (PartRow* row : PartRows()) {
        // Switching the page on checks every row switch. Switching it off leaves each row's check
        // state as it is and only disables the row.
        if (on)
            row->on.Check();
        row->model.SetStatus(on);
        row->layer.SetStatus(on);
        row->on.SetStatus(on);
    }
    // The spacing, distance and inset edits follow the same enabled state as the rows.
    for (DG::RealEdit* edit : LengthEdits())
        edit->SetStatus(on);
}

std::array<ThirdRollDownTabPage::PartRow*, 8> ThirdRollDownTabPage::PartRows()
{
    return {&mainKeel, &connector, &minorKeel, &crossKeel, &rod, &clip, &sideKeel, &trimKeel};
}

std::array<DG::RealEdit*, 9> ThirdRollDownTabPage::LengthEdits()
{
    return {&mainKeelSpacingEdit,   &mainKeelDistanceEdit, &minorKeelSpacingEdit,  &minorKeelDistanceEdit, &crossKeelSpacingEdit,
            &crossKeelDistanceEdit, &hangerSpacingEdit,    &hangerEndDistanceEdit, &boardInsetEdit};
}
