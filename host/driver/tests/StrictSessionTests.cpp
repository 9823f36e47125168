// A session is strict where a real host is: what the add-on left allocated
// when it is unloaded, and each dialog item it addressed that the layout
// lacks, is a note in the log and, in a test, a failure of the test.
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <filesystem>
#include <fstream>

#include "DGModule.hpp"
#include "Sandbox.hpp"
#include "Session.hpp"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

constexpr short FakeMenu = 32100;
constexpr short FakePalette = 31500;

GSHandle kept = nullptr;  // what the fake add-on keeps until FreeData

// Menu items: 1 leaks a handle, 2 leaks the selection's marquee, 3 keeps a
// handle until FreeData, 4 addresses an item its palette's layout lacks, 5
// runs an undoable command that creates a line and runs out of memory.
GSErrCode FakeMenuCommand(const API_MenuParams* params)
{
    switch (params->menuItemRef.itemIndex) {
        case 1: BMAllocateHandle(8); break;
        case 2: {
            API_SelectionInfo info;
            GS::Array<API_Neig> neigs;
            ACAPI_Selection_Get(&info, &neigs, false);
            break;
        }
        case 3: kept = BMAllocateHandle(4); break;
        case 5:
            // A command that runs out of memory part way.
            return ACAPI_CallUndoableCommand("Create", []() -> GSErrCode {
                API_Element line{};
                line.header.typeID = API_LineID;
                ACAPI_Element_GetDefaults(&line, nullptr);
                line.line.endC = {1.0, 0.0};
                ACAPI_Element_Create(&line, nullptr);
                throw std::bad_alloc();
            });
        case 4: {
            DG::Palette palette(0, FakePalette, 0, GS::Guid("11111111-2222-3333-4444-555555555555"));
            DGSetItemValLong(FakePalette, 1, 1);
            DGSetItemValLong(FakePalette, 9, 1);
            break;
        }
    }
    return NoError;
}

headless::AddOnEntryPoints FakeAddOn()
{
    headless::AddOnEntryPoints addOn;
    addOn.checkEnvironment = [](API_EnvirParams*) { return APIAddon_Normal; };
    addOn.registerInterface = [] { return ACAPI_Register_Menu(FakeMenu, 0, MenuCode_UserDef, Menu_NoFlags); };
    addOn.initialize = [] { return ACAPI_Install_MenuHandler(FakeMenu, FakeMenuCommand); };
    addOn.freeData = [] {
        BMKillHandle(&kept);
        return NoError;
    };
    return addOn;
}

// A data folder with the fake add-on's menu and palette.
std::string FakeDataFolder()
{
    static const std::string folder = [] {
        const std::string data = driver::MakeTemporaryFolder("zarvo-strict-");
        std::filesystem::create_directories(data + "/addon/resources/layouts");
        std::ofstream(data + "/addon/resources/strings.json") << R"({"32100": ["Fake", "a", "b", "c", "d", "e"]})";
        std::ofstream(data + "/addon/resources/layouts/31500-FakePalette.json")
            << R"({"resource": 31500, "kind": "palette", "class": "FakePalette", "items": [{"id": 1, "kind": "checkbox"}]})";
        return data;
    }();
    return folder;
}

std::unique_ptr<driver::Session> FakeSession()
{
    driver::SessionOptions options;
    options.addOn = FakeAddOn();
    options.dataFolder = FakeDataFolder();
    options.addOnFiles = false;
    return std::make_unique<driver::Session>(options);
}

TEST(StrictSession, WhatTheAddOnLeftAllocatedIsNotedWithWhatMadeIt)
{
    auto session = FakeSession();
    session->Menu(FakeMenu, 1);
    session->Menu(FakeMenu, 2);
    session->Menu(FakeMenu, 3);  // freed by FreeData: no leak
    EXPECT_TRUE(session->TakeFaults().empty());
    session->Unload();
    const std::vector<std::string> faults = session->TakeFaults();
    EXPECT_THAT(faults,
                ElementsAre(StartsWith("the add-on left allocated a handle of 8 bytes from BMAllocateHandle (allocation "),
                            StartsWith("the add-on left allocated a handle of 0 bytes from the selection's marquee")));
    EXPECT_THAT(session->LogJson(), HasSubstr(R"("fields": {"fault": "leak"})"));
    session->Unload();  // once only
    EXPECT_TRUE(session->TakeFaults().empty());
}

TEST(StrictSession, AnItemTheLayoutLacksIsNotedAtOnce)
{
    auto session = FakeSession();
    session->Menu(FakeMenu, 4);
    EXPECT_THAT(
        session->TakeFaults(),
        ElementsAre("the add-on addressed item 9 of FakePalette (31500), which its layout does not have: DGSetItemValLong"));
}

// A command that ends in an exception is no success: its changes are rolled
// back, the log names it and the error, and the script stops there with an
// error (the driver then writes the log and exits 1).
TEST(StrictSession, ACommandEndingInAnExceptionStopsTheScriptWithAnError)
{
    auto session = FakeSession();
    try {
        session->Run(R"([{"action": "menu", "menu": 32100, "item": 5}, {"action": "menu", "menu": 32100, "item": 3}])");
        ADD_FAILURE() << "the script ran on";
    } catch (const driver::InputError& e) {
        EXPECT_STREQ(e.what(), "[0]: the undoable command \"Create\" failed: std::bad_alloc");
    }
    EXPECT_THAT(session->ModelJson(), HasSubstr(R"("elements": [])"));
    EXPECT_THAT(session->LogJson(), HasSubstr(R"("fields": {"command": "Create", "error": "std::bad_alloc"})"));
    EXPECT_THAT(session->UndoSteps(), ElementsAre());
    EXPECT_EQ(kept, nullptr);  // the second action did not run
}

// The session's end makes each fault still held a failure of the running test.
TEST(StrictSession, FaultsStillHeldAtTheEndFailTheTest)
{
    EXPECT_NONFATAL_FAILURE(FakeSession()->Menu(FakeMenu, 1), "left allocated a handle of 8 bytes from BMAllocateHandle");
    EXPECT_NONFATAL_FAILURE(FakeSession()->Menu(FakeMenu, 4), "which its layout does not have");
    FakeSession()->Menu(FakeMenu, 3);  // a clean session fails nothing
}

}  // namespace
