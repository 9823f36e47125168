// Floor keels: for each zone, slab or fill one "ZARVO_地龙骨" object that
// carries the polygon, the keel direction, size and spacing and the number of
// keel pieces.
#include "floor/FloorPaving.hpp"

#include "floor/FloorElements.hpp"
#include "floor/FloorPartParams.hpp"
#include "floor/InputPanelFloorWoodKeel.hpp"
#include "floor/KeelLayout.hpp"
#include "shell/NumberCells.hpp"
#include "shell/PlacedPart.hpp"
#include "geometry/DirectionAngles.hpp"
#include "shell/EnvironmentServices.hpp"
#include "shell/GenerationBound.hpp"
#include "shell/InputServices.hpp"
#include "shell/LibraryParts.hpp"
#include "shell/Reports.hpp"

namespace {

// Places one keel object at the polygon's first vertex, on the keel layer and elevation, then
// reads its parameters back and writes the piece count, the polygon and the keel sizes into them.
void PlaceFloorKeelObject(const API_Coord& firstVertex, const KeelPolygon& polygon, const WoodKeelValues& keel, int pieces)
{
    const Int32 libInd = GetLibPartIndexByName(GS::UniString(FloorPart::Keel));
    // A negative index means the keel part is not in the loaded library; the user is alerted and
    // nothing is created.
    if (libInd < 0) {
        AlertPrintf("未加载图库");
        return;
    }
    API_Element element;
    BNZeroMemory(element);
    element.header.typeID = API_ObjectID;
    ACAPI_Element_GetDefaults(&element, nullptr);
    // The GUID is cleared after taking the defaults, so the create call gives the object a new
    // one, which the parameter read below then uses.
    element.header.guid = APINULLGuid;
    element.object.libInd = libInd;
    element.object.pos = firstVertex;
    element.object.angle = 0.0;
    element.object.level = keel.keelElevation;
    element.header.layer = keel.keelLayer;
    if (ACAPI_Element_Create(&element, nullptr) != NoError)
        return;
    // The parameters can only be written after the object exists; if they cannot be read, the
    // object stays with its default parameters.
    PlacedPart params;
    if (params.Read(element.header.guid) != NoError)
        return;
    params.Params().SetReal(KeelParam::Pieces, pieces);
    params.Params().SetReal(KeelParam::VertexCount, polygon.vertexCount);
    params.Params().SetReal(KeelParam::SubPolyCount, polygon.subPolyCount);
    // The arrays get the rows the polygon has, however many the part declares.
    params.Params().SetTable(KeelParam::Coords, CoordRows(polygon.coords));
    params.Params().SetTable(KeelParam::Ends, NumberRows(polygon.pends));
    params.Params().SetTable(KeelParam::ArcAngles, NumberRows(polygon.arcs));
    params.Params().SetReal(KeelParam::Width, polygon.keelWidth);
    params.Params().SetReal(KeelParam::Height, polygon.keelHeight);
    params.Params().SetReal(KeelParam::Direction, polygon.keelDirection);
    params.Params().SetReal(KeelParam::Spacing, polygon.keelSpacing);
    params.WriteBack();
}

// The keels of one element; false when the line input was cancelled.
void LayOutFloorKeels(const ContourList& list, const API_Coord& boxMin, const API_Coord& boxMax, const WoodKeelValues& keel,
                      KeelPolygon polygon, const API_Coord& firstVertex)
{
    API_GetLineType line;
    API_GetPointType point;
    // A cancelled line pick lays no keels for this element; the loop goes on with the next one.
    if (!PickLine(&line, &point))
        return;
    const API_Coord s{point.pos.x, point.pos.y};
    const API_Coord e{line.pos.x, line.pos.y};
    // The keel angle runs from the picked start point to the line's end, and the stored direction
    // is derived from the same two points.
    const double a = AngleOfPoints(s, e, false);
    polygon.keelDirection = KeelDirection(s, e);
    // Each keel line is laid and counted one by one: no more of them than
    // the add-on places objects at once.
    GenerationEstimate estimate;
    // The estimate covers the bounding box, the keel sizes, the spacing and one object per keel
    // line; if the bound check fails, nothing is placed.
    estimate.Point(boxMin);
    estimate.Point(boxMax);
    estimate.Values({keel.keelWidth, keel.keelHeight, keel.keelElevation});
    estimate.Steps({keel.keelSpacing});
    estimate.AddObjects(KeelLineCount(list, boxMin, boxMax, keel.keelSpacing, a));
    if (!CheckGenerationBound(estimate))
        return;
    // All keel pieces of an element go into one object as a count, not as separate objects.
    const int pieces = CountKeelPieces(list, boxMin, boxMax, keel.keelSpacing, a);
    PlaceFloorKeelObject(firstVertex, polygon, keel, pieces);
}

}  // namespace

// Collects zones, slabs and fills from the selection or a click, asks once for the keel values,
// and then lays keels for each element with its own line pick.
void FloorPaving::CreateFloorKeels()
{
    GS::Array<API_Element> elements;
    if (!CollectSelectedOrClicked(elements, {API_ZoneID, API_SlabID, API_HatchID}))
        return;
    InputPanelFloorWoodKeel dialog(keel);
    if (!dialog.Invoke())
        return;
    keel = dialog.GetResult();
    // The negated test also refuses a spacing that is not a number, since a NaN comparison is
    // false.
    if (!(keel.keelSpacing > 0.0)) {
        AlertPrintf("木龙骨间距必须大于零");
        return;
    }
    // Both the floor and keel layers are made usable before any object is created on them.
    MakeLayerUsable(keel.floorLayer, true);
    MakeLayerUsable(keel.keelLayer, true);
    for (const API_Element& element : elements) {
        const short type = PavingSourceTypeOf(element.header.typeID);
        // A polyline or any other type stops the whole loop, not just that element; keels already
        // placed for earlier elements stay.
        if (type == 0 || type == PolylineSource) {
            AlertPrintf("没有点击到楼板或区域");
            break;
        }
        SourcePolygon source;
        // An element whose polygon cannot be read is skipped without an alert.
        if (!ReadSourcePolygon(element.header.guid, source))
            continue;
        KeelPolygon polygon = KeelPolygonFrom(source);
        polygon.keelWidth = keel.keelWidth;
        polygon.keelHeight = keel.keelHeight;
        polygon.keelSpacing = keel.keelSpacing;
        ContourList list = ContourListFromPolygon(source);
        const Int32 count = Int32(list.GetSize());
        FillArcData(list, count, source.arcs);
        API_Coord boxMin, boxMax, origin;
        ContourBoundsAndOrigin(list, count, boxMin, boxMax, origin);
        // The contour is translated by `origin`, and the bounding box has `origin` added to it, so
        // the layout receives both the translated contour and these offset bounds.
        TranslateContour(list, origin);
        boxMin.x += origin.x, boxMin.y += origin.y, boxMax.x += origin.x, boxMax.y += origin.y;
        LayOutFloorKeels(list, boxMin, boxMax, keel, polygon, source.coords.front());
    }
}
