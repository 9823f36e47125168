/*
 * Places hangers along the selected main keels. The button checks the area name, the spacing, the
 * selection and both library parts. It then estimates the output with CheckHangerBound, and only
 * after that places hangers inside one undoable command. For each keel, the stored length and
 * profile values give its end point and the height of its hangers. HangerStations gives the
 * distances along the keel and tells which hangers are mirrored. End distance and spacing are read
 * from their edits divided by 1000.
 */
#include "ceiling_gypsum_edit/Ceil_EditGeoTab_MainKeelSuspension.hpp"

#include <cmath>

#include "ceiling_gypsum/CeilingPartNames.hpp"
#include "ceiling_gypsum_edit/EditorAlerts.hpp"
#include "ceiling_gypsum_edit/EditorPartCatalogue.hpp"
#include "ceiling_gypsum_edit/EditorSelection.hpp"
#include "ceiling_gypsum_edit/HangerLayout.hpp"
#include "ceiling_gypsum_edit/KeelParamReading.hpp"
#include "ceiling_gypsum_edit/PartPlacement.hpp"
#include "geometry/DirectionAngles.hpp"
#include "geometry/PointsAndVectors.hpp"
#include "shell/CharCodes.hpp"
#include "shell/GenerationBound.hpp"
#include "shell/LibraryParts.hpp"
#include "shell/Reports.hpp"
#include "geometry/Pi.hpp"

namespace {

// The hangers along the keels: each keel's ends and stored length, the end
// distance and the spacing, and as many hangers as fit along each keel
// between its end distances (and one at each end).
bool CheckHangerBound(const GS::Array<API_Element>& keels, const KEELELEMENTINDEXANDVALUES& keelRecord, double endDistance,
                      double spacing)
{
    GenerationEstimate estimate;
    estimate.Values({endDistance});
    estimate.Steps({spacing});
    for (const API_Element& keel : keels) {
        KeelValues values;
        // Keels whose values can't be read add nothing to the estimate.
        if (!ReadKeelValues(keel, keelRecord, values))
            continue;
        estimate.Values({values.length, values.a, values.th});
        estimate.Point(keel.object.pos);
        estimate.Point(KeelEnd(keel, values.length));
        // Estimated hangers per keel: the length left after both end distances, divided by the
        // spacing and floored at 0, plus 2 for the ends. Example: length 3.4, end distance 0.2 and
        // spacing 1.0 give 3.0 + 2 = 5.
        estimate.AddObjects(std::fmax(0.0, (std::fabs(values.length) - 2.0 * endDistance) / spacing) + 2.0);
    }
    return CheckGenerationBound(estimate);
}

}  // namespace

Ceil_EditGeoTab_MainKeelSuspension::Ceil_EditGeoTab_MainKeelSuspension(const DG::TabControl& tabControl, short tabIndex)
    : DG::TabPage(tabControl, tabIndex, ACAPI_GetOwnResModule(), ResourceId, ACAPI_GetOwnResModule()),
      modelPopUp(*this, ModelPopUp),
      layerPopUp(*this, LayerPopUp),
      areaNameEdit(*this, AreaNameEdit),
      endDistanceEdit(*this, EndDistanceEdit),
      spacingEdit(*this, SpacingEdit),
      placeButton(*this, PlaceButton)
{
    CHSetDefaultCharCode(AddOnCharCode);
    GS::Array<GS::UniString> models;
    ModelNamesOfKind(CeilKind::Hanger, models);
    FillPopUp(modelPopUp, GS::UniString(), models);
    layers.FillInto(layerPopUp);
    // Defaults are 200 for the end distance and 1000 for the spacing, which become 0.2 and 1.0
    // when divided by 1000.
    endDistanceEdit.SetValue(200);
    spacingEdit.SetValue(1000);
    modelPopUp.Attach(*this);
    layerPopUp.Attach(*this);
    areaNameEdit.Attach(*this);
    endDistanceEdit.Attach(*this);
    spacingEdit.Attach(*this);
    placeButton.Attach(*this);
}

Ceil_EditGeoTab_MainKeelSuspension::~Ceil_EditGeoTab_MainKeelSuspension()
{
    modelPopUp.Detach(*this);
    layerPopUp.Detach(*this);
    areaNameEdit.Detach(*this);
    endDistanceEdit.Detach(*this);
    spacingEdit.Detach(*this);
    placeButton.Detach(*this);
}

