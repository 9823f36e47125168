// A paving follows its source: refit after the source changed, and the
// update to another source on demand.
#include "floor/FloorPaving.hpp"

#include <cmath>

#include "floor/FloorElements.hpp"
#include "floor/PavingContourIO.hpp"
#include "floor/PavingPlacement.hpp"
#include "shell/ElementLinks.hpp"
#include "shell/LinkedObjectRefits.hpp"
#include "shell/ReadElement.hpp"
#include "shell/Reports.hpp"

namespace {

// One contour derived from a source: the list and set-back outline in the object's frame, their
// bounds, the origin the object is placed at, and the area.
struct DerivedContour {
    ContourList list;
    FlatContour setBack;
    API_Coord boxMin{}, boxMax{}, origin{};
    double area = 0.0;
};

// The contour of the source's present polygon in the object's frame.
bool DeriveContour(const API_Guid& source, const PlacedPart& object, double setBackJoint, DerivedContour& out)
{
    API_Element sourceElement;
    if (!ReadElement(source, sourceElement))
        return false;
    const short type = PavingSourceTypeOf(sourceElement.header.typeID);
    SourcePolygon polygon;
    // A type of 0 means the element is no paving source, so nothing is derived.
    if (type == 0 || !ReadSourcePolygon(source, polygon))
        return false;
    out.setBack = SetBackOutline(polygon, setBackJoint);
    out.list = ContourListFromPolygon(polygon);
    // An unrotated copy, taken before arc data and holes are added; its origin is the rotation
    // centre.
    ContourList plain = out.list;
    const Int32 count = Int32(out.list.GetSize());
    const bool polyline = type == PolylineSource;
    // A non-polyline source gives its own area; a polyline's area is computed from the contour at
    // the end, once holes are added.
    if (!polyline)
        out.area = SourceArea(source);
    const double theta = object.Element().object.angle;
    FillArcData(out.list, count, polygon.arcs);
    // An unrotated object takes the contour as it lies, with bounds and origin from it and the
    // stored holes placed relative to that origin.
    if (std::fabs(theta) < PavingArcTolerance) {
        ContourBoundsAndOrigin(out.list, count, out.boxMin, out.boxMax, out.origin);
        if (polyline)
            AppendStoredHoles(out.list, out.origin, object);
    } else {
        // A rotated object: holes are appended at the zero origin, then the set-back and the
        // contour are turned by -theta about the plain contour's origin o. For example, with theta
        // = 90° a point 1 to the right of o ends 1 below it.
        if (polyline)
            AppendStoredHoles(out.list, API_Coord{0.0, 0.0}, object);
        API_Coord min, max, o;
        ContourBoundsAndOrigin(plain, count, min, max, o);
        for (USize k = 0; k < FlatVertexCount(out.setBack); ++k) {
            const double x = out.setBack[FlatVertexSize * k] - o.x;
            const double y = out.setBack[FlatVertexSize * k + 1] - o.y;
            out.setBack[FlatVertexSize * k] = o.x + x * std::cos(-theta) - y * std::sin(-theta);
            out.setBack[FlatVertexSize * k + 1] = o.y + x * std::sin(-theta) + y * std::cos(-theta);
        }
        RotateContour(out.list, -theta, o);
        TranslateContour(out.list, o);
        API_Coord o2;
        ContourBoundsAndOrigin(out.list, Int32(out.list.GetSize()), out.boxMin, out.boxMax, o2);
        // When the rotated contour's own origin o2 differs from o by more than the tolerance, the
        // contour and its box are shifted by o2 - o, while the object stays at o.
        if (std::fabs(o.x - o2.x) > PavingArcTolerance || std::fabs(o.y - o2.y) > PavingArcTolerance) {
            const API_Coord shift{o2.x - o.x, o2.y - o.y};
            TranslateContour(out.list, shift);
            out.boxMin.x += shift.x, out.boxMin.y += shift.y;
            out.boxMax.x += shift.x, out.boxMax.y += shift.y;
        }
        out.origin = o;
    }
    // Polyline area: the contour's area less that of the appended holes.
    if (polyline)
        out.area = PolylineContourArea(out.list, count) - AppendedHolesArea(out.list, count);
    return true;
}

// The object moved to the derived contour, its set-back joint and link set
// as given, in one change. False, with the object unchanged, when its part
// lacks a contour parameter or the contour does not fit its arrays.
bool RewriteObject(PlacedPart& object, const DerivedContour& derived, double setBackJoint, const GS::UniString* linkGuid)
{
    // All contour parameters are stored before anything else changes; on failure the write is
    // reported and nothing is written.
    const ContourParamValues values = BuildContourParams(derived.list, derived.setBack, Int32(derived.list.GetSize()),
                                                         derived.boxMin, derived.boxMax, derived.area, derived.origin);
    if (!ReportContourWrite(StoreContourParams(object, values)))
        return false;
    object.Params().SetReal(ContourParam::BackLine, setBackJoint);
    if (linkGuid != nullptr)
        object.Params().SetText("linkGuid", *linkGuid);
    // Only the position goes in the mask among the element fields; the parameters go in with the
    // same change.
    object.Element().object.pos = derived.origin;
    API_Element mask;
    ACAPI_ELEMENT_MASK_CLEAR(mask);
    ACAPI_ELEMENT_MASK_SET(mask, API_ObjectType, pos);
    return object.WriteBack(&mask) == NoError;
}

// Only stone and wood pavings count as refit targets here, the same two parts registered below.
bool IsRefittedPaving(const API_Element& element)
{
    return IsPart(element, FloorPart::Stone) || IsPart(element, FloorPart::Wood);
}

}  // namespace

