/*
 * Places clips where the selected main and minor keels cross. The button checks the area name,
 * then looks up both keel parts and binds each into one KeelBindings map keyed by part index. It
 * sorts the selection into main keels and minor keels, and stops on any other element.
 * FindMainMinorCrossings turns the two keel lists into points and angles. One undoable command
 * then places a clip of the chosen model at each point, on the chosen layer.
 */
#include "ceiling_gypsum_edit/Ceil_EditGeoTab_MinorKeelPendant.hpp"

#include "ceiling_gypsum/CeilingPartNames.hpp"
#include "ceiling_gypsum_edit/EditorPartCatalogue.hpp"
#include "ceiling_gypsum_edit/EditorSelection.hpp"
#include "ceiling_gypsum_edit/KeelCrossings.hpp"
#include "ceiling_gypsum_edit/PartPlacement.hpp"
#include "shell/CharCodes.hpp"
#include "shell/LibraryParts.hpp"
#include "shell/ReadElement.hpp"
#include "shell/Reports.hpp"
#include "geometry/Pi.hpp"

Ceil_EditGeoTab_MinorKeelPendant::Ceil_EditGeoTab_MinorKeelPendant(const DG::TabControl& tabControl, short tabIndex)
    : DG::TabPage(tabControl, tabIndex, ACAPI_GetOwnResModule(), ResourceId, ACAPI_GetOwnResModule()),
      modelPopUp(*this, ModelPopUp),
      layerPopUp(*this, LayerPopUp),
      areaNameEdit(*this, AreaNameEdit),
      placeButton(*this, PlaceButton)
{
    CHSetDefaultCharCode(AddOnCharCode);
    GS::Array<GS::UniString> models;
    ModelNamesOfKind(CeilKind::Clip, models);
    FillPopUp(modelPopUp, GS::UniString(), models);
    layers.FillInto(layerPopUp);
    modelPopUp.Attach(*this);
    layerPopUp.Attach(*this);
    areaNameEdit.Attach(*this);
    placeButton.Attach(*this);
}

Ceil_EditGeoTab_MinorKeelPendant::~Ceil_EditGeoTab_MinorKeelPendant()
{
    modelPopUp.Detach(*this);
    layerPopUp.Detach(*this);
    areaNameEdit.Detach(*this);
    placeButton.Detach(*this);
}

void Ceil_EditGeoTab_MinorKeelPendant::ButtonClicked(const DG::ButtonClickEvent& ev)
{
    if (ev.GetItemId() != PlaceButton)
        return;
    if (areaNameEdit.GetText().IsEmpty()) {
        AlertPrintf("区域名称不能为空");
        return;
    }
    // Both keel parts must exist before the selection is read; their bound parameter records go
    // into bindings for the crossing search.
    KeelBindings bindings;
    const Int32 mainPart = GetLibPartIndexByName(CeilPart::MainKeel);
    if (mainPart < 0) {
        AlertPrintf("没有Ceil_主龙骨图库对象");
        return;
    }
    KEELELEMENTINDEXANDVALUES mainRecord;
    BindKeelParams(mainPart, mainRecord);
    bindings.Put(mainPart, mainRecord);
    const Int32 minorPart = GetLibPartIndexByName(CeilPart::MinorKeel);
    if (minorPart < 0) {
        AlertPrintf("没有Ceil_次龙骨图库对象");
        return;
    }
    KEELELEMENTINDEXANDVALUES minorRecord;
    BindKeelParams(minorPart, minorRecord);
    bindings.Put(minorPart, minorRecord);

    GS::Array<API_Neig> selection;
    if (GetEditableSelection(selection) != NoError) {
        AlertPrintf("只能选取主龙骨和次龙骨");
        return;
    }
    GS::Array<API_Element> mainKeels, minorKeels;
    // A single element that can't be read, or that belongs to neither part, stops the whole action
    // before anything is placed.
    for (const API_Neig& neig : selection) {
        API_Element element;
        const bool read = ReadElement(neig.guid, element);
        if (read && IsObjectOfPart(element, mainPart)) {
            mainKeels.Push(element);
        } else if (read && IsObjectOfPart(element, minorPart)) {
            minorKeels.Push(element);
        } else {
            AlertPrintf("只能选取Ceil_主龙骨和Ceil_次龙骨");
            return;
        }
    }
    const Int32 clipPart = GetLibPartIndexByName(CeilPart::Clip);
    if (clipPart < 0) {
        AlertPrintf("没有Ceil_挂件图库对象");
        return;
    }
    GS::Array<API_Coord3D> points;
    GS::Array<double> angles;
    // Each point is paired with the angle at the same index in the loop below.
    FindMainMinorCrossings(bindings, mainKeels, minorKeels, points, angles);
    // One clip record serves every crossing: bound to the clip part, then given the area name and
    // the chosen model's profile.
    KEELELEMENTINDEXANDVALUES clip;
    BindKeelParams(clipPart, clip);
    clip.projectNameValue = areaNameEdit.GetText();
    LookupKeelProfile(CeilKind::Clip, modelPopUp.GetSelectedText(), clip);
    ACAPI_CallUndoableCommand("Create", [&]() -> GSErrCode {
        for (USize i = 0; i < points.GetSize(); ++i)
            PlacePartAtPoint(layers.Choice(layerPopUp), points[i], angles[i] + Pi / 2.0, true, clip);
        return NoError;
    });
}
