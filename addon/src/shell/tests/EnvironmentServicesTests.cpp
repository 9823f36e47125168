// Layers, stories, group suspension and the user name.
#include <gtest/gtest.h>

#include "AddOnFixture.hpp"
#include "shell/EnvironmentServices.hpp"

using zarvotest::AddOnHost;

namespace {

class EnvironmentServices : public ::testing::Test {
protected:
    EnvironmentServices()
    {
        env.AddLayer(2, "墙体");
        env.AddLayer(3, "隐藏锁定", APILay_Hidden | APILay_Locked);
        env.AddLayer(4, "锁定", APILay_Locked);
        env.AddStory(0, 0.0, "首层");
        env.AddStory(1, 3.0, "二层");
        env.AddStory(2, 6.5, "三层");
        env.Log().Clear();
    }
    AddOnHost env;
};

}  // namespace

TEST_F(EnvironmentServices, MakeLayerUsableShowsAndUnlocksAHiddenLockedLayerWithTwoAlerts)
{
    // Both flags are set on layer 3, so the call raises one alert for each flag, the hidden alert
    // first. Both flags end up cleared.
    MakeLayerUsable(3, true);
    EXPECT_EQ(env.Alerts(),
              (std::vector<std::string>{"所选图层是隐藏图层，此操作将显示此图层", "所选图层是锁定图层，此操作将解锁此图层"}));
    EXPECT_EQ(env.Layer(3).header.flags & (APILay_Hidden | APILay_Locked), 0u);
    // The same OK text also appears when nothing is changed, so this check alone does not show
    // that a change was made.
    EXPECT_EQ(env.Debug(), "\nOK\n");
}

TEST_F(EnvironmentServices, MakeLayerUsableWithoutNotifyChangesSilently)
{
    // With notify off, the lock is still cleared but no alert is raised.
    MakeLayerUsable(4, false);
    EXPECT_TRUE(env.Alerts().empty());
    EXPECT_EQ(env.Layer(4).header.flags & APILay_Locked, 0u);
}

TEST_F(EnvironmentServices, MakeLayerUsableLeavesAUsableLayerAlone)
{
    // Layer 2 has no flags, so the call raises no alert and its flags stay at zero.
    MakeLayerUsable(2, true);
    EXPECT_TRUE(env.Alerts().empty());
    EXPECT_EQ(env.Layer(2).header.flags, 0u);
    EXPECT_EQ(env.Debug(), "\nOK\n");
}

TEST_F(EnvironmentServices, MakeLayerUsableAlertsAMissingLayer)
{
    // Index 99 was never added. rfind at position 0 is a prefix test, so any APIERR_ name may
    // follow the fixed message.
    MakeLayerUsable(99, true);
    ASSERT_EQ(env.Alerts().size(), 1u);
    EXPECT_EQ(env.Alerts()[0].rfind("Unable to get the layer definition: APIERR_", 0), 0u) << env.Alerts()[0];
}

TEST_F(EnvironmentServices, HideLayerByName)
{
    EXPECT_EQ(HideLayerByName(GS::UniString("墙体")), NoError);
    EXPECT_EQ(env.Layer(2).header.flags, APILay_Hidden);
    // An unknown layer name gives an error code rather than NoError.
    EXPECT_NE(HideLayerByName(GS::UniString("没有这个图层")), NoError);
}

TEST_F(EnvironmentServices, AttributeNames)
{
    EXPECT_EQ(GetAttributeName(2, API_LayerID), GS::UniString("墙体"));
    // An index with no attribute gives an empty name, not an error.
    EXPECT_TRUE(GetAttributeName(77, API_LayerID).IsEmpty());

    API_Attribute attribute;
    API_AttrTypeID type = API_LayerID;
    // The record is filled from the stored layer, so its flags are the ones given to AddLayer for
    // index 4.
    EXPECT_EQ(GetAttributeByIndex(attribute, type, 4), NoError);
    EXPECT_EQ(attribute.header.index, 4);
    EXPECT_EQ(attribute.header.flags, APILay_Locked);
}

TEST_F(EnvironmentServices, GetStoryLevelReadsTheStoryAndDumpsEveryStory)
{
    // The level starts at 42, so a value that was written can be told apart from one that was left
    // alone.
    double level = 42.0;
    EXPECT_EQ(GetStoryLevel(1, level), NoError);
    EXPECT_DOUBLE_EQ(level, 3.0);
    // Every call dumps all stories from the last index down to the first. Each height is the gap
    // to the next story up: 3.0 for story 0, 3.5 for story 1, and 0 for the top story.
    EXPECT_EQ(env.Debug(),
              "actual story: 0\nfirst story: 0\nlast story: 2\n"
              "   [2]  \"三层\"  level: 6.500000  height: 0.000000\n"
              "   [1]  \"二层\"  level: 3.000000  height: 3.500000\n"
              "   [0]  \"首层\"  level: 0.000000  height: 3.000000\n");
}

TEST_F(EnvironmentServices, GetStoryLevelOutsideTheStoriesLeavesTheLevel)
{
    // -1 lies below the first story, and 3 and 300 lie past the last. Each still returns NoError
    // but leaves the level untouched.
    for (short index : {short(-1), short(3), short(300)}) {
        double level = 42.0;
        EXPECT_EQ(GetStoryLevel(index, level), NoError);
        EXPECT_EQ(level, 42.0) << index;
    }
}

TEST_F(EnvironmentServices, GoToStory)
{
    GoToStory(2);
    EXPECT_EQ(env.Model().currentStory, 2);
}

TEST_F(EnvironmentServices, GroupSuspension)
{
    // The flag is set directly on the model, and each read must follow it both ways.
    env.Model().suspendGroups = false;
    EXPECT_FALSE(IsSuspendGroupOn());
    env.Model().suspendGroups = true;
    EXPECT_TRUE(IsSuspendGroupOn());
}

TEST_F(EnvironmentServices, WindowsUserNameIsReportedAtEveryCall)
{
    EXPECT_EQ(GetWindowsUserName(), "designer");
    EXPECT_EQ(GetWindowsUserName(), "designer");
    // Each call reports the name again, so two calls give two reports.
    EXPECT_EQ(env.Reports(), (std::vector<std::string>{"designer", "designer"}));
}
