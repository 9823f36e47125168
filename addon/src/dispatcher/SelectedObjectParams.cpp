/*
 * Reads a selected object's parameters by pairing two sources: the library part's parameter list,
 * searched by name, and the object's own memo, indexed by the same position. The constructor reads
 * both and sets `read` only when both calls succeed and both handles are non-null. IndexOf, Find,
 * Number and Cells each go through that lookup. The destructor disposes both handles. The free
 * function reads a text array out of a memo by index.
 */
#include "dispatcher/SelectedObjectParams.hpp"

#include "shell/LibraryParts.hpp"
#include "shell/ParamValues.hpp"

namespace {

// Cells shorter than this many characters are left out of the names.
constexpr USize ShortestName = 2;

// With no parameter handle the count is 0, so every index is rejected.
Int32 MemoCount(const API_ElementMemo& memo) { return memo.params == nullptr ? 0 : ParamListCount(memo.params); }

}  // namespace

SelectedObjectParams::SelectedObjectParams(const API_Guid& object, Int32 libInd)
{
    // Zeroed first, so a memo the read does not fill starts with null handles.
    BNZeroMemory(memo);
    const bool memoRead = ACAPI_Element_GetMemo(object, &memo, APIMemoMask_AddPars) == NoError;
    double a = 0.0, b = 0.0;
    // The part's A and B defaults come back through `a` and `b` and are not used.
    const bool listRead = ACAPI_LibPart_GetParams(libInd, &a, &b, &partCount, &partParams) == NoError;
    read = memoRead && listRead && memo.params != nullptr && partParams != nullptr;
}

SelectedObjectParams::~SelectedObjectParams()
{
    ACAPI_DisposeElemMemoHdls(&memo);
    ACAPI_DisposeAddParHdl(&partParams);
}

short SelectedObjectParams::IndexOf(const char* name) const
{
    if (!read)
        return -1;
    const short index = GetParamIndexByName(name, partParams, partCount);
    // An index found in the part's list must also fall within the memo; for example, index 7
    // against a memo of 5 parameters gives -1.
    return index < MemoCount(memo) ? index : -1;
}

const API_AddParType* SelectedObjectParams::Find(const char* name) const
{
    const short index = IndexOf(name);
    // Index 0 counts as absent, as a negative one does.
    return index > 0 ? &(*memo.params)[index] : nullptr;
}

std::optional<double> SelectedObjectParams::Number(const char* name) const
{
    const API_AddParType* param = Find(name);
    // Array and text parameters are not single numbers, so they give none.
    if (param == nullptr || IsArrayParam(*param) || IsTextType(param->typeID))
        return std::nullopt;
    return param->value.real;
}

std::vector<double> SelectedObjectParams::Cells(const char* name) const
{
    const API_AddParType* param = Find(name);
    if (param == nullptr || !IsArrayParam(*param) || IsTextType(param->typeID))
        return {};
    return GetArrayNumbers(*param);
}

void StringArrayParamToNames(GS::Array<GS::UniString>& names, const API_ElementMemo& memo, short index)
{
    // Guards the same range as IndexOf, so a memo with no parameters returns at once.
    if (index <= 0 || index >= MemoCount(memo))
        return;
    const API_AddParType& param = (*memo.params)[index];
    if (!IsArrayParam(param) || !IsTextType(param.typeID))
        return;
    for (const GS::UniString& text : GetArrayTexts(param))
        if (text.GetLength() >= ShortestName)
            names.Push(text);
}
