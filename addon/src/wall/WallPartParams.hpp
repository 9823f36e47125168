// The GDL parameter names of the wall parts, written once: the field tables
// (wall/WallPavingFields.hpp, wall/WallPanelFields.hpp), the commands and the
// pictures use these.
#pragma once

// What the wall parts share: the size (the first parameter, the object's own
// A, set through its x ratio and never written as a parameter), the height,
// the side and the help line.
namespace WallPartParam {
// The paving's extent along the wall is kept in WallPavingParam::Length instead; NewWallPaving
// sets the x ratio from the A that ACAPI_LibPart_GetParams returns for the part, so A stays the
// library default.
constexpr const char* Length = "A";
// Every WriteWallPavingParams call sets the object's y ratio to the record's CZ_TH, whatever item
// it writes, so B follows the thickness field (WallPavingParam::Thickness).
constexpr const char* Thickness = "B";
constexpr const char* Height = "ZZYZX";
// The paving's HelpLine aliases this name, and its field table stores it as a whole number edited
// in a pop-up.
constexpr const char* HelpLine = "helpline_get";
// CollectSegments treats any nonzero value as the flipped side, creation writes 0, and the
// paving's FlipBox row is per segment, so a sync leaves each object's own side.
constexpr const char* Flipped = "ac_refside";
}  // namespace WallPartParam

// The wall paving's ("ZARVO_墙面铺装").
namespace WallPavingParam {
constexpr const char* Kind = "type_wall";
constexpr const char* HelpLine = WallPartParam::HelpLine;
// A per-segment field: creation writes the point-to-point distance, e.g. (0,0) to (3,4) gives 5,
// and a sync from a clicked object keeps each target's own length.
constexpr const char* Length = "wall_length";
constexpr const char* Height = "GDL_C";
constexpr const char* RowJoint = "CZ_w_s";
constexpr const char* ColumnJoint = "CZ_l_s";
constexpr const char* Shift = "CZ_start";
constexpr const char* Bottom = "h_down";
// Besides this parameter, the value also becomes the object's y ratio on every write.
constexpr const char* Thickness = "CZ_TH";
constexpr const char* Mounting = "stone_type";
constexpr const char* RowDivision = "average_sp";
constexpr const char* RowCount = "number_sp";
constexpr const char* ColumnDivision = "average_ss";
constexpr const char* ColumnCount = "number_ss";
constexpr const char* Finish = "GDL_s";
constexpr const char* ColumnStart = "start_midle";
constexpr const char* RowStart = "start_type";
constexpr const char* Chamfer = "edge_angle_s";
constexpr const char* StartEdge = "lefttype";
// The record holds the page's choice and the part holds its code, converted both ways through
// CornerChoiceOrCode; creation zeroes it before JoinCorners sets the corners.
constexpr const char* StartCorner = "left_jiao";
constexpr const char* EndEdge = "righttype";
constexpr const char* EndCorner = "right_jiao";
constexpr const char* TopEdge = "uptype";
constexpr const char* BottomEdge = "downtype";
// Stored as its code, but ReadWallPaving turns it into the page's choice with ChoiceOfSplice when
// reading for the tab.
constexpr const char* RowSplice = "pingjie";
// A switch read after truncation, so a stored 0.5 counts as off here, while TopTrimOn takes 0.5 as
// on; reading for the tab first turns any nonzero value into 1.
constexpr const char* RowTrimOn = "sp_profile_open";
constexpr const char* RowTrim = "sp_profile";
constexpr const char* ColumnSplice = "shujie";
constexpr const char* ColumnTrimOn = "ss_profile_open";
constexpr const char* ColumnTrim = "ss_profile";
constexpr const char* UnitLength = "CZ_L";
constexpr const char* UnitWidth = "CZ_W";
constexpr const char* MaterialCross = "H_Bmat_cross";
constexpr const char* TopTrimOn = "top_profile_open";
constexpr const char* TopTrim = "top_profile";
constexpr const char* BottomTrimOn = "down_profile_open";
constexpr const char* BottomTrim = "down_profile";
constexpr const char* StartTrimOn = "start_profile_open";
constexpr const char* StartTrim = "start_profile";
constexpr const char* EndTrimOn = "end_profile_open";
constexpr const char* EndTrim = "end_profile";
constexpr const char* CustomOn = "is_custom";
constexpr const char* CustomPanel = "custom_panel";
constexpr const char* MaterialDirection = "H_Bmat_hv";
constexpr const char* Flipped = WallPartParam::Flipped;
constexpr const char* PanelHidden = "panel_hide";
// Has no count parameter of its own: reading keeps only the first number_sp cells, e.g. number_sp
// 3 with 5 stored cells keeps 3.
constexpr const char* RowHeights = "H_dist";
// Written whole with its count; a missing StaggerCount reads as -1, which leaves the list empty.
constexpr const char* Staggers = "A_distCuo";
constexpr const char* StaggerCount = "A_distCuo_num";
// Held as shorts: a stored cell that is not a whole number makes the whole object unreadable, and
// new entries start at 3.
constexpr const char* Materials = "H_Bmat";
constexpr const char* MaterialCount = "H_Bmat_num";
// Read back only when BaseCount is present and both this and BaseThicknesses have cells; otherwise
// the record's defaults stay.
constexpr const char* BaseMaterials = "basic_bmat";
constexpr const char* BaseThicknesses = "basic_thick";
// Written as the size of the material list.
constexpr const char* BaseCount = "basic_num";
// Read only for the tab, with empty texts dropped.
constexpr const char* CustomPanelNames = "custom_panel_names";
constexpr const char* StartEdgeNames = "lefttype_text";
constexpr const char* EndEdgeNames = "righttype_text";
// Set to a fresh random whole number from 0 to 32767 when all items or the refresh button are
// written.
constexpr const char* Refresh = "refreshCustom";
// Creation zeroes both angles along with the corner codes.
constexpr const char* StartAngle = "start_angle";
constexpr const char* EndAngle = "end_angle";
constexpr const char* StartEdgeGap = "typeleft_daojiao_dist";
constexpr const char* EndEdgeGap = "typeright_daojiao_dist";
constexpr const char* Openings = "holepoly";
constexpr const char* OpeningArcs = "holepolyArc";
constexpr const char* OpeningCounts = "holepolynum";
}  // namespace WallPavingParam

