// The element store: look-ups, records that stay in place, and the order in
// which it visits its entries, which must stay that of the standard hash map
// it replaces, whatever mix of changes came before the first visit.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "GuidTable.hpp"
#include "RecordBlocks.hpp"
#include "RecordStore.hpp"

namespace {

using headless::GuidTable;
using headless::RecordBlocks;
using headless::RecordStore;

API_Guid GuidOf(UInt32 number, UInt32 salt = 0)
{
    API_Guid guid;
    std::memset(&guid, 0, sizeof(guid));
    guid.time_low = number;
    guid.time_mid = UInt16(salt);
    return guid;
}

template <typename Store>
std::vector<std::pair<API_Guid, std::string>> Visited(const Store& store)
{
    std::vector<std::pair<API_Guid, std::string>> entries;
    for (const auto& entry : store)
        entries.emplace_back(entry.first, entry.second);
    return entries;
}

// Random insertions, erasures (of present and absent GUIDs), reserves and a
// clear, applied to the store and to the map, over `guids` GUIDs (twice); the
// store's first visit comes after `visitAfter` changes, then it is compared
// after each change.
void RunLikeTheMap(unsigned seed, std::size_t changes, std::size_t visitAfter, UInt32 guids)
{
    std::mt19937 random(seed);
    RecordStore<std::string> store;
    std::unordered_map<API_Guid, std::string> map;
    for (std::size_t i = 0; i < changes; ++i) {
        const API_Guid guid = GuidOf(random() % guids, random() % 2);
        const std::string text = std::to_string(i);
        switch (random() % 10) {
            case 0:
            case 1:
            case 2: {
                auto [record, fresh] = store.try_emplace(guid);
                if (fresh)
                    *record = text;
                auto placed = map.try_emplace(guid, text);
                ASSERT_EQ(fresh, placed.second);
                break;
            }
            case 3:
            case 4:
                store.insert_or_assign(guid, std::string(text));
                map.insert_or_assign(guid, text);
                break;
            case 5:
            case 6:
            case 7: ASSERT_EQ(store.erase(guid), map.erase(guid)); break;
            case 8:
                if (random() % 20 == 0) {
                    const std::size_t total = map.size() + random() % 5000;
                    store.reserve(total);
                    map.reserve(total);
                } else {
                    store.emplace(guid, std::string(text));
                    map.emplace(guid, text);
                }
                break;
            default:
                if (random() % 400 == 0) {
                    store.clear();
                    map.clear();
                }
                const std::string* found = store.Find(guid);
                auto it = map.find(guid);
                ASSERT_EQ(found != nullptr, it != map.end());
                if (found != nullptr) {
                    ASSERT_EQ(*found, it->second);
                }
        }
        ASSERT_EQ(store.size(), map.size());
        if (i + 1 >= visitAfter && (i + 1 == visitAfter || i % 97 == 0)) {
            std::vector<std::pair<API_Guid, std::string>> expected(map.begin(), map.end());
            ASSERT_EQ(Visited(store), expected) << "after change " << i;
        }
    }
    std::vector<std::pair<API_Guid, std::string>> expected(map.begin(), map.end());
    EXPECT_EQ(Visited(store), expected);
}

TEST(RecordStore, VisitsItsEntriesInTheOrderOfTheStandardMap)
{
    struct Case {
        const char* what;
        std::size_t changes, visitAfter;
        UInt32 guids;
    };
    const Case cases[] = {
        {"visited from the start", 20000, 1, 3000},
        {"first visited after many changes", 20000, 15000, 3000},
        {"first visited when the noted changes outgrow the entries", 60000, 59000, 3000},
        {"never visited before the end", 8000, 8000, 3000},
        {"first visited after more changes than a block of notes holds", 60000, 59000, 100000},
    };
    unsigned seed = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunLikeTheMap(seed++, c.changes, c.visitAfter, c.guids);
    }
}

