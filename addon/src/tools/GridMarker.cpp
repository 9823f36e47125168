/*
 * Places and rewrites grid elements built from the grid marker library part. PlaceGridMarker makes
 * the marker part the grid tool's default object when needed, creates the object, then writes its
 * named parameters in a second change. ReadGridElement, WriteGridGeometry and WriteGridText each
 * read the element and its parameter memo through PlacedPart, change values by name and write them
 * back. "AC_Length" and "AC_MarkerText_1" are the parameter names they share.
 */
#include "tools/GridMarker.hpp"

#include "shell/EnvironmentServices.hpp"
#include "shell/HeldMemo.hpp"
#include "shell/LibraryParts.hpp"
#include "shell/PlacedPart.hpp"

const char* const GridMarkerPartName = "标准轴网标记";

namespace {

constexpr const char* LengthParam = "AC_Length";
constexpr const char* MarkerTextParam = "AC_MarkerText_1";

// Reals are written in the vector's order, so a name listed twice ends with the later value; the
// text is written on every call, even when empty.
void SetNamed(const PartParams& params, const GridMarkerValues& values)
{
    for (const auto& [name, value] : values.reals)
        params.SetReal(name, value);
    params.SetText(MarkerTextParam, GS::UniString(values.text.c_str()));
}

// The element and its parameters; false when either cannot be read.
bool ReadMarker(const API_Guid& guid, PlacedPart& part) { return part.Read(guid) == NoError && part.Memo().params != nullptr; }

}  // namespace

bool PlaceGridMarker(const API_Coord& position, double rotation, short layer, const GridMarkerValues& values)
{
    // Looked up by name on every call; a negative index means the part is not loaded.
    const Int32 libInd = GetLibPartIndexByName(GS::UniString(GridMarkerPartName));
    if (libInd < 0)
        return false;
    API_Element element;
    BNZeroMemory(element);
    element.header.typeID = API_ObjectID;
    element.header.variationID = APIVarId_GridElement;
    if (ACAPI_Element_GetDefaults(&element, nullptr) != NoError)
        return false;
    // When the default object is another part, the marker part's default parameters are made the
    // default.
    if (element.object.libInd != libInd) {
        HeldMemo defaults;
        double a = 0.0, b = 0.0;
        Int32 count = 0;
        if (ACAPI_LibPart_GetParams(libInd, &a, &b, &count, &defaults->params) == NoError) {
            element.object.libInd = libInd;
            ACAPI_Element_ChangeDefaults(&element, defaults.Get(), nullptr);
        }
        // The element is zeroed again and the defaults fetched anew, so it starts from the marker
        // part's defaults instead of the earlier ones.
        BNZeroMemory(element);
        element.header.typeID = API_ObjectID;
        element.header.variationID = APIVarId_GridElement;
        ACAPI_Element_GetDefaults(&element, nullptr);
    }
    // With layer 0 the layer from the defaults is made usable instead of the given one.
    MakeLayerUsable(layer != 0 ? layer : short(element.header.layer), false);
    if (layer != 0)
        element.header.layer = layer;
    element.object.pos = position;
    element.object.angle = rotation;
    if (ACAPI_Element_Create(&element, nullptr) != NoError)
        return false;
    PlacedPart placed;
    // The new element is read back by guid to get its parameter memo, since the named values are
    // set on that placed copy.
    if (!ReadMarker(element.header.guid, placed))
        return false;
    SetNamed(placed.Params(), values);
    return ACAPI_Element_ChangeMemo(element.header.guid, APIMemoMask_AddPars, &placed.Memo()) == NoError;
}

bool ReadGridElement(const API_Guid& guid, bool gridVariationOnly, GridElement& grid)
{
    PlacedPart part;
    if (part.Read(guid) != NoError)
        return false;
    const API_Element& element = part.Element();
    if (element.header.typeID != API_ObjectID)
        return false;
    // With gridVariationOnly the variation must be the grid one; otherwise the library part must
    // be the marker part, so one reader serves both the rework tools and the dimension tool.
    if (gridVariationOnly ? element.header.variationID != APIVarId_GridElement
                          : element.object.libInd != GetLibPartIndexByName(GS::UniString(GridMarkerPartName)))
        return false;
    if (part.Memo().params == nullptr)
        return false;
    grid.guid = guid;
    grid.origin = element.object.pos;
    grid.rotation = element.object.angle;
    grid.mirrored = element.object.reflected;
    // The length comes from the part's parameters, not from the element record.
    grid.length = part.Params().Real(LengthParam);
    return true;
}

GSErrCode WriteGridGeometry(const API_Guid& guid, const API_Coord& origin, double length, bool rewriteMemo)
{
    PlacedPart part;
    if (!ReadMarker(guid, part))
        return APIERR_BADID;
    part.Params().SetReal(LengthParam, length);
    part.Element().object.pos = origin;
    API_Element mask;
    ACAPI_ELEMENT_MASK_CLEAR(mask);
    // Only pos is set in the mask, so the other element fields are left as they are.
    ACAPI_ELEMENT_MASK_SET(mask, API_ObjectType, pos);
    GSErrCode err = part.WriteBack(&mask);
    // The rewrite's error replaces WriteBack's, so a failed WriteBack followed by a successful
    // rewrite returns NoError.
    if (rewriteMemo)
        err = ACAPI_Element_ChangeMemo(guid, APIMemoMask_AddPars, &part.Memo());
    return err;
}

void WriteGridText(const API_Guid& guid, const std::string& text)
{
    PlacedPart part;
    // An unreadable element is left unchanged without any report.
    if (!ReadMarker(guid, part))
        return;
    part.Params().SetText(MarkerTextParam, GS::UniString(text.c_str()));
    ACAPI_Element_ChangeMemo(guid, APIMemoMask_AddPars, &part.Memo());
}
