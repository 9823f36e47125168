// The model's attributes, every type in creation order, with look-ups by
// type and index and by type and name that take no scan of the list: a
// drawing rebuilt into thousands of profiles, and every element's layer
// check, stay linear. The look-ups answer as a scan from the front would:
// the first record with the key. They are built when first needed and kept
// up to date by additions and changes; an erasure rebuilds them on the next
// look-up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "ACAPinc.h"
#include "ProfileVectorImage.hpp"

namespace headless {

struct AttributeRecord {
    API_Attribute attr{};  // header.typeID, index, flags, name (narrow)
    GS::UniString name;
    std::optional<ProfileVectorImage> profileImage;  // a profile's section, when one was given
};

class AttributeList {
public:
    AttributeList() = default;
    AttributeList(std::vector<AttributeRecord> records) : records(std::move(records)) {}

    using const_iterator = std::vector<AttributeRecord>::const_iterator;
    const_iterator begin() const { return records.begin(); }
    const_iterator end() const { return records.end(); }
    std::size_t size() const { return records.size(); }
    bool empty() const { return records.empty(); }

    // Adds a record after the others and returns it.
    AttributeRecord& push_back(AttributeRecord record);
    // Erases the records the predicate holds for, keeping the others' order;
    // the predicate sees each record in its place.
    void EraseIf(const std::function<bool(const AttributeRecord&)>& erase);

    const AttributeRecord* Find(API_AttrTypeID type, API_AttributeIndex index) const;
    // Changes the record, if there is one; false when there is none.
    bool Change(API_AttrTypeID type, API_AttributeIndex index, const std::function<void(AttributeRecord&)>& change);
    const AttributeRecord* FindByName(API_AttrTypeID type, const GS::UniString& name) const;
    // The highest index of the type, 0 when it has none.
    API_AttributeIndex HighestIndex(API_AttrTypeID type) const;

private:
    struct NameKey {
        API_AttrTypeID type;
        std::u16string name;
        bool operator==(const NameKey& other) const { return type == other.type && name == other.name; }
    };
    struct NameKeyHash {
        std::size_t operator()(const NameKey& key) const
        {
            return std::hash<std::u16string>()(key.name) * 31u + std::size_t(key.type);
        }
    };
    static std::uint64_t IndexKey(API_AttrTypeID type, API_AttributeIndex index)
    {
        return (std::uint64_t(std::uint32_t(type)) << 16) | std::uint16_t(index);
    }
    void Note(std::size_t position) const;
    void Index() const;

    std::vector<AttributeRecord> records;
    mutable bool indexed = false;
    mutable std::unordered_map<std::uint64_t, std::size_t> byIndex;
    mutable std::unordered_map<NameKey, std::size_t, NameKeyHash> byName;
    mutable std::unordered_map<API_AttrTypeID, API_AttributeIndex> highest;
};

}  // namespace headless
