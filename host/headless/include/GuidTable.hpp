// A table from GUID to a value, for look-ups among many: the entries lie in
// one array (open addressing, linear probing), so that a look-up mostly reads
// one cache line. It keeps no order. A value is a pointer, a flag or a number
// that is never its type's zero (Value{}), which marks a free slot: a set of
// GUIDs is a GuidTable<bool> holding `true`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "ACAPinc.h"

namespace headless {

template <typename Value>
class GuidTable {
public:
    std::size_t Size() const { return used; }
    // The value under the GUID, or Value{}.
    Value Find(const API_Guid& guid) const
    {
        if (slots.empty())
            return Value{};
        for (std::size_t i = Home(guid);; i = (i + 1) & mask) {
            const Slot& slot = slots[i];
            if (slot.value == Value{})
                return Value{};
            if (slot.key == guid)
                return slot.value;
        }
    }
    // Asks for the GUID's home slot to be brought into the cache, for a
    // look-up or an insertion soon after: a loop that knows the GUIDs it
    // will take asks a few ahead, so that their slots are read in parallel.
    void Prefetch(const API_Guid& guid) const
    {
        if (!slots.empty())
            __builtin_prefetch(&slots[Home(guid)]);
    }
    // Files a GUID the table does not hold yet.
    void Insert(const API_Guid& guid, Value value)
    {
        if (2 * (used + 1) > slots.size())
            Grow(used + 1);
        Place(guid, value);
        ++used;
    }
    // Files the GUID unless the table holds it; whether it was filed.
    bool TryInsert(const API_Guid& guid, Value value)
    {
        if (Find(guid) != Value{})
            return false;
        Insert(guid, value);
        return true;
    }
    // Whether the table held the GUID.
    bool Erase(const API_Guid& guid)
    {
        if (slots.empty())
            return false;
        std::size_t hole = Home(guid);
        while (slots[hole].value != Value{} && !(slots[hole].key == guid))
            hole = (hole + 1) & mask;
        if (slots[hole].value == Value{})
            return false;
        // Each later entry of the run moves into the hole unless its home lies
        // after the hole within the run.
        for (std::size_t next = (hole + 1) & mask; slots[next].value != Value{}; next = (next + 1) & mask) {
            const std::size_t home = Home(slots[next].key);
            const bool stays = hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
            if (!stays) {
                slots[hole] = slots[next];
                hole = next;
            }
        }
        slots[hole] = Slot{};
        --used;
        return true;
    }
    // Room for `total` entries without growing.
    void Reserve(std::size_t total)
    {
        if (2 * total > slots.size())
            Grow(total);
    }
    void Clear()
    {
        slots.clear();
        mask = 0;
        used = 0;
    }

private:
    struct Slot {
        API_Guid key{};
        Value value{};  // Value{}: the slot is free
    };

    std::size_t Home(const API_Guid& guid) const
    {
        std::uint64_t half[2];
        static_assert(sizeof(half) == sizeof(API_Guid), "a GUID is 16 bytes");
        std::memcpy(half, &guid, sizeof(half));
        std::uint64_t h = (half[0] ^ (half[1] * 0x9E3779B97F4A7C15ull)) * 0xD6E8FEB86659FD93ull;
        h ^= h >> 32;
        h *= 0xD6E8FEB86659FD93ull;
        h ^= h >> 32;
        return std::size_t(h) & mask;
    }
    void Place(const API_Guid& guid, Value value)
    {
        std::size_t i = Home(guid);
        while (slots[i].value != Value{})
            i = (i + 1) & mask;
        slots[i] = Slot{guid, value};
    }
    // Room for `total` entries at most half full; the entries are filed again.
    void Grow(std::size_t total)
    {
        std::size_t size = 16;
        while (size < 2 * total)
            size *= 2;
        std::vector<Slot> old(size);
        old.swap(slots);
        mask = size - 1;
        for (const Slot& slot : old)
            if (slot.value != Value{})
                Place(slot.key, slot.value);
    }

    std::vector<Slot> slots;  // a power of two of them, or none
    std::size_t mask = 0;
    std::size_t used = 0;
};

}  // namespace headless
