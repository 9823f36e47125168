// Attributes: layers, materials, profiles (with the section their
// definitions give), building materials and the rest, by type and index.
// Layer 1 is the host's default layer and always exists; a model starts with
// the default building materials.
// Attribute changes are allowed outside undoable commands; inside one they
// belong to its undo step.
#include <algorithm>
#include <cstring>
#include <string>

#include "HostInternals.hpp"

namespace headless {
namespace {

const char* const DefaultLayerName = "ARCHICAD Layer";

// Builds layer 1 on demand. The record is not stored in the model until it is first modified.
AttributeRecord DefaultLayer()
{
    AttributeRecord record;
    record.attr.header.typeID = API_LayerID;
    record.attr.header.index = 1;
    record.name = GS::UniString(DefaultLayerName);
    CHTruncate(DefaultLayerName, record.attr.header.name, Int32(sizeof(record.attr.header.name)));
    return record;
}

bool IsDefaultLayer(API_AttrTypeID type, API_AttributeIndex index) { return type == API_LayerID && index == 1; }

// Returns the stored record or, for layer 1 when none is stored, a default written into the
// caller's `scratch`. The pointer therefore lives only as long as `scratch` does.
const AttributeRecord* FindToRead(const Model& model, API_AttrTypeID type, API_AttributeIndex index, AttributeRecord& scratch)
{
    const AttributeRecord* record = model.FindAttribute(type, index);
    if (record == nullptr && IsDefaultLayer(type, index)) {
        scratch = DefaultLayer();
        record = &scratch;
    }
    return record;
}

// The name a record names: the Unicode name when its pointer is set, else the narrow one.
GS::UniString NameOf(const API_Attr_Head& head)
{
    if (head.uniStringNamePtr != nullptr)
        return *head.uniStringNamePtr;
    // The narrow array may be filled completely with no terminator, so `strnlen` bounds the read
    // to its size.
    return GS::UniString(std::string(head.name, strnlen(head.name, sizeof(head.name))));
}

const AttributeRecord* FindByName(const Model& model, API_AttrTypeID type, const GS::UniString& name, AttributeRecord& scratch)
{
    if (const AttributeRecord* record = model.FindAttributeByName(type, name))
        return record;
    // The default name matches only while layer 1 is not stored; once it is stored, the model
    // look-up above finds it under its own name.
    if (type == API_LayerID && model.FindAttribute(API_LayerID, 1) == nullptr && name == GS::UniString(DefaultLayerName)) {
        scratch = DefaultLayer();
        return &scratch;
    }
    return nullptr;
}

API_AttributeIndex HighestIndex(const Model& model, API_AttrTypeID type)
{
    const API_AttributeIndex highest = model.attributes.HighestIndex(type);
    // Layers report at least 1 because layer 1 always exists. With no stored layers the result is
    // 1, and with stored layers 1 and 4 it is 4.
    return type == API_LayerID ? std::max(highest, API_AttributeIndex(1)) : highest;
}

// A profile's section, copied from the definitions when they hold one.
void StoreDefinitions(AttributeRecord& record, const API_AttributeDefExt* defs)
{
    // Definitions are kept only for profiles that carry a vector image; any other type or missing
    // image leaves the record unchanged.
    if (record.attr.header.typeID == API_ProfileID && defs != nullptr && defs->profile_vectorImageItems != nullptr)
        record.profileImage = *defs->profile_vectorImageItems;
}

void StoreRecord(AttributeRecord& record, const API_Attribute& attr, const GS::UniString& name)
{
    const API_AttrTypeID type = record.attr.header.typeID;
    const API_AttributeIndex index = record.attr.header.index;
    record.attr = attr;
    // The record's own type and index are put back after the copy, so the caller's struct cannot
    // move the record to another key.
    record.attr.header.typeID = type;
    record.attr.header.index = index;
    // The pointer belongs to the caller, so it is not kept; the name lives in `record.name`.
    record.attr.header.uniStringNamePtr = nullptr;
    record.name = name;
    // The narrow copy is cut to fit the header array, so it may be shorter than the full name.
    CHTruncate(name.ToUtf8().c_str(), record.attr.header.name, Int32(sizeof(record.attr.header.name)));
}

}  // namespace

std::vector<AttributeRecord> DefaultBuildingMaterials()
{
    // Builds 56 records with indices 1 to 56 and names of the form "Building Material N".
    constexpr API_AttributeIndex Count = 56;
    std::vector<AttributeRecord> list(Count);
    for (API_AttributeIndex index = 1; index <= Count; ++index) {
        AttributeRecord& record = list[std::size_t(index - 1)];
        record.attr.header.typeID = API_BuildingMaterialID;
        record.attr.header.index = index;
        record.name = GS::UniString("Building Material " + std::to_string(index));
        CHTruncate(record.name.ToUtf8().c_str(), record.attr.header.name, Int32(sizeof(record.attr.header.name)));
    }
    return list;
}

}  // namespace headless

using headless::CurrentHost;

