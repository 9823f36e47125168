// The element list: the tree by area and kind, the selection widening, the
// model selection both ways, and hiding and showing parts with the layers
// they were on, visible or hidden, locked or not.
#include <gmock/gmock.h>

#include "EditFixture.hpp"
#include "HeadlessDialogs.hpp"
#include "ceiling_gypsum/CeilingPartNames.hpp"
#include "ceiling_gypsum_edit/Ceil_ListDialogMain.hpp"

namespace edittest {
namespace {

using testing::ElementsAre;
namespace dialogs = headless::dialogs;

constexpr short ListPalette = 32570;
constexpr const char* HiddenLayer = "_石膏板吊顶隐藏图层_";

// Parts of two areas on the layers 吊顶 (3), 龙骨 (4), 隐藏 (5, hidden) and 锁定 (6, locked).
std::string ListModel()
{
    auto keel = [](const char* id, const char* area, const char* type, const char* layer) {
        return Part(id, CeilPart::MainKeel, 0, 0,
                    std::string(R"("layer": ")") + layer + R"(", "params": {"sProjectName": ")" + area + R"(", "type": ")" +
                        type + R"("})");
    };
    return R"({"libraries": [")" + std::string(ObjectLibrary) + R"("],
        "layers": [{"index": 1, "name": "默认"}, {"index": 3, "name": "吊顶"}, {"index": 4, "name": "龙骨"},
                   {"index": 5, "name": "隐藏", "hidden": true}, {"index": 6, "name": "锁定", "locked": true}],
        "elements": [)" +
           keel("k1", "项目2", "C60x27", "吊顶") + "," + keel("k2", "项目2", "C50x20", "龙骨") + "," +
           keel("k3", "项目2", "C50x20", "隐藏") + "," + keel("k4", "项目1", "C38x12", "锁定") + "," +
           Part("board", CeilPart::Board, 0, 0, R"("layer": "吊顶")") + "," +
           Part("hanger", CeilPart::Hanger, 0, 0, R"("layer": "吊顶", "params": {"sProjectName": "项目1", "type": "CK38"})") +
           R"(, {"type": "line", "id": "line", "begC": [0, 0], "endC": [1, 0]}]})";
}

class ElementList : public EditSession {
protected:
    void SetUp() override { Open(ListModel()); }

    void Open(const std::string& model)
    {
        Start(model);
        Ceil_ListDialogMain::GetInstance();
        session->Run(R"([{"action": "palette_message", "palette": "Ceil_ListDialogMain", "message": 6}])");
    }

