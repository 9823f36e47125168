// A placed object's parameters read and written through name-keyed tables,
// and one cell of a text array rewritten in a memo.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "AddOnFixture.hpp"
#include "shell/HeldAddPars.hpp"
#include "shell/HeldMemo.hpp"
#include "shell/LibraryParts.hpp"
#include "shell/ObjectParams.hpp"

using namespace zarvotest;

namespace {

using IntTable = GS::HashTable<GS::UniString, Int32>;
using DoubleTable = GS::HashTable<GS::UniString, double>;
using RowsTable = GS::HashTable<GS::UniString, GS::Array<GS::Array<double>>>;
using TextRowsTable = GS::HashTable<GS::UniString, GS::Array<GS::Array<GS::UniString>>>;
using TextTable = GS::HashTable<GS::UniString, GS::UniString>;
using Rows = GS::Array<GS::Array<double>>;

// Turns a UTF-8 literal into the host's string type for table keys.
GS::UniString U(const char* text) { return GS::UniString(text); }

// What a case leaves: the call's result and a value, a table entry or a
// stored parameter, as its cells in stored order and its rows (-1: a single value).
struct Seen {
    // The error the call returned, or the one passed through to Stored.
    GSErrCode result = NoError;
    // Numbers in stored order, with rows flattened one after another.
    std::vector<double> reals;
    std::vector<std::u16string> texts;
    // For arrays this is the number of rows only, not the number of columns.
    Int32 rows = -1;
    // All four parts must match, so a case fails on a wrong error code even when the values are
    // right.
    bool operator==(const Seen& o) const { return result == o.result && reals == o.reals && texts == o.texts && rows == o.rows; }
};

// GoogleTest finds this by argument-dependent lookup and uses it to print a Seen in failure
// messages. Texts are printed as C strings.
void PrintTo(const Seen& seen, std::ostream* os)
{
    *os << "result " << seen.result << ", rows " << seen.rows << ", reals {";
    for (double value : seen.reals)
        *os << value << " ";
    *os << "}, texts {";
    for (const std::u16string& text : seen.texts)
        *os << '"' << GS::UniString(text).ToCStr().Get() << "\" ";
    *os << "}";
}

Seen Number(GSErrCode result, double value) { return Seen{result, {value}, {}, -1}; }
Seen Text(GSErrCode result, const std::u16string& text) { return Seen{result, {}, {text}, -1}; }
// Flattens the rows in order and records how many there were. {{9}, {1, 2}, {3, 4}} gives reals 9
// 1 2 3 4 and rows 3.
Seen NumberRows(GSErrCode result, const Rows& rows)
{
    Seen seen{result, {}, {}, Int32(rows.GetSize())};
    for (const auto& row : rows)
        for (double value : row)
            seen.reals.push_back(value);
    return seen;
}
// Does the same for text rows, storing each cell as UTF-16 so it compares with the u"" literals in
// the cases.
Seen TextRows(GSErrCode result, const GS::Array<GS::Array<GS::UniString>>& rows)
{
    Seen seen{result, {}, {}, Int32(rows.GetSize())};
    for (const auto& row : rows)
        for (const GS::UniString& text : row)
            seen.texts.push_back(text.GetUtf16());
    return seen;
}

constexpr UInt32 Object = 10;          // "ZARVO_测试参数": a number first
constexpr UInt32 TextFirst = 11;       // a text first
constexpr UInt32 ArrayFirst = 12;      // a number array first
constexpr UInt32 TextArrayFirst = 13;  // a text array first
constexpr UInt32 Missing = 999;        // no such element
// Library index 9999 is never added, so this object's part cannot be found.
constexpr UInt32 PartNotLoaded = 14;   // an object of a part that is not loaded

// A fresh model of one object of each part.
class ObjectParamsModel {
public:
    ObjectParamsModel()
    {
        // List positions: first 0, count 1, below 2, width 3, mat_name 4, pos 5, grid 6, names 7,
        // panel_names 8 and three_names 9. "first" holds 7.9 so integer reads show truncation, and
        // "below" holds -7.9 for the negative case.
        const Int32 part = env.AddLibraryPart("ZARVO_测试参数",
                                              {
                                                  RealParam("first", 7.9),
                                                  RealParam("count", 7.9, APIParT_Integer),
                                                  RealParam("below", -7.9, APIParT_Integer),
                                                  RealParam("width", 0.6, APIParT_Length),
                                                  TextParam("mat_name", u"石材"),
                                                  RealArrayParam("pos", 2, 1, {1, 2}),
                                                  RealArrayParam("grid", 2, 2, {1, 2, 3, 4}),
                                                  TextArrayParam("names", 2, 3, {u"a", u"b", u"c", u"d", u"e", u"f"}),
                                                  TextArrayParam("panel_names", 2, 1, {u"p1", u"p2"}),
                                                  TextArrayParam("three_names", 3, 1, {u"p1", u"p2", u"p3"}),
                                              })
                               .index;
        env.PlaceObject(Object, part);
        // Each of these parts puts a different kind of parameter at index 0, so the index-0 cases
        // cover text, number arrays and text arrays as well as plain numbers.
        env.PlaceObject(TextFirst, env.AddLibraryPart("ZARVO_文字在前", {TextParam("title", u"标题"), RealParam("x", 1)}).index);
        env.PlaceObject(ArrayFirst,
                        env.AddLibraryPart("ZARVO_数组在前", {RealArrayParam("list", 2, 1, {5, 6}), RealParam("x", 1)}).index);
        env.PlaceObject(
            TextArrayFirst,
            env.AddLibraryPart("ZARVO_文字数组在前", {TextArrayParam("list", 2, 1, {u"u", u"v"}), RealParam("x", 1)}).index);
        env.PlaceObject(PartNotLoaded, 9999);
    }

