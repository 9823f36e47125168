// Reading and writing the values of a GDL parameter record within the bounds
// of the record and of its handles.
#pragma once

#include <string>
#include <vector>

#include "ACAPinc.h"

// Longest text a parameter holds, in UTF-16 units (without the end mark).
constexpr USize ParamTextMaxUnits = API_UAddParStrLen - 1;

// The records of a parameter list: the count the host gave, never more than the handle holds.
Int32 ParamListCount(API_AddParType** params, Int32 reportedCount);
// All the records a parameter handle holds.
Int32 ParamListCount(API_AddParType** params);

// The parameter's name, whether or not the record ends it.
std::string ParamName(const API_AddParType& param);

// The same name as a C text held in place: a search by name compares it with
// every record of a list, and allocates nothing for it.
class ParamNameText {
public:
    explicit ParamNameText(const API_AddParType& param);
    const char* c_str() const { return text; }

private:
    char text[sizeof(API_AddParType::name) + 1];
};

bool IsArrayParam(const API_AddParType& param);
bool IsTextType(API_AddParID type);

// The forms a parameter record takes (false for none): a number (switches
// among them), a text, an array of numbers, an array of texts.
bool IsNumberParam(const API_AddParType* param);
bool IsTextParam(const API_AddParType* param);
bool IsNumberArrayParam(const API_AddParType* param);
bool IsTextArrayParam(const API_AddParType* param);

// Cuts a text to what a parameter holds, at a character boundary.
GS::UniString CutParamText(const GS::UniString& text);

// The in-place text of a simple parameter, and writing one (cut to fit).
GS::UniString GetParamText(const API_AddParType& param);
void SetParamText(API_AddParType& param, const GS::UniString& text);

// The cells of an array parameter in stored order. Never more cells than its
// rows x columns nor than its handle holds; texts are cut to fit a parameter.
std::vector<double> GetArrayNumbers(const API_AddParType& param);
std::vector<GS::UniString> GetArrayTexts(const API_AddParType& param);

// The rows x columns of an array parameter, at least 0 each.
Int32 ArrayRows(const API_AddParType& param);
Int32 ArrayColumns(const API_AddParType& param);

// Replaces the handle of an array parameter by a new one holding these cells.
void SetArrayNumbers(API_AddParType& param, const std::vector<double>& cells, Int32 rows);
void SetArrayTexts(API_AddParType& param, const std::vector<GS::UniString>& cells, Int32 rows, Int32 columns);
