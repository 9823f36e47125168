// A placed object read with its parameters, and its values by name.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "AddOnFixture.hpp"
#include "shell/PlacedPart.hpp"
#include "shell/ReadElement.hpp"

using namespace zarvotest;

namespace {

class PlacedPartTest : public ::testing::Test {
protected:
    PlacedPartTest()
    {
        // List positions: first 0, count 1, huge 2, nan 3, width 4, mat_name 5, grid 6, names 7
        // and pos 8. "huge" and "nan" are integer and real values that do not fit a 32-bit whole
        // number.
        libInd = env.AddLibraryPart("ZARVO_测试构件",
                                    {
                                        RealParam("first", 1.0),
                                        RealParam("count", 7.0, APIParT_Integer),
                                        RealParam("huge", 1e12, APIParT_Integer),
                                        RealParam("nan", std::numeric_limits<double>::quiet_NaN()),
                                        RealParam("width", 0.6, APIParT_Length),
                                        TextParam("mat_name", u"石材"),
                                        RealArrayParam("grid", 2, 2, {1.0, 2.0, 3.0, 4.0}),
                                        TextArrayParam("names", 3, 1, {u"p1", u"", u"p3"}),
                                        RealArrayParam("pos", 2, 1, {1.0, 2.0}),
                                    })
                     .index;
        env.PlaceObject(10, libInd);
        // A slab gives a placed element that is not an object, for the ReadElement checks.
        env.AddSlab(20, 0, 0, 1, 1);
    }

    // WriteBack runs inside an undoable command, the same way the add-on's commands write.
    GSErrCode InCommand(const std::function<GSErrCode()>& body) { return ACAPI_CallUndoableCommand(GS::UniString("test"), body); }

    AddOnHost env;
    Int32 libInd = 0;
};

}  // namespace

TEST_F(PlacedPartTest, ReadElementGivesTheRecordOrTheHostsError)
{
    API_Element element;
    GSErrCode error = APIERR_GENERAL;
    // On success the error out-parameter is set to NoError, overwriting the APIERR_GENERAL it was
    // given.
    EXPECT_TRUE(ReadElement(TestGuid(20), element, &error));
    EXPECT_EQ(error, NoError);
    EXPECT_EQ(element.header.typeID, API_SlabID);
    EXPECT_EQ(element.header.guid, TestGuid(20));

    EXPECT_FALSE(ReadElement(TestGuid(999), element, &error));
    EXPECT_EQ(error, APIERR_BADID);
    // The error pointer may be left out; the call then reports failure through its result alone.
    EXPECT_FALSE(ReadElement(TestGuid(999), element));
}

TEST_F(PlacedPartTest, ReadsValuesByNameWithinTheirForm)
{
    // Constructing the part reads both the element and its parameter list.
    const PlacedPart part(TestGuid(10));
    ASSERT_TRUE(part.IsRead());
    EXPECT_EQ(part.Element().object.libInd, libInd);
    const PartParams& params = part.Params();

    struct Case {
        const char* what;
        const char* name;
        std::optional<double> number;
    };
    // Number matches names regardless of letter case. It gives nullopt for a missing name, a text,
    // an array or a null name, rather than failing.
    const Case numbers[] = {
        {"a number", "width", 0.6},
        {"a name in other letter case", "WIDTH", 0.6},
        {"the first parameter", "first", 1.0},
        {"a missing name", "nothing", std::nullopt},
        {"a text is no number", "mat_name", std::nullopt},
        {"an array is no number", "grid", std::nullopt},
        {"no name", nullptr, std::nullopt},
    };
    for (const Case& c : numbers)
        EXPECT_EQ(params.Number(c.name), c.number) << c.what;
    // Real returns the given fallback when the name has no number.
    EXPECT_EQ(params.Real("nothing", -1.0), -1.0);

    EXPECT_EQ(params.Text("mat_name"), GS::UniString("石材"));
    // Text of a number parameter gives an empty string, not the number as text.
    EXPECT_EQ(params.Text("width"), GS::UniString());
    EXPECT_EQ(params.Numbers("grid"), (std::vector<double>{1.0, 2.0, 3.0, 4.0}));
    EXPECT_TRUE(params.Numbers("names").empty());
    EXPECT_EQ(params.Texts("names"), (std::vector<GS::UniString>{"p1", "", "p3"}));
    EXPECT_TRUE(params.Texts("grid").empty());
    // ArraySize counts cells (2×2 gives 4) and ArrayRows counts rows. A scalar has size 0.
    EXPECT_EQ(params.ArraySize("grid"), 4u);
    EXPECT_EQ(params.ArrayRows("grid"), 2u);
    EXPECT_EQ(params.ArraySize("width"), 0u);
}

