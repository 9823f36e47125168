// The points and edges that the wall, column and slab rebuilds hand to region
// detection: each point kept once by its printed key (x then y, with the
// given decimals and no separator; the first one met stays), each edge once
// by the keys of its two ends in either order.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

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

    int decimals;
    // With at least one decimal a key splits into its x and y one way only,
    // so an edge's key (the two end keys written together) is known by the
    // numbers of its two end keys.
    std::unordered_map<std::string, std::uint32_t> pointKeys;
    std::unordered_set<std::uint64_t> edgeKeys;  // the two key numbers, the lower first
    GS::Array<API_Coord> points;
    GS::Array<EdgeInfo> edges;
};
