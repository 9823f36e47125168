// The wall paving's GDL parameters by tab item, written from and read into
// the record.
#include "wall/WallPavingRecords.hpp"

#include <cmath>
#include <optional>
#include <random>
#include <type_traits>

#include "shell/PlacedPart.hpp"
#include "shell/ReadElement.hpp"
#include "shell/WholeNumber.hpp"
#include "wall/WallPanelRecords.hpp"

namespace {

using P = WallPavingParams;
using RowList = GS::Array<GS::Array<double>>;

// One number parameter: its tab item, whether it belongs to one segment, and
// how it comes from and goes into the record (false, with the record
// unchanged, for a stored value the field cannot hold).
struct ScalarRow {
    short item;
    const char* name;
    bool segment;
    double (*get)(const P&);
    bool (*set)(P&, double);
};

template <typename Field>
bool SetWhole(Field& field, double v)
{
    const std::optional<Field> whole = WholeNumberOf<Field>(v);
    if (whole)
        field = *whole;
    return whole.has_value();
}

#define WP_NUMBER(item, field, segment)                                                         \
    ScalarRow                                                                                   \
    {                                                                                           \
        item, #field, segment, [](const P& p) { return double(p.field); }, [](P& p, double v) { \
            p.field = v;                                                                        \
            return true;                                                                        \
        }                                                                                       \
    }
#define WP_WHOLE(item, field, segment)                                                                                         \
    ScalarRow                                                                                                                  \
    {                                                                                                                          \
        item, #field, segment, [](const P& p) { return double(p.field); }, [](P& p, double v) { return SetWhole(p.field, v); } \
    }
// Switches read as set when the value truncated is not 0 ...
#define WP_SWITCH(item, field)                                                                    \
    ScalarRow                                                                                     \
    {                                                                                             \
        item, #field, false, [](const P& p) { return p.field ? 1.0 : 0.0; }, [](P& p, double v) { \
            p.field = std::trunc(v) != 0.0;                                                       \
            return true;                                                                          \
        }                                                                                         \
    }
// ... or when the value is not 0.
#define WP_FLAG(item, field, segment)                                                               \
    ScalarRow                                                                                       \
    {                                                                                               \
        item, #field, segment, [](const P& p) { return p.field ? 1.0 : 0.0; }, [](P& p, double v) { \
            p.field = v != 0.0;                                                                     \
            return true;                                                                            \
        }                                                                                           \
    }
// Corner kinds: the tab's choice c is the GDL value 2 - c.
#define WP_CORNER(item, field)                                                    \
    ScalarRow                                                                     \
    {                                                                             \
        item, #field, true, [](const P& p) { return 2.0 - p.field; },             \
            [](P& p, double v) { return SetWhole(p.field, 2.0 - std::trunc(v)); } \
    }

const ScalarRow Scalars[] = {
    WP_WHOLE(4, type_wall, false),      WP_WHOLE(6, helpline_get, false),
    WP_NUMBER(8, wall_length, true),    WP_NUMBER(10, GDL_C, false),
    WP_NUMBER(12, CZ_w_s, false),       WP_NUMBER(14, CZ_l_s, false),
    WP_NUMBER(16, CZ_start, false),     WP_NUMBER(18, h_down, false),
    WP_NUMBER(20, CZ_TH, false),        WP_WHOLE(22, stone_type, false),
    WP_WHOLE(24, average_sp, false),    WP_WHOLE(25, number_sp, false),
    WP_WHOLE(27, average_ss, false),    WP_WHOLE(28, number_ss, false),
    WP_NUMBER(30, GDL_s, false),        WP_WHOLE(32, start_midle, false),
    WP_WHOLE(34, start_type, false),    WP_NUMBER(36, edge_angle_s, false),
    WP_WHOLE(38, lefttype, true),       WP_CORNER(39, left_jiao),
    WP_WHOLE(41, righttype, true),      WP_CORNER(42, right_jiao),
    WP_WHOLE(44, uptype, false),        WP_WHOLE(46, downtype, false),
    WP_WHOLE(48, pingjie, false),       WP_SWITCH(50, sp_profile_open),
    WP_WHOLE(51, sp_profile, false),    WP_WHOLE(53, shujie, false),
    WP_SWITCH(55, ss_profile_open),     WP_WHOLE(56, ss_profile, false),
    WP_NUMBER(76, CZ_L, false),         WP_NUMBER(78, CZ_W, false),
    WP_SWITCH(79, H_Bmat_cross),        WP_FLAG(88, top_profile_open, false),
    WP_WHOLE(89, top_profile, false),   WP_FLAG(90, down_profile_open, false),
    WP_WHOLE(91, down_profile, false),  WP_FLAG(93, start_profile_open, false),
    WP_WHOLE(94, start_profile, false), WP_FLAG(96, end_profile_open, false),
    WP_WHOLE(97, end_profile, false),   WP_FLAG(98, is_custom, false),
    WP_WHOLE(99, custom_panel, false),  WP_WHOLE(101, H_Bmat_hv, false),
    WP_FLAG(102, ac_refside, true),     WP_FLAG(103, panel_hide, false),
};

