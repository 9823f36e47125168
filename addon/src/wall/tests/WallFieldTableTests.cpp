// Every value control of the wall pages, through the driver: the value set on
// the page goes into the selected object under its parameter in the part's
// own encoding, comes back into the page when the object is selected again,
// and the page's sync copies it into another object of the part unless it
// belongs to the object's own place. The items, parameters and encodings are
// written out here as the pages and the parts define them.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "HeadlessDialogs.hpp"
#include "Session.hpp"

namespace {

namespace dialogs = headless::dialogs;

constexpr short PavingPage = 32414;
constexpr short PanelPage = 32415;
constexpr short FabricPage = 32463;
constexpr short VeneerPage = 32464;

// How the page takes a value.
enum class Control { Length, Count, Choice, Check, Picker };
using C = Control;

// The wall-panel page's mode button that shows a row's control; 0: always shown.
constexpr short StyleMode = 3;
constexpr short DetailMode = 4;

// One value control: the value the user gives it and what the part stores.
struct Row {
    short item;
    const char* param;
    Control control;
    double page;    // the entry, length, count, check state or attribute index the user gives
    double stored;  // the parameter's value after it
    bool synced;    // the sync copies it (not one of the object's own place)
    short mode = 0;
    const char* also = nullptr;  // a second parameter the same change writes
    double alsoStored = 0.0;
};

// The wall paving (HeaderTabPageSC), in an order in which each change leaves
// the next one's control enabled: the row and column counts while their
// divisions are "等分", the finished surface while it is hung dry, each
// profile picker while its strip is on, the custom panel once it is on.
const Row PavingRows[] = {
    {4, "type_wall", C::Choice, 2, 2, true},        {6, "helpline_get", C::Choice, 1, 1, true},
    {8, "wall_length", C::Length, 2.5, 2.5, false}, {10, "GDL_C", C::Length, 2.7, 2.7, true},
    {12, "CZ_w_s", C::Length, 0.003, 0.003, true},  {14, "CZ_l_s", C::Length, 0.004, 0.004, true},
    {16, "CZ_start", C::Length, 0.1, 0.1, true},    {18, "h_down", C::Length, 0.05, 0.05, true},
    {20, "CZ_TH", C::Length, 0.015, 0.015, true},   {25, "number_sp", C::Count, 3, 3, true},
    {24, "average_sp", C::Choice, 1, 1, true},      {34, "start_type", C::Choice, 2, 2, true},
    {78, "CZ_W", C::Length, 0.4, 0.4, true},        {28, "number_ss", C::Count, 4, 4, true},
    {27, "average_ss", C::Choice, 1, 1, true},      {32, "start_midle", C::Choice, 3, 3, true},
    {76, "CZ_L", C::Length, 0.8, 0.8, true},        {30, "GDL_s", C::Length, 0.06, 0.06, true},
    {22, "stone_type", C::Choice, 2, 2, true},      {36, "edge_angle_s", C::Length, 0.004, 0.004, true},
    {38, "lefttype", C::Choice, 4, 4, false},       {39, "left_jiao", C::Choice, 3, -1, false},  // 阴角: 2 - 3
    {41, "righttype", C::Choice, 5, 5, false},      {42, "right_jiao", C::Choice, 1, 1, false},  // 阳角: 2 - 1
    {44, "uptype", C::Choice, 3, 3, true},          {46, "downtype", C::Choice, 4, 4, true},
    {48, "pingjie", C::Choice, 3, 5, true},  // "U形 " is 5
    {51, "sp_profile", C::Picker, 7, 7, true},      {50, "sp_profile_open", C::Check, 0, 0, true},
    {53, "shujie", C::Choice, 3, 5, true},          {56, "ss_profile", C::Picker, 8, 8, true},
    {55, "ss_profile_open", C::Check, 0, 0, true},  {79, "H_Bmat_cross", C::Check, 1, 1, true},
    {89, "top_profile", C::Picker, 9, 9, true},     {88, "top_profile_open", C::Check, 0, 0, true},
    {91, "down_profile", C::Picker, 10, 10, true},  {90, "down_profile_open", C::Check, 0, 0, true},
    {94, "start_profile", C::Picker, 11, 11, true}, {93, "start_profile_open", C::Check, 0, 0, true},
    {97, "end_profile", C::Picker, 12, 12, true},   {96, "end_profile_open", C::Check, 0, 0, true},
    {98, "is_custom", C::Check, 1, 1, true},        {99, "custom_panel", C::Choice, 2, 2, true},
    {101, "H_Bmat_hv", C::Choice, 2, 2, true},      {102, "ac_refside", C::Check, 1, 1, false},
    {103, "panel_hide", C::Check, 1, 1, true},
};

// The wall panel (HeaderTabPageHQB): the style controls in style mode, the
// sizes in detail mode.
const Row PanelRows[] = {
    {5, "start_TYPE", C::Choice, 3, 3, false, StyleMode},
    {10, "end_TYPE", C::Choice, 1, 1, false, StyleMode},
    {11, "profile_top", C::Picker, 7, 7, true, StyleMode},
    {12, "profile_up", C::Picker, 8, 8, true, StyleMode},
    {13, "profile_midle", C::Picker, 9, 9, true, StyleMode},
    {14, "profile_down", C::Picker, 10, 10, true, StyleMode},
    {15, "profile_Tj", C::Picker, 11, 11, true, StyleMode},
    {39, "mat_in", C::Picker, 7, 7, true, StyleMode},
    {40, "mat_out_up", C::Picker, 53, 53, true, StyleMode},
    {41, "mat_out_down", C::Picker, 3, 3, true, StyleMode},
    {16, "h", C::Length, 0.15, 0.15, true, DetailMode},
    {17, "H_midle", C::Length, 0.09, 0.09, true, DetailMode},
    {18, "A", C::Length, 2.5, 2.5, false, DetailMode},
    {20, "wood_TJ_h", C::Length, 0.12, 0.12, true, DetailMode},
    {23, "H1", C::Length, 0.95, 0.95, true, DetailMode},
    {25, "X2_H", C::Length, 0.11, 0.11, true, DetailMode},
    {26, "H2", C::Length, 1.3, 1.3, true, DetailMode},
    {27, "X1_H", C::Length, 0.13, 0.13, true, DetailMode},
    {29, "basic_space", C::Length, 0.05, 0.05, true, DetailMode},
    {31, "th", C::Length, 0.015, 0.015, true, DetailMode},
    {33, "th_chi", C::Length, 0.01, 0.01, true, DetailMode},
    {36, "ac_refside", C::Check, 1, 1, false},
    {46, "helpline_get", C::Choice, 1, 1, true},
};

// The fabric panel and the wood veneer (HeaderTabPageMB, HeaderTabPageMSM):
// each profile picker while its switch is on.
const Row FacingRows[] = {
    {5, "hole_num", C::Count, 3, 3, false},
    {6, "numbers_each", C::Choice, 3, 3, true},
    {7, "ZZYZX", C::Length, 2.6, 2.6, true},
    {8, "start_jiao", C::Choice, 3, -1, false, 0, "start_jiao_dist", -0.025},  // 阴角: 2 - 3
    {9, "lefttype", C::Choice, 3, 2, false},                                   // entry - 1
    {11, "A", C::Length, 1.5, 1.5, false},
    {12, "averagenum", C::Count, 3, 3, true},
    {14, "top_profile", C::Picker, 7, 7, true},
    {13, "TOP_open", C::Check, 0, 0, true},
    {15, "uptype", C::Choice, 3, 3, true},
    {17, "TJ_profile", C::Picker, 8, 8, true},
    {16, "TJ_open", C::Check, 0, 0, true},
    {19, "type_profile_down", C::Picker, 9, 9, true},
    {18, "type_down_open", C::Check, 0, 0, true},
    {20, "downtype", C::Choice, 2, 2, true},
    {22, "type_profile_ss", C::Picker, 10, 10, true},
    {21, "type_open_ss", C::Check, 0, 0, true},
    {23, "Width_dist", C::Length, 0.02, 0.02, true},
    {24, "pingjie", C::Choice, 3, 3, true},
    {26, "type_profile_sp", C::Picker, 11, 11, true},
    {25, "type_open_sp", C::Check, 0, 0, true},
    {27, "height_dist", C::Length, 0.03, 0.03, true},
    {28, "end_jiao", C::Choice, 1, 1, false, 0, "end_jiao_dist", 0.025},  // 阳角: 2 - 1
    {29, "righttype", C::Choice, 4, 3, false},                            // entry - 1
    {31, "dist_out", C::Length, 0.06, 0.06, true},
    {33, "B", C::Length, 0.04, 0.04, true},
    {36, "ac_refside", C::Check, 1, 1, false},
    {39, "Bmat_out", C::Picker, 7, 7, true},
    {40, "Bmat_in", C::Picker, 53, 53, true},
    {44, "helpline_get", C::Choice, 2, 2, true},
};
// The fabric panel's own row.
const Row ChamferRow = {38, "daojiao_size", C::Length, 0.004, 0.004, true};

// Two objects of each part, with values apart from the parts' defaults where
// a row needs it: the divisions "等分" and each profile strip or switch on.
const char* const Model = R"({
  "layers": [{"index": 1, "name": "默认"}],
  "profiles": [{"index": 5, "name": "P5"}, {"index": 7, "name": "P7"}, {"index": 8, "name": "P8"}, {"index": 9, "name": "P9"},
               {"index": 10, "name": "P10"}, {"index": 11, "name": "P11"}, {"index": 12, "name": "P12"}],
  "building_materials": [{"index": 3, "name": "石材"}, {"index": 7, "name": "木饰面"}, {"index": 25, "name": "木皮"},
                         {"index": 49, "name": "基层板"}, {"index": 53, "name": "布艺"}],
  "libraries": ["C:\\Program Files\\GRAPHISOFT\\ARCHICAD 24\\Add-Ons\\ZARVO-Add-Ons\\ZARVO24图库\\ZARVO图库.lcf"],
  "suspend_groups": true,
  "elements": [
    {"type": "object", "id": "wp1", "part": "ZARVO_墙面铺装", "pos": [0, 0], "params": {"wall_length": 2, "average_sp": 2,
     "average_ss": 2, "sp_profile_open": 1, "ss_profile_open": 1, "top_profile_open": 1, "down_profile_open": 1,
     "start_profile_open": 1, "end_profile_open": 1, "custom_panel_names": ["面板甲", "面板乙"]}},
    {"type": "object", "id": "wp2", "part": "ZARVO_墙面铺装", "pos": [0, 3], "params": {"wall_length": 3, "average_sp": 2,
     "average_ss": 2, "sp_profile_open": 1, "ss_profile_open": 1, "top_profile_open": 1, "down_profile_open": 1,
     "start_profile_open": 1, "end_profile_open": 1, "custom_panel_names": ["面板甲", "面板乙"], "lefttype": 2,
     "righttype": 3, "left_jiao": 1, "right_jiao": -1}},
    {"type": "object", "id": "p1", "part": "ZARVO_护墙板", "pos": [0, 6], "xRatio": 2, "params": {"A": 2}},
    {"type": "object", "id": "p2", "part": "ZARVO_护墙板", "pos": [0, 9], "xRatio": 3, "params": {"A": 3, "start_TYPE": 1,
     "end_TYPE": 3}},
    {"type": "object", "id": "f1", "part": "ZARVO_扪布", "pos": [0, 12], "params": {"TOP_open": 1, "TJ_open": 1,
     "type_down_open": 1, "type_open_ss": 1, "type_open_sp": 1, "width": 0.7}},
    {"type": "object", "id": "f2", "part": "ZARVO_扪布", "pos": [0, 15], "xRatio": 3, "params": {"A": 3, "average": 2, "TOP_open": 1,
     "TJ_open": 1, "type_down_open": 1, "type_open_ss": 1, "type_open_sp": 1, "hole_num": 2, "start_jiao": 1,
     "lefttype": 1, "end_jiao": -1, "righttype": 1}},
    {"type": "object", "id": "v1", "part": "ZARVO_木饰面", "pos": [0, 18], "params": {"TOP_open": 1, "TJ_open": 1,
     "type_down_open": 1, "type_open_ss": 1, "type_open_sp": 1, "width": 0.7}},
    {"type": "object", "id": "v2", "part": "ZARVO_木饰面", "pos": [0, 21], "xRatio": 3, "params": {"A": 3, "average": 2, "TOP_open": 1,
     "TJ_open": 1, "type_down_open": 1, "type_open_ss": 1, "type_open_sp": 1, "hole_num": 2, "start_jiao": 1,
     "lefttype": 1, "end_jiao": -1, "righttype": 1}}
  ]})";

