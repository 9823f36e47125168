// The images an undo step keeps of the records it touched, as they were
// before it touched them; null for a record the step made. An image takes a
// record's room only when there was a record: a step that makes tens of
// thousands of elements keeps a GUID and a null for each.
#pragma once

#include <cstddef>
#include <optional>
#include <utility>

#include "ACAPinc.h"
#include "RecordBlocks.hpp"
#include "RecordStore.hpp"

namespace headless {

template <typename Record>
class RecordImages {
public:
    RecordImages() = default;
    RecordImages(RecordImages&&) noexcept = default;
    RecordImages& operator=(RecordImages&&) noexcept = default;
    RecordImages(const RecordImages&) = delete;
    RecordImages& operator=(const RecordImages&) = delete;

    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    // An entry gives `first` (the GUID) and `second` (the image: null, or a
    // pointer to an optional record that holds one).
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    // The records the images' blocks have room for.
    std::size_t Room() const { return places.Capacity(); }

    // Keeps the image of the record under the GUID, a copy of `present` or
    // null, unless there is one already.
    void Keep(const API_Guid& guid, const Record* present)
    {
        auto entry = entries.try_emplace(guid);
        if (entry.second && present != nullptr)
            *entry.first = places.Place(*present);
    }
    // The same, taking what `present` holds.
    void Keep(const API_Guid& guid, Record&& present)
    {
        auto entry = entries.try_emplace(guid);
        if (entry.second)
            *entry.first = places.Place(std::move(present));
    }

    // Swaps the images with the model's records: a record comes or goes, or
    // takes its image's state, and the image takes what the model had. The
    // model sees the same finds, erasures and insertions as it would from
    // images kept in a standard map, so it visits its records in that order.
    void SwapWith(RecordStore<Record>& model)
    {
        for (auto entry : entries) {
            Image* before = entry.second;
            Image* now = nullptr;
            if (Record* present = model.Find(entry.first)) {
                now = places.Place(std::move(*present));
                model.erase(entry.first);
            }
            if (before != nullptr) {
                model.emplace(entry.first, std::move(**before));
                places.Release(before);
            }
            entry.second = now;
        }
    }

    // Takes the images of a step nested in this one, for the records this one
    // has none of yet.
    void Adopt(RecordImages&& inner)
    {
        for (auto entry : inner.entries) {
            auto mine = entries.try_emplace(entry.first);
            if (mine.second && entry.second != nullptr)
                *mine.first = places.Place(std::move(**entry.second));
        }
    }

private:
    // A place in a block holds no record until it is taken, so that a block
    // costs nothing to make but its memory.
    using Image = std::optional<Record>;

    RecordStore<Image*> entries;  // the images, in the order they are visited
    RecordBlocks<Image> places;   // where the images of records that were there lie
};

}  // namespace headless
