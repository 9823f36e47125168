// The GDL parameters of a "ZARVO_矿棉板吊顶" object by name: the settings the
// mineral-wool page edits, each with its page item and record field, and the
// outline, grid and explode parameters. Loading, the page, "change Ceiling",
// the start point and the explode all name the parameters through these.
#pragma once

#include "ceiling_mineral/KMBCeiling.hpp"
#include "ceiling_mineral/KMBPageItems.hpp"

// A choice is the pop-up's 1-based item (the object keeps it 0-based), a
// length metres as stored, a switch 0 or 1.
enum class KMBSettingKind { Choice, Length, Switch };

struct KMBSettingField {
    const char* name;
    short item;  // the page item that edits it
    KMBSettingKind kind;
    Int32 KMBCeilingValues::*whole;    // choices and switches
    double KMBCeilingValues::*length;  // lengths
};

namespace kmbfield {

using V = KMBCeilingValues;
using K = KMBSettingKind;

inline constexpr KMBSettingField DdType{"dd_type", KMBItem::CarryingPopUp, K::Choice, &V::dd_type, nullptr};
inline constexpr KMBSettingField CzlgType{"czlg_type", KMBItem::CarryingShapePopUp, K::Choice, &V::czlg_type, nullptr};
inline constexpr KMBSettingField CzlgType1{"czlg_type1", KMBItem::CarryingProfilePopUp, K::Choice, &V::czlg_type1, nullptr};
inline constexpr KMBSettingField LgGap{"lg_gap", KMBItem::CarryingSpacingEdit, K::Length, nullptr, &V::lg_gap};
inline constexpr KMBSettingField SwCzlg{"sw_czlg", KMBItem::CarryingSwitch, K::Switch, &V::sw_czlg, nullptr};
inline constexpr KMBSettingField BlgType{"blg_type", KMBItem::SideKeelPopUp, K::Choice, &V::blg_type, nullptr};
inline constexpr KMBSettingField SwBlg{"sw_blg", KMBItem::SideKeelSwitch, K::Switch, &V::sw_blg, nullptr};
inline constexpr KMBSettingField ZlgType{"zlg_type", KMBItem::MainKeelPopUp, K::Choice, &V::zlg_type, nullptr};
inline constexpr KMBSettingField SwZlg{"sw_zlg", KMBItem::MainKeelSwitch, K::Switch, &V::sw_zlg, nullptr};
inline constexpr KMBSettingField ClgType{"clg_type", KMBItem::MinorKeelPopUp, K::Choice, &V::clg_type, nullptr};
inline constexpr KMBSettingField SwClg{"sw_clg", KMBItem::MinorKeelSwitch, K::Switch, &V::sw_clg, nullptr};
inline constexpr KMBSettingField TypeKmb{"type_kmb", KMBItem::PanelTypePopUp, K::Choice, &V::type_kmb, nullptr};
inline constexpr KMBSettingField YGap{"y_gap", KMBItem::PanelYEdit, K::Length, nullptr, &V::y_gap};
inline constexpr KMBSettingField XGap{"x_gap", KMBItem::PanelXEdit, K::Length, nullptr, &V::x_gap};
inline constexpr KMBSettingField PanelTh{"panel_th", KMBItem::PanelThicknessEdit, K::Length, nullptr, &V::panel_th};
inline constexpr KMBSettingField PanelX{"panel_x", KMBItem::PanelAdjustEdit, K::Length, nullptr, &V::panel_x};
inline constexpr KMBSettingField SwPanel{"sw_panel", KMBItem::PanelSwitch, K::Switch, &V::sw_panel, nullptr};
inline constexpr KMBSettingField TypeLG{"type_LG", KMBItem::DirectionPopUp, K::Choice, &V::type_LG, nullptr};
inline constexpr KMBSettingField Hotspot{"hotspot_switch", KMBItem::HotspotSwitch, K::Switch, &V::hotspot_switch, nullptr};
inline constexpr KMBSettingField DgL{"dg_l", KMBItem::InstallSpaceEdit, K::Length, nullptr, &V::dg_l};
inline constexpr KMBSettingField Type1{"type_1", KMBItem::PanelEdgePopUp, K::Choice, &V::type_1, nullptr};
inline constexpr KMBSettingField DjGap{"dj_gap", KMBItem::HangerSpacingEdit, K::Length, nullptr, &V::dj_gap};
inline constexpr KMBSettingField Res{"res", KMBItem::ArcPrecisionEdit, K::Length, nullptr, &V::res};

// In page item order, the order the page shows them in: the carrying keels'
// presence before their shape, the shape before the profile list it fills.
inline constexpr KMBSettingField Settings[] = {
    DdType, CzlgType, CzlgType1, LgGap,  SwCzlg,  BlgType, SwBlg,   ZlgType, SwZlg, ClgType, SwClg, TypeKmb,
    YGap,   XGap,     PanelTh,   PanelX, SwPanel, TypeLG,  Hotspot, DgL,     Type1, DjGap,   Res,
};

// The keel switches that the hotspots switch off, in the order they are written.
inline constexpr KMBSettingField HiddenByHotspots[] = {SwBlg, SwClg, SwZlg, SwCzlg};

}  // namespace kmbfield

// The other parameters of the object, by what they hold.
namespace kmbparam {

// The custom panels offered, a text array.
inline constexpr const char* CustomPanelNames = "custom_panel_names";

// The outline: x y pairs closed by a (0, 0) row, the arcs' angles and start
// points, the holes' points and ends, the counts and the area.
inline constexpr const char* Point = "point";
inline constexpr const char* TotalPoint = "total_point";
inline constexpr const char* PolyAngle = "poly_angle";
inline constexpr const char* ArcP = "arc_p";
inline constexpr const char* TotalArcp = "total_arcp";
inline constexpr const char* HolePoint = "hole_point";
inline constexpr const char* HoleP = "hole_p";
inline constexpr const char* Pends = "pends";
inline constexpr const char* Area = "_panel";

// The outline's extent relative to the anchor, the grid's start and its shift.
inline constexpr const char* XLgMin = "x_lg_min";
inline constexpr const char* XLgMax = "x_lg_max";
inline constexpr const char* YLgMin = "y_lg_min";
inline constexpr const char* YLgMax = "y_lg_max";
inline constexpr const char* DefaultMinX = "default_min_x";
inline constexpr const char* DefaultMinY = "default_min_y";
inline constexpr const char* MMinX = "m_min_x";
inline constexpr const char* MMinY = "m_min_y";

}  // namespace kmbparam

// The field of that page item; null for an item that edits no setting.
const KMBSettingField* FindKMBSettingField(short item);
// The value a field writes into the object: a choice 0-based, the rest as held.
double KMBSettingParamValue(const KMBSettingField& field, const KMBCeilingValues& values);
