// The sandbox: Windows paths mapped into it, the Windows calls that act on
// it, and the add-on's string resources.
#include "HostFixture.hpp"

#include "ACAPinc.h"

namespace {

using hosttest::HostTest;

class Sandbox : public HostTest {};

TEST_F(Sandbox, MapsWindowsPathsIntoTheSandbox)
{
    const std::string root = sandbox.string();
    struct Case {
        std::string path;
        std::string mapped;
    };
    const Case cases[] = {
        {"C:\\Program Files\\Host\\Host.exe", root + "/C/Program Files/Host/Host.exe"},
        {"d:\\ZARVO-Add-Ons\\张工DimensionLayer.json", root + "/D/ZARVO-Add-Ons/张工DimensionLayer.json"},
        {"C:\\Host\\\\Add-Ons\\listWall.JSON", root + "/C/Host/Add-Ons/listWall.JSON"},   // doubled separator
        {"C:\\Host\\.\\Add-Ons\\", root + "/C/Host/Add-Ons"},
        {"C:\\..\\..\\etc\\passwd", root + "/C/etc/passwd"},                           // never above the sandbox
        {"relative\\file.txt", root + "/relative/file.txt"},
        {"/etc/passwd", root + "/etc/passwd"},
        {root + "/Embedded Library/x.gsm", root + "/Embedded Library/x.gsm"},         // already inside
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(host->MapPath(c.path), c.mapped);
    }
}

TEST_F(Sandbox, ProgramFolderEndsAtTheLastSeparator)
{
    EXPECT_EQ(host->ProgramFolder(), "C:\\Program Files\\GRAPHISOFT\\ARCHICAD 24\\");
}

TEST_F(Sandbox, GetModuleFileNameCutsToTheBufferAndTerminates)
{
    const std::string& executable = host->Config().executable;
    char buffer[1024];
    EXPECT_EQ(GetModuleFileNameA(nullptr, buffer, sizeof(buffer)), DWORD(executable.size()));
    EXPECT_EQ(std::string(buffer), executable);

    char small[8];
    std::memset(small, 'x', sizeof(small));
    EXPECT_EQ(GetModuleFileNameA(nullptr, small, sizeof(small)), DWORD(sizeof(small)));
    EXPECT_EQ(std::string(small), executable.substr(0, 7));
}

TEST_F(Sandbox, AccessTestsTheMappedFile)
{
    EXPECT_EQ(_access("C:\\Program Files\\GRAPHISOFT\\ARCHICAD 24\\Add-Ons\\lib.lcf", 0), -1);
    WriteFile("C/Program Files/GRAPHISOFT/ARCHICAD 24/Add-Ons/lib.lcf", "{}");
    EXPECT_EQ(_access("C:\\Program Files\\GRAPHISOFT\\ARCHICAD 24\\Add-Ons\\lib.lcf", 0), 0);
    EXPECT_EQ(_access("C:\\Program Files\\GRAPHISOFT\\ARCHICAD 24\\\\Add-Ons\\lib.lcf", 0), 0);
}

TEST_F(Sandbox, ShellExecuteRecordsTheCallAndStartsNothing)
{
    const HINSTANCE result = ShellExecuteA(nullptr, nullptr, "C:\\Host\\updateMod\\Tavrik.exe", "ZARVO24",
                                           "C:\\Host\\updateMod", SW_SHOW);
    EXPECT_GT(reinterpret_cast<GS::IntPtr>(result), 32);
    ASSERT_EQ(host->ShellCalls().size(), 1u);
    const headless::ShellCall& call = host->ShellCalls()[0];
    EXPECT_EQ(call.verb, "");
    EXPECT_EQ(call.file, "C:\\Host\\updateMod\\Tavrik.exe");
    EXPECT_EQ(call.parameters, "ZARVO24");
    EXPECT_EQ(call.directory, "C:\\Host\\updateMod");
    EXPECT_EQ(call.show, SW_SHOW);
    ASSERT_EQ(Log().Count("shell"), 1u);
    EXPECT_EQ(Log().Entries().back().fields.at("parameters"), "ZARVO24");
}

TEST_F(Sandbox, GetUserNameNeedsRoomForTheNameAndItsEnd)
{
    char name[256] = {};
    DWORD size = sizeof(name);
    ASSERT_TRUE(GetUserNameA(name, &size));
    EXPECT_STREQ(name, "张工");
    EXPECT_EQ(size, DWORD(std::strlen("张工") + 1));

    char small[4];
    size = sizeof(small);
    EXPECT_FALSE(GetUserNameA(small, &size));
    EXPECT_EQ(size, DWORD(std::strlen("张工") + 1));
}

TEST_F(Sandbox, StringListsAreOneBased)
{
    WriteFile("resources/strings.json", R"({"32000": ["ZARVO"], "32555": ["ZARVO小工具 ", "2D-3D ^ES^"], "x": ["skipped"]})");
    GS::UniString text("left over");
    EXPECT_TRUE(RSGetIndString(&text, 32000, 1, ACAPI_GetOwnResModule()));
    EXPECT_EQ(text.ToUtf8(), "ZARVO");
    EXPECT_FALSE(RSGetIndString(&text, 32000, 2, ACAPI_GetOwnResModule()));
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_FALSE(RSGetIndString(&text, 32000, 0, ACAPI_GetOwnResModule()));
    EXPECT_FALSE(RSGetIndString(&text, 4, 1, ACAPI_GetOwnResModule()));
    char narrow[256];
    EXPECT_TRUE(RSGetIndString(narrow, 32555, 1, ACAPI_GetOwnResModule()));
    EXPECT_STREQ(narrow, "ZARVO小工具 ");
}

TEST_F(Sandbox, LocationsNameTheirLastPartAndMapWhenResolved)
{
    IO::Location location(GS::UniString("C:\\Lib\\自定义石材面板01.gsm"));
    IO::Name name;
    ASSERT_EQ(location.GetLastLocalName(&name), NoError);
    EXPECT_EQ(name.ToString().ToUtf8(), "自定义石材面板01.gsm");
    EXPECT_EQ(name.GetBase().ToUtf8(), "自定义石材面板01");
    EXPECT_EQ(name.GetExtension().ToUtf8(), "gsm");
    ASSERT_EQ(location.DeleteLastLocalName(), NoError);
    EXPECT_EQ(location.GetPath().ToUtf8(), "C:\\Lib");
    ASSERT_EQ(location.AppendToLocal(IO::Name(GS::UniString("x.lcf"))), NoError);
    EXPECT_EQ(location.GetPath().ToUtf8(), "C:\\Lib\\x.lcf");
    EXPECT_FALSE(IO::LocationExists(location));
    WriteFile("C/Lib/x.lcf", "{}");
    EXPECT_TRUE(IO::LocationExists(location));
}

}  // namespace
