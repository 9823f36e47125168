// GDL parameters of placed elements. An element keeps only the values that
// differ from its library part's defaults; A and B of an object, a lamp, a
// door or a window are its size fields. Lists handed to the add-on are built
// from the part's definitions with the element's values, arrays deep-copied.
#include <algorithm>
#include <cstring>

#include "HostInternals.hpp"

namespace headless {
namespace {

// Title parameters are treated as text here, like CString.
bool IsTextParamType(API_AddParID type) { return type == APIParT_CString || type == APIParT_Title; }

// Names are compared without regard to ASCII case.
bool SameNameIgnoringCase(const std::string& a, const char* b) { return CHCompareASCII(a.c_str(), b, CS_CaseInsensitive) == 0; }

// The element's size field for parameter A (which 0) or B (which 1); null
// when the element has none.
template <typename Record>
double* SizeField(Record& element, int which)
{
    switch (element.header.typeID) {
        case API_ObjectID: return which == 0 ? &element.object.xRatio : &element.object.yRatio;
        case API_LampID: return which == 0 ? &element.lamp.xRatio : &element.lamp.yRatio;
        case API_WindowID: return which == 0 ? &element.window.openingBase.width : &element.window.openingBase.height;
        case API_DoorID: return which == 0 ? &element.door.openingBase.width : &element.door.openingBase.height;
        default: return nullptr;
    }
}

// 0 or 1 when the part's parameter at `position` is A or B, else -1.
int SizeParamOf(const LibraryPart& part, std::size_t position)
{
    // Only positions 0 and 1 can be A or B, and the name must be exactly "A" or "B", case
    // included. A part that lists "B" before "A" has neither.
    if (position > 1 || position >= part.params.size())
        return -1;
    return part.params[position].name == (position == 0 ? "A" : "B") ? int(position) : -1;
}

// Negative dimensions count as 0. For example, 3 by 2 gives 6 cells, and -1 by 4 gives 0.
std::size_t Cells(const ParamValue& value) { return std::size_t(std::max(value.dim1, 0)) * std::size_t(std::max(value.dim2, 0)); }

GSHandle ArrayHandle(const ParamDef& def, const ParamValue& value)
{
    HandedOver handedOver("a parameter list");
    const std::size_t cells = Cells(value);
    // Text arrays are packed as consecutive zero-terminated UTF-16 strings, each cut to
    // API_UAddParStrLen - 1 units, and a missing text becomes just its terminator. For example, 3
    // cells with texts {"ab"} pack to "ab", 0, 0, 0, which is 5 units.
    if (IsTextParamType(def.type)) {
        std::u16string packed;
        for (std::size_t i = 0; i < cells; ++i) {
            if (i < value.texts.size())
                packed += GSText::CutUtf16(value.texts[i], API_UAddParStrLen - 1);
            packed.push_back(u'\0');
        }
        GSHandle handle = BMAllocateHandle(GSSize(packed.size() * sizeof(UniChar)));
        if (handle != nullptr && !packed.empty())
            std::memcpy(*handle, packed.data(), packed.size() * sizeof(UniChar));
        return handle;
    }
    GSHandle handle = BMAllocateHandle(GSSize(cells * sizeof(double)));
    if (handle != nullptr) {
        // Only as many reals as the value holds are copied, up to the cell count.
        const std::size_t given = std::min(cells, value.reals.size());
        if (given > 0)
            std::memcpy(*handle, value.reals.data(), given * sizeof(double));
    }
    return handle;
}

void FillRecord(API_AddParType& record, const ParamDef& def, const ParamValue& value, std::size_t position)
{
    record.typeID = def.type;
    record.typeMod = def.isArray ? API_ParArray : API_ParSimple;
    record.index = short(position);
    record.flags = def.flags;
    // The name is truncated to fit the record's fixed field.
    CHTruncate(def.name.c_str(), record.name, Int32(sizeof(record.name)));
    GSUnicodeCopy(record.uDescname, def.description.c_str(), API_UAddParDescLen);
    if (def.isArray) {
        record.dim1 = value.dim1;
        record.dim2 = value.dim2;
        // The record owns this handle, and DisposeParamList frees it.
        record.value.array = ArrayHandle(def, value);
    } else if (IsTextParamType(def.type)) {
        GSUnicodeCopy(record.value.uStr, value.text.c_str(), API_UAddParStrLen);
    } else {
        record.value.real = value.real;
    }
}

// The value of a list record, in the shape of the part's definition.
ParamValue ValueInShapeOf(const ParamDef& def, const API_AddParType& record)
{
    // When the record is an array and the definition is not, or the reverse, the definition's
    // default is used. The record then sets no override.
    if (def.isArray != (record.typeMod == API_ParArray))
        return def.value;
    if (!def.isArray) {
        ParamValue value;
        if (IsTextParamType(def.type))
            value.text = ParamValueOf(record).text;
        else
            value.real = record.value.real;
        return value;
    }
    ParamValue value = ParamValueOf(record);
    // An array keeps only the kind of values its type uses.
    if (IsTextParamType(def.type))
        value.reals.clear();
    else
        value.texts.clear();
    return value;
}

std::ptrdiff_t PositionOf(const LibraryPart& part, const API_AddParType& record, std::size_t listPosition)
{
    // The name as a C text on the stack: every object placed passes its whole list here.
    char name[sizeof(record.name) + 1];
    // The record's name need not be zero-terminated, so its length is bounded by the field size.
    const std::size_t length = strnlen(record.name, sizeof(record.name));
    std::memcpy(name, record.name, length);
    name[length] = '\0';
    // The fast path checks the definition at the record's own list position, then falls back to a
    // scan by name. The result is -1 when the part has no parameter of that name.
    if (listPosition < part.params.size() && SameNameIgnoringCase(part.params[listPosition].name, name))
        return std::ptrdiff_t(listPosition);
    for (std::size_t i = 0; i < part.params.size(); ++i)
        if (SameNameIgnoringCase(part.params[i].name, name))
            return std::ptrdiff_t(i);
    return -1;
}

ParamValue EffectiveParam(const LibraryPart& part, const StoredElement& element, std::size_t position)
{
    // A size field that was never given (0) reads as the part's own size.
    const int size = SizeParamOf(part, position);
    // The order is a positive size field first, then a stored override, then the part's default.
    if (size >= 0) {
        const double* field = SizeField(const_cast<StoredRecord&>(element.element), size);
        if (field != nullptr && *field > 0.0) {
            ParamValue value;
            value.real = *field;
            return value;
        }
    }
    const auto& overrides = element.Extras().paramOverrides;
    // Overrides are kept sorted by position, so a binary search finds one.
    auto it = std::lower_bound(overrides.begin(), overrides.end(), Int32(position),
                               [](const std::pair<Int32, ParamValue>& entry, Int32 p) { return entry.first < p; });
    if (it != overrides.end() && it->first == Int32(position))
        return it->second;
    return part.params[position].value;
}

void SetParamOverride(const LibraryPart& part, StoredElement& element, std::size_t position, const ParamValue& value)
{
    auto& overrides = element.MutableExtras().paramOverrides;
    auto it = std::lower_bound(overrides.begin(), overrides.end(), Int32(position),
                               [](const std::pair<Int32, ParamValue>& entry, Int32 p) { return entry.first < p; });
    const bool present = it != overrides.end() && it->first == Int32(position);
    // A value equal to the default removes the override, so only differences stay stored.
    if (value == part.params[position].value) {
        if (present)
            overrides.erase(it);
    } else if (present) {
        it->second = value;
    } else {
        // Inserting at the lower_bound position keeps the overrides sorted.
        overrides.insert(it, std::make_pair(Int32(position), value));
    }
}

}  // namespace

ParamValue ParamValueOf(const API_AddParType& record)
{
    ParamValue value;
    if (record.typeMod != API_ParArray) {
        if (IsTextParamType(record.typeID)) {
            std::size_t length = 0;
            // A simple text is read up to its first zero or API_UAddParStrLen units, whichever
            // comes first.
            while (length < API_UAddParStrLen && record.value.uStr[length] != 0)
                ++length;
            value.text.assign(record.value.uStr, length);
        } else {
            value.real = record.value.real;
        }
        return value;
    }
    value.dim1 = std::max(record.dim1, 0);
    value.dim2 = std::max(record.dim2, 0);
    const std::size_t cells = Cells(value);
    // The handle's real size bounds the read, so a handle shorter than dim1 by dim2 cells is not
    // overrun.
    const std::size_t bytes = std::size_t(BMGetHandleSize(record.value.array));
    if (IsTextParamType(record.typeID)) {
        const UniChar* packed = record.value.array != nullptr ? reinterpret_cast<const UniChar*>(*record.value.array) : nullptr;
        const std::size_t units = bytes / sizeof(UniChar);
        std::size_t at = 0;
        // The packed text is split at zeros until the cells are filled or the handle ends. The
        // resize then pads missing cells with empty texts.
        while (value.texts.size() < cells && at < units) {
            std::size_t length = 0;
            while (at + length < units && packed[at + length] != 0)
                ++length;
            value.texts.push_back(GSText::CutUtf16(std::u16string(packed + at, length), API_UAddParStrLen - 1));
            at += length + 1;
        }
        value.texts.resize(cells);
    } else {
        // Cells the handle does not cover read as 0.
        const std::size_t held = std::min(cells, bytes / sizeof(double));
        value.reals.assign(cells, 0.0);
        if (held > 0)
            std::memcpy(value.reals.data(), *record.value.array, held * sizeof(double));
    }
    return value;
}

bool MaskSetsSizeField(const API_Element& mask, API_ElemTypeID type)
{
    // A copy of the mask with the given type lets SizeField pick that type's fields. A field
    // counts as set when its first byte is nonzero, and a type without size fields gives false.
    API_Element typed = mask;
    typed.header.typeID = type;
    for (int which = 0; which < 2; ++which) {
        const double* field = SizeField(typed, which);
        if (field == nullptr)
            return false;
        if (*reinterpret_cast<const unsigned char*>(field) != 0)
            return true;
    }
    return false;
}

void DefaultSizeFromPart(const LibraryPart& part, StoredElement& element)
{
    for (int which = 0; which < 2; ++which) {
        double* field = SizeField(element.element, which);
        // Only fields at 0 or below take the part's a and b; sizes already given stay.
        if (field != nullptr && *field <= 0.0)
            *field = which == 0 ? part.a : part.b;
    }
}

API_AddParType** BuildParamList(const LibraryPart& part, const StoredElement* element)
{
    HandedOver handedOver("a parameter list");
    const std::size_t count = part.params.size();
    // The handle is allocated cleared, so every record field FillRecord does not write is zero.
    GSHandle handle = BMAllocateHandle(GSSize(count * sizeof(API_AddParType)), ALLOCATE_CLEAR);
    if (handle == nullptr)
        return nullptr;
    API_AddParType* records = reinterpret_cast<API_AddParType*>(*handle);
    for (std::size_t i = 0; i < count; ++i) {
        const ParamDef& def = part.params[i];
        // With an element the list carries its effective values; with none, the part's defaults.
        if (element != nullptr)
            FillRecord(records[i], def, EffectiveParam(part, *element, i), i);
        else
            FillRecord(records[i], def, def.value, i);
    }
    return reinterpret_cast<API_AddParType**>(handle);
}

void StoreParamList(const LibraryPart& part, StoredElement& element, API_AddParType** params, SizePolicy sizePolicy)
{
    // The record count comes from the handle's size, not from a count the caller gives.
    const std::size_t count = std::size_t(BMTypedCount(params));
    // The overrides are built anew in a buffer that keeps its room from call
    // to call, then stored in one allocation of their exact size: placing
    // tens of thousands of objects allocates little more than what they keep.
    static thread_local std::vector<std::pair<Int32, ParamValue>> built;
    static thread_local std::vector<char> given;
    built.clear();
    // given marks positions already taken, so the first record naming a position wins and later
    // duplicates are ignored.
    given.assign(part.params.size(), 0);
    std::vector<std::pair<Int32, ParamValue>> kept;
    std::vector<std::pair<Int32, ParamValue>>& overrides = element.MutableExtras().paramOverrides;
    // The old overrides move into kept, leaving the element's list empty to be rebuilt below.
    kept.swap(overrides);
    for (std::size_t k = 0; k < count; ++k) {
        const API_AddParType& record = (*params)[k];
        const std::ptrdiff_t position = PositionOf(part, record, k);
        if (position < 0 || given[std::size_t(position)] != 0)
            continue;
        given[std::size_t(position)] = 1;
        const ParamDef& def = part.params[std::size_t(position)];
        ParamValue value = ValueInShapeOf(def, record);
        const int size = SizeParamOf(part, std::size_t(position));
        if (size >= 0) {
            if (double* field = SizeField(element.element, size)) {
                // FromParams always writes the size field, and WhereUnset only writes it when the
                // field is 0 or below. Either way the A or B record never becomes an override. A
                // type without size fields falls through and stores A or B as an override instead.
                if (sizePolicy == SizePolicy::FromParams || (sizePolicy == SizePolicy::WhereUnset && *field <= 0.0))
                    *field = value.real;
                continue;
            }
        }
        // A value equal to the part's default is not stored.
        if (!(value == def.value))
            built.emplace_back(Int32(position), std::move(value));
    }
    // Values the list did not name stay as they were.
    for (auto& entry : kept)
        if (entry.first >= 0 && std::size_t(entry.first) < given.size() && given[std::size_t(entry.first)] == 0)
            built.push_back(std::move(entry));
    // Sorting restores the order that the binary searches in EffectiveParam and SetParamOverride
    // need.
    std::sort(built.begin(), built.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    // The list is empty after the swap, so this reserve gives it room for exactly the built
    // entries.
    overrides.reserve(built.size());
    for (auto& entry : built)
        overrides.push_back(std::move(entry));
    built.clear();
}

void DisposeParamList(API_AddParType*** params)
{
    if (params == nullptr || *params == nullptr)
        return;
    const GSSize count = BMTypedCount(*params);
    for (GSSize i = 0; i < count; ++i) {
        API_AddParType& record = (**params)[i];
        // Array value handles are freed before the list that holds them.
        if (record.typeMod == API_ParArray)
            BMKillHandle(&record.value.array);
    }
    GSHandle handle = reinterpret_cast<GSHandle>(*params);
    BMKillHandle(&handle);
    *params = nullptr;
}

std::vector<ParamDef> Host::ElementParams(const API_Guid& guid) const
{
    std::vector<ParamDef> result;
    const StoredElement* element = model.Find(guid);
    const LibraryPart* part = element != nullptr ? PartOf(*this, element->element) : nullptr;
    if (part == nullptr)
        return result;
    // The result is the part's definitions with each value replaced by the element's effective
    // value.
    result = part->params;
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i].value = EffectiveParam(*part, *element, i);
    return result;
}

bool Host::SetElementParam(StoredElement& element, const std::string& name, const ParamValue& value)
{
    const LibraryPart* part = PartOf(*this, element.element);
    if (part == nullptr)
        return false;
    for (std::size_t i = 0; i < part->params.size(); ++i) {
        // The first definition whose name matches, ignoring case, takes the value.
        if (!SameNameIgnoringCase(part->params[i].name, name.c_str()))
            continue;
        const int size = SizeParamOf(*part, i);
        if (size >= 0) {
            if (double* field = SizeField(element.element, size)) {
                *field = value.real;
                return true;
            }
        }
        SetParamOverride(*part, element, i, value);
        return true;
    }
    // The result is false when the element has no part or the part has no parameter of that name.
    return false;
}

}  // namespace headless

GSErrCode ACAPI_DisposeAddParHdl(API_AddParType*** addPars)
{
    headless::DisposeParamList(addPars);
    // The result is NoError even for a null or already freed list.
    return NoError;
}
