// The points and edges that the wall, column and slab rebuilds hand to region
// detection: each point kept once by its printed key (x then y, with the
// given decimals and no separator; the first one met stays), each edge once
// by the keys of its two ends in either order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rebuild/RegionDetection.hpp"

class EdgeGraph {
public:
    explicit EdgeGraph(int decimals) : decimals(decimals) {}

    // The key of a point, such as "1.250.50" for (1.25, 0.5) with two decimals.
    std::string Key(const API_Coord& p) const;

    // Adds the point when its key is new.
    void AddPoint(const API_Coord& p) { KeyNumber(p); }

    // Adds both ends, then the edge begin to end with that number unless an
    // edge between the same keys is known; true when the edge was added.
    bool AddEdge(const API_Guid& source, const API_Coord& begin, const API_Coord& end, Int32 number);

    GS::Array<API_Coord>& Points() { return points; }
    GS::Array<EdgeInfo>& Edges() { return edges; }

private:
    // The number of the point's key, in the order the keys were met; a new
    // key adds the point.
    std::uint32_t KeyNumber(const API_Coord& p);
    // Doubles a table of slots when it is half full.
    void GrowKeySlots();
    void GrowEdgeSlots();

    int decimals;
    // The keys met, and an open-addressing table of them: each slot holds a
    // key's hash in its upper half and its number plus one below, 0 when free.
    std::vector<std::string> keys;
    std::vector<std::uint64_t> keySlots;
    // With at least one decimal a key splits into its x and y one way only,
    // so an edge's key (the two end keys written together) is known by the
    // numbers of its two end keys: the lower in the upper half. A table of
    // them, free slots holding NoEdge.
    std::vector<std::uint64_t> edgeSlots;
    std::size_t edgeCount = 0;
    GS::Array<API_Coord> points;
    GS::Array<EdgeInfo> edges;
};
