// GDL parameters by name.
#include "ParamValues.hpp"

#include <algorithm>
#include <cctype>

namespace driver {

namespace {

// The length cap handed to Text for every text value read, whether a single value or a cell of an
// array.
constexpr std::size_t ParamTextLimit = 255;

bool SameNameIgnoringCase(const std::string& a, const std::string& b)
{
    // Compares byte by byte through unsigned char, so bytes above 127 never reach tolower as
    // negative values; names of different lengths never match.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// A JSON true or false is accepted for a number parameter as 1 or 0; anything else goes through
// Number.
double ReadNumberOrFlag(const JsonValue& v) { return v.IsBool() ? (v.Bool() ? 1.0 : 0.0) : v.Number(); }

void ReadCell(const JsonValue& cell, const headless::ParamDef& def, headless::ParamValue& out)
{
    if (IsTextParam(def))
        out.texts.push_back(cell.Text(ParamTextLimit));
    else
        out.reals.push_back(ReadNumberOrFlag(cell));
}

void ReadArray(const JsonValue& value, const headless::ParamDef& def, headless::ParamValue& out)
{
    // The object form gives the shape explicitly, each dimension within 0..1048576; its cells are
    // not counted here, and ReadParamValue checks them against dim1 x dim2 afterwards.
    if (value.IsObject()) {
        JsonObject dims = value.Object();
        out.dim1 = Int32(dims.Need("dim1").Integer(0, 1 << 20));
        out.dim2 = Int32(dims.Need("dim2").Integer(0, 1 << 20));
        if (std::optional<JsonValue> values = dims.Get("values")) {
            for (const JsonValue& cell : values->Items())
                ReadCell(cell, def, out);
        }
        dims.Finish();
        return;
    }
    std::vector<JsonValue> rows = value.Items();
    // The first row alone decides the form: [1,2,3] gives 3 x 1, [] gives 0 x 0, and
    // [[1,2],[3,4],[5,6]] gives 3 x 2 with cells stored row by row.
    const bool nested = !rows.empty() && rows.front().IsArray();
    if (!nested) {
        for (const JsonValue& cell : rows)
            ReadCell(cell, def, out);
        out.dim1 = Int32(rows.size());
        out.dim2 = rows.empty() ? 0 : 1;
        return;
    }
    out.dim1 = Int32(rows.size());
    out.dim2 = Int32(rows.front().Items().size());
    for (const JsonValue& row : rows) {
        std::vector<JsonValue> cells = row.Items();
        // Every row must have as many cells as the first row, so a ragged array fails instead of
        // shifting the later cells into the wrong rows.
        if (Int32(cells.size()) != out.dim2)
            row.Fail("every row of the array needs " + std::to_string(out.dim2) + " values");
        for (const JsonValue& cell : cells)
            ReadCell(cell, def, out);
    }
}

JsonOut WriteCell(const headless::ParamValue& value, const headless::ParamDef& def, std::size_t i)
{
    // A cell index past the stored values is written as "" or 0 rather than failing.
    if (IsTextParam(def))
        return i < value.texts.size() ? JsonOut(GSText::Utf16ToUtf8(value.texts[i])) : JsonOut("");
    return i < value.reals.size() ? JsonOut(value.reals[i]) : JsonOut(0.0);
}

}  // namespace

Int32 FindParam(const std::vector<headless::ParamDef>& params, const std::string& name)
{
    // An exact match is tried over all names first, so a name that differs from another only in
    // case still finds its own parameter; otherwise the first case-insensitive match is returned,
    // and -1 when there is none.
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (params[i].name == name)
            return Int32(i);
    }
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (SameNameIgnoringCase(params[i].name, name))
            return Int32(i);
    }
    return -1;
}

bool IsTextParam(const headless::ParamDef& def) { return def.type == APIParT_CString || def.type == APIParT_Title; }

headless::ParamValue ReadParamValue(const JsonValue& value, const headless::ParamDef& def)
{
    headless::ParamValue out;
    if (def.isArray) {
        ReadArray(value, def, out);
        const std::size_t cells = IsTextParam(def) ? out.texts.size() : out.reals.size();
        // The product is taken in size_t, so 1048576 x 1048576 cannot overflow; for example,
        // {"dim1":2,"dim2":3} with five values fails with "the array has 5 values for 2 x 3".
        if (cells != std::size_t(out.dim1) * std::size_t(out.dim2))
            value.Fail("the array has " + std::to_string(cells) + " values for " + std::to_string(out.dim1) + " x " +
                       std::to_string(out.dim2));
    } else if (IsTextParam(def)) {
        out.text = value.Text(ParamTextLimit);
    } else {
        out.real = ReadNumberOrFlag(value);
    }
    return out;
}

JsonOut WriteParamValue(const headless::ParamValue& value, const headless::ParamDef& def)
{
    if (!def.isArray) {
        if (IsTextParam(def))
            return JsonOut(GSText::Utf16ToUtf8(value.text));
        // Only exactly 0 or 1 becomes true or false; a stored 0.5 stays a number, so it is not
        // lost when read back.
        if (def.type == APIParT_Boolean && (value.real == 0.0 || value.real == 1.0))
            return JsonOut(value.real != 0.0);
        return JsonOut(value.real);
    }
    const std::size_t cells = IsTextParam(def) ? value.texts.size() : value.reals.size();
    const std::size_t rows = std::size_t(std::max(value.dim1, 0)), columns = std::size_t(std::max(value.dim2, 0));
    // The list form is used only when the shape and the cell count agree; a one-column array is
    // written flat, which ReadArray reads back as N x 1.
    if (rows > 0 && columns > 0 && cells == rows * columns) {
        JsonOut list = JsonOut::Array();
        for (std::size_t r = 0; r < rows; ++r) {
            if (columns == 1) {
                list.Push(WriteCell(value, def, r));
                continue;
            }
            JsonOut row = JsonOut::Array();
            for (std::size_t c = 0; c < columns; ++c)
                row.Push(WriteCell(value, def, r * columns + c));
            list.Push(std::move(row));
        }
        return list;
    }
    // Empty or inconsistent arrays keep their dimensions as stored in the object form, with
    // "values" only when there are cells.
    JsonOut dims = JsonOut::Object();
    dims.Set("dim1", value.dim1).Set("dim2", value.dim2);
    if (cells > 0) {
        JsonOut values = JsonOut::Array();
        for (std::size_t i = 0; i < cells; ++i)
            values.Push(WriteCell(value, def, i));
        dims.Set("values", std::move(values));
    }
    return dims;
}

}  // namespace driver
