// The GDL parameters the ceiling editor reads and writes in the "Ceil_" parts,
// as tables over their names (ceiling_gypsum/CeilingParamNames.hpp): the
// profile sizes of keels, hangers and clips with the part type page's rows,
// and the rods with what an update rewrites. The editor reads and writes them
// by name (PartParams), with each part's names bound once.
#pragma once

#include "ceiling_gypsum/CeilingParamNames.hpp"
#include "ceiling_gypsum/KEELELEMENTINDEXANDVALUES.hpp"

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
    {rodparam::UpperLength, &RodValues::upperLength, false},
    {rodparam::LowerLength, &RodValues::lowerLength, false},
    {rodparam::Radius, &RodValues::radius, true},
    {ceilparam::ModelPicture, &RodValues::picture, true},
};
inline const RodField<GS::UniString> Texts[] = {
    {ceilparam::Model, &RodValues::model, true},
    {ceilparam::AreaName, &RodValues::areaName, false},
};

}  // namespace rodfield
