// An undo step's images of the records it touched: swapping them with the
// model undoes and redoes the step, the model then visits its records in the
// order it would with images in a standard map, and the images of records the
// step made take no record's room.
#include <gtest/gtest.h>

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
    RecordImages<std::string> images;
    MapImages expected;
};

// Random steps that make, change and erase records, some with nested steps
// taken into the outer one, then undone and redone, against the same on
// standard maps.
TEST(RecordImages, UndoAndRedoRestoreTheRecordsInTheOrderOfTheStandardMap)
{
    std::mt19937 random(7);
    RecordStore<std::string> store;
    Map map;
    std::vector<Step> steps;
    UInt32 next = 1;
    for (int s = 0; s < 40; ++s) {
        Step step;
        Step inner;
        const auto adopt = [&] {
            step.images.Adopt(std::move(inner.images));
            for (auto& entry : inner.expected)
                step.expected.emplace(entry.first, std::move(entry.second));
        };
        for (int i = 0; i < 300; ++i) {
            if (i == 200)
                adopt();
            // The middle third runs in a nested step.
            Step& into = i >= 100 && i < 200 && s % 2 == 0 ? inner : step;
            const std::string text = std::to_string(s) + "." + std::to_string(i);
            const API_Guid guid = random() % 3 == 0 || map.empty() ? GuidOf(next++) : GuidOf(1 + random() % (next - 1));
            const bool present = map.count(guid) != 0;
            into.expected.try_emplace(guid, present ? std::optional<std::string>(map.at(guid)) : std::nullopt);
            if (!present) {
                into.images.Keep(guid, nullptr);
                store.emplace(guid, std::string(text));
                map.emplace(guid, text);
            } else if (random() % 2 == 0) {
                into.images.Keep(guid, std::move(*store.Find(guid)));
                *store.Find(guid) = text;
                map[guid] = text;
            } else {
                into.images.Keep(guid, store.Find(guid));
                store.erase(guid);
                map.erase(guid);
            }
        }
        ASSERT_EQ(Visited(step.images),
                  (std::vector<std::pair<API_Guid, std::optional<std::string>>>(step.expected.begin(), step.expected.end())));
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
    RecordImages<std::string> images;
    for (UInt32 n = 1; n <= 10000; ++n) {
        images.Keep(GuidOf(n), store.Find(GuidOf(n)));
        store.emplace(GuidOf(n), std::to_string(n));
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
