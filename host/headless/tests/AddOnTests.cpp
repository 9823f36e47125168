// The add-on loaded through its entry points: its menus registered with
// their texts, and a menu command run as a user action.
#include "HostFixture.hpp"

#include "ACAPinc.h"

namespace {

class AddOn : public hosttest::HostTest {
protected:
    AddOn()
    {
        host.reset();
        headless::HostConfig config;
        config.sandbox = sandbox.string();
        config.resourceFolder = std::string(ZARVO_SOURCE_DIR) + "/addon/resources";
        host = std::make_unique<headless::Host>(config);
    }
};

TEST_F(AddOn, LoadingRegistersTheMenusWithTheirTexts)
{
    ASSERT_EQ(host->LoadAddOn(), NoError);
    EXPECT_EQ(host->AddOnEnvironment().addOnInfo.name.ToUtf8(), "ZARVO");
    EXPECT_TRUE(host->AddOnEnvironment().addOnInfo.description.IsEmpty());
    const auto& menus = host->Menus();
    ASSERT_EQ(menus.size(), 6u);
    for (const headless::MenuRegistration& menu : menus) {
        SCOPED_TRACE(menu.menuResID);
        EXPECT_NE(menu.handler, nullptr);
        EXPECT_EQ(menu.promptResID, 32520);
    }
    EXPECT_EQ(menus.back().menuResID, 32555);
    EXPECT_EQ(menus.back().position, MenuCode_Extras);
    ASSERT_EQ(menus.back().texts.size(), 5u);
    EXPECT_EQ(menus.back().texts[0], "ZARVO小工具 ");
    EXPECT_EQ(Log().Count("menu"), 6u);
    EXPECT_EQ(host->LoadAddOn(), APIERR_GENERAL);   // loaded once
}

TEST_F(AddOn, AMenuCommandRunsAndItsAlertsGoToTheLog)
{
    ASSERT_EQ(host->LoadAddOn(), NoError);
    EXPECT_EQ(host->RunMenu(32000, 1), APIERR_BADID);
    ASSERT_EQ(host->RunMenu(32555, 2), NoError);   // 3D-2D with nothing selected
    EXPECT_EQ(Log().Texts("alert"), (std::vector<std::string>{"没有选中物体！", "3d-2D"}));
}

}  // namespace
