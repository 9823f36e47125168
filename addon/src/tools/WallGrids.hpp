// Grids made from selected walls: one grid per line of horizontal walls and
// per line of vertical walls across all of them, one along each oblique wall,
// an arc grid on each curved wall.
#pragma once

#include <string>

#include "ACAPinc.h"
#include "tools/AxisToolSettings.hpp"

// One wall and the grid made from it.
struct AxisPara {
    API_Coord begin{}, end{};  // the wall's reference line
    API_Coord origin{};        // where a straight grid is placed
    double length = 0.0;       // a straight grid's "AC_Length"
    double angle = 0.0;        // the wall's direction, (-π, π]
    double arcAngle = 0.0;     // a curved wall's arc angle
    std::string label;         // the marker text (UTF-8)
    Int32 skip = 0;            // 1: another wall of the same line makes the grid
    API_Coord centre{};        // curved walls
    double radius = 0.0;
    double startAngle = 0.0, endAngle = 0.0;
    Int32 kind = 1;  // 1 straight, 2 curved
};

// 1 horizontal, 0 vertical, -1 oblique.
int ClassifyAxisDirection(double angle);

// Sorted by begin.y and lettered A, B, ... (no I); walls within 0.05 of the
// one before share its letter and are skipped.
void LetterHorizontalWalls(GS::Array<AxisPara>& records);
// The same by begin.x, numbered 1, 2, ...
void NumberVerticalWalls(GS::Array<AxisPara>& records);

// Origin and length of each record of one direction (1 horizontal: across
// x from `low` to `high`; 0 vertical: across y), `margin` beyond each end.
void LayOutGridGroup(GS::Array<AxisPara>& records, const API_Coord& high, const API_Coord& low, int direction, double margin);

// The command of the grid tab's "墙生轴网" button.
void GridsFromWalls(const AxisToolSettings& settings);
