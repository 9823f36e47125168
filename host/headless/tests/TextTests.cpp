// GS text: UTF-8 <-> UTF-16, the host's printf rules, cutting at character
// boundaries, and the character helpers' comparisons.
#include <gtest/gtest.h>

#include "GSRoot.hpp"

namespace {

// One case: the narrow text given to the UniString constructor and the UTF-16 it must hold.
// Converting back must give the same bytes both as a std::string and as a C string.
struct Conversion {
    const char* utf8;
    std::u16string utf16;
};

TEST(UniStringText, ConvertsBetweenUtf8AndUtf16)
{
    // The cases cover the empty string, plain ASCII, CJK text (three UTF-8 bytes and one UTF-16
    // unit per character), full-width characters mixed with ASCII, and a character outside the
    // Basic Multilingual Plane.
    const Conversion cases[] = {
        {"", u""},
        {"ZARVO", u"ZARVO"},
        {"吊顶系统", u"吊顶系统"},
        {"双扇门，带２侧窗和顶窗 24", u"双扇门，带２侧窗和顶窗 24"},
        {"\xF0\x9F\x98\x80x", u"\U0001F600x"},  // a surrogate pair
    };
    for (const Conversion& c : cases) {
        SCOPED_TRACE(c.utf8);
        const GS::UniString text(c.utf8);
        EXPECT_EQ(text.GetUtf16(), c.utf16);
        EXPECT_EQ(text.ToUtf8(), c.utf8);
        EXPECT_STREQ(text.ToCStr().Get(), c.utf8);
    }
}

TEST(UniStringText, BrokenUtf8AndLoneSurrogatesBecomeReplacementCharacters)
{
    // A bad sequence turns into replacement characters, here two, while the letters around it
    // survive.
    EXPECT_EQ(GS::UniString("a\xE5\x90z").GetUtf16(), u"a\uFFFD\uFFFDz");
    EXPECT_EQ(GS::UniString("\xC0\xAF").GetUtf16(), u"\uFFFD\uFFFD");  // an overlong "/"
    // In the other direction, a high surrogate with no low surrogate after it becomes a
    // replacement character, and the following x is kept.
    EXPECT_EQ(GSText::Utf16ToUtf8(std::u16string(1, char16_t(0xD800)) + u"x"), "\xEF\xBF\xBDx");
}

struct Cut {
    const char* text;
    // Counted in UTF-8 bytes, not characters.
    std::size_t limit;
    const char* expected;
};

TEST(UniStringText, CutsNarrowTextAtCharacterBoundaries)
{
    // A cut never keeps part of a character. Each CJK character here takes 3 bytes, so a limit of
    // 5 keeps only bytes 0–2 because the second character would need bytes 3–5, while 6 fits both
    // and 0 keeps nothing.
    const Cut cases[] = {
        {"abc", 5, "abc"},     {"abc", 2, "ab"}, {"请点击", 3, "请"}, {"请点击", 5, "请"},  // the second character would be split
        {"请点击", 6, "请点"}, {"a请", 2, "a"},  {"请", 0, ""},
    };
    for (const Cut& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + std::to_string(c.limit));
        EXPECT_EQ(GSText::CutUtf8(c.text, c.limit), c.expected);
    }
    // A four-byte buffer holds one three-byte character plus the terminator, so CHTruncate must
    // drop the rest rather than write part of the second character.
    char target[4];
    CHTruncate("请点击", target, sizeof(target));
    EXPECT_STREQ(target, "请");
}

TEST(UniStringText, CutsUtf16WithoutSplittingASurrogatePair)
{
    // Limits count UTF-16 units. The surrogate pair sits at units 2–3, so a limit of 3 drops it
    // whole and 4 keeps it. A limit past the length returns the text unchanged.
    const std::u16string text = u"ab\U0001F600c";
    EXPECT_EQ(GSText::CutUtf16(text, 3), u"ab");
    EXPECT_EQ(GSText::CutUtf16(text, 4), u"ab\U0001F600");
    EXPECT_EQ(GSText::CutUtf16(text, 10), text);
}