// The wall panel's ("ZARVO_护墙板").
namespace WallPanelParam {
constexpr const char* UpperCount = "number_up";
constexpr const char* LowerCount = "number_down";
constexpr const char* TopProfile = "profile_top";
constexpr const char* UpperProfile = "profile_up";
constexpr const char* MiddleProfile = "profile_midle";
constexpr const char* LowerProfile = "profile_down";
constexpr const char* SkirtingProfile = "profile_Tj";
constexpr const char* StartType = "start_TYPE";
constexpr const char* EndType = "end_TYPE";
constexpr const char* InnerMaterial = "mat_in";
constexpr const char* UpperMaterial = "mat_out_up";
constexpr const char* LowerMaterial = "mat_out_down";
constexpr const char* Skirting = "h";
constexpr const char* BasicSpace = "basic_space";
constexpr const char* Thickness = "th";
constexpr const char* FrameThickness = "th_chi";
constexpr const char* LowerStart = "X1_H";
constexpr const char* LowerField = "H1";
constexpr const char* UpperStart = "X2_H";
constexpr const char* UpperField = "H2";
constexpr const char* MiddleRail = "H_midle";
constexpr const char* SkirtingHeight = "wood_TJ_h";
constexpr const char* UpperSpacings = "X2";
constexpr const char* UpperWidths = "X2_A";
constexpr const char* LowerSpacings = "X1";
constexpr const char* LowerWidths = "X1_A";
}  // namespace WallPanelParam

// The fabric panel's ("ZARVO_扪布") and the wood veneer's ("ZARVO_木饰面").
namespace FacingParam {
constexpr const char* Average = "average";
constexpr const char* HoleCount = "hole_num";
constexpr const char* RowCount = "numbers_each";
constexpr const char* StartJoint = "start_jiao";
constexpr const char* StartJointDistance = "start_jiao_dist";
// The facing parts reuse the paving's parameter strings here, so these names and the paving's are
// the same text.
constexpr const char* StartType = WallPavingParam::StartEdge;
constexpr const char* ColumnCount = "averagenum";
constexpr const char* TopProfile = WallPavingParam::TopTrim;
constexpr const char* TopType = WallPavingParam::TopEdge;
constexpr const char* SkirtingProfile = "TJ_profile";
constexpr const char* BottomProfile = "type_profile_down";
constexpr const char* BottomType = WallPavingParam::BottomEdge;
constexpr const char* ColumnProfile = "type_profile_ss";
constexpr const char* Splice = WallPavingParam::RowSplice;
constexpr const char* RowProfile = "type_profile_sp";
constexpr const char* EndJoint = "end_jiao";
constexpr const char* EndJointDistance = "end_jiao_dist";
constexpr const char* EndType = WallPavingParam::EndEdge;
constexpr const char* OuterMaterial = "Bmat_out";
constexpr const char* InnerMaterial = "Bmat_in";
constexpr const char* TopOn = "TOP_open";
constexpr const char* SkirtingOn = "TJ_open";
constexpr const char* BottomOn = "type_down_open";
constexpr const char* ColumnProfileOn = "type_open_ss";
constexpr const char* RowProfileOn = "type_open_sp";
constexpr const char* Width = "width";
constexpr const char* WidthDistance = "Width_dist";
constexpr const char* HeightDistance = "height_dist";
constexpr const char* OuterDistance = "dist_out";
constexpr const char* Chamfer = "daojiao_size";
}  // namespace FacingParam
