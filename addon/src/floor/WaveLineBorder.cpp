/*
 * Builds a wave-line border object along a path taken from the first usable selected element or,
 * failing that, drawn by the user. CreateWaveLineBorder asks for layer and elevation, places the
 * library part, converts the path with BuildWaveLineParams and writes the arrays into the part's
 * parameters; a path too long for them deletes the new object again.
 */
#include "floor/WaveLineBorder.hpp"

#include "floor/FloorElements.hpp"
#include "floor/FloorPartParams.hpp"
#include "floor/WaveLinePath.hpp"
#include "shell/PlacedPart.hpp"
#include "shell/HeldPolygonInput.hpp"
#include "shell/InputServices.hpp"
#include "shell/LayerElevInputPanel.hpp"
#include "shell/LibraryParts.hpp"
#include "shell/ReadElement.hpp"
#include "shell/Reports.hpp"

bool CollectSelectedPolygons(WaveLinePathPoints& path)
{
    std::vector<API_Guid> selected;
    if (GetSelectedGuids(false, selected) != NoError)
        return false;
    for (const API_Guid& guid : selected) {
        API_Element element;
        // Elements whose PavingSourceTypeOf is 0 are skipped, and the first one that reads as a
        // source polygon wins; later selected elements are ignored.
        if (!ReadElement(guid, element) || PavingSourceTypeOf(element.header.typeID) == 0)
            continue;
        SourcePolygon polygon;
        if (!ReadSourcePolygon(guid, polygon))
            continue;
        // Polylines and every other polygon alike: the first sub-contour.
        const std::size_t end = std::min<std::size_t>(std::size_t(polygon.ends.front()), polygon.coords.size());
        path.points.assign(polygon.coords.begin(), polygon.coords.begin() + std::ptrdiff_t(end));
        // The arcs of all sub-contours are copied; BuildWaveLineParams drops each one whose start
        // index is not below the point count.
        path.arcs = polygon.arcs;
        return true;
    }
    return false;
}

namespace {

bool DrawnPath(WaveLinePathPoints& path)
{
    HeldPolygonInput poly;
    API_GetPointType point;
    const bool picked = PickPolygon(poly.Get(), &point);
    if (picked && poly->coords != nullptr) {
        // n caps the loop at the handle's last index, count - 1; coordinates are read from index
        // 1, so index 0 is left out.
        const Int32 n = std::min<Int32>(poly->nCoords, Int32(BMTypedCount(poly->coords)) - 1);
        for (Int32 i = 1; i <= n; ++i)
            path.points.push_back((*poly->coords)[i]);
        const Int32 arcs = poly->parcs != nullptr ? std::min<Int32>(poly->nArcs, Int32(BMTypedCount(poly->parcs))) : 0;
        for (Int32 i = 0; i < arcs; ++i)
            path.arcs.push_back((*poly->parcs)[i]);
    }
    return !path.points.empty();
}

}  // namespace

void CreateWaveLineBorder(LayerElevParams& params)
{
    WaveLinePathPoints path;
    // A selection takes precedence, and the polygon input runs only when nothing usable is
    // selected, so path is still empty when it starts.
    if (!CollectSelectedPolygons(path) && !DrawnPath(path))
        return;
    if (path.points.size() < 2)
        return;
    const Int32 libInd = GetLibPartIndexByName(GS::UniString(FloorPart::WaveLine));
    if (libInd < 0) {
        AlertPrintf("未加载图库！");
        return;
    }
    params.title = GS::UniString("设置标高与图层");
    LayerElevInputPanel dialog(params);
    if (!dialog.Invoke())
        return;
    params = dialog.GetResult();

    API_Element element;
    BNZeroMemory(element);
    element.header.typeID = API_ObjectID;
    ACAPI_Element_GetDefaults(&element, nullptr);
    element.header.guid = APINULLGuid;
    element.object.libInd = libInd;
    // The object sits at the path's first point because the path values are stored relative to
    // point 1.
    element.object.pos = path.points.front();
    element.object.angle = 0.0;
    element.object.level = params.elevation;
    element.header.layer = params.layer;
    if (ACAPI_Element_Create(&element, nullptr) != NoError)
        return;
    PlacedPart object;
    if (object.Read(element.header.guid) != NoError)
        return;
    // The capacity check needs the placed part's parameters, so the object exists before the check
    // and is deleted if the path does not fit.
    const WaveLineParamValues values = BuildWaveLineParams(path.points, path.arcs);
    // A path longer than the part's arrays is refused, not cut short.
    if (values.x.size() > object.Params().ArraySize(WaveLineParam::PathX) ||
        values.y.size() > object.Params().ArraySize(WaveLineParam::PathY) ||
        values.z.size() > object.Params().ArraySize(WaveLineParam::PathZ) ||
        values.angle.size() > object.Params().ArraySize(WaveLineParam::PathAngle)) {
        ACAPI_Element_Delete(GS::Array<API_Guid>{element.header.guid});
        // An open path needs entry 0 plus the extra entry N + 1, so a capacity of 50 holds 48
        // points; this is the figure shown.
        AlertPrintf("波打线路径点数超过构件的容量（%d），请先优化轮廓线",
                    int(object.Params().ArraySize(WaveLineParam::PathX)) - 2);
        return;
    }
    object.Params().SetNumbers(WaveLineParam::PathX, values.x);
    object.Params().SetNumbers(WaveLineParam::PathY, values.y);
    object.Params().SetNumbers(WaveLineParam::PathZ, values.z);
    object.Params().SetNumbers(WaveLineParam::PathAngle, values.angle);
    object.Params().SetNumbers(WaveLineParam::StartVector, values.startVect);
    object.Params().SetNumbers(WaveLineParam::EndVector, values.endVect);
    object.Params().SetReal(WaveLineParam::PointCount, values.numbersOfPoint);
    object.Params().SetReal(WaveLineParam::Closed, values.closed);
    object.WriteBack();
}
