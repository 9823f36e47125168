// The first stage of the wall rebuild: the selection sorted by layer into
// wall lines, door lines, concrete outlines, door and window symbols and
// number texts, the texts parsed and double leaves joined.
#pragma once

#include "rebuild/WallBuilding.hpp"

constexpr const char* OffCentreTextAlert =
    "门窗编号文本未设置为中心定位点，可能会造成门窗识别错误！\n请依照教程将文本定位点设置到中心点!";

// Reads the selection into the drawing and the number texts and symbols
// (appended to). A failed text read ends the reading; what was read is still
// parsed and joined.
void ReadWallDrawing(const RebuildSettings& settings, GS::Array<WinDoorNameInfo>& texts, GS::Array<WinDoorShapeInfo>& symbols,
                     WallDrawing& drawing);
