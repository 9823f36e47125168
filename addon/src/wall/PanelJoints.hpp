// The joint codes of wall panels placed along a polyline: one panel per
// segment, and at each inner vertex a code that says whether the next panel
// meets it flush, at an outside corner (a right-angled left turn) or at an
// inside corner (a right-angled right turn).
#pragma once

#include "ACAPinc.h"
#include "wall/WallPanelRecords.hpp"

struct JointCodes {
    short flush;
    short leftTurn;   // a right-angled left turn: outside corner
    short rightTurn;  // a right-angled right turn: inside corner
};

// Wall panels: 2, 1, 3; fabric panels and wood veneer: 0, +1, -1.
JointCodes JointCodesOf(const PanelFamily& family);

// A code as it is written into a panel that lies on the other side of its
// reference line: 4 - code for wall panels, -code for the others.
Int32 TurnedJointCode(const PanelFamily& family, Int32 code);

// The distance a fabric or veneer panel's end keeps per step of its joint code.
constexpr double JointDistPerCode = 0.025;

struct PanelSegment {
    API_Coord begin;
    API_Coord end;
    short startCode;
    short endCode;
};

// The segments of the polyline's vertices in order, each with its joint
// codes; the first start and the last end are flush, also for a closed
// polygon. Fewer than two vertices give no segment.
GS::Array<PanelSegment> PanelSegmentsAlongPolyline(const GS::Array<API_Coord>& vertices, const JointCodes& codes);
