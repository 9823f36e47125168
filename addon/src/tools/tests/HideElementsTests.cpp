// Hiding the selection on the hide layer and showing it again, batch by batch,
// through the other-tools palette's buttons.
#include "OtherToolsFixture.hpp"

using namespace toolstest;

namespace {

// Item numbers on the palette's other page, used with Click.
constexpr short HideButton = 2, ShowAllButton = 3, ShowLastButton = 21;

// Wall and column are on layer 2, the line on layer 1, and lockedLine on layer 4, which ToolsModel
// marks locked. The restore checks compare against these indexes.
std::string ThreeElements()
{
    return ToolsModel(R"({"type": "wall", "id": "wall", "layer": 2, "begC": [0, 0], "endC": [4, 0], "thickness": 0.2},
                         {"type": "line", "id": "line", "layer": 1, "begC": [0, 1], "endC": [4, 1]},
                         {"type": "column", "id": "column", "layer": 2, "origoPos": [6, 0]},
                         {"type": "line", "id": "lockedLine", "layer": 4, "begC": [0, 2], "endC": [4, 2]})");
}

class HideElements : public OtherTools {
protected:
    void SetUp() override { Start(ThreeElements()); }
    // Index of the layer named HideLayerName, the layer that hiding moves elements onto.
    API_AttributeIndex HideLayer() { return Layer(HideLayerName)->attr.header.index; }
    GSFlags HideLayerFlags() { return Layer(HideLayerName)->attr.header.flags; }
};

}  // namespace

TEST_F(HideElements, ShowLastBringsBackTheNewestBatchThenTheOlderOne)
{
    Select({"wall", "line"});
    Click(HideButton);
    Select({"column"});
    Click(HideButton);
    ASSERT_NE(Layer(HideLayerName), nullptr);
    // Exactly the hidden flag: the layer is hidden and not locked.
    EXPECT_EQ(HideLayerFlags(), APILay_Hidden);
    for (const char* ref : {"wall", "line", "column"})
        EXPECT_EQ(LayerOf(ref), HideLayer()) << ref;

    // Batches come back newest first: the column, then the wall and the line, each to its own
    // layer, 2 and 1.
    Click(ShowLastButton);
    EXPECT_EQ(LayerOf("column"), 2);
    EXPECT_EQ(LayerOf("wall"), HideLayer());
    Click(ShowLastButton);
    EXPECT_EQ(LayerOf("wall"), 2);
    EXPECT_EQ(LayerOf("line"), 1);
    EXPECT_EQ(HideLayerFlags(), APILay_Hidden);
    Click(ShowLastButton);
    EXPECT_EQ(session->Alerts(), std::vector<std::string>{"没有隐藏元素了！"});
    // Two hides and two shows make one undo step each; the third show, with nothing left, adds
    // none.
    EXPECT_EQ(session->UndoSteps(), std::vector<std::string>(4, HideCommandName));
}

TEST_F(HideElements, AnEmptySelectionStillAddsABatchThatTheCloseReports)
{
    session->ClearSelection();
    // The empty hide alerts but still records a batch. On close, that empty batch gives the second
    // alert, next to the restore of the wall.
    Click(HideButton);
    EXPECT_EQ(session->Alerts(), std::vector<std::string>{"请选择你要隐藏的对象!"});
    Select({"wall"});
    Click(HideButton);
    session->Log().Clear();
    session->Run(R"([{"action": "close", "dialog": "OtherModelPanel"}])");
    EXPECT_EQ(session->Alerts(), (std::vector<std::string>{"关闭此面板将显示所有之前通过此面板隐藏的元素！", "没有隐藏对象!"}));
    EXPECT_EQ(LayerOf("wall"), 2);
    EXPECT_TRUE(OtherModelPanel::GetInstance().GetOtherPage().GetHideHistory().IsEmpty());
}

TEST_F(HideElements, LockedElementsAreLeftAloneAndAnElementIsNotHiddenTwice)
{
    Select({"wall", "lockedLine"});
    Click(HideButton);
    EXPECT_EQ(LayerOf("lockedLine"), 4);
    // The user shows the hide layer and hides the wall again: it is already there.
    Select({"wall"});
    Click(HideButton);
    const HideHistory& history = OtherModelPanel::GetInstance().GetOtherPage().GetHideHistory();
    // The second hide finds the wall already on the hide layer, so its batch is empty. lockedLine
    // never enters the first batch.
    ASSERT_EQ(history.GetSize(), 2u);
    EXPECT_EQ(history[0].GetSize(), 1u);
    EXPECT_TRUE(history[1].IsEmpty());
    Click(ShowAllButton);
    EXPECT_EQ(LayerOf("wall"), 2);
    EXPECT_TRUE(history.IsEmpty());
}

TEST_F(HideElements, AHiddenAndLockedHideLayerIsOpenedForTheRestoreAndClosedAgain)
{
    Select({"wall"});
    Click(HideButton);
    // The hide layer is made hidden and locked outside the palette. Show all must still move the
    // wall and leave those flags as they were.
    session->Model().attributes.Change(API_LayerID, HideLayer(), [](headless::AttributeRecord& layer) {
        layer.attr.header.flags = APILay_Hidden | APILay_Locked;
    });
    Click(ShowAllButton);
    EXPECT_EQ(LayerOf("wall"), 2);
    EXPECT_EQ(HideLayerFlags(), APILay_Hidden | APILay_Locked);
    EXPECT_TRUE(session->Alerts().empty());
}

TEST_F(HideElements, ADeletedElementIsDroppedAndTheUndoStepPutsTheLayersBack)
{
    Select({"wall", "line"});
    Click(HideButton);
    session->Delete({session->Guid("line")});
    Click(ShowAllButton);
    EXPECT_EQ(LayerOf("wall"), 2);
    EXPECT_TRUE(OtherModelPanel::GetInstance().GetOtherPage().GetHideHistory().IsEmpty());
    // Undoing the show puts the wall back on the hide layer.
    session->Undo();  // the show
    EXPECT_EQ(LayerOf("wall"), HideLayer());
}
