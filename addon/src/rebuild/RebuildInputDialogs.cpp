/*
 * Builds the three model dialogs and the configuration name dialog. Each constructor binds its
 * attribute pickers to the layer or building material list, fills every control from its copied
 * values and attaches the dialog as observer of all its items. Only OK copies the controls back
 * into the values before closing with Accept, so after Cancel the caller's Values() still hold
 * what the constructor received. The column and name dialogs set the add-on's default character
 * code for their lifetime, and their destructors restore the host's.
 */
#include "rebuild/RebuildInputDialogs.hpp"

#include "rebuild/ConfigurationNames.hpp"
#include "shell/AttributeControls.hpp"
#include "shell/CharCodes.hpp"
#include "shell/Reports.hpp"

namespace {

// Picker kinds given to BindAttributeControl: one lists layers, the other building materials.
constexpr API_UCTypeID LayerPicker = APIUserControlType_Layer;
constexpr API_UCTypeID MaterialPicker = APIUserControlType_BuildingMaterial;

}  // namespace

InputPanelRebuildWall::InputPanelRebuildWall(const RebuildWallParams& params)
    : DG::ModalDialog(ACAPI_GetOwnResModule(), ResourceId, ACAPI_GetOwnResModule()),
      values(params),
      ok(*this, DialogOk),
      cancel(*this, DialogCancel),
      storey(*this, DialogStorey),
      tongLayer(*this, 9),
      tongMaterial(*this, 10),
      wallLayer(*this, 11),
      wallMaterial(*this, 12)
{
    // Items 9 to 12 alternate layer and material pickers in the order of the members tongLayer,
    // tongMaterial, wallLayer, wallMaterial; all four are bound before the SetValue calls below.
    BindAttributeControl(ResourceId, 9, LayerPicker);
    BindAttributeControl(ResourceId, 10, MaterialPicker);
    BindAttributeControl(ResourceId, 11, LayerPicker);
    BindAttributeControl(ResourceId, 12, MaterialPicker);
    storey.SetValue(values.storey);
    tongLayer.SetValue(values.tongLayer);
    tongMaterial.SetValue(values.tongMaterial);
    wallLayer.SetValue(values.wallLayer);
    wallMaterial.SetValue(values.wallMaterial);
    AttachToAllItems(*this);
}

// Detaches the observers attached at the end of the constructor.
InputPanelRebuildWall::~InputPanelRebuildWall() { DetachFromAllItems(*this); }

void InputPanelRebuildWall::ButtonClicked(const DG::ButtonClickEvent& ev)
{
    if (ev.GetItemId() == DialogOk) {
        // Control values are narrowed to short, the type of the storey and attribute index fields
        // in RebuildWallParams.
        values.storey = short(storey.GetValue());
        values.tongLayer = short(tongLayer.GetValue());
        values.tongMaterial = short(tongMaterial.GetValue());
        values.wallLayer = short(wallLayer.GetValue());
        values.wallMaterial = short(wallMaterial.GetValue());
        PostCloseRequest(DG::Accept);
    } else if (ev.GetItemId() == DialogCancel) {
        PostCloseRequest(DG::Cancel);
    }
}

InputPanelRebuildBeam::InputPanelRebuildBeam(const RebuildBeamParams& params)
    : DG::ModalDialog(ACAPI_GetOwnResModule(), ResourceId, ACAPI_GetOwnResModule()),
      values(params),
      ok(*this, DialogOk),
      cancel(*this, DialogCancel),
      storey(*this, DialogStorey),
      beamLayer(*this, 9),
      beamMaterial(*this, 10),
      labelLayer(*this, 11),
      elevation(*this, 12)
{
    // Item 12 is the elevation length edit, so only items 9 to 11 are bound as pickers.
    BindAttributeControl(ResourceId, 9, LayerPicker);
    BindAttributeControl(ResourceId, 10, MaterialPicker);
    BindAttributeControl(ResourceId, 11, LayerPicker);
    storey.SetValue(values.storey);
    beamLayer.SetValue(values.beamLayer);
    beamMaterial.SetValue(values.beamMaterial);
    labelLayer.SetValue(values.labelLayer);
    elevation.SetValue(values.elevation);
    AttachToAllItems(*this);
}

InputPanelRebuildBeam::~InputPanelRebuildBeam() { DetachFromAllItems(*this); }

