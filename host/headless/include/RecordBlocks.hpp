// Places for records in blocks, in the order they were made: nothing is
// allocated per record. The place of a released record is used again, and a
// record keeps its address until it is released.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace headless {

template <typename Record>
class RecordBlocks {
public:
    // The record, copied or moved into a vacant place.
    template <typename From>
    Record* Place(From&& record)
    {
        Record* place = Take();
        *place = std::forward<From>(record);
        return place;
    }
    // A vacant place, as it is: an empty record the caller fills.
    Record* Take()
    {
        if (vacant.empty())
            AddBlock(std::clamp(capacity, FirstBlock, LargestBlock));
        Record* place = vacant.back();
        vacant.pop_back();
        return place;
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
        if (vacant.size() < more)
            AddBlock(more - vacant.size());
    }
    // The records of every block.
    std::size_t Capacity() const { return capacity; }
    void Clear()
    {
        blocks.clear();
        vacant.clear();
        capacity = 0;
    }

private:
    // The first block's size; a further block doubles the records, up to the largest block.
    static constexpr std::size_t FirstBlock = 16;
    static constexpr std::size_t LargestBlock = 4096;

    // A block of `size` records, whose places become vacant: they are taken
    // after the places vacant already, in the block's order.
    void AddBlock(std::size_t size)
    {
        blocks.push_back(std::make_unique<Record[]>(size));
        capacity += size;
        Record* block = blocks.back().get();
        std::vector<Record*> more;
        more.reserve(vacant.size() + size);
        for (std::size_t i = size; i-- > 0;)
            more.push_back(block + i);
        more.insert(more.end(), vacant.begin(), vacant.end());
        vacant.swap(more);
    }

    std::vector<std::unique_ptr<Record[]>> blocks;
    std::vector<Record*> vacant;  // places to use, the next one last
    std::size_t capacity = 0;     // the records of every block
};

}  // namespace headless