    std::vector<headless::DialogTreeItem> Tree() { return dialogs::TreeItems(ListPalette, 1); }
    // "depth text icon" of every node, in tree order.
    std::vector<std::string> Lines()
    {
        std::vector<std::string> lines;
        for (const auto& node : Tree())
            lines.push_back(std::to_string(node.depth) + " " + node.text.ToUtf8() +
                            (node.icon != 0 ? " " + std::to_string(node.icon) : ""));
        return lines;
    }
    Int32 Node(const std::string& text, int occurrence = 0)
    {
        for (const auto& node : Tree())
            if (node.text.ToUtf8() == text && occurrence-- == 0)
                return node.id;
        ADD_FAILURE() << text;
        return 0;
    }
    Int32 NodeOfPart(const std::string& ref)
    {
        // Part nodes carry the part's type; find by the model order of equal texts.
        const std::string type = session->ParamText(ref, "type");
        int occurrence = 0;
        for (const char* other : {"k1", "k2", "k3", "k4", "hanger"}) {
            if (other == ref)
                break;
            if (session->ParamText(other, "type") == type)
                ++occurrence;
        }
        return Node(type, occurrence);
    }
    void Pick(const std::vector<Int32>& nodes)
    {
        bool first = true;
        for (Int32 node : nodes) {
            ASSERT_TRUE(dialogs::SelectTreeItem(ListPalette, 1, node, !first));
            first = false;
        }
    }
    void Click(short button) { ASSERT_TRUE(dialogs::Click(ListPalette, button)); }
    std::vector<std::string> SelectedTexts()
    {
        std::vector<std::string> texts;
        for (const auto& node : Tree())
            if (node.selected)
                texts.push_back(node.text.ToUtf8());
        return texts;
    }
    short LayerOf(const std::string& ref) { return session->Element(ref).element.header.layer; }
    short LayerIndex(const char* name)
    {
        const headless::AttributeRecord* layer = session->Model().FindAttributeByName(API_LayerID, GS::UniString(name));
        return layer != nullptr ? layer->attr.header.index : 0;
    }
    GSFlags LayerFlags(const char* name)
    {
        const headless::AttributeRecord* layer = session->Model().FindAttributeByName(API_LayerID, GS::UniString(name));
        return layer != nullptr ? layer->attr.header.flags : 0xFFFF;
    }
};

TEST_F(ElementList, ListsAreasSortedWithEveryKindAndPartsByType)
{
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 3u * 12u + 6u);
    EXPECT_EQ(lines[0], "0 ");  // the board's empty area name sorts first
    EXPECT_EQ(lines[6], "1 纸面石膏板");
    EXPECT_EQ(lines[7], "2  31801");
    EXPECT_EQ(lines[13], "0 项目1");
    EXPECT_EQ(lines[14], "1 主龙骨");
    EXPECT_EQ(lines[15], "2 C38x12 31801");
    EXPECT_EQ(lines[21], "1 吊件");
    EXPECT_EQ(lines[22], "2 CK38 31801");
    EXPECT_EQ(lines[27], "0 项目2");
    EXPECT_EQ(lines[28], "1 主龙骨");
    // The two C50x20 in model order (k2 on 龙骨, k3 on the hidden layer 隐藏: a layer of its own, not the ceiling's).
    EXPECT_THAT(std::vector<std::string>(lines.begin() + 29, lines.begin() + 32),
                ElementsAre("2 C50x20 31801", "2 C50x20 31801", "2 C60x27 31801"));
    EXPECT_EQ(lines.back(), "1 转角连接件");
    // The hidden layer was made, hidden.
    EXPECT_EQ(LayerFlags(HiddenLayer) & APILay_Hidden, APILay_Hidden);

    // Refilling gives the same tree.
    Click(Ceil_ListDialogMain::RefreshButton);
    EXPECT_EQ(Lines(), lines);
}

TEST_F(ElementList, SelectingAnAreaOrKindTakesItsSubtreeAndFindsModelSelection)
{
    Pick({Node("项目1")});
    EXPECT_EQ(SelectedTexts().size(), 1u + 11u + 2u);
    Pick({Node("主龙骨", 2)});
    EXPECT_THAT(SelectedTexts(), ElementsAre("主龙骨", "C50x20", "C50x20", "C60x27"));

    // Highlight adds to the model selection; 3D view shows it in the 3D window.
    session->Select({"line"});
    Pick({NodeOfPart("k1"), NodeOfPart("k4")});
    Click(Ceil_ListDialogMain::HighlightButton);
    EXPECT_EQ(session->Model().selection.size(), 3u);
    EXPECT_NE(session->Model().currentWindow, APIWind_3DModelID);
    Click(Ceil_ListDialogMain::View3DButton);
    EXPECT_EQ(session->Model().currentWindow, APIWind_3DModelID);

    // Find: exactly the listed parts of the model selection.
    session->Select({"k2", "line", "hanger"});
    Click(Ceil_ListDialogMain::FindButton);
    EXPECT_THAT(SelectedTexts(), ElementsAre("CK38", "C50x20"));
    session->Select({"line"});
    Click(Ceil_ListDialogMain::FindButton);
    EXPECT_THAT(SelectedTexts(), ElementsAre("CK38", "C50x20"));
}

