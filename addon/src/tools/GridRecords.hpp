// Selected grid elements as the align, stretch and renumber tools see them,
// sorted into a horizontal and a vertical group, and the pure rules those
// tools apply to them.
#pragma once

#include <string>

#include "ACAPinc.h"
#include "tools/AxisToolSettings.hpp"

// One selected grid.
struct AxisRearrang {
    Int32 kind = 0;       // 1 along an axis direction, 0 oblique
    double length = 0.0;  // "AC_Length"
    std::string label;    // the new marker text (renumbering)
    API_Coord begin{};    // the origin
    API_Coord end{};      // the other end of the grid line
    double angle = 0.0;   // rotation in [0, 2π), snapped to the axes
    bool mirrored = false;
    API_Coord crossing{};  // horizontal: (0, y) at x = 0; vertical: (x, 0) at y = 0
    API_Guid guid{};
};

// A rotation brought into [0, 2π) and snapped to 0, π/2, π or 3π/2 within 1e-5.
double NormalizeGridAngle(double angle);

// The record of a grid with that origin, rotation, "AC_Length" and mirror
// flag; `horizontal` tells its group (by quadrant: [0, π/2) and [π, 3π/2)).
AxisRearrang MakeGridRecord(const API_Coord& origin, double angle, double length, bool mirrored, const API_Guid& guid,
                            bool& horizontal);

// Align: the end of each record nearer the clicked coordinate moves onto it
// (x for the horizontal group, y for the vertical one).
void AlignRecordsTo(GS::Array<AxisRearrang>& records, double clicked, bool horizontal);

// Stretch: the end nearer the line's first point moves by (second - first).
void StretchRecordsBy(GS::Array<AxisRearrang>& records, double first, double second, bool horizontal);

// Renumber: each record's label from its rank by crossing (y for the
// horizontal group, x for the vertical one), the start text, order and prefix.
void LabelGridsByCrossing(const AxisToolSettings& settings, GS::Array<AxisRearrang>& records, bool horizontal);

// The letter label of a 0-based position: A, B, ... Z, then AA, AB, ...;
// `skipO` passes over 'O' as well as 'I'.
std::string LetterLabel(std::size_t position, bool skipO);

// A text cut to at most `bytes` bytes at a UTF-8 character boundary.
std::string CutAtCharacter(const std::string& text, std::size_t bytes);
