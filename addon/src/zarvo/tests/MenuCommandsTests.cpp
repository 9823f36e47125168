// Loading the add-on and its menu commands, run as the user runs them.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "AddOnFixture.hpp"
#include "zarvo/MenuCommands.hpp"

using namespace zarvotest;

namespace {

// Options that differ from the defaults only in the host executable's path.
HostOptions WithExecutable(const std::string& executable)
{
    HostOptions options;
    options.executable = executable;
    return options;
}

// A path of more than 300 characters to the host's executable.
std::string LongInstallFolder()
{
    // Appends folder names until the path reaches at least 300 chars. std::string counts bytes, so
    // the multi-byte folder name counts for more than its characters.
    std::string folder = "C:\\Program Files\\GRAPHISOFT\\安装";
    while (folder.size() < 300)
        folder += "\\a-long-install-folder-name";
    return folder + "\\ARCHICAD.exe";
}

}  // namespace

TEST(AddOnLoading, NameMenusAndHandlers)
{
    AddOnHost env;
    // The add-on registers under the name ZARVO with an empty description.
    EXPECT_EQ(env.Host().AddOnEnvironment().addOnInfo.name, GS::UniString("ZARVO"));
    EXPECT_TRUE(env.Host().AddOnEnvironment().addOnInfo.description.IsEmpty());

    struct Expected {
        short menu;
        APIMenuCodeID position;
    };
    // Six menus in registration order. The first five go to the user-defined position and the last
    // to Extras.
    const Expected expected[] = {{32505, MenuCode_UserDef}, {32507, MenuCode_UserDef}, {32510, MenuCode_UserDef},
                                 {32511, MenuCode_UserDef}, {32512, MenuCode_UserDef}, {32555, MenuCode_Extras}};
    const auto& menus = env.Host().Menus();
    ASSERT_EQ(menus.size(), std::size(expected));
    for (std::size_t i = 0; i < menus.size(); ++i) {
        EXPECT_EQ(menus[i].menuResID, expected[i].menu);
        // All six menus share one prompt resource.
        EXPECT_EQ(menus[i].promptResID, 32520);
        EXPECT_EQ(menus[i].position, expected[i].position);
        EXPECT_EQ(menus[i].flags, 0u);
        EXPECT_NE(menus[i].handler, nullptr) << menus[i].menuResID;
    }
    // The last menu, the tools menu, has five item texts. Its first keeps a trailing space.
    ASSERT_EQ(menus.back().texts.size(), 5u);
    EXPECT_EQ(menus.back().texts[0], "ZARVO小工具 ");
    // The log holds one "menu" entry per registration.
    EXPECT_EQ(env.Log().Count("menu"), 6u);
    // A second load is refused, so the menus are never registered twice.
    EXPECT_EQ(env.Host().LoadAddOn(), APIERR_GENERAL);  // loaded once
}

TEST(LibraryMenu, MissingLibraryFileIsAlerted)
{
    HostOptions options;
    // Without the library file the command still returns NoError. It reports the problem only by
    // its alert, and no part gets loaded.
    options.installObjectLibrary = false;
    AddOnHost env(options);
    EXPECT_EQ(env.Menu(32511), NoError);
    EXPECT_EQ(env.Alerts(), (std::vector<std::string>{"The library is not exist!!"}));
    EXPECT_EQ(env.Host().FindPartByName(GS::UniString("ZARVOversioncheck")), nullptr);
}

TEST(LibraryMenu, PresentLibraryIsAddedSilently)
{
    // An install path and a renamed executable elsewhere both find the library. After loading, the
    // default character code reads 34.
    for (const char* executable : {"C:\\Program Files\\GRAPHISOFT\\ARCHICAD 24\\ARCHICAD.exe", "D:\\AC\\AC24.exe"}) {
        AddOnHost env(WithExecutable(executable));
        EXPECT_EQ(env.Menu(32511), NoError);
        EXPECT_TRUE(env.Alerts().empty()) << executable;
        EXPECT_NE(env.Host().FindPartByName(GS::UniString("ZARVOversioncheck")), nullptr) << executable;
        EXPECT_EQ(env.Host().DefaultCharCode(), 34);
    }
}

TEST(LibraryMenu, RefusedLibraryIsAlertedWithTheErrorCode)
{
    AddOnHost env;
    // Overwriting the container with text makes the host refuse it. rfind at 0 checks that the
    // alert starts with the message and error code.
    std::ofstream(env.AddOnFolder() / "ZARVO24图库" / "ZARVO图库.lcf") << "not a library container";
    EXPECT_EQ(env.Menu(32511), NoError);
    ASSERT_EQ(env.Alerts().size(), 1u);
    EXPECT_EQ(env.Alerts()[0].rfind("library  has been failured added to the active libraries:0x8106", 0), 0u) << env.Alerts()[0];
}