TEST_F(ElementList, HideAndShowRoundTripsKeepingEveryLayersState)
{
    // k1 on 吊顶, k3 on the hidden layer 隐藏, k4 on the locked layer 锁定.
    Pick({NodeOfPart("k1"), NodeOfPart("k3"), NodeOfPart("k4")});
    Click(Ceil_ListDialogMain::HideButton);
    const short hidden = LayerIndex(HiddenLayer);
    for (const char* part : {"k1", "k3", "k4"})
        EXPECT_EQ(LayerOf(part), hidden) << part;
    EXPECT_EQ(LayerOf("k2"), LayerIndex("龙骨"));
    EXPECT_EQ(LayerFlags("隐藏"), APILay_Hidden);
    EXPECT_EQ(LayerFlags("锁定"), APILay_Locked);
    EXPECT_EQ(LayerFlags(HiddenLayer), APILay_Hidden);
    EXPECT_EQ(session->UndoSteps().back(), "HideElem");
    EXPECT_EQ(Lines()[15], "2 C38x12 31802");  // k4
    EXPECT_THAT(session->UiJson(), testing::HasSubstr(R"("text": "C38x12", "icon": 31802)")) << "the UI file shows the icons";
    EXPECT_EQ(Lines()[29], "2 C50x20 31801");  // k2 stays

    // Hiding again changes nothing.
    Click(Ceil_ListDialogMain::HideButton);
    EXPECT_EQ(LayerOf("k1"), hidden);

    // Shown again on their own layers, each layer as it was.
    Pick({NodeOfPart("k1"), NodeOfPart("k4")});
    Click(Ceil_ListDialogMain::ShowButton);
    EXPECT_EQ(LayerOf("k1"), LayerIndex("吊顶"));
    EXPECT_EQ(LayerOf("k4"), LayerIndex("锁定"));
    EXPECT_EQ(LayerOf("k3"), hidden);
    EXPECT_EQ(Lines()[15], "2 C38x12 31801");
    EXPECT_EQ(LayerFlags("锁定"), APILay_Locked);
    EXPECT_EQ(LayerFlags(HiddenLayer), APILay_Hidden);
    EXPECT_EQ(session->UndoSteps().back(), "ShowElem");

    // Show all: the hidden k3 comes back to 隐藏; k1, hidden once and moved
    // by the user since, stays where the user put it.
    session->Change("k1", R"({"layer": 4})");
    Click(Ceil_ListDialogMain::ShowAllButton);
    EXPECT_EQ(LayerOf("k3"), LayerIndex("隐藏"));
    EXPECT_EQ(LayerOf("k1"), LayerIndex("龙骨"));
    EXPECT_EQ(LayerFlags("隐藏"), APILay_Hidden);
    EXPECT_EQ(LayerFlags(HiddenLayer), APILay_Hidden);

    // Undo takes the show back.
    session->Undo();
    EXPECT_EQ(LayerOf("k3"), hidden);
}

TEST_F(ElementList, ABadOrMissingRecordLeavesThePartHiddenAndARenamedLayerSendsItToLayerOne)
{
    Pick({NodeOfPart("k1"), NodeOfPart("k2")});
    Click(Ceil_ListDialogMain::HideButton);
    // k1's record is damaged: no closing zero; k2's layer is renamed.
    session->Change("k1", R"({"userData": {"version": 1, "platform": 22359, "hex": "E5908AE9A1B6"}})");
    API_Attribute layer;
    BNZeroMemory(layer);
    layer.header.typeID = API_LayerID;
    layer.header.index = LayerIndex("龙骨");
    GS::UniString renamed("龙骨-改");
    ACAPI_Attribute_Get(&layer);
    layer.header.uniStringNamePtr = &renamed;
    ACAPI_Attribute_Modify(&layer, nullptr);

    Click(Ceil_ListDialogMain::ShowAllButton);
    EXPECT_EQ(LayerOf("k1"), LayerIndex(HiddenLayer));
    EXPECT_EQ(LayerOf("k2"), 1);
    EXPECT_EQ(Lines()[29], "2 C50x20 31801");  // k2
    EXPECT_EQ(Lines()[31], "2 C60x27 31802");  // k1, still hidden
    EXPECT_EQ(LayerFlags(HiddenLayer), APILay_Hidden);
}

}  // namespace
}  // namespace edittest
