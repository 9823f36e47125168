// The JSON settings store on a table of files: the kinds of values and where
// they go, ranges, groups, invalid and missing files; and writing read back.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <iterator>
#include <limits>
#include <fstream>
#include <sstream>

#include "Session.hpp"
#include "shell/JsonSettings.hpp"

namespace {

// A Windows-style path. The session's MapPath turns it into a real location for the test.
const std::string SettingsPath = "D:\\ZARVO-Add-Ons\\designerDimensionLayer.json";

// Holds one table for each kind of value, so a test can see where each member went. Count sums all
// seven tables.
struct Tables {
    JsonIntTable ints;
    JsonTextTable texts;
    JsonDoubleTable doubles;
    JsonBoolTable bools;
    JsonShortArrayTable shorts;
    JsonDoubleArrayTable reals;
    JsonTextArrayTable strings;

    // An empty group reads the root members only.
    bool Read(const std::string& path, const char* group = "")
    {
        return ReadJsonSettings(path, &ints, &texts, &doubles, &bools, &shorts, &reals, &strings, GS::UniString(group));
    }
    // A null group writes the tables as the root. With merge, a named group replaces only its own
    // member.
    bool Write(const std::string& path, const GS::UniString* group = nullptr, bool merge = false) const
    {
        return WriteJsonSettings(path, group, &ints, &texts, &doubles, &bools, &shorts, &reals, &strings, merge);
    }
    std::size_t Count() const
    {
        return ints.GetSize() + texts.GetSize() + doubles.GetSize() + bools.GetSize() + shorts.GetSize() + reals.GetSize() +
               strings.GetSize();
    }
};

GS::UniString U(const char* text) { return GS::UniString(text); }

class JsonSettings : public testing::Test {
protected:
    std::filesystem::path File(const std::string& windowsPath) { return session.Host().MapPath(windowsPath); }

    void Put(const std::string& text, const std::string& path = SettingsPath)
    {
        std::filesystem::create_directories(File(path).parent_path());
        // The file is written in binary, so the text reaches the reader byte for byte, with no
        // newline translation.
        std::ofstream(File(path), std::ios::binary) << text;
    }

