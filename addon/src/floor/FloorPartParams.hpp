// The GDL parameter names of the floor parts (the contour's are in
// floor/ContourParams.hpp), written once: the field tables
// (floor/PavingFields.hpp), the commands and the plan picture use these.
#pragma once

// The parameter names of the paving parts (stone, tile and wood floor).
namespace PavingParam {
constexpr const char* Length = "length";
constexpr const char* Width = "width";
constexpr const char* Thick = "thick";
constexpr const char* JointGap = "dist_gap";
constexpr const char* StaggerDistance = "dist";
constexpr const char* ArcPrecision = "smoothness";
constexpr const char* PatternType = "type";
constexpr const char* StaggerCount = "break";
constexpr const char* CustomPanel = "custom_panel";
constexpr const char* CustomPanelOn = "is_custom";
constexpr const char* Material = "mat";  // the wood floor's one material; the stone paving's list
constexpr const char* Snap2D = "ZARVO__2dOpen";
constexpr const char* ElevationSimplified = "ZARVO__Elevation_simple";
constexpr const char* MaterialCross = "ZARVO_BMatCross";
constexpr const char* UnitSplit = "ZARVO_UnitSplit";
constexpr const char* UnitSplitOff = "ZARVO_UnitSplit_off";
constexpr const char* Widths = "ZARVO_Width";
constexpr const char* WidthCount = "num_pj";
constexpr const char* MaterialCount = "ZARVO_matNum";
constexpr const char* BaseLayerThicknesses = "ZARVO_SpacerThick";
constexpr const char* BaseLayerMaterials = "ZARVO_SpacerBMat";
constexpr const char* BaseLayerCount = "ZARVO_SpacerNum";
constexpr const char* Refresh = "refreshCustom";
}  // namespace PavingParam

// The parameter names of the wave-line part.
namespace WaveLineParam {
constexpr const char* Length = "ZRV_length";
constexpr const char* LengthCells = "Hotgg";  // the first cell of each row holds the length too
constexpr const char* Width = "ZRV_width";
constexpr const char* Thick = "ZRV_thick";
constexpr const char* Gap = "ZRV_gap";
constexpr const char* Direction = "ZRV_direction";
constexpr const char* Material = "ZRV_mat";
constexpr const char* CornerJoin = "dockType";
// The path, in the object's frame.
constexpr const char* PathX = "x";
constexpr const char* PathY = "y";
constexpr const char* PathZ = "z";
constexpr const char* PathAngle = "angle";
constexpr const char* StartVector = "start_vect";
constexpr const char* EndVector = "end_vect";
constexpr const char* PointCount = "numbersofpoint";
constexpr const char* Closed = "closed";
}  // namespace WaveLineParam

// The parameter names of the floor-keel part.
namespace KeelParam {
constexpr const char* Pieces = "numbers";
constexpr const char* VertexCount = "nCoords";
constexpr const char* SubPolyCount = "nSubPolys";
constexpr const char* Coords = "coords";
constexpr const char* Ends = "pends";
constexpr const char* ArcAngles = "arcAngle";
constexpr const char* Width = "V_Width";
constexpr const char* Height = "V_height";
constexpr const char* Direction = "anglePoint";
constexpr const char* Spacing = "V_Dist";
}  // namespace KeelParam
