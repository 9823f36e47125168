/*
 * Keeps points and edges unique with two open-addressing tables that use linear probing. Point
 * keys are printed strings, filed by a 32-bit hash together with their number. Edges are filed by
 * the pair of their end numbers. Each table doubles from 1024 slots once an insertion would make
 * it more than half full, so a probe always reaches a free slot. keys and points grow together, so
 * a key's number is also its point's index.
 */
#include "rebuild/EdgeGraph.hpp"

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr std::uint64_t NoEdge = ~std::uint64_t(0);
constexpr std::size_t FirstSlots = 1024;

std::uint32_t KeyHash(std::string_view key)
{
    const std::size_t h = std::hash<std::string_view>()(key);
    // Folds a 64-bit hash into 32 bits by XOR of its halves, so it fits the upper half of a key
    // slot.
    return std::uint32_t(std::uint64_t(h) ^ (std::uint64_t(h) >> 32));
}

std::uint64_t EdgeHash(std::uint64_t key)
{
    // Mixes the bits so that edge keys differing only in their low half still spread over the
    // table.
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdull;
    key ^= key >> 33;
    return key;
}

// Doubles an open-addressing table (at least FirstSlots), filing each entry
// again from its home; `free` marks a free slot.
template <typename Home>
void Regrow(std::vector<std::uint64_t>& slots, std::uint64_t free, Home home)
{
    // Sizes stay powers of two, so masking with size - 1 wraps a probe.
    std::vector<std::uint64_t> grown(std::max(FirstSlots, 2 * slots.size()), free);
    const std::size_t mask = grown.size() - 1;
    for (const std::uint64_t slot : slots)
        if (slot != free) {
            std::size_t i = home(slot) & mask;
            while (grown[i] != free)
                i = (i + 1) & mask;
            grown[i] = slot;
        }
    slots.swap(grown);
}

// Writes the key of the point into the buffer.
std::string_view PrintKey(char (&key)[160], int decimals, const API_Coord& p)
{
    const int length = std::snprintf(key, sizeof(key), "%.*f%.*f", decimals, p.x, decimals, p.y);
    // snprintf returns the untruncated length, or a negative value on error. Clamping keeps the
    // view inside the buffer either way.
    return std::string_view(key, std::size_t(std::clamp(length, 0, int(sizeof(key)) - 1)));
}

}  // namespace

std::string EdgeGraph::Key(const API_Coord& p) const
{
    char key[160];
    return std::string(PrintKey(key, decimals, p));
}

void EdgeGraph::GrowKeySlots()
{
    // A key slot's home is the hash stored in its upper half. The value 0 always means free,
    // because numbers are stored plus one.
    Regrow(keySlots, 0, [](std::uint64_t slot) { return std::size_t(slot >> 32); });
}

void EdgeGraph::GrowEdgeSlots()
{
    Regrow(edgeSlots, NoEdge, [](std::uint64_t key) { return std::size_t(EdgeHash(key)); });
}

std::uint32_t EdgeGraph::KeyNumber(const API_Coord& p)
{
    if (2 * (keys.size() + 1) > keySlots.size())
        GrowKeySlots();
    char buffer[160];
    const std::string_view key = PrintKey(buffer, decimals, p);
    const std::uint32_t hash = KeyHash(key);
    const std::size_t mask = keySlots.size() - 1;
    std::size_t i = hash & mask;
    for (; keySlots[i] != 0; i = (i + 1) & mask) {
        const std::uint64_t slot = keySlots[i];
        // The stored hash is compared before the string, so most string comparisons are skipped.
        if (std::uint32_t(slot >> 32) == hash && keys[std::uint32_t(slot) - 1] == key)
            return std::uint32_t(slot) - 1;
    }
    const std::uint32_t number = std::uint32_t(keys.size());
    keys.emplace_back(key);
    keySlots[i] = std::uint64_t(hash) << 32 | (number + 1);
    points.Push(p);
    return number;
}

bool EdgeGraph::AddEdge(const API_Guid& source, const API_Coord& begin, const API_Coord& end, Int32 number)
{
    const std::uint32_t b = KeyNumber(begin), e = KeyNumber(end);
    if (2 * (edgeCount + 1) > edgeSlots.size())
        GrowEdgeSlots();
    // Putting the smaller number first makes A to B and B to A the same key. Both ends are already
    // filed even when the edge turns out to be a duplicate.
    const std::uint64_t key = std::uint64_t(std::min(b, e)) << 32 | std::max(b, e);
    const std::size_t mask = edgeSlots.size() - 1;
    std::size_t i = std::size_t(EdgeHash(key)) & mask;
    for (; edgeSlots[i] != NoEdge; i = (i + 1) & mask)
        if (edgeSlots[i] == key)
            return false;
    edgeSlots[i] = key;
    ++edgeCount;
    EdgeInfo edge;
    edge.source = source;
    edge.begin = begin;
    edge.end = end;
    edge.angle = EdgeDirectionAngle(begin, end);
    edge.number = number;
    edges.Push(edge);
    return true;
}
