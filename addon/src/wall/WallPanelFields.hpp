// The GDL parameters of the wall-panel families by record field, with the tab
// item that edits each and whether a sync leaves it alone (the values that
// belong to one object's place in its row). Load, write and the tabs share
// these tables.
#pragma once

#include "wall/WallPanelRecords.hpp"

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
    {"number_up", 19, false, &H::number_up},
    {"number_down", 21, false, &H::number_down},
    {"profile_top", 11, false, &H::profile_top},
    {"profile_up", 12, false, &H::profile_up},
    {"profile_midle", 13, false, &H::profile_midle},
    {"profile_down", 14, false, &H::profile_down},
    {"profile_Tj", 15, false, &H::profile_Tj},
    {"start_TYPE", 5, true, &H::start_TYPE},
    {"end_TYPE", 10, true, &H::end_TYPE},
    {"mat_in", 39, false, &H::mat_in},
    {"mat_out_up", 40, false, &H::mat_out_up},
    {"mat_out_down", 41, false, &H::mat_out_down},
    {"helpline_get", 46, false, &H::helpline_get},
};
inline constexpr PanelField<H, bool> Bools[] = {{"ac_refside", 36, true, &H::ac_refside}};
inline constexpr PanelField<H, double> Reals[] = {
    {"A", 18, true, &H::A},
    {"h", 16, false, &H::h},
    {"basic_space", 29, false, &H::basic_space},
    {"th", 31, false, &H::th},
    {"th_chi", 33, false, &H::th_chi},
    {"X1_H", 27, false, &H::X1_H},
    {"H1", 23, false, &H::H1},
    {"X2_H", 25, false, &H::X2_H},
    {"H2", 26, false, &H::H2},
    {"H_midle", 17, false, &H::H_midle},
    {"wood_TJ_h", 20, false, &H::wood_TJ_h},
};
inline const PanelListField Lists[] = {
    {"X2", "X2_A", "number_up", 19, &H::X2, &H::X2_A, &H::number_up},
    {"X1", "X1_A", "number_down", 21, &H::X1, &H::X1_A, &H::number_down},
};

}  // namespace wallpanel

namespace facing {

using F = FacingPanelParams;
inline constexpr PanelField<F, short> Shorts[] = {
    {"average", 3, false, &F::average},
    {"hole_num", 5, true, &F::hole_num},
    {"numbers_each", 6, false, &F::numbers_each},
    {"start_jiao", 8, true, &F::start_jiao},
    {"lefttype", 9, true, &F::lefttype},
    {"averagenum", 12, false, &F::averagenum},
    {"top_profile", 14, false, &F::top_profile},
    {"uptype", 15, false, &F::uptype},
    {"TJ_profile", 17, false, &F::TJ_profile},
    {"type_profile_down", 19, false, &F::type_profile_down},
    {"downtype", 20, false, &F::downtype},
    {"type_profile_ss", 22, false, &F::type_profile_ss},
    {"pingjie", 24, false, &F::pingjie},
    {"type_profile_sp", 26, false, &F::type_profile_sp},
    {"end_jiao", 28, true, &F::end_jiao},
    {"righttype", 29, true, &F::righttype},
    {"Bmat_out", 39, false, &F::Bmat_out},
    {"Bmat_in", 40, false, &F::Bmat_in},
    {"helpline_get", 44, false, &F::helpline_get},
};
inline constexpr PanelField<F, bool> Bools[] = {
    {"TOP_open", 13, false, &F::TOP_open},
    {"TJ_open", 16, false, &F::TJ_open},
    {"type_down_open", 18, false, &F::type_down_open},
    {"type_open_ss", 21, false, &F::type_open_ss},
    {"type_open_sp", 25, false, &F::type_open_sp},
    {"ac_refside", 36, true, &F::ac_refside},
};
// "daojiao_size" (item 38) is the fabric panel's only.
inline constexpr PanelField<F, double> Reals[] = {
    {"ZZYZX", 7, false, &F::ZZYZX},
    {"width", -1, false, &F::width},
    {"A", 11, true, &F::A},
    {"Width_dist", 23, false, &F::Width_dist},
    {"height_dist", 27, false, &F::height_dist},
    {"dist_out", 31, false, &F::dist_out},
    {"B", 33, false, &F::B},
    {"daojiao_size", 38, false, &F::daojiao_size},
};
constexpr short ChamferItem = 38;

}  // namespace facing
