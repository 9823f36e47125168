// A wall as the dimension tools read it, and with their analysis of it.
#pragma once

#include "ACAPinc.h"

// One wall a dimension tool took, as it reads it.
struct WallAttribute {
    API_Element element{};
    API_ElementMemo memo{};
    API_Coord begC{};
    API_Coord endC{};
    Int32 index = 0;     // among the walls the tool took, from 0
    double angle = 0.0;  // Auto_Marking::GetDirectionAngle(begC, endC)
};

// A wall with its analysis: its side of the walls' box, the walls whose
// reference lines cross its own, and its plan outline after its joins.
struct WallMark : WallAttribute {
    Int32 side = 5;  // 1 top, 2 right, 3 bottom, 4 left, 5 none
    GS::Array<Int32> crossIndices;
    GS::Array<API_Coord> crossPoints;
    GS::Array<API_Coord> outline;  // corners, without the closing repeat
};
