// The sandbox: Windows paths mapped into it, the Windows calls that act on
// it, and the add-on's string resources.
#include "HostFixture.hpp"

#include <optional>
#include <sys/stat.h>
#include <tuple>

#include "ACAPinc.h"

namespace {

using hosttest::HostTest;

class Sandbox : public HostTest {};

// Each case traces one mapping rule: the drive letter becomes an upper-case folder under the
// sandbox ("d:" gives "/D"). Backslashes become slashes, and a doubled separator or a "."
// collapses. A trailing separator is dropped, and ".." stops at the drive folder. A path with no
// drive, or with a leading slash, lands straight under the root, and a path already under the root
// is returned unchanged.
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
        {"C:\\Host\\\\Add-Ons\\listWall.JSON", root + "/C/Host/Add-Ons/listWall.JSON"},  // doubled separator
        {"C:\\Host\\.\\Add-Ons\\", root + "/C/Host/Add-Ons"},
        {"C:\\..\\..\\etc\\passwd", root + "/C/etc/passwd"},  // never above the sandbox
        {"relative\\file.txt", root + "/relative/file.txt"},
        {"/etc/passwd", root + "/etc/passwd"},
        {root + "/Embedded Library/x.gsm", root + "/Embedded Library/x.gsm"},  // already inside
    };
    for (const Case& c : cases) {
        // The trace names the input path, so a failing case in the loop can be told apart.
        SCOPED_TRACE(c.path);
        EXPECT_EQ(host->MapPath(c.path), c.mapped);
    }
}

TEST_F(Sandbox, ProgramFolderEndsAtTheLastSeparator)
{
    // The expected folder keeps its trailing backslash.
    EXPECT_EQ(host->ProgramFolder(), "C:\\Program Files\\GRAPHISOFT\\ARCHICAD 24\\");
}

TEST_F(Sandbox, GetModuleFileNameCutsToTheBufferAndTerminates)
{
    const std::string& executable = host->Config().executable;
    char buffer[1024];
    // With room to spare the call returns the path's length without its terminator.
    EXPECT_EQ(GetModuleFileNameA(nullptr, buffer, sizeof(buffer)), DWORD(executable.size()));
    EXPECT_EQ(std::string(buffer), executable);

    char small[8];
    // Filling with 'x' first means std::string(small) stops only because the call wrote a
    // terminator.
    std::memset(small, 'x', sizeof(small));
    // Eight bytes hold seven characters and the terminator, and the call then returns the buffer
    // size rather than the path's length.
    EXPECT_EQ(GetModuleFileNameA(nullptr, small, sizeof(small)), DWORD(sizeof(small)));
    EXPECT_EQ(std::string(small), executable.substr(0, 7));
}

TEST_F(Sandbox, AccessTestsTheMappedFile)
{
    // The file does not exist yet, so the mapped path gives -1.
    EXPECT_EQ(_access("C:\\Program Files\\GRAPHISOFT\\ARCHICAD 24\\Add-Ons\\lib.lcf", 0), -1);
    // WriteFile takes the sandbox-relative form, with the drive letter as the first folder.
    WriteFile("C/Program Files/GRAPHISOFT/ARCHICAD 24/Add-Ons/lib.lcf", "{}");
    EXPECT_EQ(_access("C:\\Program Files\\GRAPHISOFT\\ARCHICAD 24\\Add-Ons\\lib.lcf", 0), 0);
    // The doubled separator collapses, so this names the same file.
    EXPECT_EQ(_access("C:\\Program Files\\GRAPHISOFT\\ARCHICAD 24\\\\Add-Ons\\lib.lcf", 0), 0);
}

