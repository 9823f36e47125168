#include "rebuild/EdgeGraph.hpp"

#include <algorithm>
#include <cstdio>

std::string EdgeGraph::Key(const API_Coord& p) const
{
    char key[160];
    std::snprintf(key, sizeof(key), "%.*f%.*f", decimals, p.x, decimals, p.y);
    return key;
}

std::uint32_t EdgeGraph::KeyNumber(const API_Coord& p)
{
    const auto [found, added] = pointKeys.try_emplace(Key(p), std::uint32_t(pointKeys.size()));
    if (added)
        points.Push(p);
    return found->second;
}

bool EdgeGraph::AddEdge(const API_Guid& source, const API_Coord& begin, const API_Coord& end, Int32 number)
{
    const std::uint32_t b = KeyNumber(begin), e = KeyNumber(end);
    if (!edgeKeys.insert(std::uint64_t(std::min(b, e)) << 32 | std::max(b, e)).second)
        return false;
    EdgeInfo edge;
    edge.source = source;
    edge.begin = begin;
    edge.end = end;
    edge.angle = EdgeDirectionAngle(begin, end);
    edge.number = number;
    edges.Push(edge);
    return true;
}