TEST_F(PlacedPartTest, WholeNumbersOutsideTheirTypeAreUnreadable)
{
    const PlacedPart part(TestGuid(10));
    const PartParams& params = part.Params();
    EXPECT_EQ(params.Whole<Int32>("count"), 7);
    // width holds 0.6, and reading it as a short truncates it to 0.
    EXPECT_EQ(params.Whole<short>("width"), 0);
    EXPECT_EQ(params.Whole<Int32>("nothing"), std::nullopt);
    // A missing name gives nullopt without setting the unreadable flag; only a value that exists
    // but does not fit sets it.
    EXPECT_FALSE(params.HasUnreadableValue()) << "a missing name is no unreadable value";
    // 1e12 does not fit Int32, so the read gives nullopt and raises the flag checked on the next
    // line.
    EXPECT_EQ(params.Whole<Int32>("huge"), std::nullopt);
    EXPECT_TRUE(params.HasUnreadableValue());

    // A second part is read so that the NaN check does not depend on the flag already raised
    // above.
    const PlacedPart again(TestGuid(10));
    EXPECT_EQ(again.Params().Whole<Int32>("nan"), std::nullopt);
    EXPECT_TRUE(again.Params().HasUnreadableValue());
    // The same 1e12 fits Int64 and is returned whole.
    EXPECT_EQ(again.Params().Whole<Int64>("huge"), Int64(1e12));
}

TEST_F(PlacedPartTest, AnElementThatCannotBeReadHoldsNoParameters)
{
    // A failed read keeps the host's error and leaves the part with no parameters to look up.
    const PlacedPart missing(TestGuid(999));
    EXPECT_FALSE(missing.IsRead());
    EXPECT_EQ(missing.Error(), APIERR_BADID);
    EXPECT_FALSE(missing.Params().Has("width"));

    // Reading again releases what was held first.
    PlacedPart part(TestGuid(10));
    ASSERT_TRUE(part.IsRead());
    // A failed re-read drops the list that was held before, so width is gone. A successful read
    // then brings it back.
    EXPECT_EQ(part.Read(TestGuid(998)), APIERR_BADID);
    EXPECT_FALSE(part.Params().Has("width"));
    EXPECT_EQ(part.Read(TestGuid(10)), NoError);
    EXPECT_TRUE(part.Params().Has("width"));
}

