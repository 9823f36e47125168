/*
 * Gathers the placed objects of the catalogue's kinds, with two text parameters each, and reads
 * single text parameters of objects. Library part indices are first mapped to kind names. Each
 * model object is then read and kept only when its part is in that map. Its model and area texts
 * are read from its memo at positions found from its library part's default parameter list. Those
 * positions are found once per part and cached.
 */
#include "ceiling_gypsum_edit/PlacedCeilingParts.hpp"

#include <cstring>
#include <map>

#include "ceiling_gypsum_edit/EditorPartFields.hpp"
#include "shell/HeldAddPars.hpp"
#include "shell/HeldMemo.hpp"
#include "shell/LibraryParts.hpp"
#include "shell/ParamValues.hpp"
#include "shell/ReadElement.hpp"

namespace {

// The position of the first parameter of that exact name when it is a plain
// text parameter; -1 otherwise.
Int32 PlainTextPosition(API_AddParType** params, Int32 count, const char* name)
{
    // Only the first parameter with the name counts. When it is not a plain text parameter, the
    // result is -1 even if a later parameter of the same name is plain text.
    for (Int32 i = 0; i < count; ++i) {
        const API_AddParType& param = (*params)[i];
        if (ParamName(param) != name)
            continue;
        return param.typeID == APIParT_CString && param.typeMod == 0 && param.flags == 0 ? i : -1;
    }
    return -1;
}

// The positions of the wanted texts in one library part's list.
struct TextPositions {
    Int32 type = -1, area = -1;
};

TextPositions PositionsOfPart(Int32 libPartIndex)
{
    TextPositions positions;
    // These receive the part's default sizes, which are not used.
    double a = 0.0, b = 0.0;
    Int32 count = 0;
    HeldAddPars params;
    if (ACAPI_LibPart_GetParams(libPartIndex, &a, &b, &count, params.Fill()) == NoError) {
        count = ParamListCount(params.Get(), count);
        positions.type = PlainTextPosition(params.Get(), count, ceilparam::Model);
        positions.area = PlainTextPosition(params.Get(), count, ceilparam::AreaName);
    }
    return positions;
}

GS::UniString TextAt(API_AddParType** params, Int32 position)
{
    // Positions come from the library part's list, so they are checked against the object's own
    // list. A missing position or list gives "null".
    if (params == nullptr || position < 0 || position >= ParamListCount(params))
        return "null";
    return GetParamText((*params)[position]);
}

}  // namespace

bool ReadObjectTextParam(const API_Element& element, const char* name, GS::UniString& text)
{
    // Set first, so every false return leaves "null".
    text = "null";
    if (element.header.typeID != API_ObjectID)
        return false;
    double a = 0.0, b = 0.0;
    Int32 count = 0;
    Int32 position = -1;
    // The position is found in the library part's default list and then read at the same position
    // in the object's own parameters.
    if (HeldAddPars params; ACAPI_LibPart_GetParams(element.object.libInd, &a, &b, &count, params.Fill()) == NoError)
        position = PlainTextPosition(params.Get(), ParamListCount(params.Get(), count), name);
    if (position < 0)
        return false;
    const HeldMemo memo(element.header.guid, APIMemoMask_AddPars);
    const bool read = memo.Error() == NoError && position < ParamListCount(memo->params);
    if (read)
        text = TextAt(memo->params, position);
    return read;
}

void CollectPlacedCeilingParts(const KindPartNames& kinds, PlacedCeilingParts& parts)
{
    GS::Array<API_Guid> objects;
    if (ACAPI_Element_GetElemList(API_ObjectID, &objects) != NoError)
        return;
    std::map<Int32, GS::UniString> kindOfPart;
    std::map<Int32, TextPositions> positionsOfPart;
    // std::map::emplace does not overwrite, so a part listed under two kinds keeps the first kind
    // met.
    for (const auto& kind : kinds)
        for (const GS::UniString& partName : kind.value) {
            const Int32 index = GetLibPartIndexByName(partName);
            // Part names that are not loaded give a negative index and are skipped.
            if (index >= 0)
                kindOfPart.emplace(index, kind.key);
        }

    for (const API_Guid& guid : objects) {
        API_Element element;
        if (!ReadElement(guid, element))
            continue;
        auto kind = kindOfPart.find(element.object.libInd);
        if (kind == kindOfPart.end())
            continue;
        auto positions = positionsOfPart.find(element.object.libInd);
        // Each library part's positions are looked up on its first object and reused for the rest.
        if (positions == positionsOfPart.end())
            positions = positionsOfPart.emplace(element.object.libInd, PositionsOfPart(element.object.libInd)).first;
        GS::UniString type = "null", area = "null";
        // The memo is read only when at least one text was found; otherwise both stay "null".
        if (positions->second.type >= 0 || positions->second.area >= 0) {
            const HeldMemo memo(guid, APIMemoMask_AddPars);
            if (memo.Error() == NoError) {
                type = TextAt(memo->params, positions->second.type);
                area = TextAt(memo->params, positions->second.area);
            }
        }
        // Entries are added to what `parts` already holds; nothing is cleared first.
        parts.areaByPart.Put(guid, area);
        parts.typeByPart.Put(guid, type);
        parts.layerByPart.Put(guid, element.header.layer);
        // Each area name is kept once, "null" included, in the order first seen.
        if (!parts.areaNames.Contains(area))
            parts.areaNames.Push(area);
        // A kind's list is created with its first part, and guids are appended in element-list
        // order.
        if (!parts.partsByKind.ContainsKey(kind->second))
            parts.partsByKind.Add(kind->second, {});
        parts.partsByKind.Get(kind->second).Push(guid);
    }
}
