// An undo step's images of the records it touched: a record is kept once per
// step (nested steps included), swapping the images with the model undoes and
// redoes the step, the model then visits its records in the order it would
// with images in a standard map, and the images of records the step made take
// no record's room.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "RecordImages.hpp"
#include "RecordStore.hpp"

namespace {

using headless::RecordImages;
using headless::RecordStore;

using Map = std::unordered_map<API_Guid, std::string>;
using MapImages = std::unordered_map<API_Guid, std::optional<std::string>>;

API_Guid GuidOf(UInt32 number)
{
    API_Guid guid;
    std::memset(&guid, 0, sizeof(guid));
    guid.time_low = number;
    return guid;
}

std::vector<std::pair<API_Guid, std::string>> Visited(const RecordStore<std::string>& store)
{
    std::vector<std::pair<API_Guid, std::string>> entries;
    for (const auto& entry : store)
        entries.emplace_back(entry.first, entry.second);
    return entries;
}

std::vector<std::pair<API_Guid, std::optional<std::string>>> Visited(const RecordImages<std::string>& images)
{
    std::vector<std::pair<API_Guid, std::optional<std::string>>> entries;
    for (const auto& entry : images)
        entries.emplace_back(entry.first, entry.second ? *entry.second : std::nullopt);
    return entries;
}

// How a step's images in a standard map swap with a standard map.
void SwapLikeTheMap(Map& model, MapImages& images)
{
    for (auto& entry : images) {
        std::optional<std::string> now;
        auto it = model.find(entry.first);
        if (it != model.end()) {
            now = std::move(it->second);
            model.erase(it);
        }
        if (entry.second)
            model.emplace(entry.first, std::move(*entry.second));
        entry.second = std::move(now);
    }
}

struct Step {
    explicit Step(std::uint64_t mark) : images(mark) {}
    RecordImages<std::string> images;
    MapImages expected;
};

// Random steps that make, change (again and again) and erase records, some
// with nested steps taken into the outer one or rolled back, then undone and
// redone, against the same on standard maps. A record is made under a GUID
// never used before, as the host makes them.
TEST(RecordImages, UndoAndRedoRestoreTheRecordsInTheOrderOfTheStandardMap)
{
    std::mt19937 random(7);
    RecordStore<std::string> store;
    Map map;
    std::vector<Step> steps;
    UInt32 next = 1;
    std::uint64_t marks = 0;
    for (int s = 0; s < 40; ++s) {
        Step step(++marks);
        Step inner(++marks);
        Step dropped(++marks);
        const auto adopt = [&] {
            step.images.Adopt(std::move(inner.images));
            for (auto& entry : inner.expected)
                step.expected.emplace(entry.first, std::move(entry.second));
        };
        const auto rollBack = [&] {
            dropped.images.SwapWith(store);
            SwapLikeTheMap(map, dropped.expected);
        };
        for (int i = 0; i < 400; ++i) {
            if (i == 200)
                adopt();
            if (i == 300)
                rollBack();
            // The second quarter runs in a nested step taken into the outer
            // one, the fourth in one rolled back.
            Step& into = s % 2 != 0 ? step : i >= 100 && i < 200 ? inner : i >= 200 && i < 300 ? dropped : step;
            const std::string text = std::to_string(s) + "." + std::to_string(i);
            API_Guid guid = random() % 3 == 0 || map.empty() ? GuidOf(next++) : GuidOf(1 + random() % (next - 1));
            if (map.count(guid) == 0)
                guid = GuidOf(next++);
            const bool present = map.count(guid) != 0;
            into.expected.try_emplace(guid, present ? std::optional<std::string>(map.at(guid)) : std::nullopt);
            if (!present) {
                store.emplace(guid, std::string(text));
                into.images.Made(store, guid);
                map.emplace(guid, text);
            } else if (random() % 2 == 0) {
                EXPECT_TRUE(into.images.Replace(store, guid, std::string(text)));
                map[guid] = text;
            } else {
                into.images.Keep(store, guid);
                store.erase(guid);
                map.erase(guid);
            }
        }
        ASSERT_EQ(Visited(step.images),
                  (std::vector<std::pair<API_Guid, std::optional<std::string>>>(step.expected.begin(), step.expected.end())));
        ASSERT_EQ(step.images.size(), step.expected.size());
        ASSERT_EQ(Visited(store), (std::vector<std::pair<API_Guid, std::string>>(map.begin(), map.end())));
        steps.push_back(std::move(step));
    }
    const auto swap = [&](Step& step) {
        step.images.SwapWith(store);
        SwapLikeTheMap(map, step.expected);
        ASSERT_EQ(Visited(store), (std::vector<std::pair<API_Guid, std::string>>(map.begin(), map.end())));
        ASSERT_EQ(Visited(step.images),
                  (std::vector<std::pair<API_Guid, std::optional<std::string>>>(step.expected.begin(), step.expected.end())));
    };
    for (std::size_t n = steps.size(); n-- > 10;)
        swap(steps[n]);  // undo
    for (std::size_t n = 10; n < 25; ++n)
        swap(steps[n]);  // redo
    for (std::size_t n = 25; n-- > 0;)
        swap(steps[n]);  // undo all
    EXPECT_TRUE(store.empty());
}

TEST(RecordImages, RecordsAStepMadeTakeNoRoomUntilTheyAreUndone)
{
    RecordStore<std::string> store;
    RecordImages<std::string> images(1);
    for (UInt32 n = 1; n <= 10000; ++n) {
        store.emplace(GuidOf(n), std::to_string(n));
        images.Made(store, GuidOf(n));
    }
    EXPECT_EQ(images.size(), 10000u);
    EXPECT_EQ(images.Room(), 0u);

    images.SwapWith(store);  // undone: the images hold the records
    EXPECT_TRUE(store.empty());
    EXPECT_GE(images.Room(), 10000u);
    images.SwapWith(store);  // redone
    EXPECT_EQ(*store.Find(GuidOf(10000)), "10000");
    for (const auto& entry : images)
        EXPECT_EQ(entry.second, nullptr);
}

}  // namespace
