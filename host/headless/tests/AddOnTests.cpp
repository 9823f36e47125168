// Loading an add-on through the entry points the host is handed: the four
// calls in order, its menus registered with their texts, a menu command run as
// a user action, FreeData at unload; without entry points nothing loads.
#include "HostFixture.hpp"

#include "ACAPinc.h"

namespace {

// Each fake entry point appends its name here, so a test can compare the whole order of calls. The
// fixture's constructor clears it before every test.
std::vector<std::string> calls;

GSErrCode FakeMenuCommand(const API_MenuParams* params)
{
    calls.push_back("menu " + std::to_string(params->menuItemRef.itemIndex));
    return NoError;
}

headless::AddOnEntryPoints FakeAddOn()
{
    headless::AddOnEntryPoints addOn;
    addOn.checkEnvironment = [](API_EnvirParams* envir) {
        calls.push_back("check");
        envir->addOnInfo.name = GS::UniString("Fake");
        return APIAddon_Normal;
    };
    addOn.registerInterface = [] {
        calls.push_back("register");
        return ACAPI_Register_Menu(32100, 32101, MenuCode_UserDef, Menu_NoFlags);
    };
    addOn.initialize = [] {
        calls.push_back("initialize");
        return ACAPI_Install_MenuHandler(32100, FakeMenuCommand);
    };
    addOn.freeData = [] {
        calls.push_back("free");
        return NoError;
    };
    return addOn;
}

class AddOn : public hosttest::HostTest {
protected:
    AddOn() { calls.clear(); }

    // The old host is reset first, so each host is built from the entry points given here.
    void Restart(const headless::AddOnEntryPoints& addOn)
    {
        host.reset();
        WriteFile("resources/strings.json", R"({"32100": ["Fake", "One", "Two"]})");
        headless::HostConfig config;
        config.sandbox = sandbox.string();
        config.resourceFolder = (sandbox / "resources").string();
        config.addOn = addOn;
        host = std::make_unique<headless::Host>(config);
    }
};

TEST_F(AddOn, TheHandedEntryPointsAreCalledInOrderAndItsMenusRun)
{
    Restart(FakeAddOn());
    ASSERT_EQ(host->LoadAddOn(), NoError);
    EXPECT_EQ(host->AddOnEnvironment().addOnInfo.name.ToUtf8(), "Fake");
    ASSERT_EQ(host->Menus().size(), 1u);
    EXPECT_EQ(host->Menus()[0].texts, (std::vector<std::string>{"Fake", "One", "Two"}));
    EXPECT_EQ(host->LoadAddOn(), APIERR_GENERAL);  // loaded once
    // No menu is registered under 32000, so this call fails and FakeMenuCommand is not called;
    // "menu 2" therefore appears only once in calls.
    EXPECT_EQ(host->RunMenu(32000, 1), APIERR_BADID);
    EXPECT_EQ(host->RunMenu(32100, 2), NoError);
    host->UnloadAddOn();
    EXPECT_EQ(calls, (std::vector<std::string>{"check", "register", "initialize", "menu 2", "free"}));
}

TEST_F(AddOn, WithoutEntryPointsNothingLoads)
{
    headless::AddOnEntryPoints partial = FakeAddOn();
    partial.freeData = nullptr;
    // An empty set and a set lacking only freeData are both refused, each with one note, and calls
    // stays empty, so not even checkEnvironment runs.
    for (const headless::AddOnEntryPoints& addOn : {headless::AddOnEntryPoints{}, partial}) {
        Restart(addOn);
        EXPECT_EQ(host->LoadAddOn(), APIERR_GENERAL);
        EXPECT_TRUE(host->Menus().empty());
        EXPECT_EQ(Log().Count("note"), 1u);
    }
    EXPECT_TRUE(calls.empty());
}

}  // namespace
