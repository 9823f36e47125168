// The direction command: the paving's units turn to a drawn direction while
// its outline stays where it is in the plan.
#include "floor/FloorPaving.hpp"

#include <cmath>

#include "floor/FloorElements.hpp"
#include "floor/PavingContourIO.hpp"
#include "geometry/DirectionAngles.hpp"
#include "shell/InputServices.hpp"
#include "geometry/Pi.hpp"

// The stored contour is turned by old minus new angle about the local origin, and the object is
// then set to the new angle, so the plan outline stays put while the units turn. For example,
// going from 0 to pi/2 turns the contour by -pi/2 and the object by +pi/2.
void FloorPaving::SetDirection()
{
    PlacedPart object;
    if (!FirstSelectedPaving(object))
        return;
    ContourParamValues stored;
    if (!ReadContourParams(object, stored))
        return;
    ContourList list = StoredFullList(stored);
    ContourList outer = StoredOuterList(stored);
    API_GetLineType line;
    API_GetPointType point;
    if (!PickLine(&line, &point))
        return;
    const double oldAngle = object.Element().object.angle;
    const double newAngle = AngleOfPoints(API_Coord{point.pos.x, point.pos.y}, API_Coord{line.pos.x, line.pos.y}, false);
    RotateContour(list, oldAngle - newAngle, API_Coord{0.0, 0.0});
    RotateContour(outer, oldAngle - newAngle, API_Coord{0.0, 0.0});

    API_Coord boxMin, boxMax;
    // The box is rebuilt from the turned vertices and then widened by each arc's extremes, because
    // turning moves the arcs' bulges.
    ContourVertexBounds(list, Int32(list.GetSize()), boxMin, boxMax);
    for (const Coord_Index& entry : list) {
        if (entry.IsArc())
            ExtendBoundsByArc(entry, boxMin, boxMax);
    }
    FlatContour setBack;
    // Each outer vertex becomes four numbers: x, y, 0 and the arc angle converted from radians to
    // degrees.
    for (const Coord_Index& entry : outer) {
        setBack.Push(entry.x);
        setBack.Push(entry.y);
        setBack.Push(0.0);
        setBack.Push(entry.arcAngle * 180.0 / Pi);
    }
    const ContourParamValues values =
        BuildContourParams(list, setBack, Int32(list.GetSize()), boxMin, boxMax, stored.area, API_Coord{0.0, 0.0});
    // When the write fails, the angle is left unchanged, so the parameters and the angle stay in
    // step.
    if (!ReportContourWrite(StoreContourParams(object, values)))
        return;
    object.Element().object.angle = newAngle;
    API_Element mask;
    ACAPI_ELEMENT_MASK_CLEAR(mask);
    ACAPI_ELEMENT_MASK_SET(mask, API_ObjectType, angle);
    object.WriteBack(&mask);
}
