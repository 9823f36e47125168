// Placing wall panels along a polyline: one object per segment, on the layer
// and at the elevation of the dialog, with the joint codes at its ends.
#include <cmath>

#include "geometry/DirectionAngles.hpp"
#include "geometry/PointsAndVectors.hpp"
#include "shell/EnvironmentServices.hpp"
#include "shell/HeldAddPars.hpp"
#include "shell/HeldMemo.hpp"
#include "shell/HeldPolygonInput.hpp"
#include "shell/InputServices.hpp"
#include "shell/LayerElevInputPanel.hpp"
#include "shell/LibraryParts.hpp"
#include "shell/PlacedPart.hpp"
#include "shell/Reports.hpp"
#include "wall/PanelCommands.hpp"
#include "wall/PanelJoints.hpp"
#include "wall/PolylineBound.hpp"
#include "wall/WallPartParams.hpp"

namespace {

// Written as the basic space of each placed wall panel; fabric and veneer panels do not get it.
constexpr double BaseLayerSpace = 0.04;

// The polyline's vertices in input order; arcs count as straight edges.
bool AskPolyline(GS::Array<API_Coord>& vertices)
{
    HeldPolygonInput poly;
    if (!InputPolygonByMethod(poly.Get(), 3))
        return false;
    // Coordinates are read from index 1 to nCoords. A null coordinate handle leaves the list empty
    // and still returns true.
    for (Int32 i = 1; i <= poly->nCoords && poly->coords != nullptr; ++i)
        vertices.Push((*poly->coords)[i]);
    return true;
}

// The dialog on the record's elevation and layer; false on cancel.
bool AskLayerAndElevation(LayerElevParams& layerElev)
{
    layerElev.title = GS::UniString("设置墙板标高/图层");
    LayerElevInputPanel dialog(layerElev);
    if (!dialog.Invoke())
        return false;
    // The caller's values are replaced only on OK, so the settings record keeps the last accepted
    // layer and elevation for the next run.
    layerElev = dialog.GetResult();
    MakeLayerUsable(layerElev.layer, false);
    return true;
}

void CreateAlongPolyline(const PanelFamily& family, LayerElevParams& layerElev)
{
    GS::Array<API_Coord> vertices;
    // Short-circuit order: a cancelled polyline skips the dialog, and a cancelled dialog or a
    // failed bound check places nothing.
    if (!AskPolyline(vertices) || !AskLayerAndElevation(layerElev) || !CheckPolylineBound(vertices, layerElev.elevation))
        return;
    GS::Array<API_Guid> placed;
    // A segment whose part lookup or creation fails is simply missing from placed; the others are
    // still placed.
    for (const PanelSegment& segment : PanelSegmentsAlongPolyline(vertices, JointCodesOf(family)))
        PlacePanelOnSegment(family, segment.begin, segment.end, layerElev.layer, layerElev.elevation, segment.startCode,
                            segment.endCode, placed);
    // The panels of one run are grouped together; with none created, no group is made.
    if (!placed.IsEmpty())
        ACAPI_Element_Tool(placed, APITool_Group, nullptr);
}

// The object tool's defaults, switched to the part (with its own parameter
// list) when they hold another one.
void ObjectDefaultsForPart(Int32 libInd, API_AddParType** partParams, API_Element& element, HeldMemo& memo)
{
    BNZeroMemory(element);
    memo.Release();
    element.header.typeID = API_ObjectID;
    // The object tool's defaults are read first; when they already hold this part, nothing is
    // changed.
    ACAPI_Element_GetDefaults(&element, memo.Get());
    if (element.object.libInd == libInd)
        return;
    memo.Release();
    API_ElementMemo partMemo;
    BNZeroMemory(partMemo);
    // The part's own parameter list goes in with the change, so the tool defaults take this part's
    // parameters rather than those of the part they held.
    partMemo.params = partParams;
    element.object.libInd = libInd;
    API_Element mask;
    ACAPI_ELEMENT_MASK_CLEAR(mask);
    ACAPI_ELEMENT_MASK_SET(mask, API_ObjectType, libInd);
    // The object tool's defaults stay switched to this part after the call.
    ACAPI_Element_ChangeDefaults(&element, &partMemo, &mask);
    // Cleared and read again so that element and memo hold the defaults as they are after the
    // change.
    BNZeroMemory(element);
    element.header.typeID = API_ObjectID;
    ACAPI_Element_GetDefaults(&element, memo.Get());
}

}  // namespace

