// The furniture list's codes, size texts, table rows and the second table's place.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "annotation/FurnitureList.hpp"

namespace {

std::string Utf8(const GS::UniString& text) { return text.ToUtf8(); }

codelist Tag(int num, int numtype, const char* name)
{
    codelist tag;
    tag.num = num;
    tag.numtype = numtype;
    tag.names = GS::UniString(name);
    tag.sizeall = GS::UniString(name) + GS::UniString("-size");
    return tag;
}

}  // namespace

TEST(FurnitureListCodes, DigitsCountFromOneAndLettersGoOnPastZAsSheetColumnsDo)
{
    struct Case {
        Int32 kind;
        bool digits;
        const char* code;
    };
    const Case cases[] = {
        {0, true, "1"}, {9, true, "10"}, {0, false, "a"}, {25, false, "z"},
        // Past the alphabet: two letters, then three.
        {26, false, "aa"}, {27, false, "ab"}, {51, false, "az"}, {52, false, "ba"}, {701, false, "zz"}, {702, false, "aaa"},
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8(FurnitureCode(c.kind, c.digits)), c.code) << c.kind;
}

TEST(FurnitureListCodes, SizesAreWholeMillimetresAHairRoundedUp)
{
    EXPECT_EQ(Utf8(FurnitureSizeText(0.6, 0.45)), "600X450");
    // 0.29 m is 289.99999... in binary: the hair keeps it at 290.
    EXPECT_EQ(Utf8(FurnitureSizeText(0.29, 1.2)), "290X1200");
    EXPECT_EQ(Utf8(FurnitureSizeText(0.0004, 0.0)), "0X0");
    EXPECT_EQ(Utf8(FurnitureSizeText(std::nan(""), 1e300)), "0X1000000000000000");
}

TEST(FurnitureListTable, RowsFollowTheCodesAndCountTheTagsOfEach)
{
    GS::Array<codelist> tags;
    tags.Push(Tag(2, 0, "table"));
    tags.Push(Tag(1, 0, "chair"));
    tags.Push(Tag(2, 0, "table (second)"));
    tags.Push(Tag(1, 0, "chair (second)"));
    tags.Push(Tag(1, 0, "chair (third)"));
    const GS::Array<FurnitureListRow> rows = FurnitureListRows(tags);
    ASSERT_EQ(rows.GetSize(), 2u);
    // A code's row carries the first of its tags as they were selected.
    EXPECT_EQ(Utf8(rows[0].names), "chair");
    EXPECT_EQ(Utf8(rows[0].sizeall), "chair-size");
    EXPECT_EQ(rows[0].count, 3);
    EXPECT_EQ(Utf8(rows[1].names), "table");
    EXPECT_EQ(rows[1].count, 2);
    EXPECT_TRUE(FurnitureListRows(GS::Array<codelist>()).IsEmpty());
}

TEST(FurnitureListTable, TheLongerCodeTypeComesFirstAndDigitsWinATie)
{
    struct Case {
        const char* name;
        std::vector<int> types;
        int primaryType;
        USize primary, secondary;
    };
    const Case cases[] = {
        {"more digits", {0, 0, 1}, 0, 2, 1},
        {"more letters", {1, 0, 1}, 1, 2, 1},
        {"a tie", {1, 0}, 0, 1, 1},
        {"other types belong to neither", {2, 1, -1}, 1, 1, 0},
    };
    for (const Case& c : cases) {
        GS::Array<codelist> tags;
        for (int type : c.types) tags.Push(Tag(1, type, "x"));
        GS::Array<codelist> primary, secondary;
        int primaryType = -1;
        SplitFurnitureTags(tags, primary, secondary, primaryType);
        EXPECT_EQ(primaryType, c.primaryType) << c.name;
        EXPECT_EQ(primary.GetSize(), c.primary) << c.name;
        EXPECT_EQ(secondary.GetSize(), c.secondary) << c.name;
    }
}

TEST(FurnitureListTable, TheSecondTableGoesBesideTheFirstOrBelowTheRowsItShows)
{
    const API_Coord click{10, 20};
    // List type 1: "distX" to the right.
    EXPECT_EQ(SecondListTablePosition(click, 1.7, 3.5, 0.5, 30, 4), (API_Coord{13.5, 20}));
    // Otherwise below: (rows shown + 2) row heights, the rows shown being the fewer of "rows" and the row count.
    EXPECT_EQ(SecondListTablePosition(click, 0, 3.5, 0.5, 30, 4), (API_Coord{10, 17}));
    EXPECT_EQ(SecondListTablePosition(click, 2, 3.5, 0.5, 3.9, 40), (API_Coord{10, 17.5}));
    // Stored values no whole number holds: not beside, and no rows shown.
    EXPECT_EQ(SecondListTablePosition(click, 1e308, 3.5, 0.5, 2147483648.0, -1e308), (API_Coord{10, 19}));
}
