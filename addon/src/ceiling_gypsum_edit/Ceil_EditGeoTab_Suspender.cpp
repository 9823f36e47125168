/*
 * Places and rewrites suspender rods. The constructor fills the model pop-up with the catalogue's
 * rod models plus the custom entry and fills the layer pop-up. It also sets default lengths and
 * attaches the page to each control, which the destructor detaches. The place button puts one rod
 * on each selected hanger, and the update button rewrites the flagged parameters of each selected
 * rod. Both check the selection first, then read the page through Rod() inside one undoable
 * command.
 */
#include "ceiling_gypsum_edit/Ceil_EditGeoTab_Suspender.hpp"

#include "ceiling_gypsum/CeilingPartNames.hpp"
#include "ceiling_gypsum/ProfileTables.hpp"
#include "ceiling_gypsum_edit/EditorPartCatalogue.hpp"
#include "ceiling_gypsum_edit/EditorPartFields.hpp"
#include "ceiling_gypsum_edit/EditorSelection.hpp"
#include "ceiling_gypsum_edit/PartPlacement.hpp"
#include "shell/CharCodes.hpp"
#include "shell/HeldMemo.hpp"
#include "shell/LibraryParts.hpp"
#include "shell/Reports.hpp"

namespace {

// The catalogue's rod models and the custom one.
GS::Array<GS::UniString> ModelsWithCustom()
{
    // CustomModel goes last, so the catalogue models keep their order and Rod() recognises the
    // custom entry by its text.
    GS::Array<GS::UniString> models = RodModels();
    models.Push(CustomModel);
    return models;
}

// The names the rod page's update rewrites.
std::vector<const char*> UpdatedRodNames()
{
    // Number fields come first and text fields after, each in table order; only fields flagged
    // onUpdate are kept.
    std::vector<const char*> names;
    for (const RodField<double>& field : rodfield::Numbers)
        if (field.onUpdate)
            names.push_back(field.name);
    for (const RodField<GS::UniString>& field : rodfield::Texts)
        if (field.onUpdate)
            names.push_back(field.name);
    return names;
}

}  // namespace

Ceil_EditGeoTab_Suspender::Ceil_EditGeoTab_Suspender(const DG::TabControl& tabControl, short tabIndex)
    : DG::TabPage(tabControl, tabIndex, ACAPI_GetOwnResModule(), ResourceId, ACAPI_GetOwnResModule()),
      modelPopUp(*this, ModelPopUp),
      layerPopUp(*this, LayerPopUp),
      customNameEdit(*this, CustomNameEdit),
      customDiameterEdit(*this, CustomDiameterEdit),
      areaNameEdit(*this, AreaNameEdit),
      upperLengthEdit(*this, UpperLengthEdit),
      lowerLengthEdit(*this, LowerLengthEdit),
      updateButton(*this, UpdateButton),
      placeButton(*this, PlaceButton)
{
    CHSetDefaultCharCode(AddOnCharCode);
    FillPopUp(modelPopUp, GS::UniString(), ModelsWithCustom());
    layers.FillInto(layerPopUp);
    upperLengthEdit.SetValue(500);
    lowerLengthEdit.SetValue(100);
    modelPopUp.Attach(*this);
    layerPopUp.Attach(*this);
    customNameEdit.Attach(*this);
    customDiameterEdit.Attach(*this);
    areaNameEdit.Attach(*this);
    upperLengthEdit.Attach(*this);
    lowerLengthEdit.Attach(*this);
    updateButton.Attach(*this);
    placeButton.Attach(*this);
}

Ceil_EditGeoTab_Suspender::~Ceil_EditGeoTab_Suspender()
{
    modelPopUp.Detach(*this);
    layerPopUp.Detach(*this);
    customNameEdit.Detach(*this);
    customDiameterEdit.Detach(*this);
    areaNameEdit.Detach(*this);
    upperLengthEdit.Detach(*this);
    lowerLengthEdit.Detach(*this);
    updateButton.Detach(*this);
    placeButton.Detach(*this);
}

RodValues Ceil_EditGeoTab_Suspender::Rod() const
{
    RodValues rod;
    // Each field bound to a control is read through its item id and divided by 1000, so an edit
    // showing 500 stores 0.5. Fields whose item is rodfield::ByModel are skipped here; model,
    // radius and picture are set below.
    for (const RodField<double>& field : rodfield::Numbers)
        if (field.item != rodfield::ByModel)
            rod.*field.value = DG::RealEdit(*this, field.item).GetValue() / 1000.0;
    for (const RodField<GS::UniString>& field : rodfield::Texts)
        if (field.item != rodfield::ByModel)
            rod.*field.value = DG::TextEdit(*this, field.item).GetText();
    rod.model = modelPopUp.GetSelectedText();
    // The custom entry takes its name and diameter from the custom controls: a 20 mm diameter
    // gives a radius of 20 / 1000 * 0.5 = 0.01, and the picture value is fixed at 1.0.
    if (rod.model == GS::UniString(CustomModel)) {
        rod.model = customNameEdit.GetText();
        rod.radius = customDiameterEdit.GetValue() / 1000.0 * 0.5;
        rod.picture = 1.0;
        return rod;
    }
    // Any other model gets its radius and picture from the catalogue lookup by name.
    LookupRodModel(rod.model, rod.radius, rod.picture);
    return rod;
}

