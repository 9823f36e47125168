// A record's list as the cells or the rows of a number array parameter.
#pragma once

#include <vector>

#include "ACAPinc.h"

template <typename T>
std::vector<double> NumberCells(const GS::Array<T>& values)
{
    std::vector<double> cells;
    for (const T& v : values)
        cells.push_back(double(v));
    return cells;
}

// The points' x and y in turn.
inline std::vector<double> CoordCells(const GS::Array<API_Coord>& points)
{
    std::vector<double> cells;
    cells.reserve(points.GetSize() * 2);
    for (const API_Coord& p : points)
        cells.insert(cells.end(), {p.x, p.y});
    return cells;
}

// One row of a value each.
template <typename T>
GS::Array<GS::Array<double>> NumberRows(const GS::Array<T>& values)
{
    GS::Array<GS::Array<double>> rows;
    for (const T& v : values)
        rows.Push({double(v)});
    return rows;
}

// One row of x and y a point.
inline GS::Array<GS::Array<double>> CoordRows(const GS::Array<API_Coord>& points)
{
    GS::Array<GS::Array<double>> rows;
    for (const API_Coord& p : points)
        rows.Push({p.x, p.y});
    return rows;
}
