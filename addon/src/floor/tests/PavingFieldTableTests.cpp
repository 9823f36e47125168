// The field tables drive every path of a field, through the driver: for each
// row a page edits, the value set on the page goes into the selected object
// under the row's parameter (a stone paving's above the page's value by the
// row's offset), comes back into the page when the object is selected again,
// and the sync copies it into another paving of the part when the row says so.
#include "FloorFixture.hpp"

#include "floor/PavingFields.hpp"

namespace floortest {
namespace {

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
    // one it shows; the value, as the record holds it, goes to `value`.
    template <typename T>
    std::string NewValue(short page, short item, const PavingField<T>& field, double& value)
    {
        const double shown = Shown(page, item);
        switch (field.control) {
            case PavingControl::Length:
                // Halved: the stone page's stagger distance stays within its halved length.
                value = shown > 0.01 ? shown / 2 : 0.005;
                return Action("value", page, item, R"(, "length": )" + Num(value));
            case PavingControl::Count: value = shown + 1; return Action("value", page, item, R"(, "int": )" + Num(value));
            case PavingControl::Choice:
            case PavingControl::PanelChoice:
                value = shown == 2 ? 1 : 2;
                return Action("popup", page, item, R"(, "entry": )" + Num(value));
            case PavingControl::Check:
                value = shown != 0 ? 0 : 1;
                return Action("check", page, item, value != 0 ? R"(, "checked": true)" : R"(, "checked": false)");
            case PavingControl::Material:
                value = shown == 5 ? 3 : 5;
                return Action("user_control", page, item, R"(, "value": )" + Num(value));
            case PavingControl::None: break;
        }
        ADD_FAILURE() << field.name << ": no control";
        return "";
    }

    // Every row of the page's table that the page edits, on the page's two pavings.
    void CheckPage(FloorKind kind, short page, const std::vector<API_Guid>& pavings)
    {
        FloorPaving& record = kind == StoneKind ? Panel().StonePage().Record() : Panel().WoodPage().Record();
        std::size_t rows = 0;
        paving::ForEachField([&](const auto& field) {
            const short item = ItemOn(field, kind);
            if (item == NoItem || field.control == PavingControl::None)
                return;
            ++rows;
            SCOPED_TRACE(field.name);
            session->Select(std::vector<API_Guid>{pavings[0]});
            double value = 0;
            Run(NewValue(page, item, field, value));
            const double stored = value + (kind == StoneKind ? field.stoneOffset : 0);
            EXPECT_DOUBLE_EQ(Real(pavings[0], field.name), stored) << "page -> object";

            session->ClearSelection();
            session->Select(std::vector<API_Guid>{pavings[0]});
            EXPECT_TRUE(Includes(field.loaded, kind));
            EXPECT_DOUBLE_EQ(double(record.*field.member), value) << "object -> record";
            EXPECT_DOUBLE_EQ(Shown(page, item), value) << "record -> page";

            if (!Includes(field.synced, kind))
                return;
            session->Select(std::vector<API_Guid>{pavings[1]});
            session->QueueClick(Ref(pavings[0]));
            Click(page, 7);
            EXPECT_DOUBLE_EQ(Real(pavings[1], field.name), stored) << "sync";
        });
        EXPECT_GE(rows, 10u);
    }

    std::vector<API_Guid> stones, woods;
};

TEST_F(PavingFieldTable, EveryStonePageFieldGoesIntoThePavingBackIntoThePageAndThroughTheSync)
{
    CheckPage(StoneKind, Stone, stones);
}

TEST_F(PavingFieldTable, EveryWoodPageFieldGoesIntoThePavingBackIntoThePageAndThroughTheSync)
{
    CheckPage(WoodKind, Wood, woods);
}

TEST_F(PavingFieldTable, EveryWaveLineLengthGoesIntoTheObjectAndBackIntoThePage)
{
    ASSERT_TRUE(dialogs::SelectTab(Palette, 1, 3));
    session->Select(std::vector<std::string>{"s"});
    AnswerLayerElev(6, 0);
    Click(Wave, 2);
    const std::vector<API_Guid> waves = Pavings(FloorPart::WaveLine);
    ASSERT_EQ(waves.size(), 1u);
    const FloorPaving& record = Panel().WaveLinePage().Record();
    for (const WaveLineField<double>& field : waveline::Lengths) {
        SCOPED_TRACE(field.name);
        session->Select(std::vector<API_Guid>{waves[0]});
        const double value = Shown(Wave, field.item) / 2 + 0.001;
        Run(Action("value", Wave, field.item, R"(, "length": )" + Num(value)));
        EXPECT_DOUBLE_EQ(Real(waves[0], field.name), value);
        session->ClearSelection();
        session->Select(std::vector<API_Guid>{waves[0]});
        EXPECT_DOUBLE_EQ(record.*field.member, value);
        EXPECT_DOUBLE_EQ(Shown(Wave, field.item), value);
    }
}

}  // namespace
}  // namespace floortest