void InputPanelRebuildBeam::ButtonClicked(const DG::ButtonClickEvent& ev)
{
    if (ev.GetItemId() == DialogOk) {
        values.storey = short(storey.GetValue());
        values.beamLayer = short(beamLayer.GetValue());
        values.beamMaterial = short(beamMaterial.GetValue());
        values.labelLayer = short(labelLayer.GetValue());
        // The elevation is kept as a double length, with no narrowing.
        values.elevation = elevation.GetValue();
        PostCloseRequest(DG::Accept);
    } else if (ev.GetItemId() == DialogCancel) {
        PostCloseRequest(DG::Cancel);
    }
}

InputPanelRebuildColumn::InputPanelRebuildColumn(const RebuildColumnParams& params)
    : DG::ModalDialog(ACAPI_GetOwnResModule(), ResourceId, ACAPI_GetOwnResModule()),
      values(params),
      ok(*this, DialogOk),
      cancel(*this, DialogCancel),
      storey(*this, DialogStorey),
      layer(*this, 9),
      material(*this, 10),
      prefix(*this, 12)
{
    // The add-on's character code is set before the prefix text is filled, and the destructor sets
    // the host's code back.
    CHSetDefaultCharCode(AddOnCharCode);
    // Here the material picker is bound before the layer picker, following RebuildColumnParams,
    // where material comes before layer.
    BindAttributeControl(ResourceId, 10, MaterialPicker);
    BindAttributeControl(ResourceId, 9, LayerPicker);
    storey.SetValue(values.storey);
    material.SetValue(values.material);
    layer.SetValue(values.layer);
    prefix.SetText(values.prefix);
    AttachToAllItems(*this);
}

InputPanelRebuildColumn::~InputPanelRebuildColumn()
{
    DetachFromAllItems(*this);
    CHSetDefaultCharCode(HostCharCode);
}

void InputPanelRebuildColumn::ButtonClicked(const DG::ButtonClickEvent& ev)
{
    if (ev.GetItemId() == DialogOk) {
        values.storey = short(storey.GetValue());
        values.material = short(material.GetValue());
        values.layer = short(layer.GetValue());
        // The prefix is taken exactly as typed, with no check.
        values.prefix = prefix.GetText();
        PostCloseRequest(DG::Accept);
    } else if (ev.GetItemId() == DialogCancel) {
        PostCloseRequest(DG::Cancel);
    }
}

InputPanelString::InputPanelString(const GS::UniString& defaultName)
    : DG::ModalDialog(ACAPI_GetOwnResModule(), ResourceId, ACAPI_GetOwnResModule()),
      ok(*this, DialogOk),
      cancel(*this, DialogCancel),
      nameEdit(*this, 4)
{
    // Set before the default name is put in the edit, and restored in the destructor.
    CHSetDefaultCharCode(AddOnCharCode);
    nameEdit.SetText(defaultName);
    // OK starts disabled when the default name is empty; TextEditChanged keeps it in step as the
    // user types.
    ok.SetStatus(!defaultName.IsEmpty());
    AttachToAllItems(*this);
}

InputPanelString::~InputPanelString()
{
    DetachFromAllItems(*this);
    CHSetDefaultCharCode(HostCharCode);
}

void InputPanelString::ButtonClicked(const DG::ButtonClickEvent& ev)
{
    if (ev.GetItemId() == DialogOk) {
        const GS::UniString typed = nameEdit.GetText();
        // Every result other than Fine shows an alert and returns without closing, so the user can
        // correct the name; name is set only on Fine.
        switch (CheckConfigurationName(typed)) {
            case NameCheck::Fine:
                name = typed;
                PostCloseRequest(DG::Accept);
                return;
            case NameCheck::Unnamed: AlertPrintf("%s", UnnamedNameAlert); return;
            case NameCheck::TooLong: AlertPrintf("%s", LongNameAlert); return;
            // An empty name gets the same alert as an unsafe one.
            case NameCheck::Empty:
            case NameCheck::Unsafe: AlertPrintf("%s", UnsafeNameAlert); return;
        }
    } else if (ev.GetItemId() == DialogCancel) {
        PostCloseRequest(DG::Cancel);
    }
}

void InputPanelString::TextEditChanged(const DG::TextEditChangeEvent& ev)
{
    // Item 4 is nameEdit. Here only emptiness decides OK's state; the full name check waits for
    // the click.
    if (ev.GetItemId() == 4)
        ok.SetStatus(!nameEdit.GetText().IsEmpty());
}
