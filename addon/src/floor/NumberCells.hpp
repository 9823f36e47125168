// A record's list as the cells of a number array parameter.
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
