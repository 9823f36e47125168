// The GDL parameters the ceiling editor reads and writes in the "Ceil_" parts,
// by family: the profile sizes of keels, hangers and clips with the part type
// page's rows, the rods with what an update rewrites, the boards' outlines,
// seams, grooves and holes, and the keels that follow a path. The editor reads
// and writes them by name (PartParams), with each part's names bound once.
#pragma once

#include "ceiling_gypsum/KEELELEMENTINDEXANDVALUES.hpp"

// What every "Ceil_" part carries: its model (the element list's node text),
// its model picture and the name of the area it belongs to.
namespace ceilparam {

inline constexpr const char* Model = "type";
inline constexpr const char* ModelPicture = "type_pic";
inline constexpr const char* AreaName = "sProjectName";

}  // namespace ceilparam

// A profile size: the part type page's row, the bound parameter and the record field.
struct ProfileSizeField {
    const char* row;
    KeelParam param;
    double KEELELEMENTINDEXANDVALUES::*value;
};

namespace profilefield {

using R = KEELELEMENTINDEXANDVALUES;
// In the size list's order.
inline constexpr ProfileSizeField Sizes[] = {
    {"A", KeelParam_A, &R::aValue},    {"A~", KeelParam_AS, &R::aSValue}, {"B", KeelParam_B, &R::bValue},
    {"B~", KeelParam_BS, &R::bSValue}, {"C", KeelParam_C, &R::cValue},    {"C~", KeelParam_CS, &R::cSValue},
    {"T", KeelParam_Th, &R::thValue},
};

}  // namespace profilefield

// What a rod is placed with.
struct RodValues {
    double upperLength = 0.0, lowerLength = 0.0;  // metres
    double radius = 0.0, picture = 0.0;
    GS::UniString model, areaName;
};

// A rod parameter; `onUpdate` when the rod page's update rewrites it in placed rods.
template <typename T>
struct RodField {
    const char* name;
    T RodValues::*value;
    bool onUpdate;
};

namespace rodfield {

inline const RodField<double> Numbers[] = {
    {"_lengthup", &RodValues::upperLength, false},
    {"_lengthdown", &RodValues::lowerLength, false},
    {"_rad", &RodValues::radius, true},
    {ceilparam::ModelPicture, &RodValues::picture, true},
};
inline const RodField<GS::UniString> Texts[] = {
    {ceilparam::Model, &RodValues::model, true},
    {ceilparam::AreaName, &RodValues::areaName, false},
};

}  // namespace rodfield

// The board part's parameters.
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

}  // namespace boardparam

// The parameters of a keel that follows a path.
namespace pathparam {

inline constexpr const char* Count = "posnum";
inline constexpr const char* Points = "pos";
inline constexpr const char* Direction = "direction";
inline constexpr const char* Measure = "Ceil_Values";  // the path's length

}  // namespace pathparam
