// Bounded access to GDL parameter values.
#include "shell/ParamValues.hpp"

#include <cstring>

#include "shell/FieldText.hpp"
#include "shell/HeldHandle.hpp"

Int32 ParamListCount(API_AddParType** params) { return Int32(BMTypedCount(params)); }

// Gives the smaller of the reported count and the records held, so a count larger than the handle
// cannot index past it: reported 10 with 8 held gives 8, and a reported 0 or negative count gives
// 0.
Int32 ParamListCount(API_AddParType** params, Int32 reportedCount)
{
    const Int32 held = ParamListCount(params);
    if (reportedCount <= 0)
        return 0;
    return reportedCount < held ? reportedCount : held;
}

// strnlen stops at the field's size, so a name that fills the whole field without a terminating
// zero is read in full and never past it.
std::string ParamName(const API_AddParType& param) { return std::string(param.name, strnlen(param.name, sizeof(param.name))); }

ParamNameText::ParamNameText(const API_AddParType& param)
{
    // The buffer is one char longer than the name field, so even a name of full length leaves room
    // for the terminating zero.
    const std::size_t length = strnlen(param.name, sizeof(param.name));
    std::memcpy(text, param.name, length);
    text[length] = '\0';
}

bool IsArrayParam(const API_AddParType& param) { return param.typeMod == API_ParArray; }

bool IsTextType(API_AddParID type) { return type == APIParT_CString || type == APIParT_Title; }

// A null record, as Find returns for an absent name, is of no form; any non-array type other than
// the two text types counts as a number.
bool IsNumberParam(const API_AddParType* param)
{
    return param != nullptr && !IsArrayParam(*param) && !IsTextType(param->typeID);
}

bool IsTextParam(const API_AddParType* param) { return param != nullptr && !IsArrayParam(*param) && IsTextType(param->typeID); }

bool IsNumberArrayParam(const API_AddParType* param)
{
    return param != nullptr && IsArrayParam(*param) && !IsTextType(param->typeID);
}

bool IsTextArrayParam(const API_AddParType* param)
{
    return param != nullptr && IsArrayParam(*param) && IsTextType(param->typeID);
}

GS::UniString CutParamText(const GS::UniString& text)
{
    if (text.GetLength() <= ParamTextMaxUnits)
        return text;
    return GS::UniString(GSText::CutUtf16(text.GetUtf16(), ParamTextMaxUnits));
}

GS::UniString GetParamText(const API_AddParType& param) { return FieldText(param.value.uStr); }

void SetParamText(API_AddParType& param, const GS::UniString& text)
{
    // The buffer is zeroed before the copy, and the cut text is at least one unit shorter than the
    // buffer, so a zero unit always ends it.
    const GS::UniString cut = CutParamText(text);
    std::memset(param.value.uStr, 0, sizeof(param.value.uStr));
    std::memcpy(param.value.uStr, cut.ToUStr(), cut.GetLength() * sizeof(UniChar));
}

// A zero or negative dimension reads as 0, so a product of rows and columns never goes negative.
Int32 ArrayRows(const API_AddParType& param) { return param.dim1 > 0 ? param.dim1 : 0; }

Int32 ArrayColumns(const API_AddParType& param) { return param.dim2 > 0 ? param.dim2 : 0; }

std::vector<double> GetArrayNumbers(const API_AddParType& param)
{
    if (param.value.array == nullptr)
        return {};
    // Copies the smaller of the declared cells and the doubles the handle holds: 3 rows of 2
    // columns in a 40-byte handle copy 5 values.
    const GSSize cells = GSSize(ArrayRows(param)) * GSSize(ArrayColumns(param));
    const GSSize held = BMGetHandleSize(param.value.array) / GSSize(sizeof(double));
    const GSSize count = cells < held ? cells : held;
    std::vector<double> values(std::size_t(count > 0 ? count : 0));
    if (!values.empty())
        std::memcpy(values.data(), *param.value.array, values.size() * sizeof(double));
    return values;
}

std::vector<GS::UniString> GetArrayTexts(const API_AddParType& param)
{
    std::vector<GS::UniString> texts;
    if (param.value.array == nullptr)
        return texts;
    const GSSize cells = GSSize(ArrayRows(param)) * GSSize(ArrayColumns(param));
    // The handle holds the texts one after another, each ended by a zero unit; the unit count
    // keeps the walk inside the handle.
    const USize units = USize(BMGetHandleSize(param.value.array) / GSSize(sizeof(UniChar)));
    const UniChar* packed = reinterpret_cast<const UniChar*>(*param.value.array);
    USize at = 0;
    // Stops at the declared cell count or at the handle's end, whichever comes first; the +1 steps
    // over each text's ending zero.
    while (GSSize(texts.size()) < cells && at < units) {
        const USize length = BoundedUniLength(packed + at, units - at);
        texts.push_back(CutParamText(GS::UniString(packed + at, length)));
        at += length + 1;
    }
    return texts;
}

void SetArrayNumbers(API_AddParType& param, const std::vector<double>& cells, Int32 rows)
{
    // The new handle is filled before it replaces the former one, so a failed allocation leaves
    // the parameter unchanged; the column count is left to the callers.
    HeldHandle<char> array(BMhAllClear(GSSize(cells.size() * sizeof(double))));
    if (!array)
        return;
    if (!cells.empty())
        std::memcpy(*array.Get(), cells.data(), cells.size() * sizeof(double));
    // The former array goes with `array`.
    array.Swap(param.value.array);
    param.dim1 = rows;
}

void SetArrayTexts(API_AddParType& param, const std::vector<GS::UniString>& cells, Int32 rows, Int32 columns)
{
    std::u16string packed;
    for (const GS::UniString& cell : cells) {
        // Each cell is cut to fit and followed by a zero unit, so the cells "ab" and "c" pack into
        // 5 units.
        packed += CutParamText(cell).GetUtf16();
        packed.push_back(u'\0');
    }
    HeldHandle<char> array(BMhAllClear(GSSize(packed.size() * sizeof(UniChar))));
    if (!array)
        return;
    std::memcpy(*array.Get(), packed.data(), packed.size() * sizeof(UniChar));
    array.Swap(param.value.array);
    param.dim1 = rows;
    param.dim2 = columns;
}
