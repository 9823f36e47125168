#include "geometry/HostContours.hpp"

#include "GSMemory.hpp"

namespace {

template <typename T>
T** NewTable(USize entries)
{
    return reinterpret_cast<T**>(BMAllocateHandle(GSSize(entries * sizeof(T)), ALLOCATE_CLEAR));
}

}  // namespace

FlatContourList ReadHostContours(API_Coord** coords, Int32** pends, API_PolyArc** parcs)
{
    FlatContourList contours;
    if (coords == nullptr || pends == nullptr)
        return contours;
    const Int32 coordCount = Int32(BMTypedCount(coords));
    const Int32 endCount = Int32(BMTypedCount(pends));
    const Int32 arcCount = Int32(BMTypedCount(parcs));
    for (Int32 k = 1; k < endCount; ++k) {
        const Int32 first = (*pends)[k - 1] + 1;
        const Int32 last = (*pends)[k];
        if (first < 1 || last < first || last >= coordCount)
            break;
        FlatContour contour;
        contour.SetSize(USize(FlatVertexSize * (last - first + 1)));
        for (Int32 i = first; i <= last; ++i) {
            const USize at = USize(FlatVertexSize * (i - first));
            contour[at] = (*coords)[i].x;
            contour[at + 1] = (*coords)[i].y;
            contour[at + 2] = 0.0;
            contour[at + 3] = 0.0;
        }
        for (Int32 a = 0; a < arcCount; ++a) {
            const API_PolyArc& arc = (*parcs)[a];
            if (arc.begIndex >= first && arc.begIndex <= last)
                contour[USize(FlatVertexSize * (arc.begIndex - first) + 3)] = RadiansToArcValue(arc.arcAngle);
        }
        contours.Push(contour);
    }
    return contours;
}

FlatContour ReadFirstHostContour(API_Coord** coords, Int32** pends, API_PolyArc** parcs)
{
    const FlatContourList contours = ReadHostContours(coords, pends, parcs);
    return contours.IsEmpty() ? FlatContour() : contours[0];
}

bool WriteHostContour(const FlatContour& contour, API_Coord**& coords, Int32**& pends, API_PolyArc**& parcs, Int32& arcCount)
{
    const USize n = FlatVertexCount(contour);
    arcCount = 0;
    for (USize v = 0; v < n; ++v)
        if (IsArcValue(contour[FlatVertexSize * v + 3]))
            ++arcCount;
    coords = NewTable<API_Coord>(n + 1);
    pends = NewTable<Int32>(2);
    parcs = NewTable<API_PolyArc>(USize(arcCount));
    if (coords == nullptr || pends == nullptr || parcs == nullptr) {
        BMKillHandle(reinterpret_cast<GSHandle*>(&coords));
        BMKillHandle(reinterpret_cast<GSHandle*>(&pends));
        BMKillHandle(reinterpret_cast<GSHandle*>(&parcs));
        arcCount = 0;
        return false;
    }
    for (USize v = 0; v < n; ++v)
        (*coords)[v + 1] = FlatVertexAt(contour, v);
    (*pends)[1] = Int32(n);
    Int32 arc = 0;
    for (USize v = 0; v < n; ++v) {
        const double value = contour[FlatVertexSize * v + 3];
        if (IsArcValue(value))
            (*parcs)[arc++] = API_PolyArc{Int32(v + 1), Int32(v + 2), ArcValueToRadians(value)};
    }
    return true;
}
