/*
 * Creates a mineral-wool ceiling object for each selected or clicked zone, slab, hatch or
 * polyline. GenerateKMBCeiling asks for the elevation and layer and stores the answer in the
 * record. For each source it then reads the polygon, computes the contour, and places the object
 * at the contour's origin with the library part's default parameters. It writes the contour into
 * the new object, links the object to the source, and observes the source.
 */
#include "ceiling_mineral/KMBCommands.hpp"
#include "ceiling_mineral/KMBCeilingObject.hpp"
#include "ceiling_mineral/KMBSourceElement.hpp"
#include "shell/ElementLinks.hpp"
#include "shell/EnvironmentServices.hpp"
#include "shell/HeldMemo.hpp"
#include "shell/InputServices.hpp"
#include "shell/LayerElevInputPanel.hpp"
#include "shell/PlacedPart.hpp"
#include "shell/Reports.hpp"

namespace {

const char* const NoSourceAlert = "请点击或选中'区域'、'楼板'、'填充'、'多义线'以生成矿棉板吊顶";
const char* const DialogTitle = "设置吊顶标高 ";

// A new ceiling object at the anchor; false when the host refuses it.
bool PlaceCeilingObject(Int32 libInd, const API_Coord& anchor, const LayerElevParams& at, API_Guid& guid)
{
    API_Element element;
    BNZeroMemory(element);
    element.header.typeID = API_ObjectID;
    ACAPI_Element_GetDefaults(&element, nullptr);
    element.object.libInd = libInd;
    element.object.pos = anchor;
    element.object.angle = 0.0;
    element.object.level = at.elevation;
    element.header.layer = API_AttributeIndex(at.layer);
    HeldMemo memo;
    double a = 0.0, b = 0.0;
    Int32 count = 0;
    // Fills the memo with the library part's default parameters, so the new object starts from
    // them.
    ACAPI_LibPart_GetParams(libInd, &a, &b, &count, &memo->params);
    const GSErrCode err = ACAPI_Element_Create(&element, memo.Get());
    guid = element.header.guid;
    return err == NoError;
}

}  // namespace

void GenerateKMBCeiling(KMBCeiling& record)
{
    GS::Array<API_Element> sources;
    if (!CollectSelectedOrClicked(sources, {API_ZoneID, API_SlabID, API_HatchID, API_PolyLineID})) {
        AlertPrintf("%s", NoSourceAlert);
        return;
    }
    LayerElevParams shown = record.layerElev;
    // An empty title is shown as the default title.
    if (shown.title.IsEmpty())
        shown.title = DialogTitle;
    LayerElevInputPanel dialog(shown);
    if (!dialog.Invoke())
        return;
    record.layerElev = dialog.GetResult();

    for (const API_Element& collected : sources) {
        API_Element source;
        KMBSourcePolygon polygon;
        if (!ReadKMBSource(collected.header.guid, source, polygon))
            continue;
        MakeLayerUsable(record.layerElev.layer, true);
        // An arc on a hole stops the whole command; ceilings already made for earlier sources stay
        // in place.
        if (HasArcOnHole(polygon)) {
            AlertPrintf("轮廓内部孔洞不能有弧形！");
            return;
        }
        const KMBContour contour = ComputeKMBContour(polygon);
        const Int32 libInd = KMBCeilingPartIndex();
        if (libInd < 0) {
            AlertPrintf("没有加载图库!");
            return;
        }
        API_Guid ceiling = APINULLGuid;
        // A refused placement skips only this source.
        if (!PlaceCeilingObject(libInd, contour.origin, record.layerElev, ceiling))
            continue;
        // The contour goes in after creation, because the object is made from default parameters.
        WriteKMBContourParams(contour, ceiling);
        ElementLinkSet links;
        links.source = source.header.guid;
        links.targets.Push(ceiling);
        LinkElementsToSource(links);
        ObserveSourceElement(source.header.guid, true);
    }
}