TEST(RecordStore, ARecordStaysInPlaceUntilErasedAndCopiesAreApart)
{
    RecordStore<std::string> store;
    std::string* first = store.try_emplace(GuidOf(1)).first;
    *first = "one";
    for (UInt32 n = 2; n < 5000; ++n)
        store.try_emplace(GuidOf(n)).first->assign(std::to_string(n));
    EXPECT_EQ(store.Find(GuidOf(1)), first);
    EXPECT_EQ(*store.insert_or_assign(GuidOf(1), "uno").first, "uno");
    EXPECT_EQ(store.Find(GuidOf(1)), first);
    EXPECT_EQ(store.try_emplace(GuidOf(2)).second, false);

    RecordStore<std::string> copy = store;
    *copy.Find(GuidOf(3)) = "changed";
    EXPECT_EQ(*store.Find(GuidOf(3)), "3");
    EXPECT_EQ(Visited(copy).size(), store.size());

    EXPECT_EQ(store.erase(GuidOf(1)), 1u);
    EXPECT_EQ(store.erase(GuidOf(1)), 0u);
    EXPECT_EQ(store.Find(GuidOf(1)), nullptr);
    EXPECT_EQ(store.count(GuidOf(2)), 1u);
    store.clear();
    EXPECT_TRUE(store.empty());
    EXPECT_TRUE(Visited(store).empty());
}

// Erasing from the table moves later entries of a probe run back: every GUID
// must stay findable whatever was erased before it, also across the table's end.
TEST(GuidTable, FindsWhatItHoldsAfterAnyErasures)
{
    std::mt19937 random(7);
    GuidTable<int> table;
    std::unordered_set<API_Guid> held;
    for (int i = 0; i < 200000; ++i) {
        const API_Guid guid = GuidOf(random() % 600);
        if (random() % 2 == 0) {
            ASSERT_EQ(table.TryInsert(guid, i + 1), held.insert(guid).second);
        } else {
            ASSERT_EQ(table.Erase(guid), held.erase(guid) != 0);
        }
        ASSERT_EQ(table.Size(), held.size());
        if (i % 1000 != 0)
            continue;
        for (UInt32 n = 0; n < 600; ++n) {
            ASSERT_EQ(table.Find(GuidOf(n)) != 0, held.count(GuidOf(n)) != 0) << n;
        }
    }
}

// An erasure moves the last entry filed into the erased one's place: every
// GUID must keep its own value through erasures, a reserve and a clear.
TEST(GuidTable, KeepsEachGuidsValueThroughErasuresReservesAndAClear)
{
    std::mt19937 random(11);
    GuidTable<int> table;
    std::unordered_map<API_Guid, int> held;
    for (int i = 1; i <= 100000; ++i) {
        const API_Guid guid = GuidOf(random() % 900, random() % 3);
        switch (random() % 4) {
            case 0:
            case 1: {
                const bool fresh = held.emplace(guid, i).second;
                ASSERT_EQ(table.TryInsert(guid, i), fresh);
                break;
            }
            case 2: ASSERT_EQ(table.Erase(guid), held.erase(guid) != 0); break;
            default: ASSERT_EQ(table.Find(guid), held.count(guid) != 0 ? held[guid] : 0); break;
        }
        if (i == 50000) {
            table.Clear();
            held.clear();
        }
        if (i % 20000 == 0)
            table.Reserve(table.Size() + 5000);
        ASSERT_EQ(table.Size(), held.size());
    }
    for (const auto& entry : held)
        ASSERT_EQ(table.Find(entry.first), entry.second);
}

// A look-up of the GUID found last, or of the one filed after it, reads no
// slot: walks in filing order must still find each GUID's own value when
// erasures have moved entries, emptied the table's end or the whole table.
TEST(GuidTable, WalksInFilingOrderFindEachGuidsOwnValueThroughErasures)
{
    GuidTable<int> table;
    std::vector<API_Guid> filed;
    for (UInt32 n = 0; n < 3000; ++n) {
        filed.push_back(GuidOf(n, 5));
        table.Insert(filed.back(), int(n) + 1);
    }
    for (UInt32 n = 0; n < 3000; ++n) {
        ASSERT_EQ(table.Find(filed[n]), int(n) + 1);
        // Reading ahead: 8 or 9 entries after the one found, not 7 or 10.
        for (UInt32 ahead = 7; ahead <= 10 && n + ahead < 3000; ++ahead) {
            ASSERT_EQ(table.FindAhead(filed[n + ahead], 8), ahead == 8 || ahead == 9 ? int(n + ahead) + 1 : 0)
                << n << " " << ahead;
        }
    }
    // The last GUID found goes first, then every third: later entries move into their places.
    ASSERT_TRUE(table.Erase(filed[2999]));
    for (UInt32 n = 1; n < 3000; n += 3)
        ASSERT_TRUE(table.Erase(filed[n]));
    const auto held = [](UInt32 n) { return n % 3 == 1 || n == 2999 ? 0 : int(n) + 1; };
    for (UInt32 n = 0; n < 3000; ++n) {
        ASSERT_EQ(table.Find(filed[n]), held(n)) << n;
        ASSERT_EQ(table.Find(filed[n]), held(n)) << n;  // again: the entry found last
    }
    for (UInt32 n = 3000; n-- > 0;)
        ASSERT_EQ(table.Find(filed[n]), held(n)) << n;
    table.Clear();
    EXPECT_EQ(table.Find(filed[0]), 0);
    EXPECT_EQ(table.Find(filed[1]), 0);
}

