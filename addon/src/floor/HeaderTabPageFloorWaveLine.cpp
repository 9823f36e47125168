/*
 * Runs the wave-line border tab. The constructor makes one length editor per waveline::Lengths
 * entry, binds the direction, material and corner-join controls, and observes every item on the
 * page. LoadParams copies a FloorPavingValues into record and shows it in the controls. Each
 * change handler writes the edited control back into record and passes the item id to
 * ChangeWaveLineValue. The Create button runs CreateWaveLineBorder through RunCreateTJ. The same
 * record is shared by loading, editing and creating, and Record() exposes it to callers.
 */
#include "floor/HeaderTabPageFloorWaveLine.hpp"

#include "ACAPinc.h"
#include "floor/FloorPageCommands.hpp"
#include "floor/FloorValueChanges.hpp"
#include "floor/PavingFields.hpp"
#include "floor/WaveLineBorder.hpp"
#include "shell/AttributeControls.hpp"

namespace {

// These are the item ids that EnableItems toggles: the even ids from Length (4) to CornerJoin
// (16). Create (2) is left as it is.
const short SwitchedItems[] = {4, 6, 8, 10, 12, 14, 16};

constexpr short Inward = 1;  // "向内"; 2 is "向外"

}  // namespace

HeaderTabPageFloorWaveLine::HeaderTabPageFloorWaveLine(const DG::TabControl& tabControl, short tabIndex)
    : DG::TabPage(tabControl, tabIndex, ACAPI_GetOwnResModule(), ResourceId, ACAPI_GetOwnResModule()),
      direction(*this, Direction),
      material(*this, Material),
      cornerJoin(*this, CornerJoin)
{
    // The editors are keyed by item id, so that LoadParams and RealEditChanged can find them with
    // lengths.at. An id missing from the map would make at throw.
    for (const WaveLineField<double>& field : waveline::Lengths)
        lengths[field.item] = std::make_unique<DG::LengthEdit>(*this, field.item);
    AttachToAllItems(*this);
    BindAttributeControl(ResourceId, Material, APIUserControlType_BuildingMaterial);
}

HeaderTabPageFloorWaveLine::~HeaderTabPageFloorWaveLine() { DetachFromAllItems(*this); }

void HeaderTabPageFloorWaveLine::EnableItems(bool on)
{
    for (short item : SwitchedItems)
        on ? DGEnableItem(ResourceId, item) : DGDisableItem(ResourceId, item);
}

void HeaderTabPageFloorWaveLine::LoadParams(FloorPavingValues values)
{
    // The record is filled before the controls are set, so every control below shows the new
    // values.
    record.SetValues(values);
    for (const WaveLineField<double>& field : waveline::Lengths)
        lengths.at(field.item)->SetValue(record.*field.member);
    // A waveDirection of -1 shows Inward, and any other value shows pop-up item 2. PopUpChanged
    // maps the choice back to -1 or 1.
    direction.SelectItem(record.waveDirection == -1 ? Inward : 2);
    material.SetValue(record.waveMaterial);
    // The corner join is stored offset by 2 from the pop-up item: a record value of -1 shows item
    // 1, 0 shows item 2 and 1 shows item 3. PopUpChanged subtracts the same 2.
    cornerJoin.SelectItem(short(record.waveCornerJoin + 2));
}

void HeaderTabPageFloorWaveLine::ButtonClicked(const DG::ButtonClickEvent& ev)
{
    // This runs for every button, before the Create check, so any click on this page marks the
    // record as a wave line.
    record.kind = WaveLineKind;
    if (ev.GetItemId() == Create) {
        RunCreateTJ([] {
            // The parameters are default-constructed; no value from this page's controls is put
            // into them here.
            LayerElevParams params;
            CreateWaveLineBorder(params);
        });
    }
}

void HeaderTabPageFloorWaveLine::PopUpChanged(const DG::PopUpChangeEvent& ev)
{
    if (ev.GetItemId() == Direction)
        record.waveDirection = direction.GetSelectedItem() == Inward ? -1 : 1;
    else if (ev.GetItemId() == CornerJoin)
        record.waveCornerJoin = short(cornerJoin.GetSelectedItem() - 2);
    else
        return;
    // Only the two pop-ups reach this line; any other pop-up id has already returned.
    ChangeWaveLineValue(record, ev.GetItemId());
}

void HeaderTabPageFloorWaveLine::RealEditChanged(const DG::RealEditChangeEvent& ev)
{
    for (const WaveLineField<double>& field : waveline::Lengths) {
        if (field.item == ev.GetItemId()) {
            // The matching table entry's pointer-to-member picks which length field of record gets
            // the editor's value.
            record.*field.member = lengths.at(field.item)->GetValue();
            ChangeWaveLineValue(record, field.item);
        }
    }
}

void HeaderTabPageFloorWaveLine::UserControlChanged(const DG::UserControlChangeEvent& ev)
{
    if (ev.GetItemId() != Material)
        return;
    record.waveMaterial = short(material.GetValue());
    ChangeWaveLineValue(record, Material);
}
