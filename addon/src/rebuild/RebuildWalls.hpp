// The wall rebuild: walls with their doors and windows from the selected
// drawing, as one undoable command "speedcreate wall".
#pragma once

#include "rebuild/WallBuilding.hpp"

constexpr const char* NothingToBuildWallAlert = "没有可生成的元素，请先选中或框选需要翻模的图元，或者检查筛选条件";

// One created wall, kept for the opening placement.
struct Wallinfo_PutWinDoor {
    API_Coord begin{}, end{}, middle{}, direction{};
    API_Guid guid{};
};

// The command body.
void RebuildWalls(const RebuildSettings& settings);

// A straight wall from the wall tool's defaults, centred on begin to end; the
// zero GUID when begin and end are equal or the host refuses.
API_Guid CreateRebuildWall(const API_Coord& begin, const API_Coord& end, double arcAngle, double thickness, short storey,
                           short layer, short material, Int32 kind);

// One door or window at the placement point of the wall; false when nothing was placed.
bool CreateRebuildDoor(const API_Guid& wallGuid, const API_Coord& at, const std::string& code, bool side,
                       const Paralinedoorinfo& opening);
bool CreateRebuildWindow(const API_Guid& wallGuid, const API_Coord& at, const std::string& code, const Paralinedoorinfo& opening);

// Places every opening in the first recorded wall it lies on.
void PlaceWallOpenings(const RebuildSettings& settings, GS::Array<Wallinfo_PutWinDoor>& walls,
                       GS::Array<Paralinedoorinfo>& openings);
