/*
 * Holds the controls both keel pages share and answers their buttons. The constructor sets
 * defaults, fills the model and layer pop-ups and attaches the page as observer; the destructor
 * detaches the same controls. Picking writes the source into the picked text, which both the cut
 * and the generation read back as an outline. CutKeels groups the selected keels of the page's
 * part and refits them in one undoable command. PrepareSweep and KeelRecord give a subclass's
 * Generate its settings and its parameter record. The edits hold millimetres and the page works in
 * metres, so values are scaled by 1000 in each direction.
 */
#include "ceiling_gypsum_edit/KeelTabPage.hpp"

#include <cmath>

#include "ceiling_gypsum_edit/EditorAlerts.hpp"
#include "ceiling_gypsum_edit/EditorPartCatalogue.hpp"
#include "ceiling_gypsum_edit/EditorSelection.hpp"
#include "ceiling_gypsum_edit/KeelCutting.hpp"
#include "ceiling_gypsum_edit/PickedSources.hpp"
#include "shell/CharCodes.hpp"
#include "shell/InputServices.hpp"
#include "shell/LibraryParts.hpp"
#include "shell/Reports.hpp"
#include "geometry/Pi.hpp"

KeelTabPage::KeelTabPage(const DG::TabControl& tabControl, short tabIndex, const KeelPageKind& kind)
    : DG::TabPage(tabControl, tabIndex, ACAPI_GetOwnResModule(), kind.resourceId, ACAPI_GetOwnResModule()),
      kind(kind),
      pickButton(*this, PickButton),
      pickedText(*this, PickedText),
      cutButton(*this, CutButton),
      areaNameEdit(*this, AreaNameEdit),
      modelPopUp(*this, ModelPopUp),
      layerPopUp(*this, LayerPopUp),
      angleEdit(*this, AngleEdit),
      startPointButton(*this, StartPointButton),
      startXEdit(*this, StartXEdit),
      startYEdit(*this, StartYEdit),
      generateButton(*this, GenerateButton),
      spacingEdit(*this, SpacingEdit)
{
    CHSetDefaultCharCode(AddOnCharCode);
    // The default is a quarter turn and a spacing of 600 mm.
    angleEdit.SetValue(Pi / 2.0);
    spacingEdit.SetValue(600);
    GS::Array<GS::UniString> models;
    ModelNamesOfKind(kind.kind, models);
    // With no text to match, FillPopUp selects the first model.
    FillPopUp(modelPopUp, GS::UniString(), models);
    layers.FillInto(layerPopUp);
    // Detached again in the destructor, so no control keeps notifying a destroyed page.
    for (DG::Button* button : {&pickButton, &cutButton, &startPointButton, &generateButton})
        button->Attach(*this);
    areaNameEdit.Attach(*this);
    modelPopUp.Attach(*this);
    layerPopUp.Attach(*this);
    startXEdit.Attach(*this);
    startYEdit.Attach(*this);
}

KeelTabPage::~KeelTabPage()
{
    for (DG::Button* button : {&pickButton, &cutButton, &startPointButton, &generateButton})
        button->Detach(*this);
    areaNameEdit.Detach(*this);
    modelPopUp.Detach(*this);
    layerPopUp.Detach(*this);
    startXEdit.Detach(*this);
    startYEdit.Detach(*this);
}

void KeelTabPage::ButtonClicked(const DG::ButtonClickEvent& ev)
{
    switch (ev.GetItemId()) {
        // The picked text and area name set here are what CutKeels and PrepareSweep read later.
        case PickButton: PickOutlineSource(pickedText, areaNameEdit, kind.notSource); break;
        case CutButton: CutKeels(); break;
        case GenerateButton: Generate(); break;
        case StartPointButton: ClickStartPoint(); break;
        default: break;
    }
}

void KeelTabPage::CutKeels()
{
    FlatContourList outline;
    // With nothing picked, or an empty outline, the method returns without an alert.
    if (!ReadPickedOutline(pickedText.GetText(), outline, nullptr) || outline.IsEmpty())
        return;
    GS::Array<API_Neig> selection;
    if (GetEditableSelection(selection) != NoError) {
        AlertPrintf("%s", kind.selectionError);
        return;
    }
    const Int32 keelPart = GetLibPartIndexByName(kind.part);
    if (keelPart < 0) {
        AlertPrintf("%s", kind.missingPart);
        return;
    }
    GS::Array<API_Element> keels;
    if (!ObjectsOfPart(selection, keelPart, keels)) {
        AlertPrintf("%s", kind.notKeel);
        return;
    }
    // Lets CutKeelsByOutline look up each group member by guid.
    GS::HashTable<API_Guid, API_Element> byGuid;
    for (const API_Element& keel : keels)
        byGuid.Put(keel.header.guid, keel);
    GS::Array<KeelGroup> groups;
    GroupParallelKeels(keelPart, keels, groups);
    KEELELEMENTINDEXANDVALUES record;
    // CutKeelsByOutline needs a record bound to the keels' part.
    BindKeelParams(keelPart, record);
    // The whole cut is one undo step. The command reports NoError whatever the cut did.
    ACAPI_CallUndoableCommand("Create", [&]() -> GSErrCode {
        CutKeelsByOutline(groups, byGuid, outline, record);
        return NoError;
    });
}

void KeelTabPage::ClickStartPoint()
{
    API_Coord point;
    if (!ClickPoint("select start point", &point))
        return;
    // Example: a click at x = 1.25 m shows 1250 in the millimetre edit.
    startXEdit.SetValue(point.x * 1000.0);
    startYEdit.SetValue(point.y * 1000.0);
}

bool KeelTabPage::PrepareSweep(Sweep& sweep, Int32& keelPart)
{
    if (areaNameEdit.GetText().IsEmpty()) {
        AlertPrintf("区域名称不能为空");
        return false;
    }
    keelPart = GetLibPartIndexByName(kind.part);
    if (keelPart < 0) {
        AlertPrintf("%s", kind.missingPart);
        return false;
    }
    // This sentinel survives only when the source gives no level, and fromBoard tells the two
    // cases apart.
    sweep.boardLevel = -1e300;
    if (!ReadPickedOutline(pickedText.GetText(), sweep.outline, &sweep.boardLevel) || sweep.outline.IsEmpty())
        return false;
    sweep.fromBoard = sweep.boardLevel > -1e300;
    if (!sweep.fromBoard)
        sweep.boardLevel = 0.0;
    // Converts back from the edits' millimetres to metres.
    sweep.start = API_Coord{startXEdit.GetValue() / 1000.0, startYEdit.GetValue() / 1000.0};
    sweep.spacing = spacingEdit.GetValue() / 1000.0;
    sweep.angle = angleEdit.GetValue();
    // The negated test also rejects NaN, as well as zero or negative spacing.
    if (!(sweep.spacing > 0.0)) {
        AlertBadSpacing();
        return false;
    }
    return true;
}

KEELELEMENTINDEXANDVALUES KeelTabPage::KeelRecord(Int32 partIndex, const char* kindLabel) const
{
    KEELELEMENTINDEXANDVALUES record;
    BindKeelParams(partIndex, record);
    // Fills the profile from the catalogue, using the page's kind label and the chosen model.
    LookupKeelProfile(kindLabel, modelPopUp.GetSelectedText(), record);
    record.projectNameValue = areaNameEdit.GetText();
    return record;
}
