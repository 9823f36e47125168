// Lists of items by a 64-bit key (a cell of a grid, say): an open-addressed
// table from each key to the first item of its list, and each item's next.
// Items are numbers from 0, each in one list at a time; adding and finding
// allocate nothing but the table's and the links' growth.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace rebuild_detail {

class KeyedLists {
public:
    KeyedLists() = default;
    // Room for the links of `items` items.
    explicit KeyedLists(std::size_t items) : next(items, None) {}

    bool Empty() const { return used == 0; }

    void Add(std::uint64_t key, std::size_t item)
    {
        if (item >= next.size())
            next.resize(std::max(item + 1, 2 * next.size()), None);
        std::int64_t& head = Head(key);
        next[item] = head;
        head = std::int64_t(item);
    }

    void Remove(std::uint64_t key, std::size_t item)
    {
        const std::size_t slot = Find(key);
        if (slot == slots.size())
            return;
        std::int64_t* link = &slots[slot].head;
        while (*link != None && std::size_t(*link) != item)
            link = &next[std::size_t(*link)];
        if (*link != None)
            *link = next[item];
    }

    // Calls visit(item) for the items of the key's list, the last added first.
    template <typename Visit>
    void ForEachIn(std::uint64_t key, Visit&& visit) const
    {
        const std::size_t slot = Find(key);
        for (std::int64_t e = slot != slots.size() ? slots[slot].head : None; e != None; e = next[std::size_t(e)])
            visit(std::size_t(e));
    }

private:
    static constexpr std::int64_t None = -1;
    struct Slot {
        std::uint64_t key = 0;
        std::int64_t head = None;
        bool taken = false;
    };

    std::size_t Home(std::uint64_t key) const { return std::size_t((key ^ (key >> 29)) * 0xBF58476D1CE4E5B9ull >> 7) & mask; }

    // The slot of the key, or slots.size().
    std::size_t Find(std::uint64_t key) const
    {
        if (slots.empty())
            return 0;
        for (std::size_t i = Home(key);; i = (i + 1) & mask) {
            if (!slots[i].taken)
                return slots.size();
            if (slots[i].key == key)
                return i;
        }
    }

    std::int64_t& Head(std::uint64_t key)
    {
        if (2 * (used + 1) > slots.size()) {
            std::vector<Slot> old(std::max<std::size_t>(64, 2 * slots.size()));
            old.swap(slots);
            mask = slots.size() - 1;
            for (const Slot& slot : old)
                if (slot.taken)
                    Place(slot);
        }
        if (const std::size_t found = Find(key); found != slots.size())
            return slots[found].head;
        ++used;
        return Place(Slot{key, None, true}).head;
    }

    Slot& Place(const Slot& slot)
    {
        std::size_t i = Home(slot.key);
        while (slots[i].taken)
            i = (i + 1) & mask;
        return slots[i] = slot;
    }

    std::vector<Slot> slots;  // a power of two of them, or none
    std::size_t mask = 0;
    std::size_t used = 0;
    std::vector<std::int64_t> next;
};

}  // namespace rebuild_detail
