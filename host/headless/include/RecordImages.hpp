// The images an undo step keeps of the records it touched, as they were
// before it touched them; null for a record the step made. An image takes a
// record's room only when there was a record: a step that makes tens of
// thousands of elements keeps a GUID and a null for each.
//
// A step knows the records it kept by their marks in the model's store: each
// step has a mark larger than those of the steps opened before it, and a
// record it keeps takes its mark, so that a record marked at least as high as
// the open step needs no further image, and keeping costs no look-up of its
// own. Each image remembers the mark the record had before, which undo and a
// rolled-back nested step give back.
//
// The images are visited in the order of a std::unordered_map<API_Guid, Image>
// given the same insertions: undo and redo change the model in that order,
// so it visits its records as it did with images in such a map. That map
// (small nodes: a GUID and a position) is built when the images are first
// visited.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <iterator>
#include <optional>
#include <unordered_map>
#include <utility>

#include "ACAPinc.h"
#include "RecordBlocks.hpp"
#include "RecordStore.hpp"

namespace headless {

template <typename Record>
class RecordImages {
    // A place in a block holds no record until it is taken, so that a block
    // costs nothing to make but its memory.
    using Image = std::optional<Record>;
    struct Kept {
        API_Guid guid;
        Image* image;        // null: there was no record
        std::uint64_t mark;  // the record's mark before the step kept it
    };
    using Index = std::unordered_map<API_Guid, std::size_t>;  // position in `kept`

    // The image kept at a position.
    struct ReadImage {
        const std::deque<Kept>* kept;
        Image* const& operator()(std::size_t position) const { return (*kept)[position].image; }
    };

public:
    // An entry gives `first` (the GUID) and `second` (the image: null, or a
    // pointer to an optional record that holds one).
    using Iterator = IndexEntryIterator<typename Index::const_iterator, ReadImage>;

    // The images of a step with the mark given: larger than the marks of the
    // steps opened before it.
    explicit RecordImages(std::uint64_t mark) : mark(mark) {}
    RecordImages(RecordImages&&) noexcept = default;
    RecordImages& operator=(RecordImages&&) noexcept = default;
    RecordImages(const RecordImages&) = delete;
    RecordImages& operator=(const RecordImages&) = delete;

    std::size_t size() const { return kept.size(); }
    bool empty() const { return kept.empty(); }
    Iterator begin() const { return Iterator(Ordered().begin(), ReadImage{&kept}); }
    Iterator end() const { return Iterator(Ordered().end(), ReadImage{&kept}); }

    // The records the images' blocks have room for.
    std::size_t Room() const { return places.Capacity(); }

    // Keeps a copy of the model's record under the GUID, unless this step
    // has an image of it already; nothing for a GUID the model lacks.
    void Keep(RecordStore<Record>& model, const API_Guid& guid)
    {
        const auto found = model.FindMarked(guid);
        if (found.record == nullptr || *found.mark >= mark)
            return;
        Add(guid, places.Place(*found.record), *found.mark);
        *found.mark = mark;
    }
    // The model's record under the GUID becomes `updated`; the step keeps
    // what it held, unless it has an image of it already. False, and nothing
    // done, for a GUID the model lacks.
    bool Replace(RecordStore<Record>& model, const API_Guid& guid, Record&& updated)
    {
        const auto found = model.FindMarked(guid);
        if (found.record == nullptr)
            return false;
        if (*found.mark < mark) {
            Add(guid, places.Place(std::move(*found.record)), *found.mark);
            *found.mark = mark;
        }
        *found.record = std::move(updated);
        return true;
    }
    // Notes the model's record under the GUID as made by this step: its
    // image is null.
    void Made(RecordStore<Record>& model, const API_Guid& guid)
    {
        const auto found = model.FindMarked(guid);
        if (found.record == nullptr || *found.mark >= mark)
            return;
        Add(guid, nullptr, 0);
        *found.mark = mark;
    }

    // Swaps the images with the model's records: a record comes or goes, or
    // takes its image's state and mark, and the image takes what the model
    // had. The model sees the same finds, erasures and insertions as it
    // would from images kept in a standard map, so it visits its records in
    // that order.
    void SwapWith(RecordStore<Record>& model)
    {
        for (const auto& position : Ordered()) {
            Kept& entry = kept[position.second];
            Image* now = nullptr;
            std::uint64_t nowMark = 0;
            const auto present = model.FindMarked(entry.guid);
            if (present.record != nullptr) {
                now = places.Place(std::move(*present.record));
                nowMark = *present.mark;
                model.erase(entry.guid);
            }
            if (entry.image != nullptr) {
                model.emplace(entry.guid, std::move(**entry.image));
                *model.FindMarked(entry.guid).mark = entry.mark;
                places.Release(entry.image);
            }
            entry.image = now;
            entry.mark = nowMark;
        }
    }

    // Takes the images of a step nested in this one, for the records this one
    // has none of yet: those whose mark was below this step's before the
    // nested step kept them.
    void Adopt(RecordImages&& inner)
    {
        for (const auto& position : inner.Ordered()) {
            Kept& entry = inner.kept[position.second];
            if (entry.mark >= mark)
                continue;
            Add(entry.guid, entry.image != nullptr ? places.Place(std::move(**entry.image)) : nullptr, entry.mark);
        }
    }

private:
    void Add(const API_Guid& guid, Image* image, std::uint64_t before)
    {
        kept.push_back(Kept{guid, image, before});
        if (indexed)
            index.emplace(guid, kept.size() - 1);
    }
    // The order index, built when there is none yet. A GUID kept twice (its
    // record erased and made again behind the journal's back) is visited
    // once, with its first image.
    const Index& Ordered() const
    {
        if (!indexed) {
            for (std::size_t i = 0; i < kept.size(); ++i)
                index.emplace(kept[i].guid, i);
            indexed = true;
        }
        return index;
    }

    std::uint64_t mark;
    std::deque<Kept> kept;  // in the order kept; grown in small blocks, never copied
    mutable Index index;    // the order of the images, once built
    mutable bool indexed = false;
    RecordBlocks<Image> places;  // where the images of records that were there lie
};

}  // namespace headless
