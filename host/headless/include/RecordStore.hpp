// Records by GUID, kept apart from the structures that find them, so that
// finding one among hundreds of thousands reads little memory. The records
// lie in blocks in the order they were made, and the place of an erased one
// is used again; a record keeps its address until it is erased. A look-up
// goes through a GuidTable. Beside each record the store keeps a mark for
// its keeper (the undo journal's: which step kept an image of it last): 0
// for a record inserted, it stays through changes of the record and goes
// with it when it is erased.
//
// The entries are visited in the order of a std::unordered_map<API_Guid,
// Record> given the same insertions and erasures: what depends on that order
// stays as it was. That map (with small nodes: a GUID and a pointer) is built
// when the entries are first visited, from the changes noted until then, and
// kept up to date from then on; a store that is only looked up in never pays
// for it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ACAPinc.h"
#include "GuidTable.hpp"
#include "IndexEntryIterator.hpp"
#include "RecordBlocks.hpp"

namespace headless {

template <typename Record>
class RecordStore {
    // A record and its mark.
    struct Slot {
        Record record{};
        std::uint64_t mark = 0;
    };
    using Index = std::unordered_map<API_Guid, Slot*>;

    // The record in a slot, changeable or not.
    template <bool Const>
    struct ReadRecord {
        std::conditional_t<Const, const Record&, Record&> operator()(Slot* slot) const { return slot->record; }
    };

public:
    // An entry gives `first` (the GUID) and `second` (the record).
    using iterator = IndexEntryIterator<typename Index::iterator, ReadRecord<false>>;
    using const_iterator = IndexEntryIterator<typename Index::const_iterator, ReadRecord<true>>;

    RecordStore() = default;
    RecordStore(RecordStore&&) noexcept = default;
    RecordStore& operator=(RecordStore&&) noexcept = default;
    RecordStore(const RecordStore& other)
    {
        other.Ordered();
        index = other.index;
        indexed = true;
        places.Reserve(index.size());
        table.Reserve(index.size());
        for (auto& entry : index) {
            Slot* slot = places.Take();
            slot->record = entry.second->record;
            slot->mark = entry.second->mark;
            entry.second = slot;
            table.Insert(entry.first, slot);
        }
    }
    RecordStore& operator=(const RecordStore& other)
    {
        if (this != &other)
            *this = RecordStore(other);
        return *this;
    }

    std::size_t size() const { return table.Size(); }
    bool empty() const { return table.Size() == 0; }
    std::size_t count(const API_Guid& guid) const { return table.Find(guid) != nullptr ? 1 : 0; }
    iterator begin() { return iterator(Ordered().begin(), {}); }
    iterator end() { return iterator(Ordered().end(), {}); }
    const_iterator begin() const { return const_iterator(Ordered().begin(), {}); }
    const_iterator end() const { return const_iterator(Ordered().end(), {}); }

    // The record, or null.
    Record* Find(const API_Guid& guid)
    {
        Slot* slot = table.Find(guid);
        return slot != nullptr ? &slot->record : nullptr;
    }
    const Record* Find(const API_Guid& guid) const
    {
        const Slot* slot = table.Find(guid);
        return slot != nullptr ? &slot->record : nullptr;
    }
    // Brings the GUID's place in the look-up table into the cache (see GuidTable::Prefetch).
    void Prefetch(const API_Guid& guid) const { table.Prefetch(guid); }
    // Brings into the cache what a look-up of the GUID `distance` steps on in
    // a walk will read: its record, when the walk follows the filing order
    // (whose look-ups read no slot), else its place in the look-up table.
    void ReadAhead(const API_Guid& guid, std::size_t distance) const
    {
        const Slot* slot = table.FindAhead(guid, distance);
        if (slot == nullptr) {
            table.Prefetch(guid);
            return;
        }
        const char* bytes = reinterpret_cast<const char*>(slot);
        for (std::size_t at = 0; at < sizeof(Slot); at += 64)
            __builtin_prefetch(bytes + at);
        __builtin_prefetch(bytes + sizeof(Slot) - 1);
    }
    // The record and its mark, or nulls; they stay where they are until the
    // record is erased.
    struct Marked {
        Record* record;
        std::uint64_t* mark;
    };
    Marked FindMarked(const API_Guid& guid)
    {
        Slot* slot = table.Find(guid);
        return slot != nullptr ? Marked{&slot->record, &slot->mark} : Marked{nullptr, nullptr};
    }