    // Parameters are written inside an undoable command, as the add-on's commands do.
    GSErrCode InCommand(const std::function<GSErrCode()>& body) { return ACAPI_CallUndoableCommand(GS::UniString("test"), body); }

    // A parameter as the host stores it.
    Seen Stored(UInt32 object, const char* name, GSErrCode result = NoError)
    {
        // Reads the value straight from the host session rather than through the add-on, so writes
        // are checked against what was really stored.
        const headless::ParamValue stored = env.Session().Param(driver::GuidToText(TestGuid(object)), name);
        // For an array, dim1 becomes the row count and the host's cell lists are taken as they
        // are.
        Seen seen{result, stored.reals, stored.texts, stored.dim1};
        // A value with both dimensions 0 is a scalar. It is reported as its text when that text is
        // non-empty and otherwise as its real, so a scalar with an empty text shows as a number.
        if (stored.dim1 == 0 && stored.dim2 == 0) {
            seen.rows = -1;
            if (stored.text.empty())
                seen.reals = {stored.real};
            else
                seen.texts = {stored.text};
        }
        return seen;
    }

    Seen GetInt(UInt32 object, const char* name, Int32 before = 99)
    {
        IntTable table;
        // `before` is left in place when the read skips the name, so a result of 99 means the
        // entry was not touched.
        table.Add(U(name), before);
        // Only the integer table is passed; the four null tables are not read.
        const GSErrCode result = GetObjectParams(TestGuid(object), &table, nullptr, nullptr, nullptr, nullptr);
        return Number(result, table.Get(U(name)));
    }
    Seen GetDouble(UInt32 object, const char* name)
    {
        DoubleTable table;
        table.Add(U(name), 99.0);
        const GSErrCode result = GetObjectParams(TestGuid(object), nullptr, &table, nullptr, nullptr, nullptr);
        return Number(result, table.Get(U(name)));
    }
    Seen GetText(UInt32 object, const char* name)
    {
        TextTable table;
        table.Add(U(name), U("before"));
        const GSErrCode result = GetObjectParams(TestGuid(object), nullptr, nullptr, nullptr, nullptr, &table);
        return Text(result, table.Get(U(name)).GetUtf16());
    }
    // The entry holds a row of its own before the read.
    Seen GetRows(UInt32 object, const char* name)
    {
        RowsTable table;
        // The seeded row shows whether a read appends to the entry or replaces it.
        table.Add(U(name), Rows{{9.0}});
        const GSErrCode result = GetObjectParams(TestGuid(object), nullptr, nullptr, &table, nullptr, nullptr);
        return NumberRows(result, table.Get(U(name)));
    }
    Seen GetTextRows(UInt32 object, const char* name)
    {
        TextRowsTable table;
        // The seeded "before" text plays the same role for text rows.
        table.Add(U(name), {{U("before")}});
        const GSErrCode result = GetObjectParams(TestGuid(object), nullptr, nullptr, nullptr, &table, nullptr);
        return TextRows(result, table.Get(U(name)));
    }