    std::string Contents(const std::string& path = SettingsPath)
    {
        std::ifstream in(File(path), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    driver::Session session;
};

}  // namespace

TEST_F(JsonSettings, EachMemberGoesToTheTableOfItsKind)
{
    // Array e mixes kinds and is split by element: 1 goes to the shorts, 2.5 to the reals and "s"
    // to the strings. That gives one key in three tables, so 5 scalars plus 3 arrays make 8.
    Put(R"({"a": 1, "b": "x", "c": 1.5, "d": true, "e": [1, 2.5, "s"], "名称": "吊顶"})");
    Tables t;
    ASSERT_TRUE(t.Read(SettingsPath));
    EXPECT_EQ(t.ints.Get(U("a")), 1);
    EXPECT_EQ(t.texts.Get(U("b")), U("x"));
    EXPECT_EQ(t.doubles.Get(U("c")), 1.5);
    EXPECT_EQ(t.bools.Get(U("d")), true);
    EXPECT_EQ(t.shorts.Get(U("e")), (GS::Array<short>{1}));
    EXPECT_EQ(t.reals.Get(U("e")), (GS::Array<double>{2.5}));
    EXPECT_EQ(t.strings.Get(U("e")), (GS::Array<GS::UniString>{U("s")}));
    EXPECT_EQ(t.texts.Get(U("名称")), U("吊顶"));
    EXPECT_EQ(t.Count(), 8u);
}

TEST_F(JsonSettings, KindsFollowTypeAndRangeNotTheReadersLooseTests)
{
    struct Case {
        std::string json;
        const char* where;  // "int", "double", "short", "none"
        double value;
    };
    // Integers within signed 32 bits go to ints. 2147483648 is one past the limit and lands
    // nowhere. Whole reals stay doubles. Array integers are cut to short, so 70000 − 65536 = 4464.
    // An array element past 32 bits drops the whole array. The rest add nothing.
    const Case cases[] = {
        {R"({"v": 2147483647})", "int", 2147483647.0},
        {R"({"v": -2147483648})", "int", -2147483648.0},
        {R"({"v": 2147483648})", "none", 0},  // typed unsigned by the reader
        {R"({"v": 3000000000})", "none", 0},
        {R"({"v": -3000000000})", "none", 0},  // signed, but beyond 32 bits
        {R"({"v": 2.0})", "double", 2.0},      // a whole real stays a real
        {R"({"v": 1e2})", "double", 100.0},
        {R"({"v": -0.25})", "double", -0.25},
        {R"({"v": [70000]})", "short", 4464.0},  // cut to 16 bits
        {R"({"v": [-1, 40000]})", "short", -1.0},
        {R"({"v": [3000000000]})", "none", 0},
        {R"({"v": null})", "none", 0},
        {R"({"v": []})", "none", 0},
        {R"({"v": {"w": 1}})", "none", 0},  // an object at the root is passed over
        {R"([1, 2])", "none", 0},           // a root that is no object
        {R"(null)", "none", 0},
        {R"({"v": 1,)", "none", 0},  // not JSON
        {"", "none", 0},
        {"\xEF\xBB\xBF{\"v\": 2.5}", "double", 2.5},                                      // a byte-order mark before the text
        {"{\"v\": " + std::string(5000, '[') + std::string(5000, ']') + "}", "none", 0},  // nested too deep
        {std::string(5000, '[') + std::string(5000, ']'), "none", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json.substr(0, 40));
        Put(c.json);
        Tables t;
        // Reading succeeds for every case, broken text and an empty file included, so a parse
        // failure shows only as empty tables.
        ASSERT_TRUE(t.Read(SettingsPath));
        const std::string where = c.where;
        EXPECT_EQ(t.Count(), where == "none" ? 0u : 1u);
        if (where == "int") {
            EXPECT_EQ(t.ints.Get(U("v")), Int32(c.value));
        }
        if (where == "double") {
            EXPECT_EQ(t.doubles.Get(U("v")), c.value);
        }
        if (where == "short") {
            EXPECT_EQ(t.shorts.Get(U("v"))[0], short(c.value));
        }
    }
}

TEST_F(JsonSettings, AKeyAlreadyInATableKeepsTheCallersValue)
{
    Put(R"({"a": 1, "b": "file"})");
    Tables t;
    // A key already present before the read keeps its value, and the file's 1 is dropped.
    t.ints.Add(U("a"), 7);
    ASSERT_TRUE(t.Read(SettingsPath));
    EXPECT_EQ(t.ints.Get(U("a")), 7);
    EXPECT_EQ(t.texts.Get(U("b")), U("file"));
}

TEST_F(JsonSettings, AGroupReadsTheRootsValuesAndItsFirstObjectsFirst)
{
    // Root scalars and the members of G's objects are read, the first object first, so its y of 2
    // beats the later 3. Plain values inside G and root arrays such as H add nothing. That leaves
    // x, y, z and list twice, for a count of 5.
    Put(R"({"x": 1, "G": [{"y": 2, "list": [1.5, "t"]}, {"y": 3, "z": "z"}, 4, "s"], "H": [4]})");
    Tables t;
    ASSERT_TRUE(t.Read(SettingsPath, "G"));
    EXPECT_EQ(t.ints.Get(U("x")), 1);
    EXPECT_EQ(t.ints.Get(U("y")), 2);
    EXPECT_EQ(t.texts.Get(U("z")), U("z"));
    EXPECT_EQ(t.reals.Get(U("list")), (GS::Array<double>{1.5}));
    EXPECT_EQ(t.strings.Get(U("list")), (GS::Array<GS::UniString>{U("t")}));
    EXPECT_FALSE(t.shorts.ContainsKey(U("H")));
    EXPECT_FALSE(t.shorts.ContainsKey(U("G")));
    EXPECT_EQ(t.Count(), 5u);
}

TEST_F(JsonSettings, AMissingFileIsFalseWithAMessageAndLeavesTheTables)
{
    Tables t;
    t.ints.Add(U("keep"), 1);
    // The message goes to standard output, so it is captured here to compare it.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(t.Read("D:\\ZARVO-Add-Ons\\nobody.json"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "open json file failed.\n");
    // A failed open leaves the caller's entries in place.
    EXPECT_EQ(t.Count(), 1u);
}

TEST_F(JsonSettings, WritingAndReadingBackGivesTheSameTables)
{
    Tables written;
    written.ints.Add(U("count"), -12);
    written.texts.Add(U("图层"), U("标注 "));
    written.doubles.Add(U("gap"), 2.0);
    written.doubles.Add(U("offset"), 0.125);
    written.bools.Add(U("on"), false);
    written.shorts.Add(U("pens"), GS::Array<short>{1, -2, 32767});
    written.reals.Add(U("widths"), GS::Array<double>{0.5, 3.0});
    written.strings.Add(U("layers"), GS::Array<GS::UniString>{U("A"), U("乙")});
    // An empty array writes no member, so it is not counted when read back.
    written.strings.Add(U("empty"), GS::Array<GS::UniString>{});
    // The file exists but is empty, and the write replaces its contents.
    Put("");
    ASSERT_TRUE(written.Write(SettingsPath));

    Tables read;
    ASSERT_TRUE(read.Read(SettingsPath));
    EXPECT_EQ(read.ints.Get(U("count")), -12);
    EXPECT_EQ(read.texts.Get(U("图层")), U("标注 "));
    EXPECT_EQ(read.doubles.Get(U("gap")), 2.0);
    EXPECT_EQ(read.doubles.Get(U("offset")), 0.125);
    EXPECT_EQ(read.bools.Get(U("on")), false);
    EXPECT_EQ(read.shorts.Get(U("pens")), (GS::Array<short>{1, -2, 32767}));
    EXPECT_EQ(read.reals.Get(U("widths")), (GS::Array<double>{0.5, 3.0}));
    EXPECT_EQ(read.strings.Get(U("layers")), (GS::Array<GS::UniString>{U("A"), U("乙")}));
    EXPECT_EQ(read.Count(), 8u);  // the empty array wrote nothing
}

TEST_F(JsonSettings, WritingNothingGivesTheStyledEmptyValue)
{
    Put("{\"old\": 1}");
    Tables none;
    ASSERT_TRUE(none.Write(SettingsPath));
    // With every table empty, the old contents are replaced by the styled form of null.
    EXPECT_EQ(Contents(), "null\n");
}

TEST_F(JsonSettings, AKeyInTwoScalarTablesKeepsTheLaterTablesValue)
{
    Tables t;
    t.ints.Add(U("k"), 1);
    // The bools are written after the ints, so the later value replaces the earlier one under the
    // shared key.
    t.bools.Add(U("k"), true);
    Put("");
    ASSERT_TRUE(t.Write(SettingsPath));
    Tables read;
    ASSERT_TRUE(read.Read(SettingsPath));
    EXPECT_EQ(read.bools.Get(U("k")), true);
    EXPECT_EQ(read.Count(), 1u);
}

TEST_F(JsonSettings, AGroupWrittenWithMergeReplacesOnlyItsMember)
{
    Put(R"({"keep": 5, "G": [{"old": 1}]})");
    Tables t;
    t.ints.Add(U("y"), 9);
    const GS::UniString group("G");
    ASSERT_TRUE(t.Write(SettingsPath, &group, true));

    Tables read;
    ASSERT_TRUE(read.Read(SettingsPath, "G"));
    // With merge, keep survives as a root value, while G's old object is replaced, so old is gone.
    EXPECT_EQ(read.ints.Get(U("keep")), 5);
    EXPECT_EQ(read.ints.Get(U("y")), 9);
    EXPECT_FALSE(read.ints.ContainsKey(U("old")));

    // Without merge the group is the only member.
    ASSERT_TRUE(t.Write(SettingsPath, &group, false));
    Tables alone;
    ASSERT_TRUE(alone.Read(SettingsPath, "G"));
    EXPECT_FALSE(alone.ints.ContainsKey(U("keep")));
    EXPECT_EQ(alone.ints.Get(U("y")), 9);
}

TEST_F(JsonSettings, AGroupMergedIntoAMissingFileStartsItWithAMessage)
{
    Tables t;
    t.texts.Add(U("name"), U("n"));
    const GS::UniString group("G");
    // The directory exists but the file does not. The open message is printed, yet the merge still
    // writes a new file.
    std::filesystem::create_directories(File("D:\\ZARVO-Add-Ons"));
    testing::internal::CaptureStdout();
    ASSERT_TRUE(t.Write("D:\\ZARVO-Add-Ons\\new.json", &group, true));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "open json file failed.\n");
    Tables read;
    ASSERT_TRUE(read.Read("D:\\ZARVO-Add-Ons\\new.json", "G"));
    EXPECT_EQ(read.texts.Get(U("name")), U("n"));
}

TEST_F(JsonSettings, AFileThatCannotBeWrittenIsFalse)
{
    Tables t;
    t.ints.Add(U("a"), 1);
    // A missing folder and a path that is a directory both make the write fail.
    EXPECT_FALSE(t.Write("D:\\no such folder\\settings.json"));
    std::filesystem::create_directories(File("D:\\ZARVO-Add-Ons\\folder.json"));
    EXPECT_FALSE(t.Write("D:\\ZARVO-Add-Ons\\folder.json"));
}

TEST_F(JsonSettings, AGroupIsNotMergedIntoARootThatIsNoObject)
{
    Put("[1, 2]");
    Tables t;
    t.ints.Add(U("a"), 1);
    const GS::UniString group("G");
    // A root array cannot take a member, so the merge is refused and the file is left unchanged.
    EXPECT_FALSE(t.Write(SettingsPath, &group, true));
    EXPECT_EQ(Contents(), "[1, 2]");
}

TEST_F(JsonSettings, ANumberJsonCannotHoldIsRefusedAndChangesNothing)
{
    // JSON has no NaN or infinity. The write is refused whether the value is a scalar or inside an
    // array merged under a group, and the old file stays.
    const double bad[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity()};
    for (double v : bad) {
        SCOPED_TRACE(v);
        Put(R"({"old": 1})");
        Tables scalar;
        scalar.doubles.Add(U("v"), v);
        EXPECT_FALSE(scalar.Write(SettingsPath));
        Tables inArray;
        inArray.reals.Add(U("v"), GS::Array<double>{1.0, v});
        const GS::UniString group("G");
        EXPECT_FALSE(inArray.Write(SettingsPath, &group, true));
        EXPECT_EQ(Contents(), R"({"old": 1})");
    }
}

TEST_F(JsonSettings, RealsAndTextsReadBackAsWritten)
{
    // Negative zero, the smallest subnormal 5e-324, extremes, a large whole number and 1/3 must
    // all come back as doubles with the same value and sign. 2.0 and -0.0 must not be read back as
    // ints.
    const double reals[] = {2.0, -0.0, 0.1, 1e300, -1e-300, 5e-324, 123456789012345678.0, 1.0 / 3.0};
    // Control characters, quotes, a backslash, multibyte and four-byte UTF-8, and an empty text
    // must all survive escaping and read back equal.
    const char* texts[] = {"tab\tline\nend", "\"quoted\" \\ back", "\x01\x1f", "吊顶 — 石膏板", "\xF0\x9F\x98\x80 emoji", ""};
    Tables written;
    for (std::size_t i = 0; i < std::size(reals); ++i)
        written.doubles.Add(U(("r" + std::to_string(i)).c_str()), reals[i]);
    written.reals.Add(U("list"), GS::Array<double>{2.0, -0.0, 3.5});
    for (std::size_t i = 0; i < std::size(texts); ++i)
        written.texts.Add(U(("t" + std::to_string(i)).c_str()), U(texts[i]));
    Put("");
    ASSERT_TRUE(written.Write(SettingsPath));

    Tables read;
    ASSERT_TRUE(read.Read(SettingsPath));
    for (std::size_t i = 0; i < std::size(reals); ++i) {
        SCOPED_TRACE(reals[i]);
        const GS::UniString key(("r" + std::to_string(i)).c_str());
        ASSERT_TRUE(read.doubles.ContainsKey(key)) << "read back as another kind";
        EXPECT_EQ(read.doubles.Get(key), reals[i]);
        // -0.0 compares equal to 0.0, so only signbit shows that the sign was kept.
        EXPECT_EQ(std::signbit(read.doubles.Get(key)), std::signbit(reals[i]));
    }
    ASSERT_EQ(read.reals.Get(U("list")).GetSize(), 3u);
    EXPECT_TRUE(std::signbit(read.reals.Get(U("list"))[1]));
    // A list holding 2.0 and -0.0 must stay entirely in the reals rather than be split into
    // shorts.
    EXPECT_FALSE(read.shorts.ContainsKey(U("list")));
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        SCOPED_TRACE(texts[i]);
        EXPECT_EQ(read.texts.Get(U(("t" + std::to_string(i)).c_str())), U(texts[i]));
    }
}

