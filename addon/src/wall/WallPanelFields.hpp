// The GDL parameters of the wall-panel families by record field: a row names
// the parameter, the page item whose change writes it, whether a sync leaves
// it alone (the values that belong to one object's place in its row), the
// record's field and the control that shows it. Loading a selected object,
// writing an item, the sync and the pages' controls share these tables.
#pragma once

#include <type_traits>
#include <vector>

#include "wall/ChoiceCodes.hpp"
#include "wall/HeaderTabPageFacing.hpp"
#include "wall/HeaderTabPageHQB.hpp"
#include "wall/WallPanelRecords.hpp"
#include "wall/WallPartParams.hpp"

// How a page shows a whole-number field besides as it is.
enum class PanelShown : unsigned char {
    Plain,
    Corner,  // entry 1 阳角 is +1, 2 平接 0, 3 阴角 -1
    Edge,    // 0-based values on a 1-based pop-up
};

// The page shows a field in the control of its item.
constexpr short ItsItem = 0;
constexpr short NoItem = 0;

// The wall-panel page's display modes: the group a control is shown in.
enum class PanelGroup : unsigned char { Always, Style, Detail };

// What the page's EnableItems switches of a row: the control and its label,
// the control alone, or neither.
enum class PanelStatus : unsigned char { WithLabel, ControlOnly, Kept };

template <typename Record, typename T>
struct PanelField {
    const char* name;
    short item;  // the item whose change writes it; -1 for a field that is read but never written
    bool notOnSync;
    T Record::*member;
    ControlKind control;
    short controlItem = ItsItem;  // the page's control, when it is not `item`
    PanelShown shown = PanelShown::Plain;
    PanelGroup group = PanelGroup::Always;
    short label = NoItem;  // the static text naming the control, shown with it
    PanelStatus status = PanelStatus::WithLabel;
    short switchedBy = NoItem;  // the check box that enables the control

    constexpr short Control() const { return controlItem == ItsItem ? item : controlItem; }
    // The same row in a mode group of the wall-panel page, with its label.
    constexpr PanelField In(PanelGroup g, short labelItem = NoItem, PanelStatus s = PanelStatus::WithLabel) const
    {
        PanelField f = *this;
        f.group = g;
        f.label = labelItem;
        f.status = s;
        return f;
    }
    constexpr PanelField Status(PanelStatus s) const
    {
        PanelField f = *this;
        f.status = s;
        return f;
    }
    // The same row enabled only while that check box is on.
    constexpr PanelField SwitchedBy(short box) const
    {
        PanelField f = *this;
        f.switchedBy = box;
        return f;
    }
};

// An array pair: spacings and widths with their count, edited by one list
// dialog, whose button lies in the detail group.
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
using HQB = HeaderTabPageHQB;
using K = ControlKind;
using S = PanelField<H, short>;
using R = PanelField<H, double>;
constexpr PanelGroup Style = PanelGroup::Style;
constexpr PanelGroup Detail = PanelGroup::Detail;
// The material pickers' labels keep their state.
constexpr PanelStatus LabelKept = PanelStatus::ControlOnly;
inline constexpr S Shorts[] = {
    S{WallPanelParam::StartType, HQB::StartTypePopUp, true, &H::start_TYPE, K::PopUp}.In(Style, HQB::StartTypeLabel),
    S{WallPanelParam::EndType, HQB::EndTypePopUp, true, &H::end_TYPE, K::PopUp}.In(Style, HQB::EndTypeLabel),
    S{WallPanelParam::UpperCount, HQB::UpperListButton, false, &H::number_up, K::IntEdit, HQB::UpperCountEdit}.In(Style),
    S{WallPanelParam::LowerCount, HQB::LowerListButton, false, &H::number_down, K::IntEdit, HQB::LowerCountEdit}.In(Style),
    S{WallPanelParam::TopProfile, HQB::TopProfilePicker, false, &H::profile_top, K::Profile}.In(Style),
    S{WallPanelParam::UpperProfile, HQB::UpperProfilePicker, false, &H::profile_up, K::Profile}.In(Style),
    S{WallPanelParam::MiddleProfile, HQB::MiddleProfilePicker, false, &H::profile_midle, K::Profile}.In(Style),
    S{WallPanelParam::LowerProfile, HQB::LowerProfilePicker, false, &H::profile_down, K::Profile}.In(Style),
    S{WallPanelParam::SkirtingProfile, HQB::SkirtingProfilePicker, false, &H::profile_Tj, K::Profile}.In(Style),
    S{WallPanelParam::InnerMaterial, HQB::InnerMaterialPicker, false, &H::mat_in, K::Material}.In(Style, HQB::InnerMaterialLabel,
                                                                                                  LabelKept),
    S{WallPanelParam::UpperMaterial, HQB::UpperMaterialPicker, false, &H::mat_out_up, K::Material}.In(
        Style, HQB::UpperMaterialLabel, LabelKept),
    S{WallPanelParam::LowerMaterial, HQB::LowerMaterialPicker, false, &H::mat_out_down, K::Material}.In(
        Style, HQB::LowerMaterialLabel, LabelKept),
    S{WallPartParam::HelpLine, HQB::HelpLinePopUp, false, &H::helpline_get, K::PopUp},
};
// EnableItems leaves the flip box alone.
inline constexpr PanelField<H, bool> Bools[] = {
    PanelField<H, bool>{WallPartParam::Flipped, HQB::FlipBox, true, &H::ac_refside, K::CheckBox}.Status(PanelStatus::Kept)};
