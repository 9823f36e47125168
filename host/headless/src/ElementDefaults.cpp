// The tool defaults: one record (and its parameters) per element type and
// variation, on layer 1 and the current story. Changing them lasts for the
// session and is not undoable, as in the host.
#include <cstring>

#include "HostInternals.hpp"

namespace headless {
namespace {

// Name of the library part looked up when giving grid-element objects and lamps their defaults.
const char16_t* const GridMarkerPart = u"标准轴网标记";

StoredElement InitialDefaults(const Host& host, API_ElemTypeID type, API_ElemVariationID variation)
{
    // Every field starts at zero and only the ones below get nonzero values. Types not listed
    // therefore get all-zero defaults apart from type, variation and layer.
    API_Element e;
    BNZeroMemory(e);
    e.header.typeID = type;
    e.header.variationID = variation;
    e.header.layer = 1;
    switch (type) {
        case API_WallID:
            e.wall.thickness = e.wall.thickness1 = 0.3;
            e.wall.height = 3.0;
            break;
        case API_ColumnID:
            e.column.coreWidth = e.column.coreDepth = 0.4;
            e.column.height = 3.0;
            break;
        case API_BeamID:
            e.beam.width = 0.2;
            e.beam.height = 0.4;
            break;
        case API_WindowID:
            e.window.openingBase.width = 1.2;
            e.window.openingBase.height = 1.5;
            e.window.lower = 0.9;
            break;
        case API_DoorID:
            e.door.openingBase.width = 0.9;
            e.door.openingBase.height = 2.1;
            break;
        case API_ObjectID:
        case API_LampID:
            // The sizes follow the library part the element is given.
            if (variation == APIVarId_GridElement) {
                // If no part has this name, libInd stays zero.
                if (const LibraryPart* marker = host.FindPartByName(GS::UniString(GridMarkerPart)))
                    e.object.libInd = marker->index;
            }
            break;
        case API_SlabID: e.slab.thickness = 0.2; break;
        case API_RoofID: e.roof.thickness = 0.2; break;
        case API_ZoneID: e.zone.roomHeight = 3.0; break;
        case API_TextID:
            e.text.size = 2.5;
            e.text.pen = 1;
            break;
        case API_DimensionID:
            e.dimension.direction = API_Vector3D{1.0, 0.0, 0.0};
            e.dimension.witnessForm = 1;
            e.dimension.witnessVal = 0.002;
            e.dimension.defStaticDim = true;
            e.dimension.noteSize = 2.5;
            e.dimension.markerSize = 2.0;
            break;
        case API_LabelID:
            e.label.labelClass = APILblClass_Text;
            e.label.hasLeaderLine = true;
            e.label.createAtDefaultPosition = true;
            e.label.pen = 1;
            break;
        case API_ArcID:
        case API_CircleID:
            e.arc.ratio = 1.0;
            e.arc.linePen = 1;
            e.arc.ltypeInd = 1;
            break;
        case API_LineID:
            e.line.linePen = 1;
            e.line.ltypeInd = 1;
            break;
        case API_PolyLineID:
            e.polyLine.linePen = 1;
            e.polyLine.ltypeInd = 1;
            break;
        case API_HatchID:
            e.hatch.fillInd = 1;
            e.hatch.fillPen = 1;
            e.hatch.contPen = 1;
            break;
        default: break;
    }
    StoredElement defaults;
    defaults.SetRecord(e);
    return defaults;
}

StoredElement& DefaultsOf(Host& host, API_ElemTypeID type, API_ElemVariationID variation)
{
    auto& table = host.Inner().toolDefaults;
    // The key is the pair of type and variation, so the same type with another variation gets its
    // own entry.
    const auto key = std::make_pair(Int32(type), UInt32(variation));
    auto it = table.find(key);
    // Entries are created on first use from InitialDefaults. A pair that was never asked for or
    // changed has no entry.
    if (it == table.end())
        it = table.emplace(key, InitialDefaults(host, type, variation)).first;
    return it->second;
}

GSErrCode DefaultsRequestError(const Host* host, const API_Element* element)
{
    if (const GSErrCode err = headless::EntryError(host, element); err != NoError)
        return err;
    // Beyond the entry checks, the type must be valid before DefaultsOf can create a table entry
    // for it.
    return IsValidElementType(element->header.typeID) ? NoError : APIERR_BADELEMENTTYPE;
}

}  // namespace

StoredElement Host::ToolDefaults(API_ElemTypeID type, API_ElemVariationID variation)
{
    // Returns a copy, so a caller's edits reach the table only through SetToolDefaults.
    return DefaultsOf(*this, type, variation);
}

void Host::SetToolDefaults(const StoredElement& defaults)
{
    const API_Elem_Head& header = defaults.element.header;
    // The table slot is chosen by the record's own type and variation.
    StoredElement& stored = DefaultsOf(*this, header.typeID, header.variationID);
    stored = defaults;
    // Stored defaults never carry an element identity, so any guid in the given record is dropped.
    stored.element.header.guid = APINULLGuid;
}

}  // namespace headless

