// The GDL parameters of the wall-panel families by record field, with the tab
// item that edits each and whether a sync leaves it alone (the values that
// belong to one object's place in its row). Load, write and the tabs share
// these tables.
#pragma once

#include "wall/WallPanelRecords.hpp"
#include "wall/WallPartParams.hpp"

template <typename Record, typename T>
struct PanelField {
    const char* name;
    short item;  // the tab item; -1 for a field that is read but never written
    bool notOnSync;
    T Record::*member;
};

// An array pair: spacings and widths with their count, edited by one list dialog.
struct PanelListField {
    const char* spacingName;
    const char* widthName;
    const char* countName;
    short item;
    GS::Array<double> HuqiangbanParams::*spacings;
    GS::Array<double> HuqiangbanParams::*widths;
    short HuqiangbanParams::*count;
};

namespace wallpanel {

using H = HuqiangbanParams;
inline constexpr PanelField<H, short> Shorts[] = {
    {WallPanelParam::UpperCount, 19, false, &H::number_up},
    {WallPanelParam::LowerCount, 21, false, &H::number_down},
    {WallPanelParam::TopProfile, 11, false, &H::profile_top},
    {WallPanelParam::UpperProfile, 12, false, &H::profile_up},
    {WallPanelParam::MiddleProfile, 13, false, &H::profile_midle},
    {WallPanelParam::LowerProfile, 14, false, &H::profile_down},
    {WallPanelParam::SkirtingProfile, 15, false, &H::profile_Tj},
    {WallPanelParam::StartType, 5, true, &H::start_TYPE},
    {WallPanelParam::EndType, 10, true, &H::end_TYPE},
    {WallPanelParam::InnerMaterial, 39, false, &H::mat_in},
    {WallPanelParam::UpperMaterial, 40, false, &H::mat_out_up},
    {WallPanelParam::LowerMaterial, 41, false, &H::mat_out_down},
    {WallPartParam::HelpLine, 46, false, &H::helpline_get},
};
inline constexpr PanelField<H, bool> Bools[] = {{WallPartParam::Flipped, 36, true, &H::ac_refside}};
inline constexpr PanelField<H, double> Reals[] = {
    {WallPartParam::Length, 18, true, &H::A},
    {WallPanelParam::Skirting, 16, false, &H::h},
    {WallPanelParam::BasicSpace, 29, false, &H::basic_space},
    {WallPanelParam::Thickness, 31, false, &H::th},
    {WallPanelParam::FrameThickness, 33, false, &H::th_chi},
    {WallPanelParam::LowerStart, 27, false, &H::X1_H},
    {WallPanelParam::LowerField, 23, false, &H::H1},
    {WallPanelParam::UpperStart, 25, false, &H::X2_H},
    {WallPanelParam::UpperField, 26, false, &H::H2},
    {WallPanelParam::MiddleRail, 17, false, &H::H_midle},
    {WallPanelParam::SkirtingHeight, 20, false, &H::wood_TJ_h},
};
inline const PanelListField Lists[] = {
    {WallPanelParam::UpperSpacings, WallPanelParam::UpperWidths, WallPanelParam::UpperCount, 19, &H::X2, &H::X2_A, &H::number_up},
    {WallPanelParam::LowerSpacings, WallPanelParam::LowerWidths, WallPanelParam::LowerCount, 21, &H::X1, &H::X1_A,
     &H::number_down},
};

}  // namespace wallpanel

namespace facing {

using F = FacingPanelParams;
inline constexpr PanelField<F, short> Shorts[] = {
    {FacingParam::Average, 3, false, &F::average},
    {FacingParam::HoleCount, 5, true, &F::hole_num},
    {FacingParam::RowCount, 6, false, &F::numbers_each},
    {FacingParam::StartJoint, 8, true, &F::start_jiao},
    {FacingParam::StartType, 9, true, &F::lefttype},
    {FacingParam::ColumnCount, 12, false, &F::averagenum},
    {FacingParam::TopProfile, 14, false, &F::top_profile},
    {FacingParam::TopType, 15, false, &F::uptype},
    {FacingParam::SkirtingProfile, 17, false, &F::TJ_profile},
    {FacingParam::BottomProfile, 19, false, &F::type_profile_down},
    {FacingParam::BottomType, 20, false, &F::downtype},
    {FacingParam::ColumnProfile, 22, false, &F::type_profile_ss},
    {FacingParam::Splice, 24, false, &F::pingjie},
    {FacingParam::RowProfile, 26, false, &F::type_profile_sp},
    {FacingParam::EndJoint, 28, true, &F::end_jiao},
    {FacingParam::EndType, 29, true, &F::righttype},
    {FacingParam::OuterMaterial, 39, false, &F::Bmat_out},
    {FacingParam::InnerMaterial, 40, false, &F::Bmat_in},
    {WallPartParam::HelpLine, 44, false, &F::helpline_get},
};
inline constexpr PanelField<F, bool> Bools[] = {
    {FacingParam::TopOn, 13, false, &F::TOP_open},
    {FacingParam::SkirtingOn, 16, false, &F::TJ_open},
    {FacingParam::BottomOn, 18, false, &F::type_down_open},
    {FacingParam::ColumnProfileOn, 21, false, &F::type_open_ss},
    {FacingParam::RowProfileOn, 25, false, &F::type_open_sp},
    {WallPartParam::Flipped, 36, true, &F::ac_refside},
};
// "daojiao_size" (item 38) is the fabric panel's only.
inline constexpr PanelField<F, double> Reals[] = {
    {WallPartParam::Height, 7, false, &F::ZZYZX},
    {FacingParam::Width, -1, false, &F::width},
    {WallPartParam::Length, 11, true, &F::A},
    {FacingParam::WidthDistance, 23, false, &F::Width_dist},
    {FacingParam::HeightDistance, 27, false, &F::height_dist},
    {FacingParam::OuterDistance, 31, false, &F::dist_out},
    {WallPartParam::Thickness, 33, false, &F::B},
    {FacingParam::Chamfer, 38, false, &F::daojiao_size},
};
constexpr short ChamferItem = 38;

}  // namespace facing
