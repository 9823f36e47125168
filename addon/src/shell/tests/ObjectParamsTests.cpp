// Library parts and GDL parameters by name on a placed object.
#include <gtest/gtest.h>

#include <functional>

#include "AddOnFixture.hpp"
#include "shell/LibraryParts.hpp"
#include "shell/ObjectParams.hpp"
#include "shell/ParamValues.hpp"

using namespace zarvotest;

namespace {

using IntTable = GS::HashTable<GS::UniString, Int32>;
using DoubleTable = GS::HashTable<GS::UniString, double>;
using RowsTable = GS::HashTable<GS::UniString, GS::Array<GS::Array<double>>>;
using TextRowsTable = GS::HashTable<GS::UniString, GS::Array<GS::Array<GS::UniString>>>;
using TextTable = GS::HashTable<GS::UniString, GS::UniString>;

GS::UniString U(const char* text) { return GS::UniString(text); }

class ObjectParams : public ::testing::Test {
protected:
    ObjectParams()
    {
        libInd = env.AddLibraryPart("ZARVO_测试参数",
                                    {
                                        RealParam("first", 1.0),
                                        RealParam("second", 2.0),
                                        RealParam("count", 7.0, APIParT_Integer),
                                        RealParam("width", 0.6, APIParT_Length),
                                        TextParam("mat_name", u"石材"),
                                        RealArrayParam("pos", 2, 1, {1.0, 2.0}),
                                        RealArrayParam("grid", 2, 2, {1.0, 2.0, 3.0, 4.0}),
                                        TextArrayParam("names", 2, 3, {u"a", u"b", u"c", u"d", u"e", u"f"}),
                                        TextArrayParam("panel_names", 3, 1, {u"p1", u"p2", u"p3"}),
                                    })
                     .index;
        env.PlaceObject(10, libInd);
    }

    // Parameters are written inside an undoable command, as the add-on's commands do.
    GSErrCode InCommand(const std::function<GSErrCode()>& body) { return ACAPI_CallUndoableCommand(GS::UniString("test"), body); }

    GS::Array<GS::Array<double>> ReadRows(const char* name)
    {
        RowsTable rows;
        rows.Add(U(name), {});
        EXPECT_EQ(GetObjectParams(TestGuid(10), nullptr, nullptr, &rows, nullptr, nullptr), NoError);
        return rows.Get(U(name));
    }

    AddOnHost env;
    Int32 libInd = 0;
};

GS::Array<GS::Array<double>> Rows(std::initializer_list<std::initializer_list<double>> rows)
{
    GS::Array<GS::Array<double>> result;
    for (const auto& row : rows)
        result.Push(GS::Array<double>(row));
    return result;
}

}  // namespace

TEST_F(ObjectParams, LibraryPartAndParameterLookUps)
{
    EXPECT_EQ(GetLibPartIndexByName(U("ZARVO_测试参数")), libInd);
    EXPECT_EQ(GetLibPartIndexByName(U("ZARVO_没有")), -1);
    EXPECT_EQ(GetLibPartIndexByName(GS::UniString(std::string(300, 'x'))), -1);

    IntTable names;
    names.Add(U("COUNT"), -1);
    names.Add(U("panel_names"), -1);
    names.Add(U("missing"), -1);
    EXPECT_TRUE(CollectLibPartParamNames(names, libInd));
    EXPECT_EQ(names.Get(U("COUNT")), 2);
    EXPECT_EQ(names.Get(U("panel_names")), 8);
    EXPECT_EQ(names.Get(U("missing")), -1);

    IntTable unknown;
    unknown.Add(U("nothing"), -1);
    EXPECT_FALSE(CollectLibPartParamNames(unknown, libInd));
    EXPECT_FALSE(CollectLibPartParamNames(unknown, 9999));
    EXPECT_EQ(unknown.Get(U("nothing")), -1);
}

