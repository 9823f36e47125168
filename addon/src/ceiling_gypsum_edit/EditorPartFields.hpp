// The GDL parameters the ceiling editor reads and writes in the "Ceil_" parts,
// as tables over their names (ceiling_gypsum/CeilingParamNames.hpp): the
// profile sizes of keels, hangers and clips (the profile catalogue's field
// table, with the part type page's rows), and the rods with the rod page's
// control of each and what an update rewrites. The editor reads and writes
// them by name (PartParams), with each part's names bound once.
#pragma once

#include "ceiling_gypsum/CeilingParamNames.hpp"
#include "ceiling_gypsum/ProfileTables.hpp"
#include "ceiling_gypsum_edit/Ceil_EditGeoTab_Suspender.hpp"

// What a rod is placed with.
struct RodValues {
    double upperLength = 0.0, lowerLength = 0.0;  // metres
    double radius = 0.0, picture = 0.0;
    GS::UniString model, areaName;
};

// A rod parameter: the rod page's control that edits it (a length in
// millimetres), or ByModel for one the chosen model gives; `onUpdate` when the
// page's update rewrites it in placed rods.
template <typename T>
struct RodField {
    const char* name;
    T RodValues::*value;
    short item;
    bool onUpdate;
};

namespace rodfield {

using Page = Ceil_EditGeoTab_Suspender;
constexpr short ByModel = 0;

inline const RodField<double> Numbers[] = {
    {rodparam::UpperLength, &RodValues::upperLength, Page::UpperLengthEdit, false},
    {rodparam::LowerLength, &RodValues::lowerLength, Page::LowerLengthEdit, false},
    {rodparam::Radius, &RodValues::radius, ByModel, true},
    {ceilparam::ModelPicture, &RodValues::picture, ByModel, true},
};
inline const RodField<GS::UniString> Texts[] = {
    {ceilparam::Model, &RodValues::model, ByModel, true},
    {ceilparam::AreaName, &RodValues::areaName, Page::AreaNameEdit, false},
};

}  // namespace rodfield