GSErrCode ACAPI_Element_GetDefaults(API_Element* element, API_ElementMemo* memo)
{
    headless::Host* host = headless::CurrentHost();
    const GSErrCode err = headless::DefaultsRequestError(host, element);
    if (err != NoError)
        return err;
    const API_ElemTypeID type = element->header.typeID;
    // A label's defaults depend on the type of element it is for.
    const API_ElemTypeID labelParent = element->label.parentType;
    headless::StoredElement defaults = headless::DefaultsOf(*host, type, element->header.variationID);
    // The story is set on the copy only, so each request reports the current story while the
    // stored record is left unchanged.
    defaults.element.header.floorInd = host->GetModel().currentStory;
    if (type == API_LabelID)
        defaults.element.label.parentType = labelParent;
    *element = defaults.Record();
    // The memo is optional. When it is given, it is filled with every memo part.
    if (memo != nullptr)
        headless::FillMemo(*host, defaults, memo, APIMemoMask_All);
    return NoError;
}

GSErrCode ACAPI_Element_ChangeDefaults(API_Element* element, API_ElementMemo* memo, const API_Element* mask)
{
    headless::Host* host = headless::CurrentHost();
    const GSErrCode err = headless::DefaultsRequestError(host, element);
    if (err != NoError)
        return err;
    const API_ElemTypeID type = element->header.typeID;
    headless::StoredElement& defaults = headless::DefaultsOf(*host, type, element->header.variationID);
    // All changes go to a copy, so a request that fails leaves the stored defaults as they were.
    headless::StoredElement updated = defaults;
    // The library part index before the change, used below to tell whether the request picked
    // another part.
    const Int32 partBefore = headless::LibraryPartIndexOf(updated.element);
    if (mask == nullptr) {
        // Without a mask, the whole caller record replaces the defaults.
        updated.SetRecord(*element);
    } else {
        API_Element record = updated.Record();
        headless::CopyMaskedFields(record, *element, *mask);
        updated.SetRecord(record);
    }
    // The type and an empty guid are forced back. A record therefore cannot move into another
    // type's slot or take on an identity.
    updated.element.header.typeID = type;
    updated.element.header.guid = APINULLGuid;
    // Picking a different part drops the old part's parameter overrides. An index with no part
    // behind it fails with APIERR_BADINDEX, and nothing is kept.
    if (headless::HasLibraryPart(updated.element) && headless::LibraryPartIndexOf(updated.element) != partBefore) {
        updated.MutableExtras().paramOverrides.clear();
        if (headless::PartOf(*host, updated.element) == nullptr)
            return APIERR_BADINDEX;
    }
    if (memo != nullptr && memo->params != nullptr) {
        if (const headless::LibraryPart* part = headless::PartOf(*host, updated.element))
            headless::StoreParamList(*part, updated, memo->params, headless::SizePolicy::FromParams);
    }
    // Only here do the changes reach the table.
    defaults = std::move(updated);
    return NoError;
}