// Both commands build their paths from the executable's folder, that is, everything up to and
// including its last backslash. For example "C:\\AC\\AC.exe" gives "C:\\AC\\".
TEST(ManualAndUpdaterMenus, RecordTheProgramItsParametersAndFolder)
{
    struct Case {
        std::string executable;
        std::string programFolder;
    };
    const Case cases[] = {
        {"C:\\Program Files\\GRAPHISOFT\\ARCHICAD 24\\ARCHICAD.exe", "C:\\Program Files\\GRAPHISOFT\\ARCHICAD 24\\"},
        {"C:\\AC\\AC.exe", "C:\\AC\\"},
        {"D:\\Apps\\建筑\\ARCHICAD-24-CHN.exe", "D:\\Apps\\建筑\\"},
    };
    for (const Case& c : cases) {
        AddOnHost env(WithExecutable(c.executable));
        EXPECT_EQ(env.Menu(32507), NoError);
        EXPECT_EQ(env.Menu(32510), NoError);
        EXPECT_TRUE(env.Alerts().empty()) << c.executable;
        const auto& calls = env.Host().ShellCalls();
        ASSERT_EQ(calls.size(), 2u) << c.executable;

        // The manual is opened with the "open" verb and no parameters or working folder.
        EXPECT_EQ(calls[0].verb, "open");
        EXPECT_EQ(calls[0].file, c.programFolder + "Add-Ons\\ZARVO-Add-Ons\\ZARVO-Add-Ons24\\ZARVO3.5使用手册R24.pdf");
        EXPECT_EQ(calls[0].parameters, "");
        EXPECT_EQ(calls[0].directory, "");
        EXPECT_EQ(calls[0].show, SW_SHOW);

        // The updater runs with an empty verb and the parameter ZARVO24, with its own folder as
        // the working folder.
        const std::string updater = c.programFolder + "Add-Ons\\ZARVO-Add-Ons\\updateMod";
        EXPECT_EQ(calls[1].verb, "");
        EXPECT_EQ(calls[1].file, updater + "\\Tavrik.exe");
        EXPECT_EQ(calls[1].parameters, "ZARVO24");
        EXPECT_EQ(calls[1].directory, updater);
        EXPECT_EQ(calls[1].show, SW_SHOW);
        // After the two commands the default character code reads 99.
        EXPECT_EQ(env.Host().DefaultCharCode(), 99);
    }
}

TEST(ManualAndUpdaterMenus, ALongInstallFolderIsRefusedForTheManualOnly)
{
    const std::string executable = LongInstallFolder();
    // The manual's path is built from this long folder and refused with an alert, with no shell
    // call. The updater is still started from the same folder.
    AddOnHost env(WithExecutable(executable));
    EXPECT_EQ(env.Menu(32507), NoError);
    ASSERT_EQ(env.Alerts().size(), 1u);
    EXPECT_EQ(env.Alerts()[0].rfind("操作指南的路径过长，无法打开：\n", 0), 0u);
    EXPECT_TRUE(env.Host().ShellCalls().empty());

    EXPECT_EQ(env.Menu(32510), NoError);
    ASSERT_EQ(env.Host().ShellCalls().size(), 1u);
    // The folder is derived the same way as in the cases above: up to and including the last
    // backslash.
    const std::string folder = executable.substr(0, executable.rfind('\\') + 1);
    EXPECT_EQ(env.Host().ShellCalls()[0].file, folder + "Add-Ons\\ZARVO-Add-Ons\\updateMod\\Tavrik.exe");
}

TEST(MenuHandlers, AnotherMenusIdDoesNothing)
{
    HostOptions options;
    // With no library installed, the library handler would alert if it ran. With group suspension
    // off, the tools handler would alert on item 3. So any misrouted call shows up in the alerts.
    options.installObjectLibrary = false;
    AddOnHost env(options);
    env.Model().suspendGroups = false;
    using Handler = GSErrCode (*)(const API_MenuParams*);
    const Handler handlers[] = {ManualMenuCommand, UpdateMenuCommand, LibraryMenuCommand, ToolsMenuCommand};
    for (Handler handler : handlers) {
        for (short menu : {short(32505), short(32507), short(32510), short(32511), short(32512), short(32555)}) {
            API_MenuParams params{};
            params.menuItemRef.menuResID = menu;
            params.menuItemRef.itemIndex = 3;
            // Skips each handler's own menu, so only foreign ids reach it.
            const bool own = (handler == ManualMenuCommand && menu == 32507) || (handler == UpdateMenuCommand && menu == 32510) ||
                             (handler == LibraryMenuCommand && menu == 32511) || (handler == ToolsMenuCommand && menu == 32555);
            if (own)
                continue;
            EXPECT_EQ(handler(&params), NoError);
        }
    }
    EXPECT_TRUE(env.Alerts().empty());
    EXPECT_TRUE(env.Host().ShellCalls().empty());
}

