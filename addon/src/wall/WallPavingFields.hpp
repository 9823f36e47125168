// The wall paving's GDL parameters by record field: a row names the page item
// that edits the field, its parameter, the control that shows it, whether it
// belongs to one segment (a sync leaves it alone), how the parameter stores
// it and how the control shows it. The page's controls, writing an item into
// the placed objects, the sync and loading a selected object are loops over
// these tables.
#pragma once

#include <cmath>
#include <optional>
#include <type_traits>
#include <vector>

#include "shell/WholeNumber.hpp"
#include "wall/ChoiceCodes.hpp"
#include "wall/HeaderTabPageSC.hpp"
#include "wall/WallPartParams.hpp"

struct WallPavingField {
    short item;
    const char* name;
    ControlKind control;
    bool segment;
    double (*stored)(const WallPavingParams&);
    // From the stored value; false, with the record unchanged, for one the field cannot hold.
    bool (*load)(WallPavingParams&, double);
    double (*shown)(const WallPavingParams&);
    void (*take)(WallPavingParams&, double);
};

// One of the three row lists edited on the page and written whole by its
// "应用" button: its items, its array and its count (none: the row count).
struct WallPavingList {
    short list, editor, add, del, fetch, apply;
    const char* name;
    const char* countName;
    const char* header;
    double newEntry;
    bool material;
    GS::Array<double> (*values)(const WallPavingParams&);
    void (*take)(WallPavingParams&, const GS::Array<double>&);
    // The first `count` stored cells; false for a value the list cannot hold.
    bool (*load)(WallPavingParams&, const std::vector<double>&, double count);
};

// The base layers, edited in their own dialog: materials and thicknesses with their count.
struct WallPavingBaseLayers {
    short apply;
    const char* materialsName;
    const char* thicknessesName;
    const char* countName;
};

