// Every value control of the floor pages, through the driver: the value set
// on the page goes into the selected paving under its parameter (a stone
// paving's pattern type 6 above the page's choice), comes back into the page
// when the paving is selected again, and the sync copies it into another
// paving of the part where the sync copies that parameter. The items and
// parameters are written out here, as the pages and the pavings give them.
#include "FloorFixture.hpp"

#include "DGItemFunctions.hpp"

namespace floortest {
namespace {

// How a page shows and takes a value.
enum class Control { Length, Count, Choice, Check, Material };

// One value control of a page.
struct Row {
    short item;
    const char* param;
    Control control;
    double storedAbove;  // the paving holds the page's value plus this
    bool synced;         // the sync copies it
};

using C = Control;

// In an order in which each change leaves the next one's control usable: the
// custom panel is chosen while the custom panel is on, the stagger distance
// halved after the length.
const Row StoneRows[] = {
    {10, "length", C::Length, 0, true},
    {12, "thick", C::Length, 0, true},
    {14, "dist_gap", C::Length, 0, true},
    {16, "dist", C::Length, 0, true},
    {22, "smoothness", C::Length, 0, true},
    {20, "ZARVO_backLine", C::Length, 0, false},
    {24, "break", C::Count, 0, true},
    {18, "type", C::Choice, 6, true},  // "石材" 7, "瓷砖" 8
    {53, "custom_panel", C::Choice, 0, true},
    {37, "ZARVO__2dOpen", C::Check, 0, true},
    {54, "ZARVO__Elevation_simple", C::Check, 0, true},
    {52, "is_custom", C::Check, 0, true},
    {49, "ZARVO_BMatCross", C::Check, 0, true},
};

const Row WoodRows[] = {
    {10, "length", C::Length, 0, true},       {12, "thick", C::Length, 0, true},
    {14, "dist_gap", C::Length, 0, true},     {16, "dist", C::Length, 0, true},
    {22, "smoothness", C::Length, 0, true},   {20, "ZARVO_backLine", C::Length, 0, false},
    {26, "width", C::Length, 0, true},        {24, "break", C::Count, 0, true},
    {18, "type", C::Choice, 0, true},  // "错缝" 1, "人字" 2, "十字" 3
    {41, "custom_panel", C::Choice, 0, true}, {46, "mat", C::Material, 0, false},
    {43, "ZARVO__2dOpen", C::Check, 0, true}, {42, "ZARVO__Elevation_simple", C::Check, 0, true},
    {40, "is_custom", C::Check, 0, true},
};

class PavingFieldTable : public FloorPaletteRun {
protected:
    void SetUp() override
    {
        Open(ModelWith(Polygon("zone", "z1", {Rect(0, 0, 4, 3)}) + "," + Polygon("zone", "z2", {Rect(5, 0, 9, 3)}) + "," +
                       Polygon("zone", "z3", {Rect(0, 5, 4, 8)}) + "," + Polygon("zone", "z4", {Rect(5, 5, 9, 8)}) + "," +
                       Polygon("slab", "s", {Rect(0, 10, 4, 13)})));
        stones = Pave(Stone, {"z1", "z2"});
        ASSERT_TRUE(dialogs::SelectTab(Palette, 1, 2));
        woods = Pave(Wood, {"z3", "z4"});
        ASSERT_EQ(stones.size(), 2u);
        ASSERT_EQ(woods.size(), 2u);
        // Names for the custom-panel pop-up (on, so that it can be chosen)
        // and two materials, which the material cross needs.
        for (const API_Guid& p : {stones[0], stones[1], woods[0], woods[1]})
            session->Change(Ref(p), R"({"params": {"custom_panel_names": ["面板甲", "面板乙"], "is_custom": 1}})");
        for (const API_Guid& p : stones)
            session->Change(Ref(p), R"({"params": {"ZARVO_matNum": 2, "mat": [3, 5]}})");
    }

    double Shown(short page, short item) { return dialogs::FindItem(page, item)->value; }