GSErrCode ACAPI_Attribute_Get(API_Attribute* attribute)
{
    headless::Host* host = CurrentHost();
    if (const GSErrCode err = headless::EntryError(host, attribute); err != NoError)
        return err;
    headless::AttributeRecord scratch;
    const headless::AttributeRecord* record =
        headless::FindToRead(host->GetModel(), attribute->header.typeID, attribute->header.index, scratch);
    if (record == nullptr)
        return APIERR_BADINDEX;
    // The whole-struct copy would overwrite the caller's name pointer, so it is saved first,
    // restored, and then filled with the full name.
    GS::UniString* namePtr = attribute->header.uniStringNamePtr;
    *attribute = record->attr;
    attribute->header.uniStringNamePtr = namePtr;
    CHTruncate(record->name.ToUtf8().c_str(), attribute->header.name, Int32(sizeof(attribute->header.name)));
    if (namePtr != nullptr)
        *namePtr = record->name;
    return NoError;
}

GSErrCode ACAPI_Attribute_GetNum(API_AttrTypeID typeID, API_AttributeIndex* count)
{
    headless::Host* host = CurrentHost();
    if (const GSErrCode err = headless::EntryError(host, count); err != NoError)
        return err;
    *count = headless::HighestIndex(host->GetModel(), typeID);
    return NoError;
}

GSErrCode ACAPI_Attribute_Search(API_Attr_Head* attrHead)
{
    headless::Host* host = CurrentHost();
    if (const GSErrCode err = headless::EntryError(host, attrHead); err != NoError)
        return err;
    headless::AttributeRecord scratch;
    const headless::AttributeRecord* record =
        headless::FindByName(host->GetModel(), attrHead->typeID, headless::NameOf(*attrHead), scratch);
    if (record == nullptr)
        return APIERR_BADNAME;
    attrHead->index = record->attr.header.index;
    attrHead->guid = record->attr.header.guid;
    return NoError;
}

GSErrCode ACAPI_Attribute_Create(API_Attribute* attribute, API_AttributeDefExt* defs)
{
    headless::Host* host = CurrentHost();
    if (const GSErrCode err = headless::EntryError(host, attribute); err != NoError)
        return err;
    const API_AttrTypeID type = attribute->header.typeID;
    const GS::UniString name = headless::NameOf(attribute->header);
    // The type must be positive and the name non-empty, taken from the Unicode pointer if it is
    // set, else from the narrow name.
    if (type <= 0 || name.IsEmpty())
        return APIERR_BADPARS;
    headless::AttributeRecord scratch;
    // Names are unique within a type, and this includes the unstored default layer's name.
    if (headless::FindByName(host->GetModel(), type, name, scratch) != nullptr)
        return APIERR_ATTREXIST;
    // The new index is one past the highest; with no stored layers the highest is 1, so the first
    // created layer gets 2.
    const API_AttributeIndex index = API_AttributeIndex(headless::HighestIndex(host->GetModel(), type) + 1);
    headless::JournalAttribute(*host, type, index);
    headless::AttributeRecord record;
    record.attr.header.typeID = type;
    record.attr.header.index = index;
    headless::StoreRecord(record, *attribute, name);
    headless::StoreDefinitions(record, defs);
    // A caller that gives no guid gets a fresh one; a given guid is kept.
    if (IsNullGuid(record.attr.header.guid))
        record.attr.header.guid = headless::NewGuid(*host);
    host->GetModel().attributes.push_back(record);
    // The chosen index and guid are written back so the caller can refer to the new attribute.
    attribute->header.index = index;
    attribute->header.guid = record.attr.header.guid;
    return NoError;
}

GSErrCode ACAPI_Attribute_Modify(API_Attribute* attribute, API_AttributeDefExt* defs)
{
    headless::Host* host = CurrentHost();
    if (const GSErrCode err = headless::EntryError(host, attribute); err != NoError)
        return err;
    const API_AttrTypeID type = attribute->header.typeID;
    const API_AttributeIndex index = attribute->header.index;
    // A missing record is an error unless it is layer 1, which always exists.
    if (host->GetModel().FindAttribute(type, index) == nullptr && !headless::IsDefaultLayer(type, index))
        return APIERR_BADINDEX;
    headless::JournalAttribute(*host, type, index);
    headless::Model& model = host->GetModel();
    const headless::AttributeRecord* stored = model.FindAttribute(type, index);
    if (stored == nullptr)  // layer 1, made real the first time it changes
        stored = &model.attributes.push_back(headless::DefaultLayer());
    // A narrow name that is the stored name cut short keeps the stored name.
    GS::UniString name = headless::NameOf(attribute->header);
    const std::string storedNarrow(stored->attr.header.name, strnlen(stored->attr.header.name, sizeof(stored->attr.header.name)));
    // A long stored name comes back from Get cut short in the narrow field. If the caller passes
    // that back without a Unicode pointer, the full stored name is kept. An empty name also keeps
    // the stored one.
    if (name.IsEmpty() || (attribute->header.uniStringNamePtr == nullptr && name.ToUtf8() == storedNarrow))
        name = stored->name;
    const headless::AttributeRecord* holder = model.FindAttributeByName(type, name);
    // The record's own current name is allowed; a name held by another record of the same type is
    // not.
    if (holder != nullptr && holder != stored)
        return APIERR_ATTREXIST;
    // `Change` cannot fail here because the record was found or stored above.
    model.attributes.Change(type, index, [&](headless::AttributeRecord& record) {
        headless::StoreRecord(record, *attribute, name);
        headless::StoreDefinitions(record, defs);
    });
    return NoError;
}