void PlacePanelOnSegment(const PanelFamily& family, const API_Coord& begin, const API_Coord& end, short layer, double elevation,
                         short startCode, short endCode, GS::Array<API_Guid>& placed)
{
    const Int32 libInd = GetLibPartIndexByName(GS::UniString(family.partName));
    // A part that is not found places nothing and adds no guid.
    if (libInd < 0)
        return;
    const double length = DistanceBetweenPoints(begin, end);
    const double angle = VectorAngle2Pi(VectorBetween(begin, end));
    double a = 0.0, b = 0.0;
    Int32 partCount = 0;
    HeldAddPars partParams;
    // b, the part's default B size, becomes the panel's y ratio and thickness; a failed read
    // places nothing.
    if (ACAPI_LibPart_GetParams(libInd, &a, &b, &partCount, partParams.Fill()) != NoError)
        return;

    API_Element element;
    HeldMemo memo;
    ObjectDefaultsForPart(libInd, partParams.Get(), element, memo);
    element.object.libInd = libInd;
    element.header.layer = layer;
    element.object.level = elevation;
    element.object.angle = angle;
    element.object.pos = begin;
    element.object.xRatio = length;
    element.object.yRatio = b;
    const GSErrCode err = ACAPI_Element_Create(&element, memo.Get());
    memo.Release();
    if (err != NoError) {
        // A refused segment is left out; the others are still placed.
        BeepApiError("ACAPI_Element_Create", err);
        return;
    }

    PlacedPart part(element.header.guid);
    // Parameters are written only when the new object reads back with a parameter list; the guid
    // is added either way.
    if (part.IsRead() && part.Memo().params != nullptr) {
        const PartParams& p = part.Params();
        // A flipped panel lies on the other side of its reference line, so its codes are turned: a
        // wall panel's left turn 1 is written as 3, and a fabric panel's +1 as -1.
        const bool refside = p.Real(WallPartParam::Flipped) != 0.0;
        const short startWritten = refside ? short(TurnedJointCode(family, startCode)) : startCode;
        const short endWritten = refside ? short(TurnedJointCode(family, endCode)) : endCode;
        p.SetReal(WallPartParam::Length, length);
        p.SetReal(WallPartParam::Thickness, b);
        if (family.isWallPanel) {
            p.SetReal(WallPanelParam::BasicSpace, BaseLayerSpace);
            p.SetReal(WallPanelParam::StartType, startWritten);
            p.SetReal(WallPanelParam::EndType, endWritten);
        } else {
            p.SetReal(FacingParam::StartJoint, startWritten);
            p.SetReal(FacingParam::EndJoint, endWritten);
            // Each end keeps 0.025 per code step, so a written -1 gives -0.025.
            p.SetReal(FacingParam::StartJointDistance, JointDistPerCode * startWritten);
            p.SetReal(FacingParam::EndJointDistance, JointDistPerCode * endWritten);
        }
        part.WriteBack();
    }
    placed.Push(element.header.guid);
}

void PlaceHuqiangbanOnSegment(const API_Coord& begin, const API_Coord& end, short layer, double elevation, int startCode,
                              int endCode, GS::Array<API_Guid>& placed)
{
    PlacePanelOnSegment(WallPanelFamily, begin, end, layer, elevation, short(startCode), short(endCode), placed);
}

void PlaceMenbuOnSegment(const API_Coord& begin, const API_Coord& end, short layer, double elevation, int startCode, int endCode,
                         GS::Array<API_Guid>& placed)
{
    PlacePanelOnSegment(FabricFamily, begin, end, layer, elevation, short(startCode), short(endCode), placed);
}

void PlaceMushimianOnSegment(const API_Coord& begin, const API_Coord& end, short layer, double elevation, int startCode,
                             int endCode, GS::Array<API_Guid>& placed)
{
    PlacePanelOnSegment(VeneerFamily, begin, end, layer, elevation, short(startCode), short(endCode), placed);
}

// The settings' layer and elevation go in by reference, so an accepted dialog updates them.
void CreateHuqiangbanAlongPolyline(HuqiangbanSettings& settings) { CreateAlongPolyline(WallPanelFamily, settings.layerElev); }

void CreateMenbuAlongPolyline(MenbuSettings& settings) { CreateAlongPolyline(FabricFamily, settings.layerElev); }

void CreateMushimianAlongPolyline(MushimianSettings& settings) { CreateAlongPolyline(VeneerFamily, settings.layerElev); }