TEST_F(PlacedPartTest, WritesStayWithinEachParameter)
{
    PlacedPart part(TestGuid(10));
    const PartParams& params = part.Params();
    // Each setter accepts only its own kind of parameter and returns false for another kind or a
    // missing name.
    EXPECT_TRUE(params.SetReal("width", 0.9));
    EXPECT_FALSE(params.SetReal("mat_name", 0.9));
    EXPECT_FALSE(params.SetReal("nothing", 0.9));
    EXPECT_TRUE(params.SetText("mat_name", GS::UniString(std::string(300, 'x').c_str())));
    EXPECT_FALSE(params.SetText("width", GS::UniString("x")));
    // The 300-character text is cut to 255 units when set.
    EXPECT_EQ(params.Text("mat_name").GetLength(), 255u);

    // An array keeps its declared size when the cells fit, the rest zero; it
    // grows by whole rows for more cells and never cuts one off.
    struct Case {
        const char* what;
        std::vector<double> cells;
        std::size_t rows;
        std::vector<double> stored;
    };
    // The cases run in order on the same part, so the grid grown to three rows by the fourth case
    // stays that size in the fifth.
    const Case arrays[] = {
        {"fewer cells than declared", {5}, 2, {5, 0, 0, 0}},
        {"as many as declared", {5, 6, 7, 8}, 2, {5, 6, 7, 8}},
        {"none", {}, 2, {0, 0, 0, 0}},
        {"one more: a third row", {5, 6, 7, 8, 9}, 3, {5, 6, 7, 8, 9, 0}},
        {"fewer again: the grown size stays", {1}, 3, {1, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : arrays) {
        EXPECT_TRUE(params.SetNumbers("grid", c.cells)) << c.what;
        EXPECT_EQ(params.ArrayRows("grid"), c.rows) << c.what;
        EXPECT_EQ(params.Numbers("grid"), c.stored) << c.what;
    }
    EXPECT_FALSE(params.SetNumbers("names", {1}));
    EXPECT_FALSE(params.SetNumbers("width", {1}));
    // Five values on the two-column grid make three rows, the last padded with 0. After WriteBack
    // the host shows dim1 3, and a re-read gives 1 to 5 then 0.
    EXPECT_TRUE(params.SetNumbers("grid", {1, 2, 3, 4, 5}));

    ASSERT_EQ(InCommand([&]() { return part.WriteBack(); }), NoError);
    const std::string object = driver::GuidToText(TestGuid(10));
    EXPECT_EQ(env.Session().ParamReal(object, "width"), 0.9);
    EXPECT_EQ(env.Session().Param(object, "grid").dim1, 3);

    const PlacedPart reread(TestGuid(10));
    EXPECT_EQ(reread.Params().Numbers("grid"), (std::vector<double>{1, 2, 3, 4, 5, 0}));
}

TEST_F(PlacedPartTest, AnAdoptedListIsReleasedWithThePart)
{
    double a = 0.0, b = 0.0;
    Int32 count = 0;
    API_AddParType** defaults = nullptr;
    // The host allocates this list, and Adopt below hands it to the part to own and release.
    ASSERT_EQ(ACAPI_LibPart_GetParams(libInd, &a, &b, &count, &defaults), NoError);
    API_Element element;
    ASSERT_TRUE(ReadElement(TestGuid(10), element));
    PlacedPart part;
    part.Adopt(element, defaults);
    EXPECT_TRUE(part.IsRead());
    EXPECT_EQ(part.Params().Real("count"), 7.0);
    // Adopting another list releases the first; the strict host reports any leak.
    ASSERT_EQ(ACAPI_LibPart_GetParams(libInd, &a, &b, &count, &defaults), NoError);
    part.Adopt(element, defaults);
    EXPECT_EQ(part.Params().Real("width"), 0.6);
}

TEST_F(PlacedPartTest, ALayoutFindsItsNamesAtTheirPositionsAndSearchesAListLaidOutOtherwise)
{
    // Binds each name to its position in this part's list: width at 4 and grid at 6. A name the
    // part lacks stays at -1.
    const PartParamLayout layout(libInd, {"width", "grid", "nothing"});
    EXPECT_EQ(layout.LibPartIndex(), libInd);
    EXPECT_TRUE(layout.AnyBound());
    PlacedPart part(TestGuid(10));
    API_AddParType** params = part.Memo().params;
    EXPECT_EQ(layout.Position("width"), Int32(PartParams(params).Find("width") - *params));
    EXPECT_EQ(layout.Position("grid"), Int32(PartParams(params).Find("grid") - *params));
    EXPECT_EQ(layout.Position("nothing"), -1) << "a name the part lacks";
    EXPECT_EQ(layout.Position("first"), -1) << "a name not asked for";

    // An unknown part name gives library index -1 and binds nothing.
    const PartParamLayout unknown("ZARVO_没有的构件", {"width"});
    EXPECT_EQ(unknown.LibPartIndex(), -1);
    EXPECT_FALSE(unknown.AnyBound());
    EXPECT_EQ(unknown.Position("width"), -1);
    // A layout built without a part binds when Bind is called. The second Bind returns false
    // because no names are left unbound.
    PartParamLayout later({"width"});
    EXPECT_TRUE(later.Bind(libInd));
    EXPECT_FALSE(later.Bind(libInd)) << "nothing left to bind";
    EXPECT_EQ(later.Position("width"), layout.Position("width"));

    // A layout of a part whose list runs otherwise: "width" is bound where
    // this list holds "count", and is found by name instead.
    const Int32 other = env.AddLibraryPart("ZARVO_另一构件", {TextParam("mat_name", u""), RealParam("width", 2.0)}).index;
    const PartParamLayout otherLayout(other, {"width", "mat_name"});
    ASSERT_EQ(otherLayout.Position("width"), 1);
    const PartParams byOther(params, otherLayout);
    EXPECT_TRUE(byOther.SetReal("width", 0.9));
    EXPECT_EQ(byOther.Real("count"), 7.0);
    EXPECT_EQ(byOther.Real("width"), 0.9);
    EXPECT_EQ(byOther.Text("mat_name"), GS::UniString("石材"));
    // Nor is a longer name taken for the one this list holds there ("count").
    const Int32 longer = env.AddLibraryPart("ZARVO_第三构件", {RealParam("x", 0.0), RealParam("countx", 0.0)}).index;
    // The lookup does not treat "countx" as "count", so the write fails because the list has no
    // such name.
    const PartParamLayout longerLayout(longer, {"countx"});
    ASSERT_EQ(longerLayout.Position("countx"), 1);
    EXPECT_FALSE(PartParams(params, longerLayout).SetReal("countx", 1.0));
    EXPECT_EQ(byOther.Real("count"), 7.0);

    // Names bound beyond a shorter list are neither read nor written.
    const PartParams firstTwo(params, 2, layout);
    EXPECT_FALSE(firstTwo.Has("width"));
    EXPECT_FALSE(firstTwo.SetReal("width", 1.5));
    EXPECT_FALSE(firstTwo.SetArray("grid", {1.0}, 1, 1));
    EXPECT_EQ(part.Params().Real("width"), 0.9);
}

TEST_F(PlacedPartTest, AnArrayIsSetToExactlyTheRowsAndColumnsGiven)
{
    struct Case {
        const char* what;
        const char* name;
        std::vector<double> cells;
        Int32 rows, columns;
        bool written;
        std::vector<double> read;  // the cells read back
        Int32 dim1, dim2;
    };
    // Unlike SetNumbers, SetArray sets the dimensions exactly as given and does not pad. A
    // negative column count keeps the declared 2, and Numbers returns only the cells written even
    // when rows × columns is larger.
    const Case cases[] = {
        {"more cells than declared", "grid", {1, 2, 3, 4, 5, 6}, 3, 2, true, {1, 2, 3, 4, 5, 6}, 3, 2},
        {"fewer cells, not padded", "grid", {7}, 1, 1, true, {7}, 1, 1},
        {"negative columns keep the declared ones", "grid", {1, 2}, 1, -1, true, {1, 2}, 1, 2},
        {"dimensions beyond the cells read no more than the cells", "grid", {1, 2, 3}, 2, 2, true, {1, 2, 3}, 2, 2},
        {"a text array is not written", "names", {1}, 1, 1, false, {}, 3, 1},
        {"a number is not written", "width", {1}, 1, 1, false, {}, 0, 0},
        {"a missing name", "nothing", {1}, 1, 1, false, {}, 0, 0},
    };
    for (const Case& c : cases) {
        // A fresh part per case, so each array starts from its declared 2×2.
        PlacedPart part(TestGuid(10));
        const PartParams& params = part.Params();
        EXPECT_EQ(params.SetArray(c.name, c.cells, c.rows, c.columns), c.written) << c.what;
        EXPECT_EQ(params.Numbers(c.name), c.read) << c.what;
        // Find gives null for a missing name, so dimensions are checked only for parameters that
        // exist.
        if (const API_AddParType* param = params.Find(c.name)) {
            EXPECT_EQ(param->dim1, c.dim1) << c.what;
            EXPECT_EQ(param->dim2, c.dim2) << c.what;
        }
    }

    // A path: one row of four values per vertex.
    PlacedPart part(TestGuid(10));
    // Eight values make two rows of four; after WriteBack the host stores dim1 2 and dim2 4.
    EXPECT_TRUE(part.Params().SetPath("grid", {0, 0, 0, 0, 2, 0, 0, 0}));
    ASSERT_EQ(InCommand([&]() { return part.WriteBack(); }), NoError);
    const std::string object = driver::GuidToText(TestGuid(10));
    EXPECT_EQ(env.Session().Param(object, "grid").dim1, 2);
    EXPECT_EQ(env.Session().Param(object, "grid").dim2, 4);
    EXPECT_EQ(PlacedPart(TestGuid(10)).Params().Numbers("grid"), (std::vector<double>{0, 0, 0, 0, 2, 0, 0, 0}));
}

TEST_F(PlacedPartTest, ATableGivesItsRowsEachCutToTheColumnCount)
{
    using Table = GS::Array<GS::Array<double>>;
    struct Case {
        const char* what;
        const char* name;
        Table written;
        std::vector<double> stored;  // the cells, rows x columns
        Int32 rows;
    };
    // A single given row is split into whole rows of the column count, with any remainder dropped:
    // {{7,8,9}} gives 7 8 and {{7}} gives no rows. Several rows are each cut or zero-filled to the
    // column count instead. The column count itself never changes.
    const Case cases[] = {
        {"one row for a one-column array gives a row per value", "pos", {{1, 2, 3, 4, 5}}, {1, 2, 3, 4, 5}, 5},
        {"three rows of two columns", "grid", {{1, 2}, {3, 4}, {5, 6}}, {1, 2, 3, 4, 5, 6}, 3},
        {"a row longer than the columns is cut, a short one filled", "grid", {{1, 2, 9, 9}, {3}}, {1, 2, 3, 0}, 2},
        {"one row for two columns keeps whole rows only", "grid", {{7, 8, 9}}, {7, 8}, 1},
        {"no rows give an array with no rows", "grid", {}, {}, 0},
        {"rows again after none", "grid", {{7, 8}}, {7, 8}, 1},
        {"a row too short for one whole row gives none", "grid", {{7}}, {}, 0},
    };
    const std::string object = driver::GuidToText(TestGuid(10));
    for (const Case& c : cases) {
        PlacedPart part(TestGuid(10));
        // A fresh part per case, each written back within a command and then read from the host.
        EXPECT_TRUE(part.Params().SetTable(c.name, c.written)) << c.what;
        ASSERT_EQ(InCommand([&]() { return part.WriteBack(); }), NoError) << c.what;
        const headless::ParamValue stored = env.Session().Param(object, c.name);
        EXPECT_EQ(stored.reals, c.stored) << c.what;
        EXPECT_EQ(stored.dim1, c.rows) << c.what;
        EXPECT_EQ(stored.dim2, std::string(c.name) == "grid" ? 2 : 1) << c.what << ": the columns are kept";
    }
    PlacedPart part(TestGuid(10));
    EXPECT_FALSE(part.Params().SetTable("names", {{1}})) << "a text array";
    EXPECT_FALSE(part.Params().SetTable("width", {{1}})) << "a number";
    EXPECT_FALSE(part.Params().SetTable("nothing", {{1}})) << "a missing name";
}

TEST_F(PlacedPartTest, LongTextsAreCut255UnitsAtACharacterBoundary)
{
    struct Case {
        const char* what;
        std::u16string written;
        std::u16string read;
    };
    // One character that takes two UTF-16 units, used to test the cut at a character boundary.
    const std::u16string pair = u"\U0001F600";  // two UTF-16 units
    // The cut is at 255 units. A pair that would cross the limit is dropped whole, so 254 units
    // remain, while a pair ending exactly at unit 255 is kept.
    const Case cases[] = {
        {"300 units", std::u16string(300, u'字'), std::u16string(255, u'字')},
        {"a pair across the limit", std::u16string(254, u'a') + pair + u"b", std::u16string(254, u'a')},
        {"a pair just inside", std::u16string(253, u'a') + pair + u"b", std::u16string(253, u'a') + pair},
        {"exactly 255", std::u16string(255, u'z'), std::u16string(255, u'z')},
    };
    for (const Case& c : cases) {
        PlacedPart part(TestGuid(10));
        EXPECT_TRUE(part.Params().SetText("mat_name", GS::UniString(c.written))) << c.what;
        ASSERT_EQ(InCommand([&]() { return part.WriteBack(); }), NoError) << c.what;
        EXPECT_EQ(PlacedPart(TestGuid(10)).Params().Text("mat_name").GetUtf16(), c.read) << c.what;
    }
}
