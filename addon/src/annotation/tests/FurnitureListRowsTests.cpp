// The furniture list's codes, size texts, table rows and the second table's place.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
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
        {0, true, "1"},
        {9, true, "10"},
        {0, false, "a"},
        {25, false, "z"},
        // Past the alphabet: two letters, then three.
        {26, false, "aa"},
        {27, false, "ab"},
        {51, false, "az"},
        {52, false, "ba"},
        {701, false, "zz"},
        {702, false, "aaa"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8(FurnitureCode(c.kind, c.digits)), c.code) << c.kind;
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
        for (int type : c.types)
            tags.Push(Tag(1, type, "x"));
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

namespace {

// Kinds as comparing every piece with every kind finds them.
FurnitureKinds EveryPairKinds(const GS::Array<API_Coord>& sizes, const GS::Array<GS::UniString>& names,
                              const std::vector<bool>& formsKind)
{
    const auto same = [](const API_Coord& a, const GS::UniString& an, const API_Coord& b, const GS::UniString& bn) {
        return std::fabs(a.x - b.x) < 1e-5 && std::fabs(a.y - b.y) < 1e-5 && an == bn;
    };
    FurnitureKinds kinds;
    for (USize i = 0; i < sizes.GetSize(); ++i) {
        if (!formsKind[i])
            continue;
        bool known = false;
        for (USize k = 0; k < kinds.sizes.GetSize() && !known; ++k)
            known = same(kinds.sizes[k], kinds.names[k], sizes[i], names[i]);
        if (known)
            continue;
        kinds.sizes.Push(sizes[i]);
        kinds.names.Push(names[i]);
    }
    kinds.members.resize(kinds.sizes.GetSize());
    for (USize k = 0; k < kinds.sizes.GetSize(); ++k)
        for (USize i = 0; i < sizes.GetSize(); ++i)
            if (same(kinds.sizes[k], kinds.names[k], sizes[i], names[i]))
                kinds.members[k].push_back(i);
    return kinds;
}

TEST(FurnitureKinds, AreWhatComparingEveryPieceWithEveryKindFinds)
{
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    struct Piece {
        const char* name;
        API_Coord size;
        bool formsKind = true;
    };
    // Each line names the boundary it sits on.
    const std::vector<Piece> pieces{
        {"椅", {0.6, 0.45}},
        {"椅", {0.6 + 0.99e-5, 0.45}},          // within the tolerance: the same kind
        {"椅", {0.6 + 1e-5, 0.45}},             // at the tolerance: a kind of its own
        {"椅", {0.6 + 1.5e-5, 0.45 - 0.5e-5}},  // of the kind before it and not of the first
        {"椅", {0.6 - 0.99e-5, 0.45 + 0.99e-5}},
        {"桌", {0.6, 0.45}},  // another part
        {"ZARVO道具清单编码", {0.6, 0.45}, false},
        {"椅", {0.59999, 0.45}},
        {"椅", {2e-5, 0.0}},
        {"椅", {-1e-6, 0.0}},  // across zero
        {"椅", {nan, 0.45}},   // never of any kind, not even its own
        {"椅", {inf, 0.45}},
        {"椅", {-inf, inf}},
        {"椅", {1e9 + 1e-6, 2.0}},  // too large to place, beside one that is not
        {"椅", {1e9 - 5e-6, 2.0}},
        {"椅", {1.7e308, 1.7e308}},
        {"椅", {1e300, -1e300}},
        {"", {0.6, 0.45}},
    };
    GS::Array<API_Coord> sizes;
    GS::Array<GS::UniString> names;
    std::vector<bool> formsKind;
    for (int round = 0; round < 3; ++round)  // each again a hair further on: members of two kinds
        for (const Piece& p : pieces) {
            sizes.Push({p.size.x + round * 0.6e-5, p.size.y});
            names.Push(GS::UniString(p.name));
            formsKind.push_back(p.formsKind);
        }
    for (int k = 0; k < 400; ++k) {  // a floor's worth of desks on a coarse grid of sizes
        sizes.Push({1.2 + 0.5e-5 * (k % 7), 0.6 + 1e-5 * (k % 3)});
        names.Push(GS::UniString(k % 2 ? "桌" : "椅"));
        formsKind.push_back(true);
    }
    const FurnitureKinds expected = EveryPairKinds(sizes, names, formsKind);
    const FurnitureKinds found = GroupFurnitureKinds(sizes, names, formsKind);
    ASSERT_EQ(found.sizes.GetSize(), expected.sizes.GetSize());
    for (USize k = 0; k < expected.sizes.GetSize(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(std::memcmp(&found.sizes[k], &expected.sizes[k], sizeof(API_Coord)), 0);
        EXPECT_EQ(Utf8(found.names[k]), Utf8(expected.names[k]));
        EXPECT_EQ(found.members[k], expected.members[k]);
    }
    EXPECT_GT(expected.sizes.GetSize(), 30u);
}

}  // namespace
