#include "geometry/detail/StableSortByHash.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Below this, a merge sort is quicker than the radix sort's passes.
constexpr std::size_t RadixSortFrom = 2048;
// Digits of 11 bits: six passes, each scattering into 2,048 places at once,
// few enough for the places being written to stay in the cache.
constexpr int DigitBits = 11;
constexpr std::size_t Digits = std::size_t(1) << DigitBits;

}  // namespace

void StableSortByHash(std::vector<HashedItem>& items)
{
    if (items.size() < RadixSortFrom) {
        std::stable_sort(items.begin(), items.end(), [](const HashedItem& a, const HashedItem& b) { return a.hash < b.hash; });
        return;
    }
    // Every pass's counts are taken in one read of the items.
    constexpr int Passes = (64 + DigitBits - 1) / DigitBits;
    std::vector<std::array<std::uint32_t, Digits>> counts(Passes);
    for (auto& c : counts)
        c.fill(0);
    for (const HashedItem& k : items)
        for (int pass = 0; pass < Passes; ++pass)
            ++counts[pass][std::size_t(k.hash >> (pass * DigitBits)) & (Digits - 1)];
    std::vector<HashedItem> sorted(items.size());
    for (int pass = 0; pass < Passes; ++pass) {
        std::array<std::uint32_t, Digits>& next = counts[pass];
        // A pass whose digit is the same for every item leaves the order as it is.
        if (std::find(next.begin(), next.end(), std::uint32_t(items.size())) != next.end())
            continue;
        std::uint32_t start = 0;
        for (std::uint32_t& c : next)
            start += std::exchange(c, start);
        const int shift = pass * DigitBits;
        for (const HashedItem& k : items)
            sorted[next[std::size_t(k.hash >> shift) & (Digits - 1)]++] = k;
        items.swap(sorted);
    }
}
