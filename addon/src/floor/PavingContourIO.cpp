/*
 * Writes and reads the contour parameters of a placed paving part, reports why a write failed, and
 * brings back holes that a polyline paving keeps only in its object. HasContourParams guards both
 * the write and the read, so a part missing any one name is left alone. Every array is checked
 * against its capacity before the first value is set, so a write sets all the values or none.
 * AppendStoredHoles and AppendedHolesArea work as a pair: the first appends the sub-contours after
 * the stored outline, and the second sums their areas from a given outline count.
 */
#include "floor/PavingContourIO.hpp"

#include <cmath>

#include "floor/FloorElements.hpp"
#include "shell/Reports.hpp"

namespace {

// Every name here must exist on the part; BackLine is required as well, although
// StoreContourParams never sets it.
const char* const ContourNames[] = {
    ContourParam::PolyCoords,     ContourParam::TotalPoint, ContourParam::Angle,       ContourParam::Hole,
    ContourParam::ArcCoords,      ContourParam::Radius,     ContourParam::Edge,        ContourParam::Area,
    ContourParam::BackPolyCoords, ContourParam::BackAngle,  ContourParam::BacklineNum, ContourParam::BackLine,
};

// Returns false at the first missing name.
bool HasContourParams(const PlacedPart& object)
{
    for (const char* name : ContourNames) {
        if (!object.Params().Has(name))
            return false;
    }
    return true;
}

// The capacity is rows times columns, with columns counted as at least 1, so a vector of exactly
// that length still fits.
bool Fits(const PlacedPart& object, const char* name, const std::vector<double>& values)
{
    return values.size() <= object.Params().ArraySize(name);
}

}  // namespace

ContourWrite StoreContourParams(PlacedPart& object, const ContourParamValues& v)
{
    if (!HasContourParams(object))
        return ContourWrite::MissingParams;
    // The sizes are checked before any Set, so a contour that is too large leaves every parameter
    // as it was. totalPoint, area and backlineNum are single values and need no check.
    if (!Fits(object, ContourParam::PolyCoords, v.polyCoords) || !Fits(object, ContourParam::Angle, v.angle) ||
        !Fits(object, ContourParam::Hole, v.hole) || !Fits(object, ContourParam::ArcCoords, v.arcCoords) ||
        !Fits(object, ContourParam::Radius, v.radius) || !Fits(object, ContourParam::Edge, v.edge) ||
        !Fits(object, ContourParam::BackPolyCoords, v.backPolyCoords) || !Fits(object, ContourParam::BackAngle, v.backAngle))
        return ContourWrite::TooLarge;
    object.Params().SetNumbers(ContourParam::PolyCoords, v.polyCoords);
    object.Params().SetReal(ContourParam::TotalPoint, v.totalPoint);
    object.Params().SetNumbers(ContourParam::Angle, v.angle);
    object.Params().SetNumbers(ContourParam::Hole, v.hole);
    object.Params().SetNumbers(ContourParam::ArcCoords, v.arcCoords);
    object.Params().SetNumbers(ContourParam::Radius, v.radius);
    object.Params().SetNumbers(ContourParam::Edge, v.edge);
    object.Params().SetReal(ContourParam::Area, v.area);
    object.Params().SetNumbers(ContourParam::BackPolyCoords, v.backPolyCoords);
    object.Params().SetNumbers(ContourParam::BackAngle, v.backAngle);
    object.Params().SetReal(ContourParam::BacklineNum, v.backlineNum);
    return ContourWrite::Written;
}

bool ReportContourWrite(ContourWrite result)
{
    // Each failure alerts and returns false; Written falls to the default and returns true, so
    // callers go on.
    switch (result) {
        case ContourWrite::MissingParams: AlertPrintf("获取参数信息出错，请检查图库及软件版本"); return false;
        case ContourWrite::TooLarge: AlertPrintf("%s", TooManyPointsText); return false;
        default: return true;
    }
}

bool ReadContourParams(const PlacedPart& object, ContourParamValues& v)
{
    // On false, `v` is left untouched.
    if (!HasContourParams(object))
        return false;
    v.polyCoords = object.Params().Numbers(ContourParam::PolyCoords);
    v.totalPoint = object.Params().Real(ContourParam::TotalPoint);
    v.angle = object.Params().Numbers(ContourParam::Angle);
    v.hole = object.Params().Numbers(ContourParam::Hole);
    v.arcCoords = object.Params().Numbers(ContourParam::ArcCoords);
    v.radius = object.Params().Numbers(ContourParam::Radius);
    v.edge = object.Params().Numbers(ContourParam::Edge);
    v.area = object.Params().Real(ContourParam::Area);
    v.backPolyCoords = object.Params().Numbers(ContourParam::BackPolyCoords);
    v.backAngle = object.Params().Numbers(ContourParam::BackAngle);
    v.backlineNum = object.Params().Real(ContourParam::BacklineNum);
    return true;
}

void AppendStoredHoles(ContourList& list, const API_Coord& origin, const PlacedPart& object)
{
    ContourParamValues values;
    if (!ReadContourParams(object, values))
        return;
    ContourList stored = StoredFullList(values);
    const API_Element& element = object.Element();
    // Angles within tolerance are not turned. Turning about (0,0) keeps the list relative to the
    // object's position while it takes the object's plan rotation.
    if (std::fabs(element.object.angle) > PavingArcTolerance)
        RotateContour(stored, element.object.angle, API_Coord{0.0, 0.0});
    // `first` starts past the end, so a list with no end flag fails the check below.
    USize first = stored.GetSize();
    for (USize i = 0; i < stored.GetSize(); ++i) {
        if (stored[i].endFlag == 1.0) {
            first = i;
            break;
        }
    }
    // Nothing is appended when no end flag exists, when the flag is on entry 0, or when no entry
    // follows it.
    if (first == 0 || first + 1 >= stored.GetSize())
        return;
    // The shift moves entries from the object's local frame into the frame of `origin`; for
    // example, position (5,3) and origin (2,1) give a shift of (3,2).
    const API_Coord shift{element.object.pos.x - origin.x, element.object.pos.y - origin.y};
    for (USize i = first + 1; i < stored.GetSize(); ++i) {
        Coord_Index e = stored[i];
        e.x += shift.x;
        e.y += shift.y;
        // Only arc entries carry centre, start and end points to move.
        if (e.IsArc()) {
            e.centreX += shift.x;
            e.centreY += shift.y;
            e.arcStartX += shift.x;
            e.arcStartY += shift.y;
            e.arcEndX += shift.x;
            e.arcEndY += shift.y;
        }
        e.flag1 = e.flag2 = 1;
        e.index = 1;
        list.Push(e);
    }
}

// A negative outlineCount starts the scan at entry 0.
double AppendedHolesArea(const ContourList& list, Int32 outlineCount)
{
    double area = 0.0;
    ContourList hole;
    for (USize i = USize(std::max<Int32>(outlineCount, 0)); i < list.GetSize(); ++i) {
        hole.Push(list[i]);
        // A hole closes at an end flag of 1 or at the last entry, so a trailing hole without a
        // flag still counts. For example, with outlineCount 4, a flag at entry 7 and entries up to
        // 10, areas of 4..7 and 8..10 are summed.
        if (list[i].endFlag == 1.0 || i + 1 == list.GetSize()) {
            area += PolylineContourArea(hole, Int32(hole.GetSize()));
            hole.Clear();
        }
    }
    return area;
}
