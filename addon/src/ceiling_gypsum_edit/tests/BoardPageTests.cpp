// The plasterboard page: picking a board, replacing and adding its seam
// lines, holes and outline, and new boards from a selected outline.
#include <gmock/gmock.h>

#include "EditorPaletteFixture.hpp"
#include "ceiling_gypsum/CeilingPartNames.hpp"

namespace edittest {
namespace {

using testing::ElementsAre;

// A board at (1, 1) with one stored seam line, lines, polylines and zones to select.
std::string BoardModel()
{
    // The stored line row (9, 9)-(8, 8) and the 2-vertex hole (0, 0)-(1, 1) let the tests tell
    // kept data from replaced data; the selectable shapes have known vertex counts and areas: rect
    // 4 x 3 = 12, zone 12, zone2 2.
    return ModelWith(
        Part(
            "board", CeilPart::Board, 1, 1,
            R"("layer": 3, "level": 2.7, "params": {"sProjectName": "一层", "polyLineNum": [[2, 0]], "polyLinePos": [[9, 9, 0, 0, 8, 8, 0, 0]],
                 "polycutnum": [[2, 0]], "polycutpos": [[0, 0, 0, 0, 1, 1, 0, 0]]})") +
        "," + Part("keel", CeilPart::MainKeel, 0, 0) + R"(,
        {"type": "line", "id": "line", "begC": [2, 3], "endC": [4, 3]},
        {"type": "polyline", "id": "tri", "contours": [[[0, 0], [1, 0], [1, 1]]]},
        {"type": "polyline", "id": "rect", "contours": [[[0, 0], [0, 3], [4, 3], [4, 0], [0, 0]]]},
        {"type": "polyline", "id": "two", "contours": [[[0, 0], [5, 5]]]},
        {"type": "zone", "id": "zone", "contours": [[[2, 2], [6, 2], [6, 5], [2, 5]]]},
        {"type": "zone", "id": "zone2", "contours": [[[10, 0], [11, 0], [11, 2], [10, 2]]]})");
}

// Each test starts on a fresh model with the palette on the plasterboard geometry page; no board
// is picked until PickBoard runs.
class PlasterboardPage : public EditorPalette {
protected:
    void SetUp() override
    {
        Open(BoardModel());
        GeometryPage("石膏板");
    }
    // Button 1 takes the single selected board as the one the later buttons edit.
    void PickBoard()
    {
        SelectOnly({"board"});
        Click(BoardPage, 1);
    }
    headless::ParamValue BoardParam(const char* name) { return session->Param("board", name); }
};

TEST_F(PlasterboardPage, SeamAndGrooveLinesAreReplacedRelativeToTheBoard)
{
    EXPECT_EQ(TextOf(BoardPage, 2), "未选取");
    EXPECT_EQ(ItemOf(BoardPage, 6).value, 10.0);
    EXPECT_EQ(TextOf(BoardPage, 14).size(), 0u);
    PickBoard();
    SetValue(BoardPage, 8, 5);
    SelectOnly({"line"});
    // Button 9 replaces the lines. The single row {2, 0} is the line's vertex count and a closing
    // 0. Its ends (2, 3) and (4, 3) are stored less the board's (1, 1), as (1, 2) and (3, 2), each
    // padded to four values.
    Click(BoardPage, 9);
    EXPECT_EQ(BoardParam("polyLineNum").reals, (std::vector<double>{2, 0}));
    EXPECT_EQ(BoardParam("polyLineNum").dim1, 1);
    EXPECT_EQ(BoardParam("polyLinePos").reals, (std::vector<double>{1, 2, 0, 0, 3, 2, 0, 0}));
    EXPECT_EQ(BoardParam("polyLinePos").dim2, 8);
    EXPECT_EQ(BoardParam("pylyLineWidth").real, 0.01);
    EXPECT_EQ(BoardParam("pylyLineAngle").real, 0.005);
    EXPECT_EQ(session->UndoSteps().back(), "Create");

    SelectOnly({"line", "tri"});
    // Button 19 fills the U-groove counts from the line (2) and the triangle (3) and leaves the
    // other lines alone.
    Click(BoardPage, 19);
    EXPECT_EQ(BoardParam("UshapLineNum").reals, (std::vector<double>{2, 3, 0}));
    EXPECT_EQ(BoardParam("polyLineNum").reals, (std::vector<double>{2, 0}));
}

TEST_F(PlasterboardPage, AddingKeepsTheStoredLinesAfterTheNewOnes)
{
    PickBoard();
    SelectOnly({"line"});
    // Button 20 adds rather than replaces: the new line's count and vertices come first, the
    // stored (9, 9)-(8, 8) row after them.
    Click(BoardPage, 20);
    EXPECT_EQ(BoardParam("polyLineNum").reals, (std::vector<double>{2, 2, 0}));
    EXPECT_EQ(BoardParam("polyLinePos").reals, (std::vector<double>{1, 2, 0, 0, 3, 2, 0, 0, 9, 9, 0, 0, 8, 8, 0, 0}));

    // Holes: a stored 2-vertex outline drops out; the area adds up.
    SelectOnly({"rect"});
    // The rectangle has 5 vertices and a 4 x 3 area of 12.
    Click(BoardPage, 21);
    EXPECT_EQ(BoardParam("polycutnum").reals, (std::vector<double>{5, 0}));
    EXPECT_DOUBLE_EQ(BoardParam("Ceil_HoleArea").real, 12.0);
    // A second press with the same selection appends another hole and doubles the area, so holes
    // are not deduplicated.
    Click(BoardPage, 21);
    EXPECT_EQ(BoardParam("polycutnum").reals, (std::vector<double>{5, 5, 0}));
    EXPECT_DOUBLE_EQ(BoardParam("Ceil_HoleArea").real, 24.0);
    // Only a 2-vertex polyline: the board stays.
    SelectOnly({"two"});
    Click(BoardPage, 21);
    EXPECT_EQ(BoardParam("polycutnum").reals, (std::vector<double>{5, 5, 0}));
}

TEST_F(PlasterboardPage, TheOutlineComesFromSelectedZonesWithTheirSummedArea)
{
    PickBoard();
    SelectOnly({"zone", "zone2"});
    // Button 11 sets the outline from both zones. Each 4-corner zone is stored with 5 vertices,
    // the count row has no closing 0, and the area is 12 + 2.
    Click(BoardPage, 11);
    EXPECT_EQ(BoardParam("polynum").reals, (std::vector<double>{5, 5}));
    EXPECT_EQ(BoardParam("polynum").dim1, 2);
    EXPECT_DOUBLE_EQ(BoardParam("Ceil_OuterArea").real, 14.0);
    const std::vector<double> pos = BoardParam("polypos").reals;
    // 2 zones x 5 vertices x 4 values each.
    ASSERT_EQ(pos.size(), 40u);
    EXPECT_EQ(pos[0], 1.0);  // (2, 2) less the board's (1, 1)
    EXPECT_EQ(pos[1], 1.0);
}

TEST_F(PlasterboardPage, RefusalsChangeNothing)
{
    // Snapshot compared after the final undo, showing that no refused click changed the board.
    const auto before = session->ParamsOf("board");
    struct Case {
        std::vector<std::string> selection;
        short button;
        const char* alert;
    };
    const Case beforePick[] = {{{"line"}, 9, "拾取的石膏板对象guid错误"}};
    for (const Case& c : beforePick) {
        SelectOnly(c.selection);
        Click(BoardPage, c.button);
        EXPECT_EQ(Alerts().back(), c.alert);
    }
    PickBoard();
    // Each button answers a selection of the wrong kind with its own alert; button 19 refuses an
    // empty selection too.
    const Case cases[] = {
        {{"zone"}, 9, "只能选取线段和多义线"},  {{"zone"}, 10, "只能选取多义线"}, {{"line"}, 21, "只能选取多义线"},
        {{"line"}, 11, "只能选取多义线或区域"}, {{}, 19, "只能选取线段和多义线"},
    };
    for (const Case& c : cases) {
        SelectOnly(c.selection);
        Click(BoardPage, c.button);
        EXPECT_EQ(Alerts().back(), c.alert) << c.button;
    }
    // A picked board deleted since.
    session->Delete({session->Guid("board")});
    SelectOnly({"line"});
    Click(BoardPage, 9);
    EXPECT_EQ(Alerts().back(), "拾取的石膏板对象guid错误");
    // Undoing the deletion brings the board back, still with its starting parameters.
    session->Undo();
    EXPECT_EQ(session->ParamsOf("board"), before);
}

TEST_F(PlasterboardPage, ANewBoardFromAZoneStandsAtItsCornerOrCopiesThePickedBoard)
{
    SelectOnly({"zone"});
    // Button 16 makes a board, but with item 13's area name empty it only alerts.
    Click(BoardPage, 16);
    EXPECT_THAT(Alerts(), ElementsAre("区域名称不能为空"));
    Type(BoardPage, 13, "二层");
    // Two outlines, and then a lone line, are each refused with the same alert.
    SelectOnly({"zone", "rect"});
    Click(BoardPage, 16);
    SelectOnly({"line"});
    Click(BoardPage, 16);
    EXPECT_THAT(Alerts(), ElementsAre("区域名称不能为空", "只能选取一个多义线或区域", "只能选取一个多义线或区域"));
    // An open 2-vertex polyline has no closed outline: no board.
    SelectOnly({"two"});
    Click(BoardPage, 16);
    ASSERT_EQ(Objects(CeilPart::Board).size(), 1u);

    Choose(BoardPage, 14, "2700*1200mm");
    SelectOnly({"zone"});
    // The new board stands at the zone's first corner (2, 2), so its first stored vertex is 0. Its
    // type comes from item 14 and its area name from item 13.
    Click(BoardPage, 16);
    ASSERT_EQ(Objects(CeilPart::Board).size(), 2u);
    const API_Guid fresh = Objects(CeilPart::Board)[1];
    EXPECT_EQ(Element(fresh).object.pos.x, 2);
    EXPECT_EQ(Element(fresh).object.pos.y, 2);
    EXPECT_EQ(Real(fresh, "Ceil_OuterArea"), 12.0);
    EXPECT_EQ(Numbers(fresh, "polynum"), std::vector<double>{5});
    EXPECT_EQ(Numbers(fresh, "polypos")[0], 0.0);
    EXPECT_EQ(Text(fresh, "type"), "2700*1200mm");
    EXPECT_EQ(Text(fresh, "sProjectName"), "二层");

    // With a board picked: a copy at its position, with empty holes and seams.
    PickBoard();
    Type(BoardPage, 13, "三层");
    SelectOnly({"zone"});
    // With a board picked, the new board copies it at (1, 1) and level 2.7, so the zone's corner
    // is stored as (1, 1).
    Click(BoardPage, 16);
    ASSERT_EQ(Objects(CeilPart::Board).size(), 3u);
    const API_Guid copy = Objects(CeilPart::Board)[2];
    EXPECT_EQ(Element(copy).object.pos.x, 1);
    EXPECT_EQ(Element(copy).object.level, 2.7);
    EXPECT_EQ(Numbers(copy, "polypos")[0], 1.0);
    EXPECT_EQ(Numbers(copy, "polyLineNum"), (std::vector<double>{0, 0}));
    EXPECT_EQ(Numbers(copy, "polycutnum"), (std::vector<double>{0, 0}));
    EXPECT_EQ(Text(copy, "sProjectName"), "三层");
    // The picked board keeps its own area name.
    EXPECT_EQ(session->ParamText("board", "sProjectName"), "一层");
}

}  // namespace
}  // namespace edittest