namespace {

class ToolsMenu : public ::testing::Test {
protected:
    ToolsMenu()
    {
        // Four stories of height 3.0 and two elements, the wall with id 1 and the column with id
        // 2.
        env.AddStories(4, 3.0);
        env.AddElement(1, API_WallID, 1, 1);
        env.AddElement(2, API_ColumnID, 1, 3);
        // Clearing the log keeps the elements' setup out of the alerts each test compares.
        env.Log().Clear();
    }
    AddOnHost env;
};

}  // namespace

TEST_F(ToolsMenu, ViewSwitchesWithoutASelection)
{
    env.Model().currentWindow = APIWind_FloorPlanID;
    // Item 1 with nothing selected alerts and stays on the floor plan.
    EXPECT_EQ(env.Menu(32555, 1), NoError);
    EXPECT_EQ(env.Alerts(), (std::vector<std::string>{"没有选中物体！"}));
    EXPECT_EQ(env.Model().currentWindow, APIWind_FloorPlanID);

    env.Log().Clear();
    env.Model().currentWindow = APIWind_3DModelID;
    EXPECT_EQ(env.Menu(32555, 2), NoError);
    // Item 2 from the 3D window with nothing selected raises both alerts itself and stays in 3D.
    EXPECT_EQ(env.Alerts(), (std::vector<std::string>{"没有选中物体！", "3d-2D"}));
    EXPECT_EQ(env.Model().currentWindow, APIWind_3DModelID);
}

TEST_F(ToolsMenu, ViewSwitchesKeepTheSelectionAndZoom)
{
    env.Select({1, 2});
    // With a selection, item 1 switches to 3D, zooms to the selection and keeps it selected.
    EXPECT_EQ(env.Menu(32555, 1), NoError);
    EXPECT_TRUE(env.Alerts().empty());
    EXPECT_EQ(env.Model().currentWindow, APIWind_3DModelID);
    EXPECT_EQ(env.Model().lastZoom, (std::vector<API_Guid>{TestGuid(1), TestGuid(2)}));
    EXPECT_EQ(env.Model().selection, (std::vector<API_Guid>{TestGuid(1), TestGuid(2)}));

    // Cleared so that the next expectation shows item 2 zooming again.
    env.Model().lastZoom.clear();
    EXPECT_EQ(env.Menu(32555, 2), NoError);
    EXPECT_EQ(env.Alerts(), (std::vector<std::string>{"3d-2D"}));
    EXPECT_EQ(env.Model().currentWindow, APIWind_FloorPlanID);
    // Item 2 returns to the floor plan on story 3 and also raises its "3d-2D" alert.
    EXPECT_EQ(env.Model().currentStory, 3);
    EXPECT_EQ(env.Model().lastZoom, (std::vector<API_Guid>{TestGuid(1), TestGuid(2)}));
    EXPECT_EQ(env.Model().selection, (std::vector<API_Guid>{TestGuid(1), TestGuid(2)}));
}

TEST_F(ToolsMenu, GridCommandsNeedGroupSuspension)
{
    for (Int32 item : {3, 4}) {
        for (bool selected : {false, true}) {
            env.Log().Clear();
            env.Select(selected ? std::vector<UInt32>{1} : std::vector<UInt32>{});
            // With groups not suspended, items 3 and 4 alert the same way whether or not anything
            // is selected.
            env.Model().suspendGroups = false;
            EXPECT_EQ(env.Menu(32555, item), NoError);
            EXPECT_EQ(env.Alerts(), (std::vector<std::string>{"请先暂停组合！"})) << item;

            // With suspension on the grid command runs: no grid is selected here.
            env.Log().Clear();
            env.Model().suspendGroups = true;
            EXPECT_EQ(env.Menu(32555, item), NoError);
            // Each grid command raises its own alert when no editable grid is selected.
            EXPECT_EQ(env.Alerts(),
                      (std::vector<std::string>{item == 3 ? "请先选中要对齐的可编辑轴网！当前无可编辑轴网"
                                                          : "请先选中多个同向可编辑轴网进行拉伸，当前无可编辑轴网"}))
                << item;
            // Neither grid command adds or removes an element.
            EXPECT_EQ(env.Model().elements.size(), 2u);
        }
    }
}

TEST_F(ToolsMenu, OtherItemsDoNothing)
{
    env.Select({1});
    // Items outside 1 to 4, including 0 and negative ones, leave the window as it is and raise no
    // alert.
    for (Int32 item : {0, 5, -1}) {
        EXPECT_EQ(env.Menu(32555, item), NoError);
        EXPECT_TRUE(env.Alerts().empty());
        EXPECT_EQ(env.Model().currentWindow, APIWind_FloorPlanID);
    }
}