namespace wallpaving {

// The whole number a field of that type holds; none when it cannot.
template <typename Field>
bool SetWhole(Field& field, double v)
{
    const std::optional<Field> whole = WholeNumberOf<Field>(v);
    if (whole)
        field = *whole;
    return whole.has_value();
}

// The first `count` cells; false when a whole-number list gets a value its type cannot hold.
template <typename T>
bool FirstValues(const std::vector<double>& cells, double count, GS::Array<T>& values)
{
    values.Clear();
    for (double value : cells) {
        if (!(double(values.GetSize()) < std::trunc(count)))
            continue;
        if constexpr (std::is_integral_v<T>) {
            const std::optional<T> whole = WholeNumberOf<T>(value);
            if (!whole)
                return false;
            values.Push(*whole);
        } else {
            values.Push(value);
        }
    }
    return true;
}

template <typename T>
GS::Array<double> AsNumbers(const GS::Array<T>& values)
{
    GS::Array<double> numbers;
    for (const T& value : values)
        numbers.Push(double(value));
    return numbers;
}

using P = WallPavingParams;
using SC = HeaderTabPageSC;
using K = ControlKind;
namespace N = WallPavingParam;

// The control shows the field as it is.
#define WP_SHOWN(field) \
    [](const P& p) { return double(p.field); }, [](P& p, double v) { p.field = static_cast<decltype(P::field)>(v); }
// A number as it is.
#define WP_NUMBER(item, name, field, control, segment)                            \
    WallPavingField                                                               \
    {                                                                             \
        item, name, control, segment, [](const P& p) { return double(p.field); }, \
            [](P& p, double v) {                                                  \
                p.field = v;                                                      \
                return true;                                                      \
            },                                                                    \
            WP_SHOWN(field)                                                       \
    }
// A whole number.
#define WP_WHOLE(item, name, field, control, segment)                             \
    WallPavingField                                                               \
    {                                                                             \
        item, name, control, segment, [](const P& p) { return double(p.field); }, \
            [](P& p, double v) { return SetWhole(p.field, v); }, WP_SHOWN(field)  \
    }
// A switch set when the value truncated is not 0 ...
#define WP_SWITCH(item, name, field)                                                    \
    WallPavingField                                                                     \
    {                                                                                   \
        item, name, K::CheckBox, false, [](const P& p) { return p.field ? 1.0 : 0.0; }, \
            [](P& p, double v) {                                                        \
                p.field = std::trunc(v) != 0.0;                                         \
                return true;                                                            \
            },                                                                          \
            WP_SHOWN(field)                                                             \
    }
// ... or when the value is not 0.
#define WP_FLAG(item, name, field, segment)                                               \
    WallPavingField                                                                       \
    {                                                                                     \
        item, name, K::CheckBox, segment, [](const P& p) { return p.field ? 1.0 : 0.0; }, \
            [](P& p, double v) {                                                          \
                p.field = v != 0.0;                                                       \
                return true;                                                              \
            },                                                                            \
            WP_SHOWN(field)                                                               \
    }
// Corner kinds: the record holds the page's choice, the part its code.
#define WP_CORNER(item, name, field)                                                                             \
    WallPavingField                                                                                              \
    {                                                                                                            \
        item, name, K::PopUp, true, [](const P& p) { return CornerChoiceOrCode(double(p.field)); },              \
            [](P& p, double v) { return SetWhole(p.field, CornerChoiceOrCode(std::trunc(v))); }, WP_SHOWN(field) \
    }
// Joint splices, stored as they are and shown with 5 as the third entry.
#define WP_SPLICE(item, name, field)                                                                                         \
    WallPavingField                                                                                                          \
    {                                                                                                                        \
        item, name, K::PopUp, false, [](const P& p) { return double(p.field); },                                             \
            [](P& p, double v) { return SetWhole(p.field, v); }, [](const P& p) { return double(ChoiceOfSplice(p.field)); }, \
            [](P& p, double v) { p.field = SpliceOfChoice(int(v)); }                                                         \
    }

inline const WallPavingField Fields[] = {
    WP_WHOLE(SC::KindPopUp, N::Kind, type_wall, K::PopUp, false),
    WP_WHOLE(SC::HelpLinePopUp, N::HelpLine, helpline_get, K::PopUp, false),
    WP_NUMBER(SC::LengthEdit, N::Length, wall_length, K::LengthEdit, true),
    WP_NUMBER(SC::HeightEdit, N::Height, GDL_C, K::LengthEdit, false),
    WP_NUMBER(SC::RowJointEdit, N::RowJoint, CZ_w_s, K::LengthEdit, false),
    WP_NUMBER(SC::ColumnJointEdit, N::ColumnJoint, CZ_l_s, K::LengthEdit, false),
    WP_NUMBER(SC::ShiftEdit, N::Shift, CZ_start, K::LengthEdit, false),
    WP_NUMBER(SC::BottomEdit, N::Bottom, h_down, K::LengthEdit, false),
    WP_NUMBER(SC::ThicknessEdit, N::Thickness, CZ_TH, K::LengthEdit, false),
    WP_WHOLE(SC::MountingPopUp, N::Mounting, stone_type, K::PopUp, false),
    WP_WHOLE(SC::HorizontalDivision, N::RowDivision, average_sp, K::PopUp, false),
    WP_WHOLE(SC::RowCountEdit, N::RowCount, number_sp, K::IntEdit, false),
    WP_WHOLE(SC::VerticalDivision, N::ColumnDivision, average_ss, K::PopUp, false),
    WP_WHOLE(SC::ColumnCountEdit, N::ColumnCount, number_ss, K::IntEdit, false),
    WP_NUMBER(SC::FinishEdit, N::Finish, GDL_s, K::LengthEdit, false),
    WP_WHOLE(SC::ColumnStartPopUp, N::ColumnStart, start_midle, K::PopUp, false),
    WP_WHOLE(SC::RowStartPopUp, N::RowStart, start_type, K::PopUp, false),
    WP_NUMBER(SC::ChamferEdit, N::Chamfer, edge_angle_s, K::LengthEdit, false),
    WP_WHOLE(SC::StartEdgePopUp, N::StartEdge, lefttype, K::PopUp, true),
    WP_CORNER(SC::StartCornerPopUp, N::StartCorner, left_jiao),
    WP_WHOLE(SC::EndEdgePopUp, N::EndEdge, righttype, K::PopUp, true),
    WP_CORNER(SC::EndCornerPopUp, N::EndCorner, right_jiao),
    WP_WHOLE(SC::TopEdgePopUp, N::TopEdge, uptype, K::PopUp, false),
    WP_WHOLE(SC::BottomEdgePopUp, N::BottomEdge, downtype, K::PopUp, false),
    WP_SPLICE(SC::RowSplicePopUp, N::RowSplice, pingjie),
    WP_SWITCH(SC::RowTrimBox, N::RowTrimOn, sp_profile_open),
    WP_WHOLE(SC::RowTrimPicker, N::RowTrim, sp_profile, K::Profile, false),
    WP_SPLICE(SC::ColumnSplicePopUp, N::ColumnSplice, shujie),
    WP_SWITCH(SC::ColumnTrimBox, N::ColumnTrimOn, ss_profile_open),
    WP_WHOLE(SC::ColumnTrimPicker, N::ColumnTrim, ss_profile, K::Profile, false),
    WP_NUMBER(SC::UnitLength, N::UnitLength, CZ_L, K::LengthEdit, false),
    WP_NUMBER(SC::UnitWidth, N::UnitWidth, CZ_W, K::LengthEdit, false),
    WP_SWITCH(SC::MaterialCrossBox, N::MaterialCross, H_Bmat_cross),
    WP_FLAG(SC::TopTrimBox, N::TopTrimOn, top_profile_open, false),
    WP_WHOLE(SC::TopTrimPicker, N::TopTrim, top_profile, K::Profile, false),
    WP_FLAG(SC::BottomTrimBox, N::BottomTrimOn, down_profile_open, false),
    WP_WHOLE(SC::BottomTrimPicker, N::BottomTrim, down_profile, K::Profile, false),
    WP_FLAG(SC::StartTrimBox, N::StartTrimOn, start_profile_open, false),
    WP_WHOLE(SC::StartTrimPicker, N::StartTrim, start_profile, K::Profile, false),
    WP_FLAG(SC::EndTrimBox, N::EndTrimOn, end_profile_open, false),
    WP_WHOLE(SC::EndTrimPicker, N::EndTrim, end_profile, K::Profile, false),
    WP_FLAG(SC::CustomBox, N::CustomOn, is_custom, false),
    WP_WHOLE(SC::CustomPanelPopUp, N::CustomPanel, custom_panel, K::PopUp, false),
    WP_WHOLE(SC::MaterialDirectionPopUp, N::MaterialDirection, H_Bmat_hv, K::PopUp, false),
    WP_FLAG(SC::FlipBox, N::Flipped, ac_refside, true),
    WP_FLAG(SC::HideBox, N::PanelHidden, panel_hide, false),
};

#undef WP_SPLICE
#undef WP_CORNER
#undef WP_FLAG
#undef WP_SWITCH
#undef WP_WHOLE
#undef WP_NUMBER
#undef WP_SHOWN

inline const WallPavingList Lists[] = {
    {SC::HeightList, SC::HeightEditor, SC::HeightAdd, SC::HeightDelete, SC::HeightFetch, SC::HeightApply, N::RowHeights, nullptr,
     "宽度组合:", 0.5, false, [](const P& p) { return p.H_dist; }, [](P& p, const GS::Array<double>& v) { p.H_dist = v; },
     [](P& p, const std::vector<double>& cells, double count) { return FirstValues(cells, count, p.H_dist); }},
    {SC::StaggerList, SC::StaggerEditor, SC::StaggerAdd, SC::StaggerDelete, SC::StaggerFetch, SC::StaggerApply, N::Staggers,
     N::StaggerCount, "错缝组合:", 0.5, false, [](const P& p) { return p.A_distCuo; },
     [](P& p, const GS::Array<double>& v) { p.A_distCuo = v; },
     [](P& p, const std::vector<double>& cells, double count) { return FirstValues(cells, count, p.A_distCuo); }},
    {SC::MaterialList, SC::MaterialEditor, SC::MaterialAdd, SC::MaterialDelete, SC::MaterialFetch, SC::MaterialApply,
     N::Materials, N::MaterialCount, "建筑材料组合:", 3.0, true, [](const P& p) { return AsNumbers(p.H_Bmat); },
     [](P& p, const GS::Array<double>& v) {
         p.H_Bmat.Clear();
         for (double value : v)
             p.H_Bmat.Push(short(value));
     },
     [](P& p, const std::vector<double>& cells, double count) { return FirstValues(cells, count, p.H_Bmat); }},
};

inline constexpr WallPavingBaseLayers BaseLayers = {SC::BaseLayersButton, N::BaseMaterials, N::BaseThicknesses, N::BaseCount};

}  // namespace wallpaving
