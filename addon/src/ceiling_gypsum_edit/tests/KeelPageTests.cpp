// The main, minor, side and trim keel pages: keels laid over a picked
// outline, refitted to a new one, and placed along a board's or zone's edge.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <cstdio>

#include "EditorPaletteFixture.hpp"
#include "ceiling_gypsum/CeilingPartNames.hpp"
#include "ceiling_gypsum_edit/KeelCutting.hpp"
#include "shell/LibraryParts.hpp"

namespace edittest {
namespace {

using testing::ElementsAre;

// A 3 x 2 m zone at (0, 0), a board at (5, 3) whose outline is 2 x 1, main
// keels on the line x = 1 in three pieces and one on x = 2.
std::string KeelModel()
{
    auto keel = [](const char* id, double x, double y, double length) {
        char more[96];
        std::snprintf(more, sizeof(more), R"("params": {"length": %g, "type": "C50x20"}, "layer": 4)", length);
        return Part(id, CeilPart::MainKeel, x, y, more);
    };
    return ModelWith(
        R"({"type": "zone", "id": "zone", "contours": [[[0, 0], [3, 0], [3, 2], [0, 2]]]},
        {"type": "zone", "id": "small", "contours": [[[0, 0.5], [3, 0.5], [3, 1], [0, 1]]]},
        {"type": "polyline", "id": "wide", "contours": [[[0, -1], [3, -1], [3, 4], [0, 4], [0, -1]]]},
        {"type": "wall", "id": "wall", "begC": [0, 0], "endC": [1, 0], "thickness": 0.2, "height": 3},)" +
        Part(
            "board", CeilPart::Board, 5, 3,
            R"("level": 2.7, "params": {"sProjectName": "一层", "polynum": [5], "polypos": [[0, 0, 0, 0, 0, 1, 0, 0, 2, 1, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0]], "polywidth": [0.0095]})") +
        "," + keel("p1", 1, 0, 0.5) + "," + keel("p2", 1, 0.6, 0.5) + "," + keel("p3", 1, 1.2, 0.5) + "," +
        keel("q1", 2, 0, 0.3) + "," + Part("side", CeilPart::SideKeel, 9, 9, R"("params": {"posnum": 1}, "level": 0.3)") + "," +
        Part("side2", CeilPart::SideKeel, 8, 8));
}

class KeelPages : public EditorPalette {
protected:
    void SetUp() override { Open(KeelModel()); }
    void Pick(short page, const char* source)
    {
        SelectOnly({source});
        Click(page, 1);
    }
    // The records of the part's objects, read into `read`.
    std::vector<const API_Element*> Keels(const char* part)
    {
        std::vector<const API_Element*> out;
        for (const API_Guid& g : Objects(part))
            out.push_back(&read.emplace_back(Element(g)));
        return out;
    }
    std::deque<API_Element> read;
};

TEST_F(KeelPages, MainKeelsAreSweptOverAZoneBothWaysFromTheStartPoint)
{
    GeometryPage("主龙骨");
    Click(MainKeelPage, 15);
    Type(MainKeelPage, 7, "一层");
    Click(MainKeelPage, 15);
    EXPECT_THAT(Alerts(), ElementsAre("区域名称不能为空", "拾取的石膏板对象或多义线或区域错误"));
    Pick(MainKeelPage, "wall");
    EXPECT_EQ(Alerts().back(), "选取的不是石膏板/轮廓线");
    EXPECT_EQ(TextOf(MainKeelPage, 2), "NULL");

    Pick(MainKeelPage, "zone");
    SetValue(MainKeelPage, 13, 1000);  // start x = 1 m; angle 90, spacing 600
    session->ClearSelection();
    Click(MainKeelPage, 15);
    const std::size_t before = 4;
    std::vector<const API_Element*> keels = Keels(CeilPart::MainKeel);
    ASSERT_EQ(keels.size(), before + 5);  // x = 1, 1.6, 2.2, 2.8, then 0.4
    const double xs[] = {1.0, 1.6, 2.2, 2.8, 0.4};
    for (std::size_t i = 0; i < 5; ++i) {
        const API_Element& k = *keels[before + i];
        EXPECT_NEAR(k.object.pos.x, xs[i], 1e-9);
        EXPECT_NEAR(k.object.pos.y, 0.0, 1e-9);
        EXPECT_NEAR(k.object.angle, 0.0, 1e-9);
        EXPECT_NEAR(k.object.level, 0.058, 1e-12);  // 0.02 + C38x12's _a over a zone
        EXPECT_NEAR(Real(Objects(CeilPart::MainKeel)[before + i], "length"), 2.0, 1e-9);
    }
    // Mirror flags: true, false, true, false on the first sweep; the second goes on from there.
    EXPECT_THAT((std::vector<bool>{keels[4]->object.reflected, keels[5]->object.reflected, keels[6]->object.reflected,
                                   keels[7]->object.reflected, keels[8]->object.reflected}),
                ElementsAre(true, false, true, false, false));
}

TEST_F(KeelPages, MainKeelsOverABoardStandAboveItsLevel)
{
    GeometryPage("主龙骨");
    Pick(MainKeelPage, "board");
    EXPECT_EQ(TextOf(MainKeelPage, 7), "一层");
    Choose(MainKeelPage, 8, "C50x20");
    SetValue(MainKeelPage, 13, 5500);
    Click(MainKeelPage, 15);
    const std::vector<const API_Element*> keels = Keels(CeilPart::MainKeel);
    ASSERT_EQ(keels.size(), 4u + 3u);  // x = 5.5, 6.1, 6.7; 7.3 and 4.9 miss the board
    EXPECT_NEAR(keels[4]->object.level, 2.7 + 0.02 + 0.05, 1e-12);
    EXPECT_NEAR(keels[4]->object.pos.y, 3.0, 1e-9);
}

TEST_F(KeelPages, CutRefitsPiecesDeletesSurplusAndAddsCopies)
{
    GeometryPage("主龙骨");
    Pick(MainKeelPage, "small");
    SelectOnly({"p1", "p2", "p3", "q1"});
    Click(MainKeelPage, 5);
    // Line x = 1: one segment, p1 refitted, p2 and p3 deleted; line x = 2 likewise refitted.
    EXPECT_FALSE(session->Exists(GuidText(session->Guid("p2"))));
    EXPECT_FALSE(session->Exists(GuidText(session->Guid("p3"))));
    EXPECT_NEAR(Element(session->Guid("p1")).object.pos.y, 0.5, 1e-9);
    EXPECT_NEAR(session->ParamReal("p1", "length"), 0.5, 1e-9);
    EXPECT_NEAR(Element(session->Guid("q1")).object.pos.y, 0.5, 1e-9);
    EXPECT_EQ(session->UndoSteps().back(), "Create");

    // Two pieces and a new outline of one longer segment, then three pieces via copies.
    session->Undo();
    Pick(MainKeelPage, "wide");
    SelectOnly({"p1"});
    Click(MainKeelPage, 5);
    EXPECT_NEAR(Element(session->Guid("p1")).object.pos.y, -1.0, 1e-9);
    EXPECT_NEAR(session->ParamReal("p1", "length"), 5.0, 1e-9);

    // A selection with another part changes no keel.
    SelectOnly({"p2", "side"});
    Click(MainKeelPage, 5);
    EXPECT_EQ(Alerts().back(), "只能选取主龙骨");
    EXPECT_NEAR(Element(session->Guid("p2")).object.pos.y, 0.6, 1e-9);
}

TEST_F(KeelPages, MinorKeelsWithCrossKeelsBetweenNeighbours)
{
    GeometryPage("次龙骨");
    Pick(MinorKeelPage, "zone");
    Type(MinorKeelPage, 7, "一层");
    SetValue(MinorKeelPage, 13, 300);
    SetValue(MinorKeelPage, 14, 300);
    Click(MinorKeelPage, 15);
    const std::vector<const API_Element*> minors = Keels(CeilPart::MinorKeel);
    ASSERT_EQ(minors.size(), 5u);  // x = 0.3, 0.9, 1.5, 2.1, 2.7
    EXPECT_EQ(minors[0]->object.level, 0.0);
    // Cross lines at y = 0.3, 0.9, 1.5: four keels each between five minor keels.
    const std::vector<const API_Element*> cross = Keels(CeilPart::CrossKeel);
    ASSERT_EQ(cross.size(), 12u);
    for (const API_Element* c : cross) {
        EXPECT_TRUE(c->object.reflected);
        EXPECT_NEAR(std::fmod(c->object.pos.x - 0.3 - 0.025 + 1e-9, 0.6), 0.0, 1e-6);  // shortened by half of _a
    }
    EXPECT_NEAR(Real(Objects(CeilPart::CrossKeel)[0], "length"), 0.55, 1e-9);
    EXPECT_EQ(Element(Objects(CeilPart::CrossKeel)[0]).header.layer, 3);  // the page's layer pop-up
}

TEST_F(KeelPages, SideKeelsFollowTheZoneOrTheBoard)
{
    GeometryPage("边龙骨");
    Pick(SideKeelPage, "zone");
    SelectOnly({"side", "side2"});
    Click(SideKeelPage, 4);
    const API_Element& side = Element(session->Guid("side"));
    EXPECT_EQ(side.object.pos.x, 0.0);
    EXPECT_EQ(side.object.level, 0.3);
    EXPECT_EQ(session->ParamReal("side", "posnum"), 5);
    EXPECT_EQ(session->Param("side", "pos").reals,
              (std::vector<double>{0, 0, 0, 0, 0, 2, 0, 0, 3, 2, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(session->ParamReal("side", "Ceil_Values"), 10.0);
    EXPECT_EQ(Element(session->Guid("side2")).object.pos.x, 8.0);  // only the first is changed

    SelectOnly({"p1"});
    Click(SideKeelPage, 4);
    EXPECT_EQ(Alerts().back(), "只能选取Ceil_边龙骨图库对象");

    // A new keel from the board: at the board's footprint corner, below its level by its widths.
    Pick(SideKeelPage, "board");
    Choose(SideKeelPage, 6, "W形");
    Click(SideKeelPage, 10);
    const std::vector<API_Guid> sides = Objects(CeilPart::SideKeel);
    ASSERT_EQ(sides.size(), 3u);
    EXPECT_NEAR(Element(sides[2]).object.level, 2.7 - 0.0095, 1e-12);
    EXPECT_EQ(Text(sides[2], "type"), "W形");
    EXPECT_EQ(Text(sides[2], "sProjectName"), "一层");
    EXPECT_EQ(Real(sides[2], "posnum"), 5);
}

TEST_F(KeelPages, TrimKeelRefusals)
{
    GeometryPage("收边龙骨");
    Click(TrimKeelPage, 10);
    Type(TrimKeelPage, 9, "一层");
    Click(TrimKeelPage, 10);
    Click(TrimKeelPage, 4);
    Pick(TrimKeelPage, "zone");
    SelectOnly({"side"});
    Click(TrimKeelPage, 4);
    EXPECT_THAT(Alerts(), ElementsAre("区域名称不能为空", "拾取的石膏板对象或多义线错误", "没有拾取石膏板或多义线或区域",
                                      "只能选取Ceil_收边龙骨图库对象"));
    EXPECT_TRUE(Objects(CeilPart::TrimKeel).empty());
}

}  // namespace
}  // namespace edittest

namespace edittest {
namespace {

// Refitting several lines at once: the surplus pieces of every line go, and
// a piece on a locked layer keeps only its own line's surplus.
TEST_F(EditSession, CutDeletesEveryLinesSurplusAndALockedPieceKeepsOnlyItsOwn)
{
    auto keel = [](const char* id, double x, double y, int layer) {
        char more[96];
        std::snprintf(more, sizeof(more), R"("params": {"length": 0.5, "type": "C50x20"}, "layer": %d)", layer);
        return Part(id, CeilPart::MainKeel, x, y, more);
    };
    Start(
        R"({"libraries": [")" + std::string(ObjectLibrary) +
        R"("], "layers": [{"index": 1, "name": "默认"}, {"index": 4, "name": "龙骨"}, {"index": 5, "name": "锁定", "locked": true}],
          "elements": [)" +
        keel("a1", 1, 0, 4) + "," + keel("a2", 1, 0.6, 4) + "," + keel("b1", 2, 0, 4) + "," + keel("b2", 2, 0.6, 5) + "," +
        keel("c1", 3, 0, 4) + "," + keel("c2", 3, 0.6, 4) + "," + keel("c3", 3, 1.2, 4) + "]}");
    const Int32 part = GetLibPartIndexByName(CeilPart::MainKeel);
    KEELELEMENTINDEXANDVALUES record;
    ASSERT_TRUE(BindKeelParams(part, record));
    const FlatContourList outline{FlatContour{0, 0.5, 0, 0, 4, 0.5, 0, 0, 4, 1, 0, 0, 0, 1, 0, 0}};
    struct Case {
        const char* what;
        std::vector<std::string> keels, gone;
    };
    const Case cases[] = {
        {"three lines", {"a1", "a2", "c1", "c2", "c3"}, {"a2", "c2", "c3"}},
        {"a line with a locked piece", {"a1", "a2", "b1", "b2", "c1", "c2", "c3"}, {"a2", "c2", "c3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GS::Array<API_Element> keels;
        GS::HashTable<API_Guid, API_Element> byGuid;
        for (const std::string& id : c.keels) {
            keels.Push(Element(session->Guid(id)));
            byGuid.Put(session->Guid(id), Element(session->Guid(id)));
        }
        GS::Array<KeelGroup> groups;
        GroupParallelKeels(part, keels, groups);
        ASSERT_EQ(groups.GetSize(), c.keels.size() == 5 ? 2u : 3u);
        InCommand([&] { CutKeelsByOutline(groups, byGuid, outline, record); });
        for (const std::string& id : c.keels) {
            const bool gone = std::find(c.gone.begin(), c.gone.end(), id) != c.gone.end();
            EXPECT_EQ(session->Exists(GuidText(session->Guid(id))), !gone) << id;
        }
        EXPECT_NEAR(Element(session->Guid("a1")).object.pos.y, 0.5, 1e-9);
        EXPECT_NEAR(Element(session->Guid("c1")).object.pos.y, 0.5, 1e-9);
        ASSERT_EQ(session->Undo(), NoError);
    }
}

}  // namespace
}  // namespace edittest
