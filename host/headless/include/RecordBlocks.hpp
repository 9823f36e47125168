// Places for records in blocks, in the order they were made: nothing is
// allocated per record. The place of a released record is used again, and a
// record keeps its address until it is released.
//
// A block's places are made (an empty record each) only as they are taken,
// right before the caller fills them: a large block costs its memory, not a
// pass over it, and a place is written while it is in the cache.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace headless {

template <typename Record>
class RecordBlocks {
public:
    RecordBlocks() = default;
    RecordBlocks(RecordBlocks&& other) noexcept { Swap(other); }
    RecordBlocks& operator=(RecordBlocks&& other) noexcept
    {
        if (this != &other) {
            Clear();
            Swap(other);
        }
        return *this;
    }
    RecordBlocks(const RecordBlocks&) = delete;
    RecordBlocks& operator=(const RecordBlocks&) = delete;
    ~RecordBlocks() { Clear(); }

    // The record, copied or moved into a vacant place.
    template <typename From>
    Record* Place(From&& record)
    {
        Record* place = Take();
        *place = std::forward<From>(record);
        return place;
    }
    // A vacant place, as it is: an empty record the caller fills. Released
    // places come first, then the newest block's in its order.
    Record* Take()
    {
        if (!vacant.empty()) {
            Record* place = vacant.back();
            vacant.pop_back();
            return place;
        }
        if (unmade == blockEnd)
            AddBlock(std::clamp(capacity, FirstBlock, LargestBlock));
        return ::new (static_cast<void*>(unmade++)) Record();
    }
    // The place becomes vacant; what the record held is let go at once.
    void Release(Record* record)
    {
        *record = Record();
        vacant.push_back(record);
    }
    // Room for `more` records besides the vacant places.
    void Reserve(std::size_t more)
    {
        const std::size_t room = vacant.size() + std::size_t(blockEnd - unmade);
        if (room < more)
            AddBlock(more - room);
    }
    // The records of every block.
    std::size_t Capacity() const { return capacity; }
    void Clear()
    {
        for (const Block& block : blocks) {
            // Only the newest block has places not made yet.
            Record* const made = &block == &blocks.back() ? unmade : block.places + block.size;
            for (Record* place = block.places; place != made; ++place)
                place->~Record();
            std::allocator<Record>().deallocate(block.places, block.size);
        }
        blocks.clear();
        vacant.clear();
        capacity = 0;
        unmade = blockEnd = nullptr;
    }

private:
    // The first block's size; a further block doubles the records, up to the largest block.
    static constexpr std::size_t FirstBlock = 16;
    static constexpr std::size_t LargestBlock = 4096;

    struct Block {
        Record* places;
        std::size_t size;
    };

    // A block of `size` places, taken after the places vacant already. The
    // newest block's places not taken yet are made now and join the vacant
    // ones, behind those released: places are taken in the order they would
    // be had every block been made whole.
    void AddBlock(std::size_t size)
    {
        blocks.reserve(blocks.size() + 1);
        if (unmade != blockEnd) {
            std::vector<Record*> more;
            more.reserve(vacant.size() + std::size_t(blockEnd - unmade));
            for (Record* place = blockEnd; place-- != unmade;)
                more.push_back(::new (static_cast<void*>(place)) Record());
            unmade = blockEnd;
            more.insert(more.end(), vacant.begin(), vacant.end());
            vacant.swap(more);
        }
        Record* places = std::allocator<Record>().allocate(size);
        blocks.push_back(Block{places, size});
        capacity += size;
        unmade = places;
        blockEnd = places + size;
    }

    void Swap(RecordBlocks& other) noexcept
    {
        blocks.swap(other.blocks);
        vacant.swap(other.vacant);
        std::swap(capacity, other.capacity);
        std::swap(unmade, other.unmade);
        std::swap(blockEnd, other.blockEnd);
    }

    std::vector<Block> blocks;
    std::vector<Record*> vacant;  // places made and free, the next one last
    std::size_t capacity = 0;     // the places of every block
    Record* unmade = nullptr;     // the newest block's first place not made yet
    Record* blockEnd = nullptr;   // the newest block's end
};

}  // namespace headless