    // The page's action that sets the row's control to a value other than the
    // one it shows; the value, as the page holds it, goes to `value`.
    std::string NewValue(short page, const Row& row, double& value)
    {
        const double shown = Shown(page, row.item);
        switch (row.control) {
            case C::Length:
                // Halved: the stone page's stagger distance stays within its halved length.
                value = shown > 0.01 ? shown / 2 : 0.005;
                return Action("value", page, row.item, R"(, "length": )" + Num(value));
            case C::Count: value = shown + 1; return Action("value", page, row.item, R"(, "int": )" + Num(value));
            case C::Choice: value = shown == 2 ? 1 : 2; return Action("popup", page, row.item, R"(, "entry": )" + Num(value));
            case C::Check:
                value = shown != 0 ? 0 : 1;
                return Action("check", page, row.item, value != 0 ? R"(, "checked": true)" : R"(, "checked": false)");
            case C::Material:
                value = shown == 5 ? 3 : 5;
                return Action("user_control", page, row.item, R"(, "value": )" + Num(value));
        }
        return "";
    }

    // Every row, on the page's two pavings.
    template <std::size_t N>
    void CheckPage(short page, const Row (&rows)[N], const std::vector<API_Guid>& pavings)
    {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.param);
            session->Select(std::vector<API_Guid>{pavings[0]});
            const double before = Shown(page, row.item);
            double value = 0;
            Run(NewValue(page, row, value));
            const double stored = value + row.storedAbove;
            EXPECT_DOUBLE_EQ(Real(pavings[0], row.param), stored) << "page -> paving";

            // The other paving, which holds the value from before, then this one.
            session->Select(std::vector<API_Guid>{pavings[1]});
            EXPECT_DOUBLE_EQ(Shown(page, row.item), before) << "the other paving -> page";
            session->Select(std::vector<API_Guid>{pavings[0]});
            EXPECT_DOUBLE_EQ(Shown(page, row.item), value) << "paving -> page";

            session->Select(std::vector<API_Guid>{pavings[1]});
            session->QueueClick(Ref(pavings[0]));
            Click(page, 7);
            EXPECT_DOUBLE_EQ(Real(pavings[1], row.param), row.synced ? stored : before + row.storedAbove) << "sync";
        }
    }

    std::vector<API_Guid> stones, woods;
};

TEST_F(PavingFieldTable, EveryStonePageFieldGoesIntoThePavingBackIntoThePageAndThroughTheSync)
{
    CheckPage(Stone, StoneRows, stones);
}

TEST_F(PavingFieldTable, EveryWoodPageFieldGoesIntoThePavingBackIntoThePageAndThroughTheSync)
{
    CheckPage(Wood, WoodRows, woods);
}

TEST_F(PavingFieldTable, EveryWaveLineLengthGoesIntoTheObjectAndBackIntoThePage)
{
    ASSERT_TRUE(dialogs::SelectTab(Palette, 1, 3));
    session->Select(std::vector<std::string>{"s"});
    AnswerLayerElev(6, 0);
    Click(Wave, 2);
    const std::vector<API_Guid> waves = Pavings(FloorPart::WaveLine);
    ASSERT_EQ(waves.size(), 1u);
    const struct {
        short item;
        const char* param;
    } lengths[] = {{4, "ZRV_length"}, {6, "ZRV_width"}, {8, "ZRV_thick"}, {10, "ZRV_gap"}};
    for (const auto& row : lengths) {
        SCOPED_TRACE(row.param);
        session->Select(std::vector<API_Guid>{waves[0]});
        const double value = Shown(Wave, row.item) / 2 + 0.001;
        Run(Action("value", Wave, row.item, R"(, "length": )" + Num(value)));
        EXPECT_DOUBLE_EQ(Real(waves[0], row.param), value);
        // The page shows something else; selecting the wave line again shows what it holds.
        session->ClearSelection();
        DGSetItemValDouble(Wave, row.item, 0.0);
        session->Select(std::vector<API_Guid>{waves[0]});
        EXPECT_DOUBLE_EQ(Shown(Wave, row.item), value);
    }
}

}  // namespace
}  // namespace floortest