    // Room for `total` records without further blocks or a rehash.
    void reserve(std::size_t total)
    {
        Note(Change::Reserve, API_Guid{}, total);
        table.Reserve(total);
        if (total > size())
            places.Reserve(total - size());
    }

    // The record under the GUID, and whether it is new: an empty one, or the
    // one given, when there was none; else the one there, unchanged.
    std::pair<Record*, bool> try_emplace(const API_Guid& guid)
    {
        return Emplace(guid, [] { return Record(); });
    }
    std::pair<Record*, bool> emplace(const API_Guid& guid, Record&& record)
    {
        return Emplace(guid, [&]() -> Record&& { return std::move(record); });
    }
    // The same, but a record there already becomes the one given.
    std::pair<Record*, bool> insert_or_assign(const API_Guid& guid, Record&& record)
    {
        if (Slot* present = table.Find(guid)) {
            present->record = std::move(record);
            return {&present->record, false};
        }
        return emplace(guid, std::move(record));
    }
    Record& operator[](const API_Guid& guid) { return *try_emplace(guid).first; }

    std::size_t erase(const API_Guid& guid)
    {
        Slot* slot = table.Find(guid);
        if (slot == nullptr)
            return 0;
        table.Erase(guid);
        Note(Change::Erase, guid);
        places.Release(slot);
        return 1;
    }
    void clear()
    {
        Note(Change::Clear, API_Guid{});
        table.Clear();
        places.Clear();
    }

private:
    // A change of the entries, as the order index takes it.
    struct Change {
        enum Kind : unsigned char { Insert, Erase, Reserve, Clear };
        Kind kind;
        API_Guid guid;
        std::size_t total;  // Reserve
    };

    // The changes noted, in blocks that stay where they are: noting one never
    // moves those before it, however many there are.
    class ChangeList {
    public:
        void push_back(const Change& change)
        {
            if (count == blocks.size() * BlockSize)
                blocks.emplace_back(new Change[BlockSize]);
            blocks[count / BlockSize][count % BlockSize] = change;
            ++count;
        }
        std::size_t size() const { return count; }
        template <typename Visit>
        void ForEach(Visit visit) const
        {
            for (std::size_t k = 0; k < count; ++k)
                visit(blocks[k / BlockSize][k % BlockSize]);
        }
        void clear()
        {
            blocks.clear();
            blocks.shrink_to_fit();
            count = 0;
        }

    private:
        static constexpr std::size_t BlockSize = 16384;
        std::vector<std::unique_ptr<Change[]>> blocks;
        std::size_t count = 0;
    };

    template <typename Make>
    std::pair<Record*, bool> Emplace(const API_Guid& guid, Make make)
    {
        if (Slot* present = table.Find(guid))
            return {&present->record, false};
        Slot* slot = places.Take();
        slot->record = make();
        table.Insert(guid, slot);
        Note(Change::Insert, guid, 0, slot);
        return {&slot->record, true};
    }

    // The order index takes the change, or it is noted for later; the notes
    // stay within a few times the entries.
    void Note(typename Change::Kind kind, const API_Guid& guid, std::size_t total = 0, Slot* slot = nullptr)
    {
        if (!indexed) {
            changes.push_back(Change{kind, guid, total});
            if (changes.size() <= 4 * table.Size() + 1024)
                return;
            Ordered();
            return;
        }
        Apply(index, Change{kind, guid, total}, slot);
    }
    static void Apply(Index& to, const Change& change, Slot* slot)
    {
        switch (change.kind) {
            case Change::Insert: to.emplace(change.guid, slot); break;
            case Change::Erase: to.erase(change.guid); break;
            case Change::Reserve: to.reserve(change.total); break;
            case Change::Clear: to.clear(); break;
        }
    }
    // The order index, built from the changes noted when there is none yet.
    Index& Ordered() const
    {
        if (!indexed) {
            changes.ForEach([&](const Change& change) { Apply(index, change, nullptr); });
            for (auto& entry : index)
                entry.second = table.Find(entry.first);
            changes.clear();
            indexed = true;
        }
        return index;
    }

    GuidTable<Slot*> table;
    mutable Index index;  // the order of the entries, once built
    mutable bool indexed = false;
    mutable ChangeList changes;  // not in the order index yet
    RecordBlocks<Slot> places;
};

}  // namespace headless