std::string Num(double v)
{
    std::ostringstream out;
    out.precision(17);
    out << v;
    return out.str();
}

std::string Action(const char* action, short page, short item, const std::string& rest = "")
{
    return std::string(R"([{"action": ")") + action + R"(", "dialog": )" + std::to_string(page) + R"(, "item": )" +
           std::to_string(item) + rest + "}]";
}

std::string ChangeAction(short page, const Row& row)
{
    switch (row.control) {
        case C::Length: return Action("value", page, row.item, R"(, "length": )" + Num(row.page));
        case C::Count: return Action("value", page, row.item, R"(, "int": )" + Num(row.page));
        case C::Choice: return Action("popup", page, row.item, R"(, "entry": )" + Num(row.page));
        case C::Check: return Action("check", page, row.item, row.page != 0 ? R"(, "checked": true)" : R"(, "checked": false)");
        case C::Picker: return Action("user_control", page, row.item, R"(, "value": )" + Num(row.page));
    }
    return "";
}

class WallFieldTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        session = std::make_unique<driver::Session>(Model);
        session->Run(R"([{"action": "menu", "menu": 32505}, {"action": "check", "dialog": "ZarvoMainPanel", "item": 2}])");
    }

    double Shown(short page, short item) { return dialogs::FindItem(page, item)->value; }
    double Stored(const char* ref, const char* param) { return session->ParamReal(ref, param); }

    // Shows the wall palette's tab `tab`.
    void ShowTab(short tab)
    {
        session->Run(R"([{"action": "tab", "dialog": "WallModelPanel", "item": 1, "tab": )" + std::to_string(tab) + "}]");
    }

    // Selects `target` and presses the page's sync button, clicking `source`.
    void SyncFrom(short page, short syncButton, const char* source, const char* target)
    {
        session->Select({std::string(target)});
        session->QueueClick(source);
        session->Run(Action("click", page, syncButton));
    }

    // Each row on the page's two objects `a` and `b`; `syncButton` syncs the
    // selection from a clicked object.
    void CheckRow(short page, const Row& row, const char* a, const char* b, short syncButton)
    {
        SCOPED_TRACE(row.param);
        session->Select({std::string(a)});
        if (row.mode != 0)
            session->Run(Action("radio", page, row.mode));
        ASSERT_NE(Stored(a, row.param), row.stored) << "the object holds another value before";
        session->Run(ChangeAction(page, row));
        EXPECT_DOUBLE_EQ(Stored(a, row.param), row.stored) << "page -> object";
        if (row.also != nullptr) {
            EXPECT_DOUBLE_EQ(Stored(a, row.also), row.alsoStored) << row.also;
        }

        // The other object, which holds another value, then this one again.
        const double otherBefore = Stored(b, row.param);
        ASSERT_NE(otherBefore, row.stored);
        session->Select({std::string(b)});
        session->Select({std::string(a)});
        EXPECT_DOUBLE_EQ(Shown(page, row.item), row.page) << "object -> page";

        SyncFrom(page, syncButton, a, b);
        EXPECT_DOUBLE_EQ(Stored(b, row.param), row.synced ? row.stored : otherBefore) << "sync";
    }

    std::unique_ptr<driver::Session> session;
};

}  // namespace

