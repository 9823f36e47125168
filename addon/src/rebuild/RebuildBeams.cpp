/*
 * Rebuilds beams from the selection in two modes. ReadBeamDrawing sorts lines into side lines and
 * leaders, and turns texts into beam names. RebuildBeams pairs the side lines using the maximum
 * beam thickness, then matches names to the pairs. After that it switches to the floor plan, makes
 * the beam and label layers usable, goes to the storey, and creates each beam whose width is
 * accepted. CreateBeamWithLabel builds a beam from the host defaults, sets its ID text, and
 * attaches a size label whose pen shows whether the size was recognised.
 */
#include "rebuild/RebuildBeams.hpp"

#include "rebuild/DrawingElements.hpp"
#include "rebuild/WallBuilding.hpp"
#include "rebuild/RebuildColumns.hpp"
#include "shell/EnvironmentServices.hpp"
#include "shell/HeldMemo.hpp"
#include "shell/LibraryParts.hpp"
#include "shell/ReadElement.hpp"
#include "shell/Reports.hpp"

namespace {

// Pen of the size label: 1 when the beam's size was recognised, 20 when it was not.
constexpr Int32 RecognisedLabelPen = 1;
constexpr Int32 UnrecognisedLabelPen = 20;

struct BeamDrawing {
    GS::Array<lines> sideLines;
    GS::Array<BeamConnectLine> leaders;
    GS::Array<BeamNameInfo> names;
};

// Reads the selection; false when nothing may be built (the reason reported).
bool ReadBeamDrawing(const RebuildSettings& settings, bool concentrated, BeamDrawing& drawing)
{
    const RebuildBeamSettings& bs = settings.beam;
    GS::Array<API_Guid> selection;
    if (const GSErrCode err = GetSelectedElements(selection); err != NoError) {
        // An empty selection is reported as nothing to build. Any other error beeps.
        if (err == APIERR_NOSEL)
            AlertPrintf("%s", NothingToBuildAlert);
        else
            BeepApiError("ACAPI_Selection_Get", err);
        return false;
    }
    // In concentrated mode only the layer index must be listed. In place, the index and the
    // layer's current name must match an entry. Side lines are always checked by index alone.
    const auto onLayer = [&](const API_Element& e, const LayerList& list) {
        return concentrated ? IsLayerInList(e.header.layer, list)
                            : IsLayerAndNameInList(e.header.layer, GetAttributeName(e.header.layer, API_LayerID), list);
    };
    for (const API_Guid& guid : selection) {
        API_Element e;
        // One unreadable element aborts the whole read, so nothing is built.
        if (!ReadElement(guid, e)) {
            BeepApiError("ACAPI_Element_Get (line)", APIERR_BADID);
            return false;
        }
        if (e.header.typeID == API_LineID) {
            const lines line = MakeDrawingLine(e.line.begC, e.line.endC);
            if (IsLayerInList(e.header.layer, bs.listBeamSideLine))
                drawing.sideLines.Push(line);
            if (onLayer(e, bs.listBeamLine))
                drawing.leaders.Push(BeamConnectLine{line.begin, line.end, line.middle, line.direction, GS::UniString()});
        } else if (e.header.typeID == API_TextID && onLayer(e, bs.listBeamLabel)) {
            std::string content;
            if (!ReadTextContent(guid, content)) {
                BeepApiError("ACAPI_Element_Get (line)", APIERR_BADID);
                return false;
            }
            BeamNameInfo name;
            name.text = GS::UniString(content.c_str());
            name.loc = e.text.loc;
            // A text goes into names only if the mode's parser accepts it. Other texts are dropped
            // without notice.
            const bool taken = concentrated ? ParseConcentratedBeamName(name.text, bs.listBeamKeyword, name.name)
                                            : ParseInPlaceBeamName(name.text, name.name);
            if (taken)
                drawing.names.Push(name);
        }
    }
    return true;
}

void RebuildBeams(const RebuildSettings& settings, bool concentrated)
{
    BeamDrawing drawing;
    if (!ReadBeamDrawing(settings, concentrated, drawing))
        return;
    const GS::Array<ParallelLines> pairs = PairBeamSideLines(drawing.sideLines, settings.beam.maxBeamthick);
    GS::Array<BeamInfo> beams;
    MatchBeamLabels(settings, pairs, drawing.names, beams, drawing.leaders);
    // This is checked before the window, layers or storey are changed, so a run with no beams
    // leaves the view as it was.
    if (beams.IsEmpty()) {
        AlertPrintf("%s", NothingToBuildAlert);
        return;
    }
    const RebuildBeamParams& p = settings.beamParams;
    API_WindowInfo window;
    BNZeroMemory(window);
    window.typeID = APIWind_FloorPlanID;
    ACAPI_Automate(APIDo_ChangeWindowID, &window);
    MakeLayerUsable(p.beamLayer, false);
    MakeLayerUsable(p.labelLayer, false);
    // The storey setting counts from 1 and the floor index from 0, so storey 1 goes to floor 0.
    GoToStory(short(p.storey - 1));
    // Beams whose width fails the check are skipped without notice.
    for (const BeamInfo& beam : beams)
        if (IsBeamWidthAccepted(settings.beam, beam.width))
            CreateBeamWithLabel(settings, beam, p);
}

void CreateSizeLabel(Int32 labelPart, const API_Guid& beam, const API_Coord& at, short layer, bool recognised)
{
    bool autoText = false;
    // The auto-text flag is turned off only while the label defaults are read. It is restored
    // before the error check, so it comes back even when GetDefaults fails.
    ACAPI_Goodies(APIAny_GetAutoTextFlagID, &autoText);
    if (autoText) {
        const bool off = false;
        ACAPI_Goodies(APIAny_ChangeAutoTextFlagID, const_cast<bool*>(&off));
    }
    API_Element label;
    HeldMemo memo;
    BNZeroMemory(label);
    label.header.typeID = API_LabelID;
    label.label.parentType = API_BeamID;
    GSErrCode err = ACAPI_Element_GetDefaults(&label, memo.Get());
    if (autoText)
        ACAPI_Goodies(APIAny_ChangeAutoTextFlagID, &autoText);
    if (err != NoError) {
        BeepApiError("ACAPI_Element_GetDefaults", err);
        return;
    }
    label.label.labelClass = API_LabelClass_Symbol;
    label.label.libInd = labelPart;
    // Set again after the defaults are read, so the label's parent type is the beam whatever the
    // defaults held.
    label.label.parentType = API_BeamID;
    label.label.parent = beam;
    // All three label points are at the beam's middle.
    label.label.begC = label.label.midC = label.label.endC = at;
    label.header.layer = layer;
    label.label.pen = recognised ? RecognisedLabelPen : UnrecognisedLabelPen;
    err = ACAPI_Element_Create(&label, memo.Get());
    if (err != NoError)
        BeepApiError("ACAPI_Element_Create (Associative Label)", err);
}

}  // namespace

