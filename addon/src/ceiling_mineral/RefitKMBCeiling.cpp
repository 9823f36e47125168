/*
 * Fits a mineral-wool ceiling object to the outline of a source element and keeps it linked. The
 * update command needs exactly two selected elements, a source and the ceiling. It refits the
 * ceiling, links it to the source and watches the source. The link manager's later refits go
 * through the same method: the ceiling's position moves to the contour origin, then the contour
 * parameters are rewritten.
 */
#include "ceiling_mineral/KMBCommands.hpp"
#include "ceiling_mineral/KMBCeilingObject.hpp"
#include "ceiling_mineral/KMBSourceElement.hpp"
#include "shell/ElementLinks.hpp"
#include "shell/LinkedObjectRefits.hpp"
#include "shell/InputServices.hpp"
#include "shell/PlacedPart.hpp"
#include "shell/ReadElement.hpp"
#include "shell/Reports.hpp"
#include "shell/SelectionNeigs.hpp"

namespace {

const char* const SelectBothAlert = "请选中矿棉板吊顶和楼板(多义线)!";

// The link manager's refit of a linked ceiling object.
void RefitKMBCeilingToSource(const API_Guid& source, const API_Guid& object) { KMBCeiling().RefitToSource(source, object); }

}  // namespace

void KMBCeiling::RefitToSource(const API_Guid& source, const API_Guid& object) const
{
    API_Element sourceElement;
    KMBSourcePolygon polygon;
    // A source that cannot be read, or one with an arc on a hole, leaves the ceiling unchanged.
    if (!ReadKMBSource(source, sourceElement, polygon) || HasArcOnHole(polygon))
        return;
    API_Element ceiling;
    if (!ReadElement(object, ceiling) || ceiling.header.typeID != API_ObjectID)
        return;
    const KMBContour contour = ComputeKMBContour(polygon);
    if (contour.outer.IsEmpty())
        return;

    ceiling.object.pos = contour.origin;
    API_Element mask;
    ACAPI_ELEMENT_MASK_CLEAR(mask);
    ACAPI_ELEMENT_MASK_SET(mask, API_ObjectType, pos);
    // Only the position is in the mask; the remaining fields of the ceiling element are not
    // changed here.
    if (ACAPI_Element_Change(&ceiling, &mask, nullptr, 0, true) != NoError)
        return;
    // The parameters are written only after the move succeeds, so a refused move leaves both
    // untouched.
    WriteKMBContourParams(contour, object);
}

void UpdateKMBCeiling(KMBCeiling& record)
{
    GS::Array<API_Neig> selection;
    const GSErrCode err = GetSelectionNeigs(selection, true, true);
    // A selection of any size other than two is rejected before the element types are examined.
    if (err != NoError || selection.GetSize() != 2) {
        AlertPrintf("%s", SelectBothAlert);
        return;
    }
    API_Guid source = APINULLGuid, ceiling = APINULLGuid;
    // If several selected elements qualify, the last one of each kind is used.
    for (const API_Neig& neig : selection) {
        const API_ElemTypeID type = ElemTypeFromNeig(neig.neigID);
        if (IsKMBSourceType(type))
            source = neig.guid;
        if (type == API_ObjectID)
            ceiling = neig.guid;
    }
    API_Element element;
    const bool read = ceiling != APINULLGuid && ReadElement(ceiling, element);
    // A missing library is reported before the object check, even when an object was read.
    if (KMBCeilingPartIndex() < 0) {
        AlertPrintf("没有加载图库!");
        return;
    }
    if (!read || !IsKMBCeilingObject(element)) {
        AlertPrintf("请选择矿棉板吊顶!");
        return;
    }
    if (source == APINULLGuid) {
        AlertPrintf("%s", SelectBothAlert);
        return;
    }
    // The ceiling is refitted first, then linked and observed, so that later changes to the source
    // refit it again.
    record.RefitToSource(source, ceiling);
    ElementLinkSet links;
    links.source = source;
    links.targets.Push(ceiling);
    LinkElementsToSource(links);
    ObserveSourceElement(source, true);
}

void RegisterKMBCeilingRefit() { SetLinkedObjectRefit(GS::UniString(KMBCeilingPartName), RefitKMBCeilingToSource); }
