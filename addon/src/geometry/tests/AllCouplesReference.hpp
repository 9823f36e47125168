// The parallel line pairing and its cleaning written the plain way, visiting
// every couple of lines and of pairs: the all-couples result, the reference
// the indexed library routines must match exactly.
#pragma once

#include "geometry/GeometryLibrary.hpp"

namespace reference {

void PairParallelLines(const GS::Array<lines>& first, const GS::Array<lines>& second, const GS::Array<lines>& third, Int32 n,
                       GS::Array<ParallelLines>& faces, GS::Array<ParallelLines>& openings, double maximumWidth);

void RefineParallelLines(GS::Array<ParallelLines>& pairs);

}  // namespace reference
