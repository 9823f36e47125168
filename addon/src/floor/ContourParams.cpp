/*
 * Converts between a paving contour list and the flat arrays of its GDL parameters, in both
 * directions. BuildContourParams writes the first `count` list entries into per-vertex arrays and
 * the bounding box. It then adds the set-back outline shifted by the origin, with each angle
 * turned from degrees into radians and signed by the outer contour's winding. StoredFullList and
 * StoredOuterList read such arrays back, cutting each stored count to what the arrays hold and
 * filling missing entries with zero.
 */
#include "floor/ContourParams.hpp"
#include "geometry/Pi.hpp"

#include <algorithm>
#include <cmath>

ContourParamValues BuildContourParams(const ContourList& list, FlatContour setBack, Int32 count, const API_Coord& boxMin,
                                      const API_Coord& boxMax, double area, const API_Coord& origin)
{
    ContourParamValues v;
    // A negative count gives 0, and a count above the list size is cut to it; for example, a count
    // of 10 on 6 entries gives 6.
    const USize n = std::min<USize>(USize(std::max<Int32>(count, 0)), list.GetSize());
    // The set-back outline's closing vertex carries no arc.
    USize closing = n > 0 ? n - 1 : 0;
    for (USize i = 0; i < n; ++i) {
        if (list[i].endFlag == 1.0) {
            closing = i;
            break;
        }
    }
    const USize setBackCount = FlatVertexCount(setBack);
    if (closing < setBackCount)
        setBack[FlatVertexSize * closing + 3] = 0.0;

    for (USize i = 0; i < n; ++i) {
        const Coord_Index& e = list[i];
        v.polyCoords.insert(v.polyCoords.end(), {e.x, e.y, e.centreX, e.centreY});
        v.arcCoords.insert(v.arcCoords.end(), {e.arcStartX, e.arcStartY, e.arcEndX, e.arcEndY});
        v.angle.push_back(e.arcAngle);
        v.radius.push_back(e.radius);
        v.hole.push_back(e.endFlag);
    }
    // The last hole flag is forced to 0 even when the list ends on a flagged entry.
    if (!v.hole.empty())
        v.hole.back() = 0.0;
    v.edge = {boxMin.x, boxMin.y, boxMax.x, boxMax.y};

    // The winding and the outer tuples are taken from only the first n entries.
    ContourList head;
    for (USize i = 0; i < n; ++i)
        head.Push(list[i]);
    std::vector<OuterTuple> tuples = OuterContourTuples(head);
    const bool clockwise = IsContourClockwise(head);
    OrderOuterTuplesClockwise(clockwise, tuples);
    // Set-back vertices beyond the number of outer tuples are dropped.
    const USize t = std::min<USize>(setBackCount, USize(tuples.size()));
    for (USize i = 0; i < t; ++i) {
        const double x = setBack[FlatVertexSize * i] - origin.x;
        const double y = setBack[FlatVertexSize * i + 1] - origin.y;
        v.backPolyCoords.insert(v.backPolyCoords.end(), {x, y, tuples[i].centreX, tuples[i].centreY});
        // For example, 90 degrees becomes about 1.5708. The result is made negative unless the
        // tuple's angle, multiplied by +1 for a clockwise contour or -1 otherwise, is positive.
        const double magnitude = std::fabs(setBack[FlatVertexSize * i + 3]) * Pi / 180.0;
        const bool positive = (clockwise ? 1.0 : -1.0) * tuples[i].arcAngle > 0.0;
        v.backAngle.push_back(positive ? magnitude : -magnitude);
    }
    v.totalPoint = double(n);
    v.area = area;
    v.backlineNum = double(t);
    return v;
}

namespace {

double At(const std::vector<double>& values, std::size_t i) { return i < values.size() ? values[i] : 0.0; }

std::size_t Bounded(double count, std::size_t limit)
{
    // NaN, zero and negative counts all fail this test and give 0.
    if (!(count > 0.0))
        return 0;
    // The cap of 1e9 keeps a count such as 1e308 inside the range of size_t; for example, 1e308
    // over 16 coordinates gives 4 entries.
    return std::min<std::size_t>(std::size_t(std::min(count, 1e9)), limit);
}

}  // namespace

ContourList StoredFullList(const ContourParamValues& values)
{
    ContourList list;
    const std::size_t n = Bounded(values.totalPoint, values.polyCoords.size() / 4);
    for (std::size_t i = 0; i < n; ++i) {
        Coord_Index e;
        // Stored entries are numbered from 1.
        e.index = Int32(i + 1);
        e.x = At(values.polyCoords, 4 * i);
        e.y = At(values.polyCoords, 4 * i + 1);
        e.centreX = At(values.polyCoords, 4 * i + 2);
        e.centreY = At(values.polyCoords, 4 * i + 3);
        e.arcStartX = At(values.arcCoords, 4 * i);
        e.arcStartY = At(values.arcCoords, 4 * i + 1);
        e.arcEndX = At(values.arcCoords, 4 * i + 2);
        e.arcEndY = At(values.arcCoords, 4 * i + 3);
        e.arcAngle = At(values.angle, i);
        e.endFlag = At(values.hole, i);
        e.radius = At(values.radius, i);
        list.Push(e);
    }
    return list;
}

ContourList StoredOuterList(const ContourParamValues& values)
{
    ContourList list;
    const std::size_t n = Bounded(values.backlineNum, values.backPolyCoords.size() / 4);
    for (std::size_t i = 0; i < n; ++i) {
        Coord_Index e;
        e.x = At(values.backPolyCoords, 4 * i);
        e.y = At(values.backPolyCoords, 4 * i + 1);
        e.centreX = At(values.backPolyCoords, 4 * i + 2);
        e.centreY = At(values.backPolyCoords, 4 * i + 3);
        e.arcAngle = At(values.backAngle, i);
        list.Push(e);
    }
    return list;
}