// What GetFileAttributesA says of each kind of thing at a path: a link is
// not followed.
TEST_F(Sandbox, FileAttributesNameWhatIsAtThePathItself)
{
    namespace fs = std::filesystem;
    const std::string file = WriteFile("D/f.json", "x");
    WriteFile("D/ro.json", "x");
    // With only the owner's read bit left, the file reports read-only.
    fs::permissions(sandbox / "D/ro.json", fs::perms::owner_read);
    fs::create_directories(sandbox / "D/folder");
    fs::create_symlink(file, sandbox / "D/link");
    fs::create_symlink(sandbox / "D/folder", sandbox / "D/folderLink");
    fs::create_symlink(sandbox / "D/gone", sandbox / "D/dangling");
    // A FIFO is neither file, folder nor link, and it is expected to report as a device.
    ASSERT_EQ(::mkfifo((sandbox / "D/pipe").c_str(), 0644), 0);
    // Links report the reparse point itself: a link to a folder adds the directory bit, and a
    // dangling link still reports because the link exists.
    const std::pair<const char*, DWORD> cases[] = {
        {"D:\\none", INVALID_FILE_ATTRIBUTES},
        {"D:\\f.json", FILE_ATTRIBUTE_NORMAL},
        {"D:\\ro.json", FILE_ATTRIBUTE_READONLY},
        {"D:\\folder", FILE_ATTRIBUTE_DIRECTORY},
        {"D:\\link", FILE_ATTRIBUTE_REPARSE_POINT},
        {"D:\\folderLink", FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY},
        {"D:\\dangling", FILE_ATTRIBUTE_REPARSE_POINT},
        {"D:\\pipe", FILE_ATTRIBUTE_DEVICE},
    };
    for (const auto& [path, attributes] : cases)
        EXPECT_EQ(GetFileAttributesA(path), attributes) << path;
}

