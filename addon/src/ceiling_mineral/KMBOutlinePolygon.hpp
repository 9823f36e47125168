// A mineral-wool ceiling's outline as the host's polygon, which the explode
// cuts the panel cells with.
#pragma once

#include <cstddef>
#include <vector>

#include "GeometryPolygon2DData.hpp"
#include "ceiling_mineral/KMBContourRecords.hpp"

// A cleared table of a polygon (entries from 1), or null.
template <typename T>
T** KMBPolygonTable(USize entries)
{
    return reinterpret_cast<T**>(BMAllocateHandle(GSSize(entries + 1) * GSSize(sizeof(T)), ALLOCATE_CLEAR));
}

// The outline as the host's polygon; false when its tables cannot be allocated.
bool MakeKMBOutlinePolygon(const KMBOutline& outline, Geometry::Polygon2DData& polygon);
// The outline's contours that `contours` names, in that order.
bool MakeKMBOutlinePolygon(const KMBOutline& outline, const std::vector<std::size_t>& contours, Geometry::Polygon2DData& polygon);
