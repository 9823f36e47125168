// Showing the selection in 3D and back in the plan.
#include <gtest/gtest.h>

#include "AddOnFixture.hpp"
#include "tools/SelectionViews.hpp"

using namespace zarvotest;

namespace {

class SelectionViews : public ::testing::Test {
protected:
    SelectionViews()
    {
        env.AddLayer(2, "可编辑");
        env.AddLayer(3, "锁定", APILay_Locked);
        env.AddStories(4, 3.0);
        env.AddElement(1, API_WallID, 2, 1);
        env.AddElement(2, API_SlabID, 2, 3);
        env.AddElement(3, API_ColumnID, 3, 2);
        // Clearing the log drops whatever the setup recorded, so each test's Alerts checks see
        // only what the commands themselves raise.
        env.Log().Clear();
    }
    AddOnHost env;
};

}  // namespace

// With false, each command still switches the window, and the plan goes to story 3 of the slab,
// but lastZoom stays empty and the selection is kept.
TEST_F(SelectionViews, WithoutZoomTheWindowChangesButTheViewDoesNotZoom)
{
    env.Select({2});
    ShowSelectionIn3D(false);
    EXPECT_EQ(env.Model().currentWindow, APIWind_3DModelID);
    EXPECT_TRUE(env.Model().lastZoom.empty());
    ShowSelectionInPlan(false);
    EXPECT_EQ(env.Model().currentWindow, APIWind_FloorPlanID);
    EXPECT_EQ(env.Model().currentStory, 3);
    EXPECT_TRUE(env.Model().lastZoom.empty());
    EXPECT_EQ(env.Model().selection, std::vector<API_Guid>{TestGuid(2)});
    EXPECT_TRUE(env.Alerts().empty());
}

// Elements 2 (story 3) and 1 (story 1) are selected in that order, so the plan lands on story 1 of
// the last one, and the zoom covers both in selection order.
TEST_F(SelectionViews, ThePlanShowsTheStoryOfTheLastSelectedElement)
{
    env.Model().currentWindow = APIWind_3DModelID;
    env.Select({2, 1});
    ShowSelectionInPlan(true);
    EXPECT_EQ(env.Model().currentWindow, APIWind_FloorPlanID);
    EXPECT_EQ(env.Model().currentStory, 1);
    EXPECT_EQ(env.Model().selection, (std::vector<API_Guid>{TestGuid(2), TestGuid(1)}));
    EXPECT_EQ(env.Model().lastZoom, (std::vector<API_Guid>{TestGuid(2), TestGuid(1)}));
}

TEST_F(SelectionViews, ElementsOnLockedLayersCountAsNoSelection)
{
    struct Case {
        void (*show)(bool);
        API_WindowTypeID window;
    };
    // Each command starts from the other window, so a switch would be visible.
    for (const Case& c : {Case{ShowSelectionIn3D, APIWind_FloorPlanID}, Case{ShowSelectionInPlan, APIWind_3DModelID}}) {
        // Both an empty selection and the lone column on locked layer 3 must raise the alert and
        // leave the window and zoom untouched.
        for (const std::vector<UInt32>& selected : {std::vector<UInt32>{}, std::vector<UInt32>{3}}) {
            // Cleared every round, so Alerts holds only this round's alert.
            env.Log().Clear();
            env.Model().currentWindow = c.window;
            env.Select(selected);
            c.show(true);
            EXPECT_EQ(env.Alerts(), (std::vector<std::string>{"没有选中物体！"}));
            EXPECT_EQ(env.Model().currentWindow, c.window);
            EXPECT_TRUE(env.Model().lastZoom.empty());
        }
    }
}
