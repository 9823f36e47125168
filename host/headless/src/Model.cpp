// The model's look-ups: elements by GUID, attributes, stories, layers.
#include <algorithm>

#include "HostInternals.hpp"

namespace headless {

const StoredElement* Model::Find(const API_Guid& guid) const
{
    auto it = elements.find(guid);
    return it == elements.end() ? nullptr : &it->second;
}

StoredElement* Model::Find(const API_Guid& guid)
{
    auto it = elements.find(guid);
    return it == elements.end() ? nullptr : &it->second;
}

StoredElement& Model::Add(StoredElement element)
{
    const API_Guid guid = element.element.header.guid;
    auto inserted = elements.insert_or_assign(guid, std::move(element));
    if (inserted.second)
        order.push_back(guid);
    else
        openings.Note(inserted.first->second);
    return inserted.first->second;
}

std::vector<API_Guid> Model::ElementsInOrder() const
{
    // Every element stands in the order at least once (the order only
    // grows); when the two are as long, nothing else stands in it.
    if (order.size() == elements.size()) return order;
    std::vector<API_Guid> result;
    result.reserve(elements.size());
    std::unordered_set<API_Guid> seen;
    seen.reserve(elements.size());
    for (const API_Guid& guid : order)
        if (elements.count(guid) != 0 && seen.insert(guid).second)
            result.push_back(guid);
    return result;
}

const AttributeRecord* Model::FindAttribute(API_AttrTypeID type, API_AttributeIndex index) const
{
    for (const AttributeRecord& record : attributes)
        if (record.attr.header.typeID == type && record.attr.header.index == index)
            return &record;
    return nullptr;
}

AttributeRecord* Model::FindAttribute(API_AttrTypeID type, API_AttributeIndex index)
{
    for (AttributeRecord& record : attributes)
        if (record.attr.header.typeID == type && record.attr.header.index == index)
            return &record;
    return nullptr;
}

const AttributeRecord* Model::FindAttributeByName(API_AttrTypeID type, const GS::UniString& name) const
{
    for (const AttributeRecord& record : attributes)
        if (record.attr.header.typeID == type && record.name == name)
            return &record;
    return nullptr;
}

std::vector<Story> Model::EffectiveStories() const
{
    if (!stories.empty()) {
        std::vector<Story> sorted = stories;
        std::stable_sort(sorted.begin(), sorted.end(), [](const Story& a, const Story& b) { return a.index < b.index; });
        return sorted;
    }
    return {Story{}};
}

GSFlags LayerFlags(const Model& model, API_AttributeIndex layer)
{
    const AttributeRecord* record = model.FindAttribute(API_LayerID, layer);
    return record != nullptr ? record->attr.header.flags : 0;
}

bool IsEditable(const Model& model, const StoredElement& element)
{
    return (LayerFlags(model, element.element.header.layer) & APILay_Locked) == 0;
}

}  // namespace headless
