/*
 * Converts between FlatContours and the host's 1-based tables of coordinates, contour ends and
 * arcs. Reading slices the coordinates by consecutive contour ends and sets arc values from the
 * arc records. Writing counts the arcs first so the arc table can be sized, and hands out the
 * tables only once all three are allocated.
 */
#include "geometry/HostContours.hpp"

#include "geometry/detail/HeldTable.hpp"

FlatContourList ReadHostContours(API_Coord** coords, Int32** pends, API_PolyArc** parcs)
{
    FlatContourList contours;
    if (coords == nullptr || pends == nullptr)
        return contours;
    const Int32 coordCount = Int32(BMTypedCount(coords));
    const Int32 endCount = Int32(BMTypedCount(pends));
    const Int32 arcCount = Int32(BMTypedCount(parcs));
    // Contour k takes the coordinates after end k-1 through end k: ends {0, 5, 9} give coordinates
    // 1..5 and 6..9. A bad pair stops reading, dropping that contour and every later one.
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
        // Every arc record is checked against each contour. A record whose begin vertex falls in
        // this contour sets that vertex's arc value; the other vertices keep 0.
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
    HeldTable<API_Coord> newCoords(n + 1);
    HeldTable<Int32> newEnds(2);
    HeldTable<API_PolyArc> newArcs{USize(arcCount)};
    if (!newCoords || !newEnds || !newArcs) {
        coords = nullptr;
        pends = nullptr;
        parcs = nullptr;
        arcCount = 0;
        return false;
    }
    for (USize v = 0; v < n; ++v)
        newCoords[v + 1] = FlatVertexAt(contour, v);
    newEnds[1] = Int32(n);
    USize arc = 0;
    for (USize v = 0; v < n; ++v) {
        const double value = contour[FlatVertexSize * v + 3];
        if (IsArcValue(value))
            newArcs[arc++] = API_PolyArc{Int32(v + 1), Int32(v + 2), ArcValueToRadians(value)};
    }
    coords = newCoords.Give();
    pends = newEnds.Give();
    parcs = newArcs.Give();
    return true;
}
