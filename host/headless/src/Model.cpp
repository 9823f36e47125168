// The model's look-ups: elements by GUID, attributes, stories, layers.
#include <algorithm>
#include <cstddef>
#include <cstring>

#include "HostInternals.hpp"

namespace headless {

namespace {

// Room names are measured in UniChar; the assert below lets this one length serve roomNoStr too.
constexpr std::size_t RoomTextLength = sizeof(API_ZoneType::roomName) / sizeof(UniChar);
static_assert(sizeof(API_ZoneType::roomNoStr) == sizeof(API_ZoneType::roomName), "a zone's two names are as long");
constexpr std::size_t NoteLength = sizeof(API_DimensionType::defNote) / sizeof(UniChar);
// A dimension's fields before its note are copied as they lie.
constexpr std::size_t DimensionHeadSize = offsetof(API_DimensionType, defNote);
// Ensures the stored dimension matches the SDK layout up to the note, so the head moves with a
// single memcpy in both directions.
static_assert(offsetof(StoredDimensionType, noteSize) == DimensionHeadSize,
              "a stored dimension lies as the SDK's up to its note");

}  // namespace

const ElementExtras StoredElement::NoExtras{};

// Starts from an all-zero SDK record. Zones and dimensions are copied field by field, because
// their stored types differ from the SDK's, and get their texts back from the extras. Every other
// type takes the leading sizeof(StoredRecord) bytes as they lie and leaves the rest zero.
API_Element StoredElement::Record() const
{
    API_Element record;
    BNZeroMemory(record);
    const std::vector<UniChar>& texts = Extras().recordTexts;
    switch (element.header.typeID) {
        case API_ZoneID: {
            const StoredZoneType& zone = element.zone;
            record.zone.head = zone.head;
            record.zone.poly = zone.poly;
            record.zone.pos = zone.pos;
            record.zone.roomBaseLev = zone.roomBaseLev;
            record.zone.roomHeight = zone.roomHeight;
            // Texts are restored only if exactly two names' worth is stored, as SetRecord writes
            // them: units 0 to RoomTextLength-1 fill roomName and the rest fill roomNoStr.
            // Otherwise both names stay zero.
            if (texts.size() == 2 * RoomTextLength) {
                std::copy_n(texts.begin(), RoomTextLength, record.zone.roomName);
                std::copy_n(texts.begin() + RoomTextLength, RoomTextLength, record.zone.roomNoStr);
            }
            break;
        }
        case API_DimensionID: {
            const StoredDimensionType& dimension = element.dimension;
            std::memcpy(&record.dimension, &dimension, DimensionHeadSize);
            record.dimension.noteSize = dimension.noteSize;
            record.dimension.markerSize = dimension.markerSize;
            // Needs exactly the note's length; any other count leaves defNote zero.
            if (texts.size() == NoteLength)
                std::copy_n(texts.begin(), NoteLength, record.dimension.defNote);
            break;
        }
        default: std::memcpy(&record, &element, sizeof(StoredRecord)); break;
    }
    return record;
}

// Does the reverse of Record. Zones and dimensions zero the stored element, keep the chosen
// fields, and store their full fixed-length texts (trailing zeros included) in the extras for
// Record to restore. Other types keep the leading bytes and drop any texts left from before.
void StoredElement::SetRecord(const API_Element& record)
{
    static_assert(sizeof(StoredRecord) <= sizeof(API_Element), "the host's record is a prefix of the SDK's");
    switch (record.header.typeID) {
        case API_ZoneID: {
            BNZeroMemory(element);
            StoredZoneType& zone = element.zone;
            zone.head = record.zone.head;
            zone.poly = record.zone.poly;
            zone.pos = record.zone.pos;
            zone.roomBaseLev = record.zone.roomBaseLev;
            zone.roomHeight = record.zone.roomHeight;
            std::vector<UniChar>& texts = MutableExtras().recordTexts;
            texts.assign(record.zone.roomName, record.zone.roomName + RoomTextLength);
            texts.insert(texts.end(), record.zone.roomNoStr, record.zone.roomNoStr + RoomTextLength);
            break;
        }
        case API_DimensionID: {
            BNZeroMemory(element);
            StoredDimensionType& dimension = element.dimension;
            std::memcpy(&dimension, &record.dimension, DimensionHeadSize);
            dimension.noteSize = record.dimension.noteSize;
            dimension.markerSize = record.dimension.markerSize;
            MutableExtras().recordTexts.assign(record.dimension.defNote, record.dimension.defNote + NoteLength);
            break;
        }
        default:
            std::memcpy(&element, &record, sizeof(StoredRecord));
            // Other types only clear texts that already exist; no extras are created just to clear
            // them.
            if (extras)
                extras->recordTexts.clear();
            break;
    }
}

// Both overloads advance the selection walk first, so looking elements up in selection order reads
// ahead of the walker.
const StoredElement* Model::Find(const API_Guid& guid) const
{
    ReadAhead(guid);
    return elements.Find(guid);
}

StoredElement* Model::Find(const API_Guid& guid)
{
    ReadAhead(guid);
    return elements.Find(guid);
}

// A look-up of the item after the current position moves the walk forward, and a look-up of the
// first item restarts it at 0; any other guid leaves the walk alone and prefetches nothing. When
// the walk moves, the item ReadAheadDistance places on is prefetched: with a distance of 4 and 10
// items, moving to position 2 prefetches items[6].
void Model::ReadAhead(const API_Guid& guid) const
{
    const std::vector<API_Guid>& items = selection.Items();
    const std::size_t next = selectionWalk + 1;
    if (next < items.size() && items[next] == guid)
        selectionWalk = next;
    else if (!items.empty() && items.front() == guid)
        selectionWalk = 0;
    else
        return;
    if (selectionWalk + ReadAheadDistance < items.size())
        elements.ReadAhead(items[selectionWalk + ReadAheadDistance], ReadAheadDistance);
}

// A new guid is added to the creation order. A replacing element is not added again, but the
// opening and story-wall bookkeeping is told of the change. Returns the stored copy.
StoredElement& Model::Add(StoredElement element)
{
    const API_Guid guid = element.element.header.guid;
    auto inserted = elements.insert_or_assign(guid, std::move(element));
    if (inserted.second)
        order.push_back(guid);
    else {
        openings.Note(*this, *inserted.first);
        storyWalls.Note(guid);
    }
    return *inserted.first;
}

std::vector<API_Guid> Model::ElementsInOrder() const
{
    // Every element stands in the order at least once (the order only
    // grows); when the two are as long, nothing else stands in it.
    if (order.size() == elements.size())
        return order;
    // Rebuilds the order, dropping guids of elements that are gone and keeping a repeated guid
    // only at its first place.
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
    return attributes.Find(type, index);
}

const AttributeRecord* Model::FindAttributeByName(API_AttrTypeID type, const GS::UniString& name) const
{
    return attributes.FindByName(type, name);
}

// The stable sort keeps stories with equal indexes in their stored order; with no stories, one
// default Story stands in.
std::vector<Story> Model::EffectiveStories() const
{
    if (!stories.empty()) {
        std::vector<Story> sorted = stories;
        std::stable_sort(sorted.begin(), sorted.end(), [](const Story& a, const Story& b) { return a.index < b.index; });
        return sorted;
    }
    return {Story{}};
}

// An unknown layer gives 0 flags, so elements on it count as editable.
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
