// Items by a 64-bit hash, keeping the order of items with equal hashes: for
// all but few items a radix sort, which reads them seven times whatever their
// order.
#pragma once

#include <cstdint>
#include <vector>

#include "GSRoot.hpp"

struct HashedItem {
    std::uint64_t hash;
    Int32 item;
};

void StableSortByHash(std::vector<HashedItem>& items);
