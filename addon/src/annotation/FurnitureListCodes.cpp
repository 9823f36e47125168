// The furniture list codes: the selected furniture grouped into kinds by
// library part and size, and a code tag on every piece, the kind's code, name,
// size and count written into it.
#include "annotation/Auto_Marking.hpp"
#include "annotation/FurnitureList.hpp"
#include "annotation/FurnitureListObjects.hpp"
#include "annotation/LayerFilter.hpp"
#include "shell/InputServices.hpp"
#include "shell/LibraryParts.hpp"
#include "shell/Reports.hpp"
#include "shell/SelectionNeigs.hpp"
#include "shell/ReadElement.hpp"

namespace {

// Builds the parameters a code tag gets. "num" is kind + 1 for both code styles, and "numtype" is
// 0 for digit codes and 1 for letter codes; SplitFurnitureTags reads numtype back to send tags to
// separate tables. For example, kind 2 with letters gives "objectnum" "c", num 3 and numtype 1.
ListObjectValues TagValues(Int32 kind, bool digits, const GS::UniString& name, const API_Coord& size, int count)
{
    ListObjectValues values;
    values.texts.Add("objectnum", FurnitureCode(kind, digits));
    values.reals.Add("num", double(kind) + 1.0);
    values.reals.Add("numtype", digits ? 0.0 : 1.0);
    values.texts.Add("names", name);
    values.texts.Add("sizeall", FurnitureSizeText(size.x, size.y));
    values.reals.Add("numbers", double(count));
    return values;
}

}  // namespace

void Auto_Marking::NumberFurniture(bool digits)
{
    GS::Array<API_Neig> neigs;
    GetSelectionNeigs(neigs, true);
    if (neigs.IsEmpty()) {
        AlertPrintf("请先选择需要创建清单编号的对象!");
        return;
    }

    GS::Array<API_Element> objects;
    GS::Array<API_Guid> guids;
    // Only selected objects that can be read and pass the layer filter are kept. An element and
    // its GUID are always pushed together, so index i means the same piece in both arrays.
    for (const API_Neig& neig : neigs) {
        if (ElemTypeFromNeig(neig.neigID) != API_ObjectID)
            continue;
        API_Element element;
        if (!ReadElement(neig.guid, element) || element.header.typeID != API_ObjectID)
            continue;
        if (!PassesLayerFilter(ObjectMarkLayerArr, element.header.layer))
            continue;
        objects.Push(element);
        guids.Push(neig.guid);
    }
    if (objects.IsEmpty()) {
        AlertPrintf("没有可以生成道具清单的对象，请检查选择集和图层过滤设置！!");
        return;
    }

    GS::Array<API_Coord> sizes;
    GS::Array<int> counts;
    GS::Array<GS::UniString> names;
    // This call reorders objects and guids so that each kind's members sit next to each other, in
    // the same order as sizes, counts and names. The loop below depends on that order.
    GroupObjectsBySizeAndPart(objects, guids, sizes, counts, names);
    if (sizes.IsEmpty())
        return;  // only old tags and tables were selected

    const Int32 libInd = GetLibPartIndexByName(GS::UniString(FurnitureCodeTagPart));
    if (libInd < 0) {
        AlertPrintf("未加载图库对象！");
        return;
    }

    GS::Array<API_Guid> tags;
    USize member = 0;
    // A single running index, member, walks the reordered objects. Kind k's tag values go to the
    // next counts[k] pieces: with counts {2, 3}, objects 0–1 get kind 0's values and objects 2–4
    // get kind 1's.
    for (USize kind = 0; kind < sizes.GetSize(); ++kind) {
        const ListObjectValues values = TagValues(Int32(kind), digits, names[kind], sizes[kind], counts[kind]);
        for (int k = 0; k < counts[kind] && member < objects.GetSize(); ++k, ++member) {
            GS::Array<API_Coord> corners;
            API_Coord centre = objects[member].object.pos;
            // The tag goes at centre. centre starts at the object's position and is passed to
            // GetHotspotBoxCorners before the tag is placed.
            GetHotspotBoxCorners(objects[member], corners, centre);
            const API_Guid tag = PlaceListObject(libInd, centre, m_ListCodeDimensionLayer, values);
            // A tag that could not be placed is skipped, so tags holds only the tags that were
            // created.
            if (tag == APINULLGuid)
                continue;
            tags.Push(tag);
            AddElementToSelection(tag);
        }
    }
    // The new tags are grouped only when at least one was placed.
    if (!tags.IsEmpty())
        ACAPI_Element_Tool(tags, APITool_Group, nullptr);
}