TEST_F(ObjectParams, GetParamIndexByNameSearchesTheGivenCountOnly)
{
    double a = 0.0, b = 0.0;
    Int32 count = 0;
    API_AddParType** params = nullptr;
    ASSERT_EQ(ACAPI_LibPart_GetParams(libInd, &a, &b, &count, &params), NoError);
    EXPECT_EQ(GetParamIndexByName("Width", params, count), 3);
    EXPECT_EQ(GetParamIndexByName("width", params, 3), -1);
    EXPECT_EQ(GetParamIndexByName("first", params, 0), -1);
    EXPECT_EQ(GetParamIndexByName("names", params, count + 50), 7);
    EXPECT_EQ(GetParamIndexByName("nope", params, count), -1);
    ACAPI_DisposeAddParHdl(&params);
}

TEST_F(ObjectParams, ReadsEveryKindOfValueByName)
{
    IntTable ints;
    ints.Add(U("count"), 0);
    ints.Add(U("first"), 0);
    ints.Add(U("missing"), 99);
    DoubleTable doubles;
    doubles.Add(U("width"), 0.0);
    TextTable texts;
    texts.Add(U("mat_name"), GS::UniString());
    RowsTable rows;
    rows.Add(U("grid"), Rows({{9.0}}));
    rows.Add(U("names"), {});
    TextRowsTable textRows;
    textRows.Add(U("names"), {});

    ASSERT_EQ(GetObjectParams(TestGuid(10), &ints, &doubles, &rows, &textRows, &texts), NoError);
    EXPECT_EQ(ints.Get(U("count")), 7);
    EXPECT_EQ(ints.Get(U("first")), 1);
    EXPECT_EQ(ints.Get(U("missing")), 99);
    EXPECT_DOUBLE_EQ(doubles.Get(U("width")), 0.6);
    EXPECT_EQ(texts.Get(U("mat_name")), U("石材"));
    // Rows are appended to what the entry held.
    EXPECT_EQ(rows.Get(U("grid")), Rows({{9.0}, {1.0, 2.0}, {3.0, 4.0}}));
    // A text array is no numeric array.
    EXPECT_TRUE(rows.Get(U("names")).IsEmpty());
    const auto& names = textRows.Get(U("names"));
    ASSERT_EQ(names.GetSize(), 2u);
    EXPECT_EQ(names[0], (GS::Array<GS::UniString>{U("a"), U("b"), U("c")}));
    EXPECT_EQ(names[1], (GS::Array<GS::UniString>{U("d"), U("e"), U("f")}));
}

TEST_F(ObjectParams, ReadingAnElementThatIsNoObjectFails)
{
    IntTable ints;
    ints.Add(U("count"), 5);
    EXPECT_NE(GetObjectParams(TestGuid(999), &ints, nullptr, nullptr, nullptr, nullptr), NoError);
    EXPECT_EQ(ints.Get(U("count")), 5);
}

TEST_F(ObjectParams, WritesScalarsButNeverTheFirstParameter)
{
    IntTable ints;
    ints.Add(U("count"), 12);
    ints.Add(U("first"), 99);
    ints.Add(U("unknown"), 1);
    DoubleTable doubles;
    doubles.Add(U("width"), 0.9);
    TextTable texts;
    texts.Add(U("mat_name"), U("木地板"));
    ASSERT_EQ(InCommand([&]() { return SetObjectParams(TestGuid(10), &ints, &doubles, nullptr, &texts); }), NoError);

    IntTable readInts;
    readInts.Add(U("count"), 0);
    readInts.Add(U("first"), 0);
    DoubleTable readDoubles;
    readDoubles.Add(U("width"), 0.0);
    TextTable readTexts;
    readTexts.Add(U("mat_name"), GS::UniString());
    ASSERT_EQ(GetObjectParams(TestGuid(10), &readInts, &readDoubles, nullptr, nullptr, &readTexts), NoError);
    EXPECT_EQ(readInts.Get(U("count")), 12);
    EXPECT_EQ(readInts.Get(U("first")), 1);
    EXPECT_DOUBLE_EQ(readDoubles.Get(U("width")), 0.9);
    EXPECT_EQ(readTexts.Get(U("mat_name")), U("木地板"));

    const std::string object = driver::GuidToText(TestGuid(10));
    EXPECT_EQ(env.Session().ParamReal(object, "count"), 12.0);
    EXPECT_EQ(env.Session().ParamText(object, "mat_name"), "木地板");
}