void Ceil_EditGeoTab_MainKeelSuspension::ButtonClicked(const DG::ButtonClickEvent& ev)
{
    if (ev.GetItemId() != PlaceButton)
        return;
    if (areaNameEdit.GetText().IsEmpty()) {
        AlertPrintf("区域名称不能为空");
        return;
    }
    // The negated comparison rejects NaN along with zero and negative values.
    if (!(spacingEdit.GetValue() > 0.0)) {
        AlertBadSpacing();
        return;
    }
    GS::Array<API_Neig> selection;
    if (GetEditableSelection(selection) != NoError) {
        AlertPrintf("选取Ceil_主龙骨错误");
        return;
    }
    const Int32 keelPart = GetLibPartIndexByName(CeilPart::MainKeel);
    if (keelPart < 0) {
        AlertPrintf("没有Ceil_主龙骨图库对象");
        return;
    }
    KEELELEMENTINDEXANDVALUES keelRecord;
    BindKeelParams(keelPart, keelRecord);
    GS::Array<API_Element> keels;
    if (!ObjectsOfPart(selection, keelPart, keels)) {
        AlertPrintf("只能选取主龙骨");
        return;
    }
    const Int32 hangerPart = GetLibPartIndexByName(CeilPart::Hanger);
    if (hangerPart < 0) {
        AlertPrintf("没有Ceil_吊件图库对象");
        return;
    }
    // The estimate is checked before any change; a false result ends the action with nothing
    // placed.
    if (!CheckHangerBound(keels, keelRecord, endDistanceEdit.GetValue() / 1000.0, spacingEdit.GetValue() / 1000.0))
        return;
    // All keels' hangers are placed in one undoable command.
    ACAPI_CallUndoableCommand("Create", [&]() -> GSErrCode { return PlaceHangersAlongMainKeels(keels, keelRecord, hangerPart); });
}

GSErrCode Ceil_EditGeoTab_MainKeelSuspension::PlaceHangersAlongMainKeels(const GS::Array<API_Element>& keels,
                                                                         const KEELELEMENTINDEXANDVALUES& keelRecord,
                                                                         Int32 hangerPart)
{
    // Read again from the same edits, so the placement uses the values the estimate was given.
    const double endDistance = endDistanceEdit.GetValue() / 1000.0;
    const double spacing = spacingEdit.GetValue() / 1000.0;
    for (const API_Element& keel : keels) {
        KeelValues values;
        // Keels whose values can't be read, or whose length is 0.001 or less, get no hangers.
        if (!ReadKeelValues(keel, keelRecord, values) || !(values.length > 0.001))
            continue;
        // A fresh record for each keel: bound to the hanger part, then filled with the area name
        // and the chosen model's profile.
        KEELELEMENTINDEXANDVALUES hanger;
        BindKeelParams(hangerPart, hanger);
        hanger.projectNameValue = areaNameEdit.GetText();
        LookupKeelProfile(CeilKind::Hanger, modelPopUp.GetSelectedText(), hanger);
        // Height: the keel's level plus the hanger's aValue, less half the keel's a and less its
        // th. Example: level 3.0, hanger aValue 0.1, keel a 0.06 and th 0.01 give 3.0 + 0.1 - 0.03
        // - 0.01 = 3.06.
        const double z = keel.object.level + hanger.aValue - values.a / 2.0 - values.th;
        const API_Coord start = keel.object.pos;
        const API_Coord end = KeelEnd(keel, values.length);
        // Unit vector from the keel's position to its end; each station's distance is stepped
        // along it.
        const API_Coord along = NormalizeVector(VectorBetween(start, end));
        // All hangers on one keel share the keel's direction angle, turned back a quarter turn.
        const double rotation = VectorAngle2Pi(VectorBetween(start, end)) - Pi / 2.0;
        // Stations are laid out over the distance between the computed start and end points.
        for (const HangerStation& station : HangerStations(PointToPointDistance(start, end), endDistance, spacing)) {
            const API_Coord3D point{start.x + station.distance * along.x, start.y + station.distance * along.y, z};
            PlacePartAtPoint(layers.Choice(layerPopUp), point, rotation, station.mirrored, hanger);
        }
    }
    return NoError;
}