TEST_F(WallFieldTable, EveryWallPavingControlGoesIntoTheObjectBackIntoThePageAndThroughTheSync)
{
    for (const Row& row : PavingRows)
        CheckRow(PavingPage, row, "wp1", "wp2", 82);
}

TEST_F(WallFieldTable, EveryWallPanelControlGoesIntoThePanelBackIntoThePageAndThroughTheSync)
{
    ShowTab(2);
    for (const Row& row : PanelRows)
        CheckRow(PanelPage, row, "p1", "p2", 35);
}

TEST_F(WallFieldTable, EveryFabricAndVeneerControlGoesIntoTheObjectBackIntoThePageAndThroughTheSync)
{
    const struct {
        short page;
        short tab;
        const char *a, *b;
    } families[] = {{FabricPage, 3, "f1", "f2"}, {VeneerPage, 4, "v1", "v2"}};
    for (const auto& family : families) {
        SCOPED_TRACE(family.page);
        ShowTab(family.tab);
        for (const Row& row : FacingRows)
            CheckRow(family.page, row, family.a, family.b, 35);
        // The width is shown and never written; the mode pop-up has its one
        // entry, which the sync copies.
        session->Select({std::string(family.a)});
        EXPECT_DOUBLE_EQ(Shown(family.page, 10), 0.7) << "width";
        EXPECT_DOUBLE_EQ(Stored(family.b, "width"), 0.6) << "the sync leaves the width";
        EXPECT_DOUBLE_EQ(Shown(family.page, 3), 1.0) << "average";
        EXPECT_DOUBLE_EQ(Stored(family.b, "average"), 1.0) << "average";
    }
    CheckRow(FabricPage, ChamferRow, "f1", "f2", 35);
}

