/*
 * Decides from the first five points of an outline whether a column is rectangular, profiled or
 * not made at all. For a rectangle it also gives the size, the centre and the rotation.
 */
#include "rebuild/ColumnShapes.hpp"

#include <algorithm>
#include <cmath>

#include "geometry/GeometryLibrary.hpp"
#include "geometry/Pi.hpp"

ColumnShape JudgeColumnOutline(const GS::Array<API_Coord>& c, bool special)
{
    ColumnShape shape;
    bool rectangle = false;
    if (c.GetSize() >= 5) {
        const double a = DistanceBetweenPoints(c[1], c[0]);
        const double b = DistanceBetweenPoints(c[1], c[2]);
        const double cc = DistanceBetweenPoints(c[3], c[2]);
        const double d = DistanceBetweenPoints(c[4], c[3]);
        const double e = DistanceBetweenPoints(c[2], c[0]);
        const double f = DistanceBetweenPoints(c[3], c[1]);
        // Opposite sides must be equal and both diagonals equal, within 1e-5. A closed outline
        // repeats its first point as the fifth, so d is the fourth side.
        rectangle = std::fabs(a - cc) <= 1e-5 && std::fabs(e - f) <= 1e-5 && std::fabs(b - d) <= 1e-5;
        if (rectangle) {
            const double shorter = std::min(a, b);
            if (shorter <= 1e-6)
                return shape;
            // A 2 by 1 rectangle has ratio 2 and passes. A 4 by 1 rectangle has ratio 4 and is
            // dropped unless special is on.
            if (!special && !(shorter > 0.0 && std::max(a, b) / shorter <= 3.1))
                return shape;
            shape.kind = ColumnShape::Rectangle;
            shape.width = a;
            shape.depth = b;
            shape.position = API_Coord{(c[0].x + c[2].x) / 2.0, (c[0].y + c[2].y) / 2.0};
            // atan gives an angle between -π/2 and π/2. A vertical first side has no finite slope
            // and takes π/2.
            shape.rotation = c[1].x == c[0].x ? Pi / 2.0 : std::atan((c[1].y - c[0].y) / (c[1].x - c[0].x));
            return shape;
        }
    }
    if (special)
        shape.kind = ColumnShape::Profiled;
    return shape;
}