// What the blocks promise, whatever their sizes: a record keeps its place
// until it is released, through any number of takes and a move of the
// blocks; a released place is let go of at once and is taken again, empty,
// before any new one; reserved room is taken without a further block; every
// record made is destroyed once, when the blocks go.
TEST(RecordBlocks, RecordsKeepTheirPlacesAndReleasedPlacesAreTakenAgain)
{
    static int live = 0;
    struct Counted {
        int value = 0;
        std::shared_ptr<int> held;
        Counted() { ++live; }
        Counted(const Counted& other) : value(other.value), held(other.held) { ++live; }
        Counted& operator=(const Counted&) = default;
        ~Counted() { --live; }
    };
    {
        RecordBlocks<Counted> blocks;
        std::vector<Counted*> taken;
        for (int i = 0; i < 5000; ++i) {
            Counted* const record = blocks.Take();
            ASSERT_EQ(record->value, 0) << i;
            record->value = i + 1;
            taken.push_back(record);
        }
        EXPECT_EQ(std::set<Counted*>(taken.begin(), taken.end()).size(), taken.size());
        EXPECT_GE(blocks.Capacity(), taken.size());
        EXPECT_GE(live, 5000);

        // Every seventh record released, holding something that goes with it.
        const auto token = std::make_shared<int>(7);
        std::set<Counted*> released;
        for (std::size_t i = 0; i < taken.size(); i += 7) {
            taken[i]->held = token;
            blocks.Release(taken[i]);
            released.insert(taken[i]);
        }
        EXPECT_EQ(token.use_count(), 1) << "a released record lets go of what it held";
        std::set<Counted*> again;
        for (std::size_t k = 0; k < released.size(); ++k) {
            Counted* const record = blocks.Take();
            EXPECT_EQ(record->value, 0);
            EXPECT_FALSE(record->held);
            again.insert(record);
        }
        EXPECT_EQ(again, released) << "the released places, before any new one";
        for (Counted* record : again)
            record->value = -1;

        // Reserved room, some of it released places, is taken without a further block.
        for (std::size_t i = 1; i < 100; i += 7)
            blocks.Release(taken[i]);
        blocks.Reserve(10000);
        const std::size_t capacity = blocks.Capacity();
        std::set<Counted*> more;
        for (int i = 0; i < 10000; ++i)
            more.insert(blocks.Take());
        EXPECT_EQ(blocks.Capacity(), capacity);
        EXPECT_EQ(more.size(), 10000u);
        Counted placed;
        placed.value = 42;
        Counted* const copy = blocks.Place(placed);
        EXPECT_EQ(copy->value, 42);
        EXPECT_EQ(more.count(copy), 0u);

        // The records not released are where they were, as they were, also once the blocks moved.
        RecordBlocks<Counted> moved(std::move(blocks));
        blocks = RecordBlocks<Counted>();
        EXPECT_GE(moved.Capacity(), capacity);
        for (std::size_t i = 0; i < taken.size(); ++i) {
            if (i % 7 == 0) {
                EXPECT_EQ(taken[i]->value, -1) << i;
            } else if (!(i < 100 && i % 7 == 1)) {
                EXPECT_EQ(taken[i]->value, int(i) + 1) << i;
            }
        }
        EXPECT_EQ(copy->value, 42);
        EXPECT_EQ(blocks.Take()->value, 0);
    }
    EXPECT_EQ(live, 0);
}

}  // namespace