// A text is kept whole or the write refused: a NUL in a text or an array's
// text reads back in place; a NUL in a key or the group name (which the
// styled form cuts), or half a surrogate pair anywhere (which UTF-8 cannot
// hold), refuses the write and leaves the file.
TEST_F(JsonSettings, TextsAreKeptWholeOrTheWriteIsRefused)
{
    // The length of 3 keeps the NUL in the middle of the text.
    const GS::UniString withNul(std::u16string(u"层\0名", 3));
    Tables written;
    written.texts.Add(U("t"), withNul);
    written.strings.Add(U("list"), GS::Array<GS::UniString>{withNul, U("b")});
    Put("");
    ASSERT_TRUE(written.Write(SettingsPath));
    Tables read;
    ASSERT_TRUE(read.Read(SettingsPath));
    EXPECT_EQ(read.texts.Get(U("t")), withNul);
    EXPECT_EQ(read.strings.Get(U("list")), (GS::Array<GS::UniString>{withNul, U("b")}));
    Put(R"({"old": 1})");
    Tables nulKey;
    nulKey.bools.Add(withNul, true);
    // A NUL in a key refuses the whole write.
    EXPECT_FALSE(nulKey.Write(SettingsPath));
    // A NUL in the group name is refused in the same way, and the old file is still intact.
    EXPECT_FALSE(written.Write(SettingsPath, &withNul, true));
    EXPECT_EQ(Contents(), R"({"old": 1})");

    // A lone high surrogate and a lone low surrogate, each paired with an ordinary letter.
    const GS::UniString halves[] = {GS::UniString(std::u16string(u"a\xD800")), GS::UniString(std::u16string(u"\xDC00z"))};
    for (const GS::UniString& half : halves) {
        Put(R"({"old": 1})");
        Tables asText, asKey, inArray;
        asText.texts.Add(U("t"), half);
        asKey.ints.Add(half, 1);
        inArray.strings.Add(U("list"), GS::Array<GS::UniString>{U("a"), half});
        EXPECT_FALSE(asText.Write(SettingsPath));
        EXPECT_FALSE(asKey.Write(SettingsPath));
        EXPECT_FALSE(inArray.Write(SettingsPath));
        EXPECT_EQ(Contents(), R"({"old": 1})");
    }
}
