// The GDL parameter names of the wall parts, written once: the field tables
// (wall/WallPavingFields.hpp), the commands and the
// pictures use these.
#pragma once

// The wall paving's ("ZARVO_墙面铺装").
namespace WallPavingParam {
constexpr const char* Kind = "type_wall";
constexpr const char* HelpLine = "helpline_get";
constexpr const char* Length = "wall_length";
constexpr const char* Height = "GDL_C";
constexpr const char* RowJoint = "CZ_w_s";
constexpr const char* ColumnJoint = "CZ_l_s";
constexpr const char* Shift = "CZ_start";
constexpr const char* Bottom = "h_down";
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
constexpr const char* StartCorner = "left_jiao";
constexpr const char* EndEdge = "righttype";
constexpr const char* EndCorner = "right_jiao";
constexpr const char* TopEdge = "uptype";
constexpr const char* BottomEdge = "downtype";
constexpr const char* RowSplice = "pingjie";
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
constexpr const char* Flipped = "ac_refside";
constexpr const char* PanelHidden = "panel_hide";
constexpr const char* RowHeights = "H_dist";
constexpr const char* Staggers = "A_distCuo";
constexpr const char* StaggerCount = "A_distCuo_num";
constexpr const char* Materials = "H_Bmat";
constexpr const char* MaterialCount = "H_Bmat_num";
constexpr const char* BaseMaterials = "basic_bmat";
constexpr const char* BaseThicknesses = "basic_thick";
constexpr const char* BaseCount = "basic_num";
constexpr const char* CustomPanelNames = "custom_panel_names";
constexpr const char* StartEdgeNames = "lefttype_text";
constexpr const char* EndEdgeNames = "righttype_text";
constexpr const char* Refresh = "refreshCustom";
constexpr const char* StartAngle = "start_angle";
constexpr const char* EndAngle = "end_angle";
constexpr const char* StartEdgeGap = "typeleft_daojiao_dist";
constexpr const char* EndEdgeGap = "typeright_daojiao_dist";
constexpr const char* Openings = "holepoly";
constexpr const char* OpeningArcs = "holepolyArc";
constexpr const char* OpeningCounts = "holepolynum";
}  // namespace WallPavingParam