// A handle's final path resolves every link and maps back to a Windows path;
// a file outside the sandbox has none.
TEST_F(Sandbox, AHandleGivesTheFinalPathOfWhatItOpened)
{
    namespace fs = std::filesystem;
    const std::string file = WriteFile("C/Real/settings.json", "x");
    WriteFile("notes/a.txt", "x");
    fs::create_directories(sandbox / "D");
    // A relative link target resolves from the link's own folder D, so "../C" reaches the real
    // file.
    fs::create_symlink("../C/Real/settings.json", sandbox / "D/link.json");
    fs::create_symlink(sandbox / "D/gone", sandbox / "D/dangling");
    // The process id in the name keeps concurrent runs from sharing the outside file.
    const fs::path outside = fs::temp_directory_path() / ("zarvo-outside-" + std::to_string(::getpid()));
    std::ofstream(outside) << "x";
    fs::create_symlink(outside, sandbox / "D/out");

    // The lambda gives nullopt when opening fails, and "(none)" when the handle has no final path,
    // so the three outcomes stay distinct.
    auto finalPath = [](const char* path, DWORD flags = 0) -> std::optional<std::string> {
        const HANDLE handle = CreateFileA(path, 0, FILE_SHARE_READ, nullptr, OPEN_EXISTING, flags, nullptr);
        if (handle == INVALID_HANDLE_VALUE)
            return std::nullopt;
        char buffer[MAX_PATH];
        const DWORD length = GetFinalPathNameByHandleA(handle, buffer, MAX_PATH, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        EXPECT_EQ(CloseHandle(handle), 1);
        // The second close must fail, proving the first one released the handle.
        EXPECT_EQ(CloseHandle(handle), 0) << "closed once only";
        return length == 0 ? std::string("(none)") : std::string(buffer, length);
    };
    // Drive paths come back with the "\\?\" prefix and the link resolved, while a path with no
    // drive comes back relative as given.
    const std::tuple<const char*, DWORD, std::optional<std::string>> cases[] = {
        {"C:\\Real\\settings.json", 0, "\\\\?\\C:\\Real\\settings.json"},
        {"D:\\link.json", 0, "\\\\?\\C:\\Real\\settings.json"},
        {"notes\\a.txt", 0, "notes\\a.txt"},  // no drive: relative to the sandbox
        {"C:\\Real", FILE_FLAG_BACKUP_SEMANTICS, "\\\\?\\C:\\Real"},
        {"C:\\Real", 0, std::nullopt},  // a folder needs backup semantics
        {"D:\\dangling", 0, std::nullopt},
        {"D:\\none", 0, std::nullopt},
        {"D:\\out", 0, "(none)"},  // outside the sandbox
    };
    for (const auto& [path, flags, expected] : cases)
        EXPECT_EQ(finalPath(path, flags), expected) << path;
    // The outside file is not under the sandbox, so it is removed here.
    fs::remove(outside);

    // Too small a buffer: the size needed, its end mark counted.
    const HANDLE handle = CreateFileA("D:\\link.json", 0, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    char small[8];
    // The needed size here is the 25 characters of the final path plus 1 for its end mark, 26
    // against a buffer of 8.
    EXPECT_EQ(GetFinalPathNameByHandleA(handle, small, sizeof(small), 0),
              DWORD(std::strlen("\\\\?\\C:\\Real\\settings.json") + 1));
    CloseHandle(handle);
    // Creating over the existing file is expected to fail.
    EXPECT_EQ(CreateFileA("C:\\Real\\settings.json", 0, 0, nullptr, 2 /* CREATE_ALWAYS */, 0, nullptr), INVALID_HANDLE_VALUE);
    // WindowsPath and MapPath must round-trip a sandbox file to the same path.
    EXPECT_EQ(host->MapPath(*host->WindowsPath(file)), file);
}

TEST_F(Sandbox, ShellExecuteRecordsTheCallAndStartsNothing)
{
    const HINSTANCE result =
        ShellExecuteA(nullptr, nullptr, "C:\\Host\\updateMod\\Tavrik.exe", "ZARVO24", "C:\\Host\\updateMod", SW_SHOW);
    // Under the Windows convention a result above 32 means success.
    EXPECT_GT(reinterpret_cast<GS::IntPtr>(result), 32);
    ASSERT_EQ(host->ShellCalls().size(), 1u);
    const headless::ShellCall& call = host->ShellCalls()[0];
    // A null verb is recorded as an empty string.
    EXPECT_EQ(call.verb, "");
    EXPECT_EQ(call.file, "C:\\Host\\updateMod\\Tavrik.exe");
    EXPECT_EQ(call.parameters, "ZARVO24");
    EXPECT_EQ(call.directory, "C:\\Host\\updateMod");
    EXPECT_EQ(call.show, SW_SHOW);
    ASSERT_EQ(Log().Count("shell"), 1u);
    // The log entry carries the parameters field as passed.
    EXPECT_EQ(Log().Entries().back().fields.at("parameters"), "ZARVO24");
}

TEST_F(Sandbox, GetUserNameNeedsRoomForTheNameAndItsEnd)
{
    char name[256] = {};
    DWORD size = sizeof(name);
    ASSERT_TRUE(GetUserNameA(name, &size));
    EXPECT_STREQ(name, "张工");
    // The size counts the UTF-8 bytes of the name plus its terminator.
    EXPECT_EQ(size, DWORD(std::strlen("张工") + 1));

    char small[4];
    size = sizeof(small);
    // A 4-byte buffer is too short, so the call fails and still sets the size needed.
    EXPECT_FALSE(GetUserNameA(small, &size));
    EXPECT_EQ(size, DWORD(std::strlen("张工") + 1));
}

TEST_F(Sandbox, StringListsAreOneBased)
{
    // Keys are resource ids, and the non-numeric key "x" is expected to be skipped.
    WriteFile("resources/strings.json", R"({"32000": ["ZARVO"], "32555": ["ZARVO小工具 ", "2D-3D ^ES^"], "x": ["skipped"]})");
    GS::UniString text("left over");
    EXPECT_TRUE(RSGetIndString(&text, 32000, 1, ACAPI_GetOwnResModule()));
    EXPECT_EQ(text.ToUtf8(), "ZARVO");
    // An index past the end of the list fails, and the line below shows it also empties the
    // output.
    EXPECT_FALSE(RSGetIndString(&text, 32000, 2, ACAPI_GetOwnResModule()));
    EXPECT_TRUE(text.IsEmpty());
    // Index 0 fails because lists start at 1.
    EXPECT_FALSE(RSGetIndString(&text, 32000, 0, ACAPI_GetOwnResModule()));
    // An id absent from the file fails.
    EXPECT_FALSE(RSGetIndString(&text, 4, 1, ACAPI_GetOwnResModule()));
    char narrow[256];
    // The char overload writes the UTF-8 text, keeping its trailing space.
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
    // Dropping the last name leaves no trailing separator.
    ASSERT_EQ(location.DeleteLastLocalName(), NoError);
    EXPECT_EQ(location.GetPath().ToUtf8(), "C:\\Lib");
    ASSERT_EQ(location.AppendToLocal(IO::Name(GS::UniString("x.lcf"))), NoError);
    EXPECT_EQ(location.GetPath().ToUtf8(), "C:\\Lib\\x.lcf");
    // The location is checked at its mapped sandbox path, which has no file until the next line
    // writes one.
    EXPECT_FALSE(IO::LocationExists(location));
    WriteFile("C/Lib/x.lcf", "{}");
    EXPECT_TRUE(IO::LocationExists(location));
}

}  // namespace
