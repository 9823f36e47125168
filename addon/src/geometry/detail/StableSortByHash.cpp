#include "geometry/detail/StableSortByHash.hpp"

#include <algorithm>

namespace {

// Below this, a merge sort is quicker than placing the items first.
constexpr std::size_t PlacingFrom = 2048;
// About this many items to a bucket: few enough to be sorted in the cache.
constexpr std::size_t ItemsPerBucket = 64;
constexpr int MostBucketBits = 14;
// A bucket longer than this (hashes that share their high bits) is merge sorted.
constexpr std::ptrdiff_t LongestInsertion = 256;

bool ByHash(const HashedItem& a, const HashedItem& b) { return a.hash < b.hash; }

}  // namespace

void StableSortByHash(std::vector<HashedItem>& items)
{
    if (items.size() < PlacingFrom) {
        std::stable_sort(items.begin(), items.end(), ByHash);
        return;
    }
    // One pass places the items in buckets by the high bits of their hash,
    // keeping their order; each bucket is then sorted on its own while it is
    // in the cache.
    int bits = 1;
    while (bits < MostBucketBits && (items.size() >> bits) > ItemsPerBucket)
        ++bits;
    const int shift = 64 - bits;
    std::vector<std::uint32_t> starts((std::size_t(1) << bits) + 1, 0);
    for (const HashedItem& k : items)
        ++starts[std::size_t(k.hash >> shift) + 1];
    for (std::size_t b = 1; b < starts.size(); ++b)
        starts[b] += starts[b - 1];
    std::vector<std::uint32_t> next(starts.begin(), starts.end() - 1);
    std::vector<HashedItem> sorted(items.size());
    for (const HashedItem& k : items)
        sorted[next[std::size_t(k.hash >> shift)]++] = k;
    for (std::size_t b = 0; b + 1 < starts.size(); ++b) {
        const auto first = sorted.begin() + starts[b], last = sorted.begin() + starts[b + 1];
        if (last - first > LongestInsertion) {
            std::stable_sort(first, last, ByHash);
            continue;
        }
        // Insertion keeps equal hashes in order and is quickest on a bucket's few items.
        for (auto i = first; i != last; ++i) {
            const HashedItem item = *i;
            auto j = i;
            for (; j != first && item.hash < (j - 1)->hash; --j)
                *j = *(j - 1);
            *j = item;
        }
    }
    items.swap(sorted);
}
