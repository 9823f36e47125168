// Items by a 64-bit hash, keeping the order of items with equal hashes: for
// all but few items one pass into buckets by the hash's high bits, then each
// bucket sorted in the cache.
#pragma once

#include <cstdint>
#include <vector>

#include "GSRoot.hpp"

struct HashedItem {
    std::uint64_t hash;
    Int32 item;
};

void StableSortByHash(std::vector<HashedItem>& items);