TEST_F(WallFieldTable, EveryListGoesIntoTheObjectWithItsCountAndThroughTheSync)
{
    // The row heights are edited while the horizontal division is "自由", the
    // base layers while the paving is laid wet.
    for (const char* ref : {"wp1", "wp2"})
        session->Change(ref, R"({"params": {"average_sp": 3, "number_sp": 5, "stone_type": 2, "refreshCustom": -1}})");
    const struct {
        short fetch, add, editor;
        const char* editAction;
        std::string edit;  // the editor's new value
        const char* param;
        const char* count;
        std::vector<double> stored;
    } lists[] = {
        {61, 59, 57, "value", R"(, "length": 0.7)", "H_dist", nullptr, {0.6, 0.7}},
        {67, 65, 63, "value", R"(, "length": 0.25)", "A_distCuo", "A_distCuo_num", {0, 0.25}},
        {73, 71, 69, "user_control", R"(, "value": 7)", "H_Bmat", "H_Bmat_num", {3, 7}},
    };
    session->Select({"wp1"});
    for (const auto& list : lists) {
        SCOPED_TRACE(list.param);
        session->Run(Action("click", PavingPage, list.fetch));
        session->Run(Action("click", PavingPage, list.add));
        session->Run(Action(list.editAction, PavingPage, list.editor, list.edit));
        session->Run(Action("click", PavingPage, short(list.fetch + 1)));
        EXPECT_EQ(session->Param("wp1", list.param).reals, list.stored);
        if (list.count != nullptr) {
            EXPECT_DOUBLE_EQ(Stored("wp1", list.count), 2.0);
        }
    }
    session->Run(R"([{"action": "dialog", "dialog": 32446, "steps": [{"action": "click", "item": 6},
                      {"action": "value", "item": 4, "length": 0.05}], "button": 1}])");
    session->Run(Action("click", PavingPage, 100));
    EXPECT_EQ(session->Param("wp1", "basic_bmat").reals, (std::vector<double>{2, 2}));
    EXPECT_EQ(session->Param("wp1", "basic_thick").reals, (std::vector<double>{0.02, 0.05}));
    EXPECT_DOUBLE_EQ(Stored("wp1", "basic_num"), 2.0);
    session->Run(Action("click", PavingPage, 104));
    EXPECT_GE(Stored("wp1", "refreshCustom"), 0.0) << "the refresh button draws a new number";

    SyncFrom(PavingPage, 82, "wp1", "wp2");
    for (const char* param :
         {"H_dist", "A_distCuo", "A_distCuo_num", "H_Bmat", "H_Bmat_num", "basic_bmat", "basic_thick", "basic_num"})
        EXPECT_EQ(session->Param("wp2", param).reals, session->Param("wp1", param).reals) << "sync: " << param;
    session->Select({"wp1"});
    session->Run(Action("click", PavingPage, 67));
    EXPECT_EQ(dialogs::FindItem(PavingPage, 64)->rows.size(), 2u) << "object -> page";

    // The wall panel's upper list, one row added to its one.
    ShowTab(2);
    session->Select({"p1"});
    session->Run(R"([{"action": "dialog", "dialog": 32445, "steps": [{"action": "click", "item": 6}], "button": 1}])");
    session->Run(Action("click", PanelPage, 19));
    EXPECT_EQ(session->Param("p1", "X2").reals, (std::vector<double>{0.2, 0.2}));
    EXPECT_EQ(session->Param("p1", "X2_A").reals, (std::vector<double>{0.6, 0.6}));
    EXPECT_DOUBLE_EQ(Stored("p1", "number_up"), 2.0);
    EXPECT_DOUBLE_EQ(Stored("p1", "number_down"), 1.0) << "the lower list stays";
    SyncFrom(PanelPage, 35, "p1", "p2");
    EXPECT_EQ(session->Param("p2", "X2_A").reals, (std::vector<double>{0.6, 0.6})) << "sync";
    EXPECT_DOUBLE_EQ(Stored("p2", "number_up"), 2.0) << "sync";
}
