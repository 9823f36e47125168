// Grids rebuilt from an imported drawing: grid lines of the middle layers,
// leaders of the side layers continuing them, number texts of the number
// layers near the far ends of the leaders.
#pragma once

#include <string>
#include <vector>

#include "ACAPinc.h"
#include "tools/AxisToolSettings.hpp"

// One leader line.
struct line {
    API_Coord begin{}, end{};
    double angle = 0.0;  // direction from begin to end
    double length = 0.0;
};

// One number text.
struct Label {
    API_Coord position{};
    std::string text;  // UTF-8
    line leader;
    bool hasLeader = false;
};

// One grid line and the grid element made from it.
struct Grid {
    std::string label;
    API_Coord begin{}, end{};  // an arc's points at its smaller and larger angle
    API_Coord centre{};
    double sweep = 0.0;  // a line's direction; an arc's larger minus smaller angle
    double length = 0.0;
    double radius = 0.0;
    double startAngle = 0.0, endAngle = 0.0;
    Int32 joined = 0;
    Int32 kind = 1;  // 1 straight, 2 arc
    line endLeader, beginLeader;
    double angle = 0.0;  // rotation of the grid element
    API_Coord placement{};
    bool markerAtStart = false, markerAtEnd = false;
};

// 0 no match, 1 at the grid's end side, 2 at its begin side; the placement,
// angle and added length of the match.
int MatchLeaderToGrid(const Grid& grid, const line& leader, API_Coord& placement, double& angle, double& distance);

// Joins numbers to their nearest leaders and leaders to the grids they continue.
void PairGridLabels(std::vector<Grid>& grids, std::vector<Label>& labels, const std::vector<line>& leaders);

// The command of the grid tab's "转CAD轴网 " button.
void GridsFromDrawing(const AxisToolSettings& settings);
