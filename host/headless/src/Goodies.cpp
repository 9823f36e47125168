// The host's goodies: the auto-text flag, element type names, the element at
// a point, neig ids to element types, parameter scripts and unique IDs.
#include "HostInternals.hpp"

namespace headless {
namespace {

// ElementTypeName indexes this table directly with the type number once IsValidElementType accepts
// it, so the table's order must follow that numbering. Entry 0 is empty.
const char* const TypeNames[] = {
    "",
    "Wall",
    "Column",
    "Beam",
    "Window",
    "Door",
    "Object",
    "Lamp",
    "Slab",
    "Roof",
    "Mesh",
    "Dimension",
    "Radial Dimension",
    "Level Dimension",
    "Angle Dimension",
    "Text",
    "Label",
    "Zone",
    "Fill",
    "Line",
    "Polyline",
    "Arc",
    "Circle",
    "Spline",
    "Hotspot",
    "Cut Plane",
    "Camera",
    "Camera Set",
    "Group",
    "Section Element",
    "Drawing",
    "Picture",
    "Detail",
    "Elevation",
    "Interior Elevation",
    "Worksheet",
    "Hotlink",
    "Curtain Wall",
    "Curtain Wall Segment",
    "Curtain Wall Frame",
    "Curtain Wall Panel",
    "Curtain Wall Junction",
    "Curtain Wall Accessory",
    "Shell",
    "Skylight",
    "Morph",
    "Change Marker",
};

GSErrCode SearchElement(const Host& host, API_ElemSearchPars* pars)
{
    if (pars == nullptr)
        return APIERR_BADPARS;
    // The outputs are reset first, so a failed search leaves a null GUID and API_ZombieElemID.
    pars->guidOut = APINULLGuid;
    pars->typeIDOut = API_ZombieElemID;
    const StoredElement* found = ElementAt(host, pars->loc, pars->typeID, pars->filterBits);
    if (found == nullptr)
        return APIERR_BADID;
    pars->guidOut = found->element.header.guid;
    pars->typeIDOut = found->element.header.typeID;
    return NoError;
}

GSErrCode NeigToType(const API_NeigID* neigId, API_ElemTypeID* type)
{
    if (neigId == nullptr || type == nullptr)
        return APIERR_BADPARS;
    *type = TypeOfNeigId(*neigId);
    return *type == API_ZombieElemID ? APIERR_BADID : NoError;
}

GSErrCode UniqueIdOfPart(const Host& host, Int32 index, char* text)
{
    if (text == nullptr)
        return APIERR_BADPARS;
    const LibraryPart* part = host.FindPart(index);
    if (part == nullptr)
        return APIERR_BADINDEX;
    // The unique ID is copied with a bound of 128, so the caller's buffer must be sized to match.
    CHTruncate(part->ownUnID.c_str(), text, 128);
    return NoError;
}

GS::UniString ElementTypeName(Int32 type)
{
    // An invalid type gives an empty string. The dispatcher below rejects such types first, so it
    // never reaches this branch.
    if (!IsValidElementType(type))
        return GS::UniString();
    return GS::UniString(TypeNames[type]);
}

}  // namespace
}  // namespace headless

GSErrCode ACAPI_Goodies(API_GoodiesID code, void* par1, void* par2, void*, void*)
{
    headless::Host* host = headless::CurrentHost();
    if (host == nullptr)
        return APIERR_NOTINIT;
    switch (code) {
        case APIAny_GetAutoTextFlagID:
            if (par1 == nullptr)
                return APIERR_BADPARS;
            *static_cast<bool*>(par1) = host->GetModel().autoTextFlag;
            return NoError;
        case APIAny_ChangeAutoTextFlagID:
            if (par1 == nullptr)
                return APIERR_BADPARS;
            host->GetModel().autoTextFlag = *static_cast<const bool*>(par1);
            return NoError;
        case APIAny_GetElemTypeNameID: {
            // The type number travels in the value of the pointer par1 itself, not in what it
            // points to.
            const Int32 type = Int32(reinterpret_cast<GS::IntPtr>(par1));
            if (par2 == nullptr)
                return APIERR_BADPARS;
            if (!headless::IsValidElementType(type))
                return APIERR_BADELEMENTTYPE;
            *static_cast<GS::UniString*>(par2) = headless::ElementTypeName(type);
            return NoError;
        }
        case APIAny_SearchElementByCoordID: return headless::SearchElement(*host, static_cast<API_ElemSearchPars*>(par1));
        case APIAny_NeigIDToElemTypeID:
            return headless::NeigToType(static_cast<const API_NeigID*>(par1), static_cast<API_ElemTypeID*>(par2));
        case APIAny_RunGDLParScriptID: return headless::RunParameterScript(*host, static_cast<const API_Elem_Head*>(par1));
        case APIAny_OpenParametersID: return headless::OpenParameters(*host, static_cast<const API_ParamOwnerType*>(par1));
        case APIAny_GetActParametersID: return headless::GetActParameters(*host, static_cast<API_GetParamsType*>(par1));
        case APIAny_ChangeAParameterID: return headless::ChangeAParameter(*host, static_cast<const API_ChangeParamType*>(par1));
        case APIAny_CloseParametersID: return headless::CloseParameters(*host);
        case APIAny_GetLibPartUnIDStrID:
            // The part index is also carried in the value of the pointer par1.
            return headless::UniqueIdOfPart(*host, Int32(reinterpret_cast<GS::IntPtr>(par1)), static_cast<char*>(par2));
        default: return APIERR_NOTSUPPORTED;
    }
}