void FloorPaving::RefitToSource(const API_Guid& source, const API_Guid& objectGuid)
{
    PlacedPart object;
    if (object.Read(objectGuid) != NoError)
        return;
    // An object whose stored link names another source is left alone; one without a linkGuid
    // parameter is refitted.
    if (object.Params().Has("linkGuid") && object.Params().Text("linkGuid") != LinkGuidText(source))
        return;
    const double setBackJoint = object.Params().Real(ContourParam::BackLine);
    DerivedContour derived;
    if (!DeriveContour(source, object, setBackJoint, derived))
        return;
    RewriteObject(object, derived, setBackJoint, nullptr);
}

void FloorPaving::UpdateContour()
{
    std::vector<API_Guid> selected;
    const GSErrCode err = GetSelectedGuids(true, selected);
    if (err != NoError && err != APIERR_NOSEL) {
        BeepApiError("ACAPI_Selection_GetInfo", err);
        AlertPrintf("没有选中元素");
        return;
    }
    // Only a selection of exactly two elements is handled. Each element that is a paving source
    // runs UpdateContourFrom with its type, and that call reads the selection again.
    if (selected.size() != 2)
        return;
    for (const API_Guid& guid : selected) {
        API_Element element;
        if (!ReadElement(guid, element))
            continue;
        const short type = PavingSourceTypeOf(element.header.typeID);
        if (type != 0)
            UpdateContourFrom(type);
    }
}

void FloorPaving::UpdateContourFrom(short sourceType)
{
    std::vector<API_Guid> selected;
    const GSErrCode err = GetSelectedGuids(true, selected);
    if (err != NoError && err != APIERR_NOSEL) {
        BeepApiError("ACAPI_Selection_GetInfo", err);
        AlertPrintf("没有选中元素");
        return;
    }
    API_Guid source = APINULLGuid;
    API_Guid objectGuid = APINULLGuid;
    // Only the first two selected elements are examined; if both match the same role, the later
    // one wins.
    for (std::size_t i = 0; i < selected.size() && i < 2; ++i) {
        API_Element element;
        if (!ReadElement(selected[i], element))
            continue;
        if (PavingSourceTypeOf(element.header.typeID) == sourceType)
            source = selected[i];
        else if (IsRefittedPaving(element))
            objectGuid = selected[i];
    }
    if (source == APINULLGuid || objectGuid == APINULLGuid) {
        static const char* const Missing[] = {"请选择楼板和对象", "请选择多义线和对象", "请选择区域和对象", "请选择填充和对象"};
        // Types 1 to 4 each pick their own alert; any other type returns silently.
        if (sourceType >= 1 && sourceType <= 4)
            AlertPrintf("%s", Missing[sourceType - 1]);
        return;
    }
    PlacedPart object;
    if (object.Read(objectGuid) != NoError)
        return;
    DerivedContour derived;
    if (!DeriveContour(source, object, setBackJoint, derived))
        return;
    const GS::UniString link = LinkGuidText(source);
    // The link text is rewritten only when the part has a linkGuid parameter. Linking and
    // observing follow only a successful rewrite.
    if (!RewriteObject(object, derived, setBackJoint, object.Params().Has("linkGuid") ? &link : nullptr))
        return;
    ElementLinkSet links;
    links.source = source;
    links.targets.Push(objectGuid);
    LinkElementsToSource(links);
    ObserveSourceElement(source, true);
}

void RegisterFloorPavingRefits()
{
    // The stone and wood parts share one refit, the same parts IsRefittedPaving accepts.
    SetLinkedObjectRefit(GS::UniString(FloorPart::Stone), &FloorPaving::RefitToSource);
    SetLinkedObjectRefit(GS::UniString(FloorPart::Wood), &FloorPaving::RefitToSource);
}
