// The editor palette's shell and its part type page, as the user drives them.
#include <gmock/gmock.h>

#include "EditorPaletteFixture.hpp"
#include "ceiling_gypsum/CeilingPartNames.hpp"

namespace edittest {
namespace {

using testing::ElementsAre;

// Converts each text to UTF-8 in input order, so gmock matchers and `==` can compare plain
// `std::string`s; empty input gives an empty vector.
std::vector<std::string> Utf8(const std::vector<GS::UniString>& texts)
{
    std::vector<std::string> out;
    for (const GS::UniString& t : texts)
        out.push_back(t.ToUtf8());
    return out;
}

// Copies every row of the list item `item` on page `page`, with each cell as UTF-8. The outer
// vector is the rows in list order and each inner vector is one row's cells.
std::vector<std::vector<std::string>> Rows(short page, short item)
{
    std::vector<std::vector<std::string>> rows;
    for (const auto& row : ItemOf(page, item).rows)
        rows.push_back(Utf8(row));
    return rows;
}

// Two boards, one without an area name, two main keels, a minor keel.
std::string EditModel()
{
    // The fixed data the tests rely on: `main1` starts at C38x12 with `_c` 0.5 and length 3, so a
    // later model change must replace `_c` and leave the length. `board2` has no `sProjectName`.
    return ModelWith(Part("board", CeilPart::Board, 1, 1, R"("params": {"sProjectName": "一层"})") + "," +
                     Part("board2", CeilPart::Board, 5, 1) + "," +
                     Part("main1", CeilPart::MainKeel, 0, 0, R"("params": {"type": "C38x12", "length": 3, "_c": 0.5})") + "," +
                     Part("main2", CeilPart::MainKeel, 1, 0, R"("params": {"type": "C38x12", "length": 3})") + "," +
                     Part("minor", CeilPart::MinorKeel, 0, 1, R"("params": {"type": "C50x19", "length": 2})"));
}

// Every test of this fixture and of `TypePageTest` starts from a freshly opened palette on
// `EditModel`.
class EditorShell : public EditorPalette {
protected:
    void SetUp() override { Open(EditModel()); }
};

// Items 5 (kind name) and 7 (kind list) are hidden in type editing and appear only with the
// geometry radio.
TEST_F(EditorShell, OpensInTypeEditingAndSwitchesModesKeepingTheKind)
{
    EXPECT_EQ(dialogs::FindPanel(EditPalette)->title.ToUtf8(), "轻钢龙骨石膏板吊顶元素列表 ");
    EXPECT_TRUE(Shown(TypePage));
    EXPECT_FALSE(ItemOf(EditPalette, 7).visible);
    EXPECT_FALSE(ItemOf(EditPalette, 5).visible);
    EXPECT_FALSE(Shown(BoardPage));

    ASSERT_TRUE(dialogs::SelectRadio(EditPalette, Ceil_EditDialog::GeometryRadio));
    EXPECT_FALSE(Shown(TypePage));
    EXPECT_TRUE(Shown(BoardPage));
    EXPECT_EQ(TextOf(EditPalette, 5), "石膏板");
    EXPECT_THAT(Utf8(ItemOf(EditPalette, 7).entries),
                ElementsAre("石膏板", "主龙骨", "吊件", "次龙骨", "挂件", "吊杆", "边龙骨", "收边龙骨"));

    Choose(EditPalette, 7, "挂件");
    // 挂件 is the fifth entry of the kind list, so the list's value is its 1-based position, 5.0.
    EXPECT_EQ(ItemOf(EditPalette, 8).value, 5.0);
    EXPECT_TRUE(Shown(ClipPage));
    EXPECT_EQ(TextOf(EditPalette, 5), "挂件");

    ASSERT_TRUE(dialogs::SelectRadio(EditPalette, Ceil_EditDialog::TypeRadio));
    EXPECT_TRUE(Shown(TypePage));
    EXPECT_FALSE(Shown(ClipPage));
    ASSERT_TRUE(dialogs::SelectRadio(EditPalette, Ceil_EditDialog::GeometryRadio));
    EXPECT_TRUE(Shown(ClipPage));
    EXPECT_EQ(TextOf(EditPalette, 5), "挂件");

    // The close box hides it; opening it again shows the same instance as it was.
    Ceil_EditDialog* before = &Ceil_EditDialog::GetInstance();
    ASSERT_TRUE(dialogs::Close(EditPalette));
    EXPECT_FALSE(Shown(EditPalette));
    // Message 6 shows the palette again. The pointer comparison proves that the singleton was not
    // rebuilt, and `ClipPage` proves that the chosen kind survived.
    session->Run(R"([{"action": "palette_message", "palette": "Ceil_EditDialog", "message": 6}])");
    EXPECT_EQ(&Ceil_EditDialog::GetInstance(), before);
    EXPECT_TRUE(Shown(ClipPage));
    // Both of the host's hide messages hide it.
    session->Run(R"([{"action": "palette_message", "palette": "Ceil_EditDialog", "message": 2},
                    {"action": "palette_message", "palette": "Ceil_EditDialog", "message": 6},
                    {"action": "palette_message", "palette": "Ceil_EditDialog", "message": 3}])");
    // Only the last message, 3, can leave it hidden here, because the 6 in between showed it again
    // after message 2.
    EXPECT_FALSE(Shown(EditPalette));
}

TEST_F(EditorShell, APickedBoardIsHandedOverOnceAtTheNextKindChange)
{
    GeometryPage("石膏板");
    // Without a pick a kind change writes nothing into the pages.
    Choose(EditPalette, 7, "主龙骨");
    // "未选取" stays in item 2 because no pick is pending, so the kind change has nothing to hand
    // over.
    EXPECT_EQ(TextOf(MainKeelPage, 2), "未选取");

    Choose(EditPalette, 7, "石膏板");
    SelectOnly({"board"});
    // Item 1 on the board page takes the one selected board: its GUID goes to item 2 and its
    // `sProjectName` to item 13.
    Click(BoardPage, 1);
    const std::string guid = GuidText(session->Guid("board"));
    EXPECT_EQ(TextOf(BoardPage, 2), guid);
    EXPECT_EQ(TextOf(BoardPage, 13), "一层");

    // The first kind change after the pick writes the board's GUID into item 2 of the four keel
    // pages. It also writes its area name into every page's area edit.
    Choose(EditPalette, 7, "吊杆");
    for (short page : {MainKeelPage, MinorKeelPage, SideKeelPage, TrimKeelPage})
        EXPECT_EQ(TextOf(page, 2), guid) << page;
    // The area edit has a different item number on each page: 7 on the main and minor keel pages,
    // 9 on the side and trim pages, 5 on the hanger and clip pages, 8 on the rod page.
    const std::pair<short, short> areaEdits[] = {{MainKeelPage, 7}, {MinorKeelPage, 7}, {SideKeelPage, 9}, {TrimKeelPage, 9},
                                                 {HangerPage, 5},   {ClipPage, 5},      {RodPage, 8}};
    for (const auto& [page, item] : areaEdits)
        EXPECT_EQ(TextOf(page, item), "一层") << page;

    // Once only: what the user types afterwards stays.
    Type(RodPage, 8, "二层");
    Choose(EditPalette, 7, "石膏板");
    // This second round of kind changes finds no pick pending, so the typed "二层" must survive it.
    Choose(EditPalette, 7, "吊杆");
    EXPECT_EQ(TextOf(RodPage, 8), "二层");

    // A board without the area name hands over "null"; a failed pick leaves nothing pending.
    SelectOnly({"board2"});
    Choose(EditPalette, 7, "石膏板");
    Click(BoardPage, 1);
    SelectOnly({"main1"});
    Click(BoardPage, 1);
    // The failed pick of `main1` comes after `board2` was picked. The "二层" checked next shows that
    // `board2`'s pending "null" was dropped too.
    EXPECT_EQ(Alerts().back(), "选取的不是\"Ceil_石膏板\"对象");
    Choose(EditPalette, 7, "吊杆");
    EXPECT_EQ(TextOf(RodPage, 8), "二层");
}

class TypePageTest : public EditorShell {};

TEST_F(TypePageTest, ShowsTheChosenModelsSizesKeepingThoseARowLacks)
{
    // The model list's value is 1-based, hence the `- 1` when indexing its entries.
    EXPECT_EQ(ItemOf(TypePage, 3).entries[ItemOf(TypePage, 3).value - 1].ToUtf8(), "C38x12");
    // The size list is read-only for a listed model and becomes editable only for 自定义.
    EXPECT_FALSE(ItemOf(TypePage, 7).enabled);
    // Sizes are shown in millimetres with two decimals; each row is a name cell and a value cell.
    EXPECT_EQ(Rows(TypePage, 7),
              (std::vector<std::vector<std::string>>{
                  {"A", "38.00"}, {"A~", "0.00"}, {"B", "12.00"}, {"B~", "0.00"}, {"C", "0.00"}, {"C~", "0.00"}, {"T", "1.00"}}));
    // Choosing a kind in item 1 puts its name in item 2 and refills the model list with that
    // kind's models, always ending in 自定义.
    Choose(TypePage, 1, "吊件");
    EXPECT_EQ(TextOf(TypePage, 2), "吊件");
    EXPECT_THAT(Utf8(ItemOf(TypePage, 3).entries),
                ElementsAre("CK38", "CSK50", "CSK60", "C38", "C50", "C60", "CS50", "CS60", "自定义"));
    Choose(TypePage, 3, "CS50");
    Choose(TypePage, 1, "主龙骨");
    Choose(TypePage, 3, "C50x20");
    EXPECT_EQ(
        Rows(TypePage, 7),
        (std::vector<std::vector<std::string>>{
            {"A", "50.00"}, {"A~", "78.00"}, {"B", "20.00"}, {"B~", "30.00"}, {"C", "25.00"}, {"C~", "0.00"}, {"T", "0.60"}}));

    SelectOnly({"main1", "main2"});
    // Sizes are written in metres: 78 mm gives `_a_s` 0.078, and 25 mm gives `_c` 0.025, replacing
    // `main1`'s 0.5.
    Click(TypePage, 8);
    EXPECT_EQ(session->UndoSteps().back(), "Create");
    for (const char* keel : {"main1", "main2"}) {
        EXPECT_EQ(session->ParamText(keel, "type"), "C50x20");
        EXPECT_DOUBLE_EQ(session->ParamReal(keel, "_a_s"), 0.078);
        EXPECT_DOUBLE_EQ(session->ParamReal(keel, "_c"), 0.025);
        EXPECT_EQ(session->ParamReal(keel, "length"), 3.0);  // never touched
    }
}

TEST_F(TypePageTest, ACustomModelWritesItsNameAndEditedSizes)
{
    Choose(TypePage, 3, "自定义");
    EXPECT_TRUE(ItemOf(TypePage, 7).enabled);
    // Row 3 is B. Its value edit, item 6, becomes one of the row's tab items; 21.5 mm is shown as
    // "21.50" and is later written as `_b` 0.0215.
    ASSERT_TRUE(dialogs::SelectRow(TypePage, 7, 3));
    EXPECT_EQ(ItemOf(TypePage, 7).onTabItems.at(2), 6);
    SetValue(TypePage, 6, 21.5);
    EXPECT_EQ(Rows(TypePage, 7)[2][1], "21.50");

    // Refused: an empty name, a name the kind lists; nothing changes.
    SelectOnly({"main1"});
    Click(TypePage, 8);
    // C60x27 is a name the main keel kind already lists, so it counts as a duplicate.
    Type(TypePage, 5, "C60x27");
    Click(TypePage, 8);
    EXPECT_THAT(Alerts(), ElementsAre("自定义名称不能为空", "自定义名称重复"));
    EXPECT_EQ(session->ParamText("main1", "type"), "C38x12");

    Type(TypePage, 5, "C50x21");
    SelectOnly({"main1", "minor"});
    Click(TypePage, 8);
    // A minor keel in the selection refuses the whole write; `main1` keeps C38x12.
    EXPECT_EQ(Alerts().back(), "只能选取Ceil_主龙骨--图库对象修改");
    EXPECT_EQ(session->ParamText("main1", "type"), "C38x12");

    SelectOnly({"main1"});
    Click(TypePage, 8);
    EXPECT_EQ(session->ParamText("main1", "type"), "C50x21");
    EXPECT_DOUBLE_EQ(session->ParamReal("main1", "_b"), 0.0215);
    EXPECT_EQ(session->ParamText("main2", "type"), "C38x12");

    session->ClearSelection();
    Click(TypePage, 8);
    EXPECT_EQ(Alerts().back(), "没有选取主龙骨");
}

// Each size row of a custom model, edited alone, goes into its own bound
// parameter of the selected keel.
TEST_F(TypePageTest, EachSizeRowOfACustomModelWritesItsOwnParameter)
{
    // The size list's rows in order, and the parameters they write.
    const struct {
        const char* row;
        const char* param;
    } sizes[] = {{"A", "_a"}, {"A~", "_a_s"}, {"B", "_b"}, {"B~", "_b_s"}, {"C", "_c"}, {"C~", "_c_s"}, {"T", "_th"}};
    Choose(TypePage, 3, "自定义");
    Type(TypePage, 5, "C99x99");
    // `row` is 1-based, as `SelectRow` expects. Row 1 (A) gets 11 mm, and so on up to row 7 (T),
    // which gets 17 mm.
    short row = 0;
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.row);
        ++row;
        ASSERT_TRUE(dialogs::SelectRow(TypePage, 7, row));
        SetValue(TypePage, 6, 10.0 + row);
        EXPECT_EQ(Rows(TypePage, 7)[std::size_t(row - 1)][0], size.row);
    }
    // This snapshot of `main2` proves that the unselected keel keeps every size parameter.
    const auto untouched = session->ParamsOf("main2");
    SelectOnly({"main1"});
    Click(TypePage, 8);
    EXPECT_EQ(session->ParamText("main1", "type"), "C99x99");
    row = 0;
    for (const auto& size : sizes) {
        ++row;
        // The millimetres become metres: row 7 (T) with 17 mm must give `_th` 0.017.
        EXPECT_DOUBLE_EQ(session->ParamReal("main1", size.param), (10.0 + row) / 1000.0) << size.param;
        EXPECT_EQ(session->ParamReal("main2", size.param), untouched.at(size.param).real) << size.param;
    }
}

}  // namespace
}  // namespace edittest
