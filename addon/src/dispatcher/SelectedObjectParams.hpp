// The parameters of a selected add-on object as the selection handler reads
// them: each found by name in its library part's list and taken at that
// index from the object's own memo. A parameter the part lacks, one at index
// 0, one the memo does not reach or one of another form counts as absent.
#pragma once

#include <optional>
#include <vector>

#include "ACAPinc.h"

class SelectedObjectParams {
public:
    // Reads the object's parameter memo and its library part's list.
    SelectedObjectParams(const API_Guid& object, Int32 libInd);
    ~SelectedObjectParams();
    SelectedObjectParams(const SelectedObjectParams&) = delete;
    SelectedObjectParams& operator=(const SelectedObjectParams&) = delete;

    // Whether both reads succeeded.
    bool IsRead() const { return read; }
    const API_ElementMemo& Memo() const { return memo; }

    // The memo index of the parameter of that name; 0 or less when absent.
    short IndexOf(const char* name) const;
    // A number parameter's value.
    std::optional<double> Number(const char* name) const;
    // The cells of a number array in stored order; empty when absent.
    std::vector<double> Cells(const char* name) const;

private:
    const API_AddParType* Find(const char* name) const;

    API_ElementMemo memo;
    API_AddParType** partParams = nullptr;
    Int32 partCount = 0;
    bool read = false;
};

// Appends to `names` every cell text of two characters or more of the text
// array at that memo index, in stored order; nothing when the index is 0 or
// less or names no text array.
void StringArrayParamToNames(GS::Array<GS::UniString>& names, const API_ElementMemo& memo, short index);

// A whole number: the value truncated towards zero, kept within 32 bits (NaN gives 0).
Int32 WholeNumber(double value);
// A 16-bit field: the whole number truncated to 16 bits.
short WholeNumber16(double value);
