// What the furniture list and the label tools share: an element's library
// part name, furniture grouped into kinds by size and part, adding an element
// to the selection, and reversing label records.
#include <cmath>

#include "annotation/Auto_Marking.hpp"
#include "annotation/FurnitureList.hpp"
#include "shell/LibPartRecords.hpp"
#include "shell/InputServices.hpp"
#include "shell/PlacedPart.hpp"
#include "shell/ReadElement.hpp"

namespace {

// Sizes at or below this count as unset, so SizeOf falls back to the object's own ratios.
constexpr double Tolerance = 1e-5;
const char* const UnloadedPartName = "未加载到GDL名称";
// Objects of these two parts are existing tables and code tags. They are flagged so that they form
// no kind.
const char* const ListTablePart = "ZARVO道具清单列表";
const char* const CodeTagPart = "ZARVO道具清单编码";

// "Size_A" and "Size_B" when the object has both above 1e-5, else its own A and B.
API_Coord SizeOf(const API_Element& object)
{
    const PlacedPart part(object.header.guid);
    const double a = part.Params().Real("Size_A"), b = part.Params().Real("Size_B");
    if (a > Tolerance && b > Tolerance)
        return {a, b};
    return {object.object.xRatio, object.object.yRatio};
}

}  // namespace

// Returns UnloadedPartName when either the element or its library part record cannot be read, so
// every such object gets the same name.
GS::UniString Auto_Marking::GetElementLibPartName(const API_Guid& guid)
{
    API_Element element;
    if (!ReadElement(guid, element))
        return UnloadedPartName;
    API_LibPart part;
    if (GetLibPartRecord(element.object.libInd, part) != NoError)
        return UnloadedPartName;
    return DocumentName(part);
}

// Computes a size and a part name for each object and flags tables and tags as forming no kind.
// GroupFurnitureKinds then does the grouping. The results are appended to sizes, counts and names,
// so these should arrive empty for their indices to match the kinds.
void Auto_Marking::GroupObjectsBySizeAndPart(GS::Array<API_Element>& objects, GS::Array<API_Guid>& guids,
                                             GS::Array<API_Coord>& sizes, GS::Array<int>& counts, GS::Array<GS::UniString>& names)
{
    GS::Array<API_Coord> objectSizes;
    GS::Array<GS::UniString> objectNames;
    std::vector<bool> formsKind;
    for (USize i = 0; i < objects.GetSize(); ++i) {
        objectSizes.Push(SizeOf(objects[i]));
        objectNames.Push(GetElementLibPartName(objects[i].header.guid));
        formsKind.push_back(objectNames[i] != ListTablePart && objectNames[i] != CodeTagPart);
    }
    const FurnitureKinds kinds = GroupFurnitureKinds(objectSizes, objectNames, formsKind);
    GS::Array<API_Element> grouped;
    GS::Array<API_Guid> groupedGuids;
    for (USize k = 0; k < kinds.sizes.GetSize(); ++k) {
        sizes.Push(kinds.sizes[k]);
        names.Push(kinds.names[k]);
        // objects and guids are rebuilt member by member in kind order. An object that is in no
        // kind's member list is dropped from both arrays.
        for (USize i : kinds.members[k]) {
            grouped.Push(objects[i]);
            // When guids is shorter than objects, the element's own header GUID is used instead.
            groupedGuids.Push(i < guids.GetSize() ? guids[i] : objects[i].header.guid);
        }
        counts.Push(int(kinds.members[k].size()));
    }
    objects = grouped;
    guids = groupedGuids;
}

// The header is read to fill in the element type that the neig needs. The true flag adds the
// element to the current selection instead of replacing it.
GSErrCode Auto_Marking::AddElementToSelection(const API_Guid& guid)
{
    API_Elem_Head head;
    BNZeroMemory(head);
    head.guid = guid;
    ACAPI_Element_GetHeader(&head);
    API_Neig neig;
    NeigFromElemHead(&neig, &head);
    return ACAPI_Element_Select(GS::Array<API_Neig>{neig}, true);
}

// Copies the tags back to front into a new array. An empty array stays empty.
void Auto_Marking::ReverseLabelTags(GS::Array<LabelTag>& tags)
{
    GS::Array<LabelTag> reversed;
    for (USize i = tags.GetSize(); i > 0; --i)
        reversed.Push(tags[i - 1]);
    tags = reversed;
}
