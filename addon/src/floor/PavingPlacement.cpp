/*
 * Places paving objects from contours. A PavingPlacer resolves its kind's library part once and
 * makes that part the object tool's default. Each Place then creates one object from those
 * defaults, writes its pattern type, set-back joint and source link, links and observes the
 * source, and stores the contour parameters before one write-back. SetBackOutline gives the
 * set-back contour that Place takes.
 */
#include "floor/PavingPlacement.hpp"

#include "floor/FloorElements.hpp"
#include "floor/FloorPartParams.hpp"
#include "floor/PavingContourIO.hpp"
#include "geometry/ContourOffset.hpp"
#include "shell/ElementLinks.hpp"
#include "shell/LibraryParts.hpp"
#include "shell/Reports.hpp"

const char* PavingPartOfKind(short kind)
{
    switch (kind) {
        case StoneKind: return FloorPart::Stone;
        case TileKind: return FloorPart::Tile;
        case WoodKind: return FloorPart::Wood;
        default: return nullptr;
    }
}

namespace {

// The pattern type written on a new object: 1 for a wood floor, 7 for every other kind.
double TypeOfKind(short kind) { return kind == WoodKind ? 1.0 : 7.0; }

}  // namespace

PavingPlacer::PavingPlacer(short k) : kind(k)
{
    const char* partName = PavingPartOfKind(kind);
    libInd = partName != nullptr ? GetLibPartIndexByName(GS::UniString(partName)) : -1;
    if (libInd < 0)
        return;
    // The defaults are read, and when they name another part they are changed to this part and
    // read again, so Place starts from this part's default parameters. libInd is then set on the
    // reread copy.
    BNZeroMemory(defaults);
    defaults.header.typeID = API_ObjectID;
    ACAPI_Element_GetDefaults(&defaults, nullptr);
    if (defaults.object.libInd != libInd) {
        defaults.object.libInd = libInd;
        ACAPI_Element_ChangeDefaults(&defaults, nullptr, nullptr);
        BNZeroMemory(defaults);
        defaults.header.typeID = API_ObjectID;
        ACAPI_Element_GetDefaults(&defaults, nullptr);
        defaults.object.libInd = libInd;
    }
}

API_Guid PavingPlacer::Place(const ContourList& list, const FlatContour& setBack, Int32 count, const API_Coord& origin,
                             const API_Coord& boxMin, const API_Coord& boxMax, double area, const LayerElevParams& layerElev,
                             double setBackJoint, const API_Guid& source)
{
    if (libInd < 0) {
        AlertPrintf("未加载图库");
        return APINULLGuid;
    }
    // Starts from the cached defaults; the null GUID lets creation assign a new one.
    API_Element element = defaults;
    element.header.guid = APINULLGuid;
    element.header.layer = layerElev.layer;
    element.object.libInd = libInd;
    element.object.pos = origin;
    element.object.level = layerElev.elevation;
    element.object.angle = 0.0;
    if (ACAPI_Element_Create(&element, nullptr) != NoError)
        return APINULLGuid;
    const API_Guid object = element.header.guid;

    PlacedPart params;
    // When the new object's parameters cannot be read, its GUID is still returned, but it stays
    // unlinked and has no contour.
    if (params.Read(object) != NoError)
        return object;
    params.Params().SetReal(PavingParam::PatternType, TypeOfKind(kind));
    params.Params().SetReal("ang", 1.0);
    params.Params().SetReal(ContourParam::BackLine, setBackJoint);
    params.Params().SetText("linkGuid", LinkGuidText(source));

    ElementLinkSet links;
    links.source = source;
    links.targets.Push(object);
    LinkElementsToSource(links);
    ObserveSourceElement(source, true);

    const ContourParamValues values = BuildContourParams(list, setBack, count, boxMin, boxMax, area, origin);
    ReportContourWrite(StoreContourParams(params, values));
    params.WriteBack();
    return object;
}

FlatContour SetBackOutline(const SourcePolygon& polygon, double setBackJoint)
{
    FlatContour outline = OuterContourFromPolygon(polygon);
    OffsetContour(outline, setBackJoint);
    return outline;
}
