// The open parameter window (-0.000001, 1.000001) in which a meeting point
// counts as lying on a segment.
#pragma once

#include "geometry/FlatContour.hpp"

inline bool IsInParameterWindow(double t)
{
    return t > -GeometryTolerance::Degenerate && t < 1.0 + GeometryTolerance::Degenerate;
}
