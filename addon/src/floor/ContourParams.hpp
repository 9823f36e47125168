// The contour a paving object draws itself from, as the values of its GDL
// parameters, and back.
#pragma once

#include <vector>

#include "floor/PavingContour.hpp"

// The values of the contour parameters, in the object's local frame.
struct ContourParamValues {
    std::vector<double> polyCoords;      // "polyCoords": x, y, centre x, centre y per entry
    std::vector<double> angle;           // "angle"
    std::vector<double> hole;            // "hole": 1 on sub-contour ends, the last entry 0
    std::vector<double> arcCoords;       // "arccoods": arc start x, y, arc end x, y
    std::vector<double> radius;          // "Radius_"
    std::vector<double> edge;            // "edge_": min x, min y, max x, max y
    std::vector<double> backPolyCoords;  // "ZARVO__polyCoords": the set-back outline, clockwise
    std::vector<double> backAngle;       // "ZARVO__angle"
    double totalPoint = 0.0;             // "total_point"
    double area = 0.0;                   // "PolyArea"
    double backlineNum = 0.0;            // "array_Backline_Num"
};

// From a list and box relative to the origin, the set-back outline F in plan
// coordinates and the absolute origin.
ContourParamValues BuildContourParams(const ContourList& list, FlatContour setBack, Int32 count, const API_Coord& boxMin,
                                      const API_Coord& boxMax, double area, const API_Coord& origin);

// The stored full list ("total_point" entries) and outer list from the values;
// counts are bounded by the arrays.
ContourList StoredFullList(const ContourParamValues& values);
ContourList StoredOuterList(const ContourParamValues& values);

// The names of the twelve contour parameters, in the writer's order.
namespace ContourParam {
constexpr const char* PolyCoords = "polyCoords";
constexpr const char* TotalPoint = "total_point";
constexpr const char* Angle = "angle";
constexpr const char* Hole = "hole";
constexpr const char* ArcCoords = "arccoods";
constexpr const char* Radius = "Radius_";
constexpr const char* Edge = "edge_";
constexpr const char* Area = "PolyArea";
constexpr const char* BackPolyCoords = "ZARVO__polyCoords";
constexpr const char* BackAngle = "ZARVO__angle";
constexpr const char* BacklineNum = "array_Backline_Num";
constexpr const char* BackLine = "ZARVO_backLine";
}  // namespace ContourParam