void RebuildBeamsConcentrated(const RebuildSettings& settings) { RebuildBeams(settings, true); }

void RebuildBeamsInPlace(const RebuildSettings& settings) { RebuildBeams(settings, false); }

void CreateBeamWithLabel(const RebuildSettings&, const BeamInfo& info, const RebuildBeamParams& params)
{
    API_Element beam;
    HeldMemo memo;
    BNZeroMemory(beam);
    beam.header.typeID = API_BeamID;
    // If defaults or creation fail, the function returns without a beam or label and without a
    // report.
    if (ACAPI_Element_GetDefaults(&beam, memo.Get()) != NoError)
        return;
    beam.beam.begC = info.begin;
    beam.beam.endC = info.end;
    beam.header.floorInd = short(params.storey - 1);
    beam.header.layer = params.beamLayer;
    beam.beam.level = params.elevation;
    beam.beam.width = info.width;
    beam.beam.height = info.height;
    beam.beam.material = params.beamMaterial;
    if (ACAPI_Element_Create(&beam, memo.Get()) != NoError)
        return;
    GS::UniString id = info.id;
    // The ID is copied because the call takes a non-const pointer.
    ACAPI_Database(APIDb_ChangeElementInfoStringID, &beam.header.guid, &id);
    const Int32 labelPart = GetLibPartIndexByName(BeamLabelPart);
    // If the label part is not in the library (index 0 or below), the beam stays without a label.
    if (labelPart <= 0)
        return;
    CreateSizeLabel(labelPart, beam.header.guid, info.middle, params.labelLayer, info.recognised);
}
