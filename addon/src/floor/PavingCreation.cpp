// Paving creation: one paving per selected or clicked zone, slab and fill,
// or one from an outline polyline with hole polylines clicked one by one.
#include "floor/FloorPaving.hpp"

#include "floor/FloorElements.hpp"
#include "floor/PavingPlacement.hpp"
#include "shell/EnvironmentServices.hpp"
#include "shell/InputServices.hpp"
#include "shell/LayerElevInputPanel.hpp"
#include "shell/Reports.hpp"

namespace {

// The elevation and layer dialog on the record's values; its answer kept.
bool AskLayerElevation(LayerElevParams& layerElev)
{
    // The dialog opens on the record's current values; on cancel `layerElev` stays unchanged and
    // the caller stops.
    LayerElevInputPanel dialog(layerElev);
    if (!dialog.Invoke())
        return false;
    layerElev = dialog.GetResult();
    return true;
}

}  // namespace

// Each collected zone, slab or fill becomes its own paving, and the dialog is asked only once for
// all of them.
void FloorPaving::CreateFromSources()
{
    GS::Array<API_Element> elements;
    if (!CollectSelectedOrClicked(elements, {API_ZoneID, API_SlabID, API_HatchID})) {
        AlertPrintf("请点击或选中'区域'、'楼板'、'填充'以生成铺装");
        return;
    }
    if (!AskLayerElevation(layerElev))
        return;
    PavingPlacer placer(kind);
    for (const API_Element& element : elements) {
        MakeLayerUsable(layerElev.layer, true);
        SourcePolygon polygon;
        // An unreadable polygon, or one over MaxPavingPoints vertices, is skipped while the
        // remaining elements are still placed.
        if (!ReadSourcePolygon(element.header.guid, polygon))
            continue;
        if (Int32(polygon.coords.size()) > MaxPavingPoints) {
            AlertPrintf("%s", TooManyPointsText);
            continue;
        }
        // The setback outline is taken from the raw polygon, before ContourBoundsAndOrigin makes
        // the list relative to the origin.
        const FlatContour setBack = SetBackOutline(polygon, setBackJoint);
        ContourList list = ContourListFromPolygon(polygon);
        const Int32 count = Int32(list.GetSize());
        FillArcData(list, count, polygon.arcs);
        // The area comes from the source element, not from the list.
        const double area = SourceArea(element.header.guid);
        API_Coord boxMin, boxMax, origin;
        // This moves the list and the box relative to the origin, so it has to follow FillArcData
        // and come before Place.
        ContourBoundsAndOrigin(list, count, boxMin, boxMax, origin);
        placer.Place(list, setBack, count, origin, boxMin, boxMax, area, layerElev, setBackJoint, element.header.guid);
    }
}

void FloorPaving::CreateFromPolylines()
{
    GS::Array<API_Element> elements;
    if (!CollectSelectedOrClicked(elements, {API_PolyLineID})) {
        AlertPrintf("请点击或选中'多义线'以生成铺装");
        return;
    }
    // Only one outline is accepted; holes are clicked afterwards.
    if (elements.GetSize() > 1) {
        AlertPrintf("外轮廓多义线只能选择一个！");
        return;
    }
    const API_Guid outlineGuid = elements[0].header.guid;
    SourcePolygon outline;
    if (!ReadSourcePolygon(outlineGuid, outline))
        return;
    const FlatContour setBack = SetBackOutline(outline, setBackJoint);
    ContourList list = ContourListFromPolygon(outline);
    // `outer` keeps the outline alone, with its arcs filled in, for the inside tests, while `list`
    // grows with each hole.
    const ContourList outer = [&] {
        ContourList filled = list;
        FillArcData(filled, Int32(filled.GetSize()), outline.arcs);
        return filled;
    }();
    list = outer;
    // The area starts as the outline's; each accepted hole subtracts its own.
    double area = PolylineContourArea(list, Int32(list.GetSize()));

    for (;;) {
        API_ElemTypeID type = API_ZombieElemID;
        API_Guid guid = APINULLGuid;
        // The loop ends when ClickElement fails, which is on a click in empty space or esc.
        if (!ClickElement("请连续点击洞口多义线，点击空白处或按esc结束！", API_PolyLineID, nullptr, &type, &guid, nullptr, true))
            break;
        // Clicking another type or the outline itself is ignored, and the prompt repeats.
        if (type != API_PolyLineID || guid == outlineGuid)
            continue;
        SourcePolygon holePolygon;
        if (!ReadSourcePolygon(guid, holePolygon))
            continue;
        ContourList hole = ContourListFromPolygon(holePolygon);
        // Containment is tested before the hole's arc data is filled in.
        if (!IsHoleInside(hole, outer))
            continue;
        FillArcData(hole, Int32(hole.GetSize()), holePolygon.arcs);
        area -= PolylineContourArea(hole, Int32(hole.GetSize()));
        // Hole entries continue the running index; for example, a last index of 5 and a 4-vertex
        // hole give 6 to 9.
        Int32 index = list.IsEmpty() ? 0 : list.GetLast().index;
        for (Coord_Index entry : hole) {
            entry.index = ++index;
            list.Push(entry);
        }
    }
    // The point limit is checked on the combined list, after every hole and before the dialog.
    if (Int32(list.GetSize()) > MaxPavingPoints) {
        AlertPrintf("%s", TooManyPointsText);
        return;
    }
    if (!AskLayerElevation(layerElev))
        return;
    MakeLayerUsable(layerElev.layer, true);
    const Int32 count = Int32(list.GetSize());
    API_Coord boxMin, boxMax, origin;
    ContourBoundsAndOrigin(list, count, boxMin, boxMax, origin);
    PavingPlacer placer(kind);
    placer.Place(list, setBack, count, origin, boxMin, boxMax, area, layerElev, setBackJoint, outlineGuid);
}
