// The model's attributes and their look-ups (see AttributeList.hpp).
#include "AttributeList.hpp"

#include <algorithm>

namespace headless {

// When the maps are current, only the new record is added to them, so no full rebuild is needed.
// The returned reference is the stored copy.
AttributeRecord& AttributeList::push_back(AttributeRecord record)
{
    records.push_back(std::move(record));
    if (indexed)
        Note(records.size() - 1);
    return records.back();
}

void AttributeList::EraseIf(const std::function<bool(const AttributeRecord&)>& erase)
{
    // Erasing shifts record positions, so the maps are marked stale and the next look-up rebuilds
    // them.
    records.erase(std::remove_if(records.begin(), records.end(), erase), records.end());
    indexed = false;
}

const AttributeRecord* AttributeList::Find(API_AttrTypeID type, API_AttributeIndex index) const
{
    // The maps are rebuilt lazily here, and only when marked stale. The result points into
    // `records`.
    Index();
    const auto it = byIndex.find(IndexKey(type, index));
    return it != byIndex.end() ? &records[it->second] : nullptr;
}

bool AttributeList::Change(API_AttrTypeID type, API_AttributeIndex index, const std::function<void(AttributeRecord&)>& change)
{
    // `Find` is const, but the record belongs to this list, so changing it through the pointer is
    // allowed.
    AttributeRecord* record = const_cast<AttributeRecord*>(Find(type, index));
    if (record == nullptr)
        return false;
    const GS::UniString name = record->name;
    change(*record);
    // Only a changed name, type or index would leave the map keys stale. Changes to other fields
    // keep the maps valid.
    if (record->name != name || record->attr.header.typeID != type || record->attr.header.index != index)
        indexed = false;
    return true;
}

const AttributeRecord* AttributeList::FindByName(API_AttrTypeID type, const GS::UniString& name) const
{
    Index();
    const auto it = byName.find(NameKey{type, name.GetUtf16()});
    return it != byName.end() ? &records[it->second] : nullptr;
}

API_AttributeIndex AttributeList::HighestIndex(API_AttrTypeID type) const
{
    Index();
    const auto it = highest.find(type);
    // A type with no records reports 0.
    return it != highest.end() ? it->second : API_AttributeIndex(0);
}

// The first record with a key keeps it; the highest index starts at 0, as a
// scan would.
void AttributeList::Note(std::size_t position) const
{
    const API_Attr_Head& head = records[position].attr.header;
    byIndex.try_emplace(IndexKey(head.typeID, head.index), position);
    byName.try_emplace(NameKey{head.typeID, records[position].name.GetUtf16()}, position);
    // Keeps the largest index seen for each type; for example, layer indices 3 and then 1 leave 3.
    API_AttributeIndex& top = highest.try_emplace(head.typeID, API_AttributeIndex(0)).first->second;
    top = std::max(top, head.index);
}

// Rebuilds all three maps from scratch in record order, so the earliest record with a duplicate
// key wins.
void AttributeList::Index() const
{
    if (indexed)
        return;
    byIndex.clear();
    byName.clear();
    highest.clear();
    for (std::size_t position = 0; position < records.size(); ++position)
        Note(position);
    indexed = true;
}

}  // namespace headless