TEST_F(ObjectParams, WritesArrayRowsClampedToTheColumnCount)
{
    struct Case {
        const char* what;
        const char* name;
        GS::Array<GS::Array<double>> written;
        GS::Array<GS::Array<double>> read;
    };
    const Case cases[] = {
        {"one row for a one-column array gives a row per value", "pos", Rows({{1, 2, 3, 4, 5}}), Rows({{1}, {2}, {3}, {4}, {5}})},
        {"three rows of two columns", "grid", Rows({{1, 2}, {3, 4}, {5, 6}}), Rows({{1, 2}, {3, 4}, {5, 6}})},
        {"a row longer than the columns is cut, a short one filled", "grid", Rows({{1, 2, 9, 9}, {3}}), Rows({{1, 2}, {3, 0}})},
        {"one row for two columns keeps whole rows only", "grid", Rows({{7, 8, 9}}), Rows({{7, 8}})},
        {"no rows give an array with no rows", "grid", Rows({}), Rows({})},
        {"rows again after none", "grid", Rows({{7, 8}}), Rows({{7, 8}})},
        {"a row too short for one whole row gives none", "grid", Rows({{7}}), Rows({})},
    };
    for (const Case& c : cases) {
        RowsTable rows;
        rows.Add(U(c.name), c.written);
        ASSERT_EQ(InCommand([&]() { return SetObjectParams(TestGuid(10), nullptr, nullptr, &rows, nullptr); }), NoError)
            << c.what;
        EXPECT_EQ(ReadRows(c.name), c.read) << c.what;
        const headless::ParamValue stored = env.Session().Param(driver::GuidToText(TestGuid(10)), c.name);
        EXPECT_EQ(stored.dim1, Int32(c.read.GetSize())) << c.what;
        EXPECT_EQ(stored.dim2, std::string(c.name) == "grid" ? 2 : 1) << c.what << ": the columns are kept";
        EXPECT_EQ(stored.reals.size(), std::size_t(stored.dim1 * stored.dim2)) << c.what;
    }
}

TEST_F(ObjectParams, ScalarsAndTextsAreNotWrittenIntoArraysNorRowsIntoScalars)
{
    IntTable ints;
    ints.Add(U("pos"), 3);
    TextTable texts;
    texts.Add(U("names"), U("x"));
    RowsTable rows;
    rows.Add(U("width"), Rows({{1, 2}}));
    rows.Add(U("panel_names"), Rows({{1, 2}}));
    ASSERT_EQ(InCommand([&]() { return SetObjectParams(TestGuid(10), &ints, nullptr, &rows, &texts); }), NoError);

    EXPECT_EQ(ReadRows("pos"), Rows({{1}, {2}}));
    DoubleTable doubles;
    doubles.Add(U("width"), 0.0);
    TextRowsTable textRows;
    textRows.Add(U("panel_names"), {});
    ASSERT_EQ(GetObjectParams(TestGuid(10), nullptr, &doubles, nullptr, &textRows, nullptr), NoError);
    EXPECT_DOUBLE_EQ(doubles.Get(U("width")), 0.6);
    EXPECT_EQ(textRows.Get(U("panel_names")).GetSize(), 3u);
}

