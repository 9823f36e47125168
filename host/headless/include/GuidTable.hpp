// A table from GUID to a value, for look-ups among many. The GUIDs and their
// values lie in two arrays in the order they were filed (an erasure moves the
// last entry into the gap); a probe table of 8-byte slots (open addressing,
// linear probing) finds an entry's place. A look-up reads one slot at a
// random place, then the entry: a table of 100,000 GUIDs probes 1 MB, and a
// walk over GUIDs in the order they were filed reads the entries in memory
// order. It keeps no order of its own. A value is a pointer, a flag or a
// number that is never its type's zero (Value{}), which Find gives for a GUID
// the table lacks: a set of GUIDs is a GuidTable<bool> holding `true`.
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
    std::size_t Size() const { return keys.size(); }
    // The value under the GUID, or Value{}. The GUID found last, or the one
    // filed after it, is found without a probe: a walk over the GUIDs in the
    // order they were filed reads only the entries.
    Value Find(const API_Guid& guid) const
    {
        std::size_t entry = EntryNear(guid, found);
        if (entry == Absent) {
            const std::size_t at = SlotOf(guid);
            if (at == Absent)
                return Value{};
            entry = slots[at].entry - 1;
        }
        found = entry;
        return values[entry];
    }
    // The value under the GUID when it is filed `distance` or `distance + 1`
    // entries after the GUID found last, else Value{}: a walk in filing
    // order that reads ahead learns what it will find, reading no slot.
    Value FindAhead(const API_Guid& guid, std::size_t distance) const
    {
        const std::size_t entry = EntryNear(guid, found + distance);
        return entry != Absent ? values[entry] : Value{};
    }
    // Asks for the GUID's probe slot to be brought into the cache, for a
    // look-up or an insertion soon after: a loop that knows the GUIDs it
    // will take asks a few ahead, so that their slots are read in parallel.
    void Prefetch(const API_Guid& guid) const
    {
        if (!slots.empty())
            __builtin_prefetch(&slots[Tag(guid) & mask]);
    }
    // Files a GUID the table does not hold yet.
    void Insert(const API_Guid& guid, Value value)
    {
        if (!Holds(keys.size() + 1))
            Grow(keys.size() + 1);
        keys.push_back(guid);
        values.push_back(value);
        Place(Slot{Tag(guid), std::uint32_t(keys.size())});
    }
    // Files the GUID unless the table holds it; whether it was filed.
    bool TryInsert(const API_Guid& guid, Value value)
    {
        if (SlotOf(guid) != Absent)
            return false;
        Insert(guid, value);
        return true;
    }
    // Whether the table held the GUID.
    bool Erase(const API_Guid& guid)
    {
        std::size_t hole = SlotOf(guid);
        if (hole == Absent)
            return false;
        const std::uint32_t entry = slots[hole].entry;
        // Each later slot of the run moves into the hole unless its home lies
        // after the hole within the run.
        for (std::size_t next = (hole + 1) & mask; slots[next].entry != 0; next = (next + 1) & mask) {
            const std::size_t home = slots[next].tag & mask;
            const bool stays = hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
            if (!stays) {
                slots[hole] = slots[next];
                hole = next;
            }
        }
        slots[hole] = Slot{};
        // The last entry fills the erased one's place in the arrays.
        const std::uint32_t last = std::uint32_t(keys.size());
        if (entry != last) {
            slots[SlotOf(keys[last - 1])].entry = entry;
            keys[entry - 1] = keys[last - 1];
            values[entry - 1] = values[last - 1];
        }
        keys.pop_back();
        values.pop_back();
        return true;
    }
    // Room for `total` entries without growing.
    void Reserve(std::size_t total)
    {
        keys.reserve(total);
        values.reserve(total);
        if (!Holds(total))
            Grow(total);
    }
    void Clear()
    {
        slots.clear();
        keys.clear();
        values.clear();
        mask = 0;
    }

private:
    // A probe slot: 32 bits of the GUID's hash (whose low bits are its home
    // slot) and its entry's place in the arrays plus one (0: free).
    struct Slot {
        std::uint32_t tag = 0;
        std::uint32_t entry = 0;
    };
    static constexpr std::size_t Absent = ~std::size_t(0);

    static std::uint32_t Tag(const API_Guid& guid)
    {
        std::uint64_t half[2];
        static_assert(sizeof(half) == sizeof(API_Guid), "a GUID is 16 bytes");
        std::memcpy(half, &guid, sizeof(half));
        std::uint64_t h = (half[0] ^ (half[1] * 0x9E3779B97F4A7C15ull)) * 0xD6E8FEB86659FD93ull;
        h ^= h >> 32;
        h *= 0xD6E8FEB86659FD93ull;
        h ^= h >> 32;
        return std::uint32_t(h);
    }
    // The GUID's entry when it is the one at `from` or the next, or Absent.
    std::size_t EntryNear(const API_Guid& guid, std::size_t from) const
    {
        for (std::size_t at = from; at <= from + 1 && at < keys.size(); ++at)
            if (keys[at] == guid)
                return at;
        return Absent;
    }
    // The place of the GUID's slot, or Absent.
    std::size_t SlotOf(const API_Guid& guid) const
    {
        if (slots.empty())
            return Absent;
        const std::uint32_t tag = Tag(guid);
        for (std::size_t i = tag & mask;; i = (i + 1) & mask) {
            const Slot& slot = slots[i];
            if (slot.entry == 0)
                return Absent;
            if (slot.tag == tag && keys[slot.entry - 1] == guid)
                return i;
        }
    }
    void Place(Slot slot)
    {
        std::size_t i = slot.tag & mask;
        while (slots[i].entry != 0)
            i = (i + 1) & mask;
        slots[i] = slot;
    }
    // Whether the slots hold `total` entries at most four fifths full: a
    // slot is small, so a longer probe run still reads a cache line or two,
    // and a smaller table stays in the cache.
    bool Holds(std::size_t total) const { return 5 * total <= 4 * slots.size(); }
    // Room for `total` entries with the slots at most four fifths full; the
    // slots are placed again from their tags alone.
    void Grow(std::size_t total)
    {
        std::size_t size = 16;
        while (4 * size < 5 * total)
            size *= 2;
        std::vector<Slot> old(size);
        old.swap(slots);
        mask = size - 1;
        for (const Slot& slot : old)
            if (slot.entry != 0)
                Place(slot);
    }

    std::vector<Slot> slots;     // a power of two of them, or none
    std::vector<API_Guid> keys;  // in the order filed
    std::vector<Value> values;   // beside their keys
    std::size_t mask = 0;
    mutable std::size_t found = 0;  // the entry found last (a hint: checked against its key)
};

}  // namespace headless