constexpr short AllItems = 0;
constexpr short RowHeightsItem = 62;
constexpr short StaggerItem = 68;
constexpr short MaterialsItem = 74;
constexpr short BaseLayersItem = 100;
constexpr short RefreshItem = 104;
constexpr int JointSpliceU = 5;
constexpr int JointSpliceUChoice = 3;

template <typename T>
RowList Rows(const GS::Array<T>& values)
{
    RowList rows;
    for (const T& value : values)
        rows.Push(GS::Array<double>{double(value)});
    return rows;
}

// The first `count` values of the cells; false when a whole-number list holds
// a value its type cannot.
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

// "refreshCustom": a new whole number from 0 to 32767.
double NewRefreshValue()
{
    static std::minstd_rand generator(std::random_device{}());
    return double(std::uniform_int_distribution<int>(0, 32767)(generator));
}

}  // namespace

WallPavingValues WallPavingValuesOf(const WallPavingParams& params, short item, bool keepSegmentValues)
{
    WallPavingValues values;
    auto selected = [item](short rowItem) { return item == AllItems || item == rowItem; };
    for (const ScalarRow& row : Scalars)
        if (selected(row.item) && !(keepSegmentValues && row.segment))
            values.reals.Put(GS::UniString(row.name), row.get(params));
    if (selected(RowHeightsItem))
        values.rows.Put(GS::UniString("H_dist"), Rows(params.H_dist));
    if (selected(StaggerItem)) {
        values.reals.Put(GS::UniString("A_distCuo_num"), double(params.A_distCuo.GetSize()));
        values.rows.Put(GS::UniString("A_distCuo"), Rows(params.A_distCuo));
    }
    if (selected(MaterialsItem)) {
        values.reals.Put(GS::UniString("H_Bmat_num"), double(params.H_Bmat.GetSize()));
        values.rows.Put(GS::UniString("H_Bmat"), Rows(params.H_Bmat));
    }
    if (selected(BaseLayersItem)) {
        values.rows.Put(GS::UniString("basic_bmat"), Rows(params.basic_bmat));
        values.rows.Put(GS::UniString("basic_thick"), Rows(params.basic_thick));
        values.reals.Put(GS::UniString("basic_num"), double(params.basic_bmat.GetSize()));
    }
    return values;
}

void WriteWallPavingParams(API_Guid element, short item, bool keepSegmentValues, WallPavingParams params)
{
    if (!IsObjectOfPart(element, WallPavingPartName))
        return;
    API_Element object, mask;
    if (!ReadElement(element, object))
        return;
    object.object.yRatio = params.CZ_TH;
    ACAPI_ELEMENT_MASK_CLEAR(mask);
    ACAPI_ELEMENT_MASK_SET(mask, API_ObjectType, yRatio);
    ACAPI_Element_Change(&object, &mask, nullptr, 0, true);

    WallPavingValues values = WallPavingValuesOf(params, item, keepSegmentValues);
    if (item == AllItems || item == RefreshItem)
        values.reals.Put(GS::UniString("refreshCustom"), NewRefreshValue());
    PlacedPart part(element);
    if (!part.IsRead())
        return;
    for (const auto& entry : values.reals)
        part.Params().SetReal(entry.key.ToCStr().Get(), entry.value);
    for (const auto& entry : values.rows) {
        std::vector<std::vector<double>> rows;
        for (const GS::Array<double>& row : entry.value)
            rows.emplace_back(row.begin(), row.end());
        part.Params().SetTable(entry.key.ToCStr().Get(), rows);
    }
    part.WriteBack();
}

bool ReadWallPavingFromObject(const API_Guid& object, bool forTab, WallPavingParams& params)
{
    const PlacedPart part(object);
    if (!part.IsRead())
        return false;
    const PartParams& p = part.Params();
    WallPavingParams read;
    // A stored value that its field cannot hold makes the object unreadable.
    for (const ScalarRow& row : Scalars)
        if (!row.set(read, p.Real(row.name, row.get(read))))
            return false;
    if (!FirstValues(p.Numbers("H_dist"), read.number_sp, read.H_dist) ||
        !FirstValues(p.Numbers("A_distCuo"), p.Real("A_distCuo_num", -1.0), read.A_distCuo) ||
        !FirstValues(p.Numbers("H_Bmat"), p.Real("H_Bmat_num", -1.0), read.H_Bmat))
        return false;
    // The base layers only when the part has both lists and their count.
    const double baseCount = p.Real("basic_num", -1.0);
    if (baseCount >= 0.0 && !p.Numbers("basic_bmat").empty() && !p.Numbers("basic_thick").empty()) {
        if (!FirstValues(p.Numbers("basic_bmat"), baseCount, read.basic_bmat) ||
            !FirstValues(p.Numbers("basic_thick"), baseCount, read.basic_thick))
            return false;
    }
    if (forTab) {
        auto names = [&p](const char* name) {
            GS::Array<GS::UniString> list;
            for (const GS::UniString& text : p.Texts(name))
                if (!text.IsEmpty())
                    list.Push(text);
            return list;
        };
        read.custom_panel_names = names("custom_panel_names");
        read.lefttype_text = names("lefttype_text");
        read.righttype_text = names("righttype_text");
        if (read.pingjie == JointSpliceU)
            read.pingjie = JointSpliceUChoice;
        if (read.shujie == JointSpliceU)
            read.shujie = JointSpliceUChoice;
    }
    params = read;
    return true;
}
