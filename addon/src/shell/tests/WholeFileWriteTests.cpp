// Writing a file whole or not at all: the writer's contract, and the JSON
// settings store through it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

#include "FileSizeLimit.hpp"
#include "Session.hpp"
#include "shell/JsonSettings.hpp"
#include "shell/WholeFileWrite.hpp"

namespace {

// Maps the Windows-style paths the writer gets onto the driver session's host folders. It writes,
// reads and lists files there directly, so each test can set up and inspect a folder without going
// through the writer.
class WholeFileWrite : public testing::Test {
protected:
    std::filesystem::path File(const std::string& windowsPath) { return session.Host().MapPath(windowsPath); }

    // Writes raw bytes and creates the parent folders first. Tests use it to lay down an existing
    // file before the writer replaces it.
    void Put(const std::string& windowsPath, const std::string& bytes)
    {
        std::filesystem::create_directories(File(windowsPath).parent_path());
        std::ofstream(File(windowsPath), std::ios::binary) << bytes;
    }

    std::string Contents(const std::string& windowsPath)
    {
        // The file is read in binary, so CR LF and NUL bytes come back unchanged for comparison.
        std::ifstream in(File(windowsPath), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // The names in the target's folder.
    std::vector<std::string> FolderOf(const std::string& windowsPath)
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(File(windowsPath).parent_path()))
            names.push_back(entry.path().filename().string());
        // Names are sorted so a listing can be compared to a fixed vector, whatever order the
        // directory is iterated in.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Each test gets its own session, so files written by one test do not reach another.
    driver::Session session;
};

const std::string Target = "D:\\ZARVO-Add-Ons\\settings.json";

}  // namespace

TEST_F(WholeFileWrite, ReplacesTheFileAndLeavesNothingBeside)
{
    Put(Target, "old old old old");
    // The length 7 is passed explicitly so the embedded NUL and the byte after it are part of the
    // content.
    ASSERT_TRUE(WriteWholeFile(Target, std::string("new\r\n\0x", 7)));
    EXPECT_EQ(Contents(Target), std::string("new\r\n\0x", 7));
    // A folder holding only the target shows that no temporary file was left beside it.
    EXPECT_EQ(FolderOf(Target), std::vector<std::string>{"settings.json"});
    // Empty content still creates a new file, which then shows up in the listing.
    ASSERT_TRUE(WriteWholeFile("D:\\ZARVO-Add-Ons\\fresh.json", ""));
    EXPECT_EQ(FolderOf(Target), (std::vector<std::string>{"fresh.json", "settings.json"}));
}

TEST_F(WholeFileWrite, AWriteThatFailsPartWayKeepsTheOldFile)
{
    Put(Target, "the old settings");
    {
        // The limit lasts only for this scope: writing 200 KiB under a 64 KiB limit fails part
        // way, and the limit is gone again before the old file is read back.
        const driver::FileSizeLimit limit(64 * 1024);
        EXPECT_FALSE(WriteWholeFile(Target, std::string(200 * 1024, 'x')));
    }
    EXPECT_EQ(Contents(Target), "the old settings");
    EXPECT_EQ(FolderOf(Target), std::vector<std::string>{"settings.json"});
}

TEST_F(WholeFileWrite, ATargetThatCannotBeReplacedIsFalseAndLeavesNoTemporaryFile)
{
    // Makes the target name a folder, so the write cannot replace it.
    std::filesystem::create_directories(File("D:\\ZARVO-Add-Ons\\folder.json"));
    Put(Target, "x");
    // The write is false, the folder stays a folder, and the listing shows no temporary file.
    EXPECT_FALSE(WriteWholeFile("D:\\ZARVO-Add-Ons\\folder.json", "y"));
    EXPECT_TRUE(std::filesystem::is_directory(File("D:\\ZARVO-Add-Ons\\folder.json")));
    EXPECT_EQ(FolderOf(Target), (std::vector<std::string>{"folder.json", "settings.json"}));
    // A target in a folder that does not exist is also false.
    EXPECT_FALSE(WriteWholeFile("D:\\no such folder\\a.json", "y"));
}

TEST_F(WholeFileWrite, ASettingsWriteThatFailsPartWayKeepsTheOldSettings)
{
    Put(Target, R"({"kept": 1})");
    JsonTextTable texts;
    // This single 200 KiB text entry is enough to push the JSON past the 64 KiB limit.
    texts.Add(GS::UniString("long"), GS::UniString(std::string(200 * 1024, 'x').c_str()));
    {
        const driver::FileSizeLimit limit(64 * 1024);
        // Every table but the texts is nullptr, so only the text entry is written.
        EXPECT_FALSE(WriteJsonSettings(Target, nullptr, nullptr, &texts, nullptr, nullptr, nullptr, nullptr, nullptr, false));
    }
    JsonIntTable ints;
    // The old key is still readable after the failed write, so the settings file was not truncated
    // or replaced.
    ASSERT_TRUE(ReadJsonSettings(Target, &ints, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, GS::UniString()));
    EXPECT_EQ(ints.Get(GS::UniString("kept")), 1);
    EXPECT_EQ(FolderOf(Target), std::vector<std::string>{"settings.json"});
}

// The host replaces a file as Windows does: not a read-only one, and nothing
// that is no file; the write is false and the target stays as it was.
TEST_F(WholeFileWrite, AReadOnlyFileOrAPipeIsNotReplaced)
{
    Put(Target, "read only");
    // Leaves only read permission, so the host refuses to replace the file.
    std::filesystem::permissions(File(Target), std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    EXPECT_FALSE(WriteWholeFile(Target, "new"));
    EXPECT_EQ(Contents(Target), "read only");
    EXPECT_EQ(FolderOf(Target), std::vector<std::string>{"settings.json"});
    // Adding owner_write back makes the same write succeed, which shows the refusal came from the
    // permission alone.
    std::filesystem::permissions(File(Target), std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    EXPECT_TRUE(WriteWholeFile(Target, "new"));
    EXPECT_EQ(Contents(Target), "new");

    const std::string pipe = "D:\\ZARVO-Add-Ons\\pipe.json";
    // A FIFO stands for a target that exists but is not a regular file.
    ASSERT_EQ(::mkfifo(File(pipe).c_str(), 0644), 0);
    EXPECT_FALSE(WriteWholeFile(pipe, "new"));
    // symlink_status checks the type without opening the FIFO, which could block.
    EXPECT_EQ(std::filesystem::symlink_status(File(pipe)).type(), std::filesystem::file_type::fifo);
    EXPECT_EQ(FolderOf(Target), (std::vector<std::string>{"pipe.json", "settings.json"}));
}

// A settings file that is a link is written through: the file it leads to
// gets the settings (its temporary file beside it) and the link stays a link.
// A link that leads to no file, to a folder or out of the host's reach is
// refused with nothing changed.
TEST_F(WholeFileWrite, ASettingsFileThatIsALinkIsWrittenThroughOrRefused)
{
    namespace fs = std::filesystem;
    const std::string real = "D:\\Shared\\settings.json";
    const fs::path link = File(Target);
    // The outside file sits in the system temp folder, beyond the mapped host folders. The process
    // id keeps its name apart from other runs.
    const fs::path outside = fs::temp_directory_path() / ("zarvo-outside-" + std::to_string(::getpid()) + ".json");
    struct Case {
        const char* name;
        std::function<void()> make;  // makes the link at Target
        bool written;                // whether the settings reach the real file
    };
    // Each case builds the link at Target in its own way. The field written says whether kept=2
    // should reach the real file.
    const std::vector<Case> cases = {
        {"a link by its full path", [&] { fs::create_symlink(File(real), link); }, true},
        {"a link relative to its folder", [&] { fs::create_symlink("../Shared/settings.json", link); }, true},
        {"a link to a link",
         [&] {
             fs::create_symlink(File(real), File("D:\\Shared\\middle.json"));
             fs::create_symlink(File("D:\\Shared\\middle.json"), link);
         },
         true},
        {"a dangling link", [&] { fs::create_symlink(File("D:\\Shared\\gone.json"), link); }, false},
        {"a link to a folder",
         [&] {
             fs::create_directories(File("D:\\Shared\\folder.json"));
             fs::create_symlink(File("D:\\Shared\\folder.json"), link);
         },
         false},
        {"a link out of the sandbox",
         [&] {
             std::ofstream(outside) << R"({"kept": 1})";
             fs::create_symlink(outside, link);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts over: both folders are removed, the real file is recreated with kept=1,
        // and then the case makes its link.
        fs::remove_all(File("D:\\Shared"));
        fs::remove_all(link.parent_path());
        Put(real, R"({"kept": 1})");
        fs::create_directories(link.parent_path());
        c.make();
        // Listings are taken before the write so that unchanged listings afterwards prove no
        // temporary file was left in either folder.
        const std::vector<std::string> linkFolder = FolderOf(Target), realFolder = FolderOf(real);

        JsonIntTable ints;
        ints.Add(GS::UniString("kept"), 2);
        EXPECT_EQ(WriteJsonSettings(Target, nullptr, &ints, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false),
                  c.written);
        // After every case, written or refused, Target is still a symlink, so the writer never
        // replaced the link itself.
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(FolderOf(Target), linkFolder);
        EXPECT_EQ(FolderOf(real), realFolder);
        JsonIntTable read;
        ASSERT_TRUE(ReadJsonSettings(real, &read, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, GS::UniString()));
        // A refused write leaves the real file's value at 1, and a written one sets it to 2.
        EXPECT_EQ(read.Get(GS::UniString("kept")), c.written ? 2 : 1);
        if (c.written) {
            JsonIntTable throughLink;
            ASSERT_TRUE(
                ReadJsonSettings(Target, &throughLink, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, GS::UniString()));
            EXPECT_EQ(throughLink.Get(GS::UniString("kept")), 2);
        }
    }
    // The file outside the host's reach still holds its original text after all cases; it is then
    // removed.
    std::ifstream in(outside);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), R"({"kept": 1})");
    fs::remove(outside);
}
