#include "geometry/detail/StableSortByHash.hpp"

#include <algorithm>
#include <utility>

namespace {

// Below this, a merge sort is quicker than four passes over a table of counts.
constexpr std::size_t RadixSortFrom = std::size_t(1) << 16;
constexpr int DigitBits = 16;

}  // namespace

void StableSortByHash(std::vector<HashedItem>& items)
{
    if (items.size() < RadixSortFrom) {
        std::stable_sort(items.begin(), items.end(), [](const HashedItem& a, const HashedItem& b) { return a.hash < b.hash; });
        return;
    }
    std::vector<HashedItem> sorted(items.size());
    std::vector<std::uint32_t> counts(std::size_t(1) << DigitBits);
    for (int shift = 0; shift < 64; shift += DigitBits) {
        std::fill(counts.begin(), counts.end(), 0u);
        for (const HashedItem& k : items)
            ++counts[std::size_t(k.hash >> shift) & (counts.size() - 1)];
        std::uint32_t start = 0;
        for (std::uint32_t& c : counts)
            start += std::exchange(c, start);
        for (const HashedItem& k : items)
            sorted[counts[std::size_t(k.hash >> shift) & (counts.size() - 1)]++] = k;
        items.swap(sorted);
    }
}