    Seen SetInt(UInt32 object, const char* name, Int32 value)
    {
        IntTable table;
        table.Add(U(name), value);
        // The write runs inside a command, and its error code travels with the stored value that
        // is read back afterwards.
        return Stored(object, name,
                      InCommand([&] { return SetObjectParams(TestGuid(object), &table, nullptr, nullptr, nullptr); }));
    }
    Seen SetDouble(UInt32 object, const char* name, double value)
    {
        DoubleTable table;
        table.Add(U(name), value);
        return Stored(object, name,
                      InCommand([&] { return SetObjectParams(TestGuid(object), nullptr, &table, nullptr, nullptr); }));
    }
    Seen SetText(UInt32 object, const char* name, const char* value)
    {
        TextTable table;
        table.Add(U(name), U(value));
        return Stored(object, name,
                      InCommand([&] { return SetObjectParams(TestGuid(object), nullptr, nullptr, nullptr, &table); }));
    }
    Seen SetRows(UInt32 object, const char* name, const Rows& rows)
    {
        RowsTable table;
        table.Add(U(name), rows);
        return Stored(object, name,
                      InCommand([&] { return SetObjectParams(TestGuid(object), nullptr, nullptr, &table, nullptr); }));
    }

    // The object's memo with that cell written, written back as it stands;
    // the call's result as NoError (true) or APIERR_GENERAL (false).
    Seen SetCell(const char* name, Int32 rows, Int32 columns, const char16_t* text, Int32 row, Int32 column,
                 const char* stored = nullptr)
    {
        // Loads the object's parameter memo; HeldMemo owns it for the rest of the call.
        HeldMemo memo(TestGuid(Object), APIMemoMask_AddPars);
        // Resizes the named text array to rows × columns and writes one cell. Old texts are kept
        // in stored order and new cells are empty; "names" at 2×2 keeps a b c and puts x at cell
        // (1,1).
        const bool written =
            SetStringArrayParamCell(*memo, name, rows, columns, reinterpret_cast<const UniChar*>(text), row, column);
        // The memo is written back even when the cell write failed, so a refused write shows the
        // old values still stored.
        EXPECT_EQ(InCommand([&] { return ACAPI_Element_ChangeMemo(TestGuid(Object), APIMemoMask_AddPars, memo.Get()); }),
                  NoError);
        // `stored` lets a case whose name is absent check another parameter, to show that nothing
        // changed.
        return Stored(Object, stored != nullptr ? stored : name, written ? NoError : APIERR_GENERAL);
    }

    Seen IndexByName(const char* name, Int32 count)
    {
        double a = 0.0, b = 0.0;
        Int32 listed = 0;
        HeldAddPars list;
        // The library index comes from the placed object, so the list is that object's part list.
        const Int32 libInd = env.Session().Element(TestGuid(Object)).element.object.libInd;
        EXPECT_EQ(ACAPI_LibPart_GetParams(libInd, &a, &b, &listed, list.Fill()), NoError);
        // A negative count means the whole list, so the search covers every entry.
        return Number(NoError, GetParamIndexByName(name, list.Get(), count < 0 ? listed : count));
    }

    AddOnHost env;
};

}  // namespace