void Ceil_EditGeoTab_Suspender::ButtonClicked(const DG::ButtonClickEvent& ev)
{
    if (ev.GetItemId() == PlaceButton)
        PlaceRods();
    else if (ev.GetItemId() == UpdateButton)
        UpdateRods();
}

void Ceil_EditGeoTab_Suspender::PlaceRods()
{
    // Each check below stops with an alert before the undoable command opens, so a failed check
    // changes nothing.
    if (areaNameEdit.GetText().IsEmpty()) {
        AlertPrintf("区域名称不能为空");
        return;
    }
    GS::Array<API_Neig> selection;
    if (GetEditableSelection(selection) != NoError) {
        AlertPrintf("选取Ceil_吊件错误");
        return;
    }
    const Int32 hangerPart = GetLibPartIndexByName(CeilPart::Hanger);
    if (hangerPart < 0) {
        AlertPrintf("没有Ceil_吊件图库对象");
        return;
    }
    GS::Array<API_Element> hangers;
    // Every selected element must be an object of the hanger part; hangers receives them for
    // placing.
    if (!ObjectsOfPart(selection, hangerPart, hangers)) {
        AlertPrintf("只能选取吊件");
        return;
    }
    const Int32 rodPart = GetLibPartIndexByName(CeilPart::Rod);
    if (rodPart < 0) {
        AlertPrintf("没有Ceil_吊杆图库对象");
        return;
    }
    // The page is read once inside the command, and every rod gets the same named numbers and
    // texts built from all rod fields.
    ACAPI_CallUndoableCommand("Create", [&]() -> GSErrCode {
        const RodValues values = Rod();
        NamedNumbers numbers;
        NamedTexts texts;
        for (const RodField<double>& field : rodfield::Numbers)
            numbers.emplace_back(field.name, values.*field.value);
        for (const RodField<GS::UniString>& field : rodfield::Texts)
            texts.emplace_back(field.name, values.*field.value);
        // Each rod goes to its hanger's plan position and the hanger's level, on the layer chosen
        // in the pop-up.
        for (const API_Element& hanger : hangers)
            PlaceRod(layers.Choice(layerPopUp), API_Coord3D{hanger.object.pos.x, hanger.object.pos.y, hanger.object.level},
                     rodPart, numbers, texts);
        return NoError;
    });
}

void Ceil_EditGeoTab_Suspender::UpdateRods()
{
    GS::Array<API_Neig> selection;
    if (GetEditableSelection(selection) != NoError) {
        AlertPrintf("选取Ceil_吊杆错误");
        return;
    }
    const Int32 rodPart = GetLibPartIndexByName(CeilPart::Rod);
    if (rodPart < 0) {
        AlertPrintf("没有Ceil_吊杆图库对象");
        return;
    }
    GS::Array<API_Element> rods;
    if (!ObjectsOfPart(selection, rodPart, rods)) {
        AlertPrintf("只能选取吊杆");
        return;
    }
    ACAPI_CallUndoableCommand("Create", [&]() -> GSErrCode {
        const RodValues values = Rod();
        // One parameter layout for the rod part and the updated names serves every rod.
        const PartParamLayout bound(CeilPart::Rod, UpdatedRodNames());
        // Each element is copied because ACAPI_Element_Change takes a non-const element.
        for (API_Element rod : rods) {
            HeldMemo memo(rod.header.guid, APIMemoMask_AddPars);
            // A rod whose parameter memo cannot be read is skipped, and the rest are still
            // updated.
            if (memo.Error() != NoError)
                continue;
            const PartParams at(memo->params, bound);
            for (const RodField<double>& field : rodfield::Numbers)
                if (field.onUpdate)
                    at.SetReal(field.name, values.*field.value);
            for (const RodField<GS::UniString>& field : rodfield::Texts)
                if (field.onUpdate)
                    at.SetText(field.name, values.*field.value);
            // With the mask cleared, no element field changes; only the rewritten parameters in
            // the memo are written back.
            API_Element mask;
            ACAPI_ELEMENT_MASK_CLEAR(mask);
            ACAPI_Element_Change(&rod, &mask, memo.Get(), APIMemoMask_AddPars, true);
        }
        return NoError;
    });
}