inline constexpr R Reals[] = {
    R{WallPartParam::Length, HQB::LengthEdit, true, &H::A, K::LengthEdit}.In(Detail),
    R{WallPanelParam::Skirting, HQB::SkirtingEdit, false, &H::h, K::LengthEdit}.In(Detail),
    R{WallPanelParam::BasicSpace, HQB::BasicSpaceEdit, false, &H::basic_space, K::LengthEdit}.In(Detail, HQB::BasicSpaceLabel),
    R{WallPanelParam::Thickness, HQB::ThicknessEdit, false, &H::th, K::LengthEdit}.In(Detail, HQB::ThicknessLabel),
    R{WallPanelParam::FrameThickness, HQB::FrameThicknessEdit, false, &H::th_chi, K::LengthEdit}.In(Detail,
                                                                                                    HQB::FrameThicknessLabel),
    R{WallPanelParam::LowerStart, HQB::LowerStartEdit, false, &H::X1_H, K::LengthEdit}.In(Detail),
    R{WallPanelParam::LowerField, HQB::LowerFieldEdit, false, &H::H1, K::LengthEdit}.In(Detail),
    R{WallPanelParam::UpperStart, HQB::UpperStartEdit, false, &H::X2_H, K::LengthEdit}.In(Detail),
    R{WallPanelParam::UpperField, HQB::UpperFieldEdit, false, &H::H2, K::LengthEdit}.In(Detail),
    R{WallPanelParam::MiddleRail, HQB::MiddleRailEdit, false, &H::H_midle, K::LengthEdit}.In(Detail),
    R{WallPanelParam::SkirtingHeight, HQB::SkirtingHeightEdit, false, &H::wood_TJ_h, K::LengthEdit}.In(Detail),
};
inline const PanelListField Lists[] = {
    {WallPanelParam::UpperSpacings, WallPanelParam::UpperWidths, WallPanelParam::UpperCount, HQB::UpperListButton, &H::X2,
     &H::X2_A, &H::number_up},
    {WallPanelParam::LowerSpacings, WallPanelParam::LowerWidths, WallPanelParam::LowerCount, HQB::LowerListButton, &H::X1,
     &H::X1_A, &H::number_down},
};
// The two "宽度 " buttons of the detail group, which stand for no parameter.
inline constexpr short InertButtons[] = {HQB::UpperWidthButton, HQB::LowerWidthButton};

}  // namespace wallpanel

