#include "rebuild/EdgeGraph.hpp"

#include <cstdio>

std::string EdgeGraph::Key(const API_Coord& p) const
{
    char key[160];
    std::snprintf(key, sizeof(key), "%.*f%.*f", decimals, p.x, decimals, p.y);
    return key;
}

void EdgeGraph::AddPoint(const API_Coord& p)
{
    if (pointKeys.insert(Key(p)).second)
        points.Push(p);
}

bool EdgeGraph::AddEdge(const API_Guid& source, const API_Coord& begin, const API_Coord& end, Int32 number)
{
    AddPoint(begin);
    AddPoint(end);
    const std::string b = Key(begin), e = Key(end);
    if (edgeKeys.count(b + e) != 0 || edgeKeys.count(e + b) != 0)
        return false;
    edgeKeys.insert(b + e);
    edgeKeys.insert(e + b);
    EdgeInfo edge;
    edge.source = source;
    edge.begin = begin;
    edge.end = end;
    edge.angle = EdgeDirectionAngle(begin, end);
    edge.number = number;
    edges.Push(edge);
    return true;
}