TEST(UniStringText, FormatsByTheHostsRules)
{
    const GS::UniString unicode("吊顶");
    struct Case {
        GS::UniString actual;
        const char* expected;
    };
    // Width and precision follow C printf and count bytes, so "%.3s" keeps exactly one CJK
    // character. %T takes the result of ToPrintf, a null %s pointer prints "(null)", and SPrintf
    // takes its format as a UniString.
    const Case cases[] = {
        {GS::UniString::Printf("%s: %s", "ACAPI_Element_Get", "APIERR_BADID"), "ACAPI_Element_Get: APIERR_BADID"},
        {GS::UniString::Printf("%s", "请点击起始点！"), "请点击起始点！"},
        {GS::UniString::Printf("%d|%ld|%5d|%-3d|", -7, 123456789L, 42, 1), "-7|123456789|   42|1  |"},
        {GS::UniString::Printf("%f %.2f %g", 1.5, 2.346, 0.25), "1.500000 2.35 0.25"},
        {GS::UniString::Printf("[0x%08x] %X", 0xDEu, 255u), "[0x000000de] FF"},
        {GS::UniString::Printf("100%% %c", 'x'), "100% x"},
        {GS::UniString::Printf("<%T>", unicode.ToPrintf()), "<吊顶>"},
        {GS::UniString::Printf("%.3s|%4s|%-4s|", "请点击", "ab", "ab"), "请|  ab|ab  |"},
        {GS::UniString::Printf("%s", static_cast<const char*>(nullptr)), "(null)"},
        {GS::UniString::SPrintf(GS::UniString("%s=%d"), "n", 3), "n=3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual.ToUtf8(), c.expected);
}

TEST(UniStringText, AFormatNeverWritesThroughAnArgument)
{
    int written = 12345;
    // %n must neither store a count through the pointer nor print anything, so the text around it
    // joins up as if the directive were absent.
    EXPECT_EQ(GS::UniString::Printf("ab%ncd", &written).ToUtf8(), "abcd");
    EXPECT_EQ(written, 12345);
}

TEST(UniStringText, EditsAndSearches)
{
    GS::UniString text("a%b%c");
    // Replace returns how many occurrences it replaced. Doubling each % makes the text print
    // literally when used as a format.
    EXPECT_EQ(text.Replace(GS::UniString("%"), GS::UniString("%%")), 2u);
    EXPECT_EQ(text.ToUtf8(), "a%%b%%c");
    const GS::UniString path("C:\\Program Files\\Host\\Host.exe");
    // Indices are zero-based: "C:" fills 0–1 and the separators fall at 2, 16 and 21. So FindLast
    // gives 21, and a substring of length 22 keeps the final separator.
    EXPECT_EQ(path.FindLast(UniChar(u'\\')), 21u);
    EXPECT_EQ(path.GetSubstring(0, 22).ToUtf8(), "C:\\Program Files\\Host\\");
    EXPECT_EQ(path.GetSuffix(4).ToUtf8(), ".exe");
    // A search that finds nothing returns MaxIndex.
    EXPECT_EQ(path.FindFirst(GS::UniString("nope")), GS::UniString::MaxIndex);
    EXPECT_TRUE(path.BeginsWith(GS::UniString("C:")));
    // A prefix longer than the text never matches.
    EXPECT_FALSE(GS::UniString("C").BeginsWith(GS::UniString("C:")));
    EXPECT_TRUE(path.EndsWith(GS::UniString(".exe")));
    // With the second argument true, IsEqual ignores letter case; with false it compares exactly.
    EXPECT_TRUE(GS::UniString("Wall").IsEqual(GS::UniString("wALL"), true));
    EXPECT_FALSE(GS::UniString("Wall").IsEqual(GS::UniString("wALL"), false));
}

TEST(CharacterHelpers, CaseModeOneIgnoresAsciiLetterCase)
{
    struct Case {
        const char* a;
        const char* b;
        Int32 caseMode;
        Int32 expected;
    };
    // Results are -1, 0 or 1. Compared case-sensitively, "ZZYZX" sorts before "zzyzx" because
    // upper-case ASCII letters have lower codes. A proper prefix sorts first, "b" sorts after "A"
    // once case is ignored, and identical non-ASCII text compares equal.
    const Case cases[] = {
        {"ZZYZX", "zzyzx", CS_CaseInsensitive, 0},
        {"ZZYZX", "zzyzx", CS_CaseSensitive, -1},
        {"gs_leaf_optype_m", "GS_LEAF_OPTYPE_M", CS_CaseInsensitive, 0},
        {"a", "ab", CS_CaseInsensitive, -1},
        {"b", "A", CS_CaseInsensitive, 1},
        {"石材", "石材", CS_CaseInsensitive, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        // Both helpers must give the same result in every case.
        EXPECT_EQ(CHCompareASCII(c.a, c.b, c.caseMode), c.expected);
        EXPECT_EQ(CHCompareTexts(c.a, c.b, c.caseMode, 0), c.expected);
    }
}

}  // namespace
