// The object library's part names of the gypsum ceiling.
#pragma once

namespace CeilPart {
// Each name is passed as written to PartParamLayout to find the library part, so it has to match
// the part's name in the loaded library exactly, character for character.
constexpr const char* SideKeel = "Ceil_边龙骨";
constexpr const char* TrimKeel = "Ceil_收边龙骨";
constexpr const char* MainKeel = "Ceil_主龙骨";
constexpr const char* MinorKeel = "Ceil_次龙骨";
constexpr const char* CrossKeel = "Ceil_横撑龙骨";
constexpr const char* Clip = "Ceil_挂件";
constexpr const char* Hanger = "Ceil_吊件";
constexpr const char* Rod = "Ceil_吊杆";
constexpr const char* DropEdgeHanger = "Ceil_跌级吊件";
constexpr const char* DropEdgeOuterBoard = "Ceil_截面外侧木板";
constexpr const char* LedStrip = "Ceil_暗藏灯带";
constexpr const char* TroughBoard = "Celi_灯槽木板";
constexpr const char* Section1 = "Ceil_截面1";
constexpr const char* Section2 = "Ceil_截面2";
constexpr const char* Board = "Ceil_石膏板";
constexpr const char* DropWoodBoard = "Ceil_跌级木板";
}  // namespace CeilPart