TEST(ObjectParams, TheEdgeCasesOfReadingAndWritingByName)
{
    // One row of the table: a description printed on failure, an action on a fresh model, and the
    // Seen it must produce.
    struct Case {
        const char* what;
        std::function<Seen(ObjectParamsModel&)> act;
        Seen expected;
    };
    // Reads into the integer, double and text tables find index 0, but the rows tables and every
    // SetObjectParams write skip it and leave the entry or stored value as it was. Integer reads
    // truncate toward zero, so 7.9 gives 7 and -7.9 gives -7. A text-array read yields 2 rows as
    // rows 3, because the seeded row comes first.
    const Case cases[] = {
        // The first parameter of the list.
        {"index 0 is read into the integer table", [](ObjectParamsModel& m) { return m.GetInt(Object, "first"); },
         Number(NoError, 7)},
        {"index 0 is read into the double table", [](ObjectParamsModel& m) { return m.GetDouble(Object, "first"); },
         Number(NoError, 7.9)},
        {"index 0 is read into the text table", [](ObjectParamsModel& m) { return m.GetText(TextFirst, "title"); },
         Text(NoError, u"标题")},
        {"index 0 is skipped by the double-rows table", [](ObjectParamsModel& m) { return m.GetRows(ArrayFirst, "list"); },
         NumberRows(NoError, {{9}})},
        {"index 0 is skipped by the text-rows table", [](ObjectParamsModel& m) { return m.GetTextRows(TextArrayFirst, "list"); },
         Seen{NoError, {}, {u"before"}, 1}},
        {"index 0 is skipped by SetObjectParams (integer)", [](ObjectParamsModel& m) { return m.SetInt(Object, "first", 3); },
         Number(NoError, 7.9)},
        {"index 0 is skipped by SetObjectParams (double)", [](ObjectParamsModel& m) { return m.SetDouble(Object, "first", 3.0); },
         Number(NoError, 7.9)},
        {"index 0 is skipped by SetObjectParams (text)", [](ObjectParamsModel& m) { return m.SetText(TextFirst, "title", "新"); },
         Text(NoError, u"标题")},
        {"index 0 is skipped by SetObjectParams (rows)",
         [](ObjectParamsModel& m) { return m.SetRows(ArrayFirst, "list", {{1}}); }, Seen{NoError, {5, 6}, {}, 2}},
        {"the second parameter is written", [](ObjectParamsModel& m) { return m.SetInt(Object, "count", 12); },
         Number(NoError, 12)},
        {"an array is appended to the rows its entry holds", [](ObjectParamsModel& m) { return m.GetRows(Object, "grid"); },
         NumberRows(NoError, {{9}, {1, 2}, {3, 4}})},

        // Integers.
        {"an integer is truncated toward zero", [](ObjectParamsModel& m) { return m.GetInt(Object, "count"); },
         Number(NoError, 7)},
        {"a negative integer is truncated toward zero", [](ObjectParamsModel& m) { return m.GetInt(Object, "below"); },
         Number(NoError, -7)},

        // Array rows written.
        {"one row of 5 values for a one-column array gives 5 rows",
         [](ObjectParamsModel& m) {
             // pos has one column, so each of the five values becomes its own row and five rows
             // are stored.
             return m.SetRows(Object, "pos", {{1, 2, 3, 4, 5}});
         },
         Seen{NoError, {1, 2, 3, 4, 5}, {}, 5}},
        {"3 rows for 2 columns give 6 values in 3 rows",
         [](ObjectParamsModel& m) {
             // grid has two columns, so three rows of two give six values, read back as rows 3.
             return m.SetRows(Object, "grid", {{1, 2}, {3, 4}, {5, 6}});
         },
         Seen{NoError, {1, 2, 3, 4, 5, 6}, {}, 3}},

        // Text arrays.
        {"a text array of 2 rows and 3 columns is read as 2 rows of 3 in stored order",
         [](ObjectParamsModel& m) { return m.GetTextRows(Object, "names"); },
         Seen{NoError, {}, {u"before", u"a", u"b", u"c", u"d", u"e", u"f"}, 3}},
        {"row 4 of a one-column array of 2 rows",
         [](ObjectParamsModel& m) { return m.SetCell("panel_names", 5, 1, u"新", 4, 0); },
         Seen{NoError, {}, {u"p1", u"p2", u"", u"", u"新"}, 5}},
        {"row 1 of a one-column array of 3 rows, the same counts",
         [](ObjectParamsModel& m) { return m.SetCell("three_names", 3, 1, u"中", 1, 0); },
         Seen{NoError, {}, {u"p1", u"中", u"p3"}, 3}},
        {"fewer columns take the old texts in stored order",
         [](ObjectParamsModel& m) { return m.SetCell("names", 2, 2, u"x", 1, 1); },
         Seen{NoError, {}, {u"a", u"b", u"c", u"x"}, 2}},
        {"a cell outside the new size is not written",
         [](ObjectParamsModel& m) { return m.SetCell("three_names", 3, 1, u"x", 3, 0); },
         Seen{APIERR_GENERAL, {}, {u"p1", u"p2", u"p3"}, 3}},
        {"a negative column is not written", [](ObjectParamsModel& m) { return m.SetCell("three_names", 3, 1, u"x", 0, -1); },
         Seen{APIERR_GENERAL, {}, {u"p1", u"p2", u"p3"}, 3}},
        {"no text is not written", [](ObjectParamsModel& m) { return m.SetCell("three_names", 3, 1, nullptr, 0, 0); },
         Seen{APIERR_GENERAL, {}, {u"p1", u"p2", u"p3"}, 3}},
        {"a number array is no text array", [](ObjectParamsModel& m) { return m.SetCell("pos", 3, 1, u"x", 0, 0); },
         Seen{APIERR_GENERAL, {1, 2}, {}, 2}},

        // Names not in the list.
        {"a name not in the list is skipped by a read", [](ObjectParamsModel& m) { return m.GetInt(Object, "nothing"); },
         Number(NoError, 99)},
        {"a name not in the list is skipped by a write",
         [](ObjectParamsModel& m) {
             // A name missing from the list is skipped without stopping the write: width in the
             // same table is still stored as 0.9.
             DoubleTable table;
             table.Add(U("nothing"), 3.0);
             table.Add(U("width"), 0.9);
             return m.Stored(Object, "width",
                             m.InCommand([&] { return SetObjectParams(TestGuid(Object), nullptr, &table, nullptr, nullptr); }));
         },
         Number(NoError, 0.9)},
        {"a name not in the list has no index", [](ObjectParamsModel& m) { return m.IndexByName("nothing", -1); },
         Number(NoError, -1)},
        {"a cell of a name not in the list",
         [](ObjectParamsModel& m) { return m.SetCell("nothing", 3, 1, u"x", 0, 0, "three_names"); },
         Seen{APIERR_GENERAL, {}, {u"p1", u"p2", u"p3"}, 3}},
        {"GetParamIndexByName with a count of 0", [](ObjectParamsModel& m) { return m.IndexByName("first", 0); },
         Number(NoError, -1)},
        {"GetParamIndexByName with the list's count", [](ObjectParamsModel& m) { return m.IndexByName("WIDTH", -1); },
         Number(NoError, 3)},

        // Failed reads.
        {"a read of no element returns the host's error and changes nothing",
         [](ObjectParamsModel& m) { return m.GetDouble(Missing, "width"); }, Number(APIERR_BADID, 99)},
        {"a write to no element returns the host's error",
         [](ObjectParamsModel& m) {
             // No element exists, so there is nothing to read back. The error code SetObjectParams
             // returned through the command is all that is compared.
             DoubleTable table;
             table.Add(U("width"), 0.9);
             return Seen{
                 m.InCommand([&] { return SetObjectParams(TestGuid(Missing), nullptr, &table, nullptr, nullptr); }), {}, {}, -1};
         },
         Seen{APIERR_BADID, {}, {}, -1}},
        {"a read of an object of a part not loaded returns the host's error",
         [](ObjectParamsModel& m) { return m.GetInt(PartNotLoaded, "first"); }, Number(APIERR_BADINDEX, 99)},
    };
    // Each case gets a fresh model, so writes made by earlier cases cannot change what later cases
    // see.
    for (const Case& c : cases) {
        ObjectParamsModel model;
        EXPECT_EQ(c.act(model), c.expected) << c.what;
    }
}