namespace facing {

using F = FacingPanelParams;
namespace FI = FacingItem;
using K = ControlKind;
using S = PanelField<F, short>;
inline constexpr S Shorts[] = {
    S{FacingParam::Average, FI::AveragePopUp, false, &F::average, K::PopUp},
    S{FacingParam::HoleCount, FI::HoleCountEdit, true, &F::hole_num, K::IntEdit},
    S{FacingParam::RowCount, FI::RowCountPopUp, false, &F::numbers_each, K::PopUp},
    S{FacingParam::StartJoint, FI::StartJointPopUp, true, &F::start_jiao, K::PopUp, ItsItem, PanelShown::Corner},
    S{FacingParam::StartType, FI::StartTypePopUp, true, &F::lefttype, K::PopUp, ItsItem, PanelShown::Edge},
    S{FacingParam::ColumnCount, FI::ColumnCountEdit, false, &F::averagenum, K::IntEdit},
    S{FacingParam::TopProfile, FI::TopProfilePicker, false, &F::top_profile, K::Profile}.SwitchedBy(FI::TopBox),
    S{FacingParam::TopType, FI::TopTypePopUp, false, &F::uptype, K::PopUp},
    S{FacingParam::SkirtingProfile, FI::SkirtingProfilePicker, false, &F::TJ_profile, K::Profile}.SwitchedBy(FI::SkirtingBox),
    S{FacingParam::BottomProfile, FI::BottomProfilePicker, false, &F::type_profile_down, K::Profile}.SwitchedBy(FI::BottomBox),
    S{FacingParam::BottomType, FI::BottomTypePopUp, false, &F::downtype, K::PopUp},
    S{FacingParam::ColumnProfile, FI::ColumnProfilePicker, false, &F::type_profile_ss, K::Profile}.SwitchedBy(
        FI::ColumnProfileBox),
    S{FacingParam::Splice, FI::SplicePopUp, false, &F::pingjie, K::PopUp},
    S{FacingParam::RowProfile, FI::RowProfilePicker, false, &F::type_profile_sp, K::Profile}.SwitchedBy(FI::RowProfileBox),
    S{FacingParam::EndJoint, FI::EndJointPopUp, true, &F::end_jiao, K::PopUp, ItsItem, PanelShown::Corner},
    S{FacingParam::EndType, FI::EndTypePopUp, true, &F::righttype, K::PopUp, ItsItem, PanelShown::Edge},
    S{FacingParam::OuterMaterial, FI::OuterMaterialPicker, false, &F::Bmat_out, K::Material},
    S{FacingParam::InnerMaterial, FI::InnerMaterialPicker, false, &F::Bmat_in, K::Material},
    S{WallPartParam::HelpLine, FI::HelpLinePopUp, false, &F::helpline_get, K::PopUp},
};
inline constexpr PanelField<F, bool> Bools[] = {
    {FacingParam::TopOn, FI::TopBox, false, &F::TOP_open, K::CheckBox},
    {FacingParam::SkirtingOn, FI::SkirtingBox, false, &F::TJ_open, K::CheckBox},
    {FacingParam::BottomOn, FI::BottomBox, false, &F::type_down_open, K::CheckBox},
    {FacingParam::ColumnProfileOn, FI::ColumnProfileBox, false, &F::type_open_ss, K::CheckBox},
    {FacingParam::RowProfileOn, FI::RowProfileBox, false, &F::type_open_sp, K::CheckBox},
    {WallPartParam::Flipped, FI::FlipBox, true, &F::ac_refside, K::CheckBox},
};
// "width" is shown, never edited; "daojiao_size" (item 38) is the fabric panel's only.
inline constexpr PanelField<F, double> Reals[] = {
    {WallPartParam::Height, FI::HeightEdit, false, &F::ZZYZX, K::LengthEdit},
    {FacingParam::Width, -1, false, &F::width, K::LengthEdit, FI::WidthEdit},
    {WallPartParam::Length, FI::LengthEdit, true, &F::A, K::LengthEdit},
    {FacingParam::WidthDistance, FI::WidthDistanceEdit, false, &F::Width_dist, K::LengthEdit},
    {FacingParam::HeightDistance, FI::HeightDistanceEdit, false, &F::height_dist, K::LengthEdit},
    {FacingParam::OuterDistance, FI::OuterDistanceEdit, false, &F::dist_out, K::LengthEdit},
    {WallPartParam::Thickness, FI::ThicknessEdit, false, &F::B, K::LengthEdit},
    {FacingParam::Chamfer, FI::ChamferEdit, false, &F::daojiao_size, K::LengthEdit},
};
constexpr short ChamferItem = FI::ChamferEdit;

}  // namespace facing

// The item of no row: -1 is taken by the rows that are read but never written.
constexpr short NoSkippedItem = -2;

// The item whose rows a family leaves out: the chamfer, on the facings without one.
inline short SkippedItemOf(const PanelFamily& family)
{
    return family.isWallPanel || family.hasChamfer ? NoSkippedItem : facing::ChamferItem;
}

// Runs `f` on the rows of the record's family (but those of `skippedItem`):
// the whole numbers, the switches, then the lengths.
template <typename Record, typename F>
void ForEachPanelField(short skippedItem, F&& f)
{
    auto each = [&](const auto& rows) {
        for (const auto& row : rows)
            if (row.item != skippedItem)
                f(row);
    };
    if constexpr (std::is_same_v<Record, HuqiangbanParams>) {
        each(wallpanel::Shorts);
        each(wallpanel::Bools);
        each(wallpanel::Reals);
    } else {
        static_assert(std::is_same_v<Record, FacingPanelParams>);
        each(facing::Shorts);
        each(facing::Bools);
        each(facing::Reals);
    }
}

// The page's bindings of a family's fields (but those of `skippedItem`): each
// in the control its row names, shown as the row says.
template <typename Settings, typename Record>
std::vector<FieldBinding<Settings>> PanelBindings(short skippedItem)
{
    std::vector<FieldBinding<Settings>> bindings;
    ForEachPanelField<Record>(skippedItem, [&bindings](const auto& f) {
        const short item = f.Control();
        const auto member = f.member;
        using T = std::remove_reference_t<decltype(std::declval<Settings&>().*member)>;
        if constexpr (std::is_same_v<T, short>) {
            if (f.shown == PanelShown::Corner) {
                bindings.push_back({item, f.control,
                                    [member](const Settings& r) { return CornerChoiceOrCode(double(r.*member)); },
                                    [member](Settings& r, double v) { r.*member = CornerChoiceOrCode(short(v)); }});
                return;
            }
            if (f.shown == PanelShown::Edge) {
                bindings.push_back({item, f.control, [member](const Settings& r) { return r.*member + 1.0; },
                                    [member](Settings& r, double v) { r.*member = short(short(v) - 1); }});
                return;
            }
        }
        bindings.push_back(Bound<Settings>(item, f.control, member));
    });
    return bindings;
}