TEST_F(ObjectParams, LongTextsAreCutTo255UnitsAtACharacterBoundary)
{
    struct Case {
        const char* what;
        std::u16string written;
        std::u16string read;
    };
    const std::u16string pair = u"\U0001F600";  // two UTF-16 units
    const Case cases[] = {
        {"300 units", std::u16string(300, u'字'), std::u16string(255, u'字')},
        {"a pair across the limit", std::u16string(254, u'a') + pair + u"b", std::u16string(254, u'a')},
        {"a pair just inside", std::u16string(253, u'a') + pair + u"b", std::u16string(253, u'a') + pair},
        {"exactly 255", std::u16string(255, u'z'), std::u16string(255, u'z')},
    };
    for (const Case& c : cases) {
        TextTable texts;
        texts.Add(U("mat_name"), GS::UniString(c.written));
        ASSERT_EQ(InCommand([&]() { return SetObjectParams(TestGuid(10), nullptr, nullptr, nullptr, &texts); }), NoError)
            << c.what;
        TextTable read;
        read.Add(U("mat_name"), GS::UniString());
        ASSERT_EQ(GetObjectParams(TestGuid(10), nullptr, nullptr, nullptr, nullptr, &read), NoError);
        EXPECT_EQ(read.Get(U("mat_name")).GetUtf16(), c.read) << c.what;
    }
}

TEST_F(ObjectParams, SetStringArrayParamCell)
{
    struct Case {
        const char* what;
        const char* name;
        Int32 rows, row;
        const char16_t* text;
        bool result;
        std::vector<std::u16string> cells;
    };
    const Case cases[] = {
        {"a row past the old ones", "panel_names", 5, 4, u"新", true, {u"p1", u"p2", u"p3", u"", u"新"}},
        {"the same size keeps the other rows", "panel_names", 3, 1, u"中", true, {u"p1", u"中", u"p3"}},
        {"fewer rows drop the last", "panel_names", 2, 0, u"首", true, {u"首", u"p2"}},
        {"a row outside the new size", "PANEL_NAMES", 3, 3, u"x", false, {u"p1", u"p2", u"p3"}},
        {"a negative row", "panel_names", 3, -1, u"x", false, {u"p1", u"p2", u"p3"}},
        {"no text", "panel_names", 3, 0, nullptr, false, {u"p1", u"p2", u"p3"}},
        {"a numeric array", "pos", 3, 0, u"x", false, {u"p1", u"p2", u"p3"}},
        {"no such parameter", "nope", 3, 0, u"x", false, {u"p1", u"p2", u"p3"}},
    };
    for (const Case& c : cases) {
        API_ElementMemo memo;
        std::memset(&memo, 0, sizeof(memo));
        ASSERT_EQ(ACAPI_Element_GetMemo(TestGuid(10), &memo, APIMemoMask_AddPars), NoError);
        EXPECT_EQ(SetStringArrayParamCell(memo, c.name, c.rows, 1, c.text, c.row, 0), c.result) << c.what;
        const API_AddParType& param = (*memo.params)[8];
        std::vector<std::u16string> cells;
        for (const GS::UniString& cell : GetArrayTexts(param))
            cells.push_back(cell.GetUtf16());
        EXPECT_EQ(cells, c.cells) << c.what;
        EXPECT_EQ(param.dim1, Int32(c.cells.size())) << c.what;
        ACAPI_DisposeElemMemoHdls(&memo);
    }
}

TEST_F(ObjectParams, TheShippedLibraryHoldsItsVersion)
{
    ASSERT_EQ(env.Menu(32511), NoError);
    const headless::LibraryPart* part = env.Host().FindPartByName(U("ZARVOversioncheck"));
    ASSERT_NE(part, nullptr);
    EXPECT_GT(part->index, 0);
    bool found = false;
    for (std::size_t position = 0; position < part->params.size(); ++position) {
        if (part->params[position].name != "ZARVOversion")
            continue;
        found = true;
        EXPECT_GT(position, 0u);
        EXPECT_EQ(part->params[position].type, APIParT_CString);
        EXPECT_EQ(part->params[position].value.text, u"Release 24.3.5.1.33");
    }
    EXPECT_TRUE(found);
}
