// The GDL parameter names of the gypsum ceiling's library parts, each written
// here once: the generator, the ceiling editor and the plan drawers all name
// a parameter through these.
#pragma once

// What most parts carry: the model (the element list's node text), the model
// picture, the name of the area they belong to, and their length, height and
// face material.
namespace ceilparam {

inline constexpr const char* Model = "type";
inline constexpr const char* ModelPicture = "type_pic";
inline constexpr const char* AreaName = "sProjectName";
inline constexpr const char* Length = "length";
inline constexpr const char* Height = "height";
inline constexpr const char* FaceMaterial = "nizi";
inline constexpr const char* FaceArea = "niziarea";

}  // namespace ceilparam

// The profile sizes of keels, clips and hangers (a size and its slanted
// counterpart), and the measure the keels report.
namespace keelparam {

inline constexpr const char* A = "_a";
inline constexpr const char* ASlanted = "_a_s";
inline constexpr const char* B = "_b";
inline constexpr const char* BSlanted = "_b_s";
inline constexpr const char* C = "_c";
inline constexpr const char* CSlanted = "_c_s";
inline constexpr const char* Thickness = "_th";
inline constexpr const char* Measure = "Ceil_Values";

}  // namespace keelparam

// The parts that follow a path: side and trim keels, drop-edge sections and
// outer boards.
namespace pathparam {

inline constexpr const char* Count = "posnum";
inline constexpr const char* Points = "pos";
inline constexpr const char* Direction = "direction";
inline constexpr const char* Measure = keelparam::Measure;  // the path's length

}  // namespace pathparam

// The board parts ("Ceil_石膏板", "Ceil_跌级木板").
namespace boardparam {

inline constexpr const char* Material = "polymat";
inline constexpr const char* Widths = "polywidth";
inline constexpr const char* Count = "PlasterboardNum";
// Outlines as a count array and a vertex array each.
inline constexpr const char* OutlineCounts = "polynum";
inline constexpr const char* OutlineVertices = "polypos";
inline constexpr const char* HoleCounts = "polycutnum";
inline constexpr const char* HoleVertices = "polycutpos";
inline constexpr const char* SeamCounts = "polyLineNum";
inline constexpr const char* SeamVertices = "polyLinePos";
inline constexpr const char* GrooveCounts = "UshapLineNum";
inline constexpr const char* GrooveVertices = "UshapLinePos";
// The seams' and grooves' widths, and the outline's and holes' areas.
inline constexpr const char* SeamWidth = "pylyLineWidth";
inline constexpr const char* SeamTopWidth = "pylyLineAngle";
inline constexpr const char* GrooveWidth = "UshapLineWidth";
inline constexpr const char* OuterArea = "Ceil_OuterArea";
inline constexpr const char* HoleArea = "Ceil_HoleArea";
// A drop edge's board: its kind, inner and outer outlines with their vertex
// counts, the cut and the edge picture, and the light trough's outer side.
inline constexpr const char* Kind = "type_Board";
inline constexpr const char* InnerOutline = "polyInside";
inline constexpr const char* OuterOutline = "polyOutside";
inline constexpr const char* InnerCount = "holeInNum";
inline constexpr const char* OuterCount = "holeOutNum";
inline constexpr const char* CutThickness = "cut_th";
inline constexpr const char* EdgePicture = "type_JieM1";
inline constexpr const char* CutInside = "cutinside";
inline constexpr const char* LightOuter = "LightOuter";
// The light trough's lines across a board.
inline constexpr const char* TroughLineCount = "line_num";
inline constexpr const char* TroughLines = "line_cut";
inline constexpr const char* TroughLineThickness = "line_th";
// The drop board's face outline and the length of its light.
inline constexpr const char* FaceOutline = "nizipos";
inline constexpr const char* LightLength = "lightlength";

}  // namespace boardparam

// The suspension rods ("Ceil_吊杆").
namespace rodparam {

inline constexpr const char* UpperLength = "_lengthup";
inline constexpr const char* LowerLength = "_lengthdown";
inline constexpr const char* Radius = "_rad";

}  // namespace rodparam

// The drop-edge sections ("Ceil_截面1", "Ceil_截面2").
namespace sectionparam {

inline constexpr const char* Width = keelparam::B;
inline constexpr const char* BoardThickness = "board_th";
inline constexpr const char* WoodThickness = "wooden_th";
inline constexpr const char* FaceWidth = "niziwidth";

}  // namespace sectionparam

// The drop-edge hanger ("Ceil_跌级吊件"), the drop edge's outer board
// ("Ceil_截面外侧木板") and the light trough's end board ("Celi_灯槽木板").
namespace edgeparam {

inline constexpr const char* HangerTurn = "anglez";
inline constexpr const char* OuterBoardArea = "area";
inline constexpr const char* TroughBoardLength = "len";
inline constexpr const char* TroughBoardThickness = keelparam::Thickness;
inline constexpr const char* TroughBoardAngle = "angle";
inline constexpr const char* TroughBoardCutLength = "cut_len";
inline constexpr const char* TroughBoardCutHeight = "cut_h";
inline constexpr const char* TroughBoardSide = "con";

}  // namespace edgeparam
