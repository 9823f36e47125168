// The parameters of a selected add-on object as the selection handler reads
// them: each found by name in its library part's list and taken at that
// index from the object's own memo. A parameter the part lacks, one at index
// 0, one the memo does not reach or one of another form counts as absent.
#pragma once

#include <optional>
#include <vector>

#include "ACAPinc.h"
#include "shell/WholeNumber.hpp"

class SelectedObjectParams {
public:
    // Reads the object's parameter memo and its library part's list.
    SelectedObjectParams(const API_Guid& object, Int32 libInd);
    ~SelectedObjectParams();
    SelectedObjectParams(const SelectedObjectParams&) = delete;
    SelectedObjectParams& operator=(const SelectedObjectParams&) = delete;

    // Whether both reads succeeded and no stored value was found that its
    // field cannot hold (see Whole).
    bool IsRead() const { return read && !unholdable; }
    const API_ElementMemo& Memo() const { return memo; }

    // The memo index of the parameter of that name; 0 or less when absent.
    short IndexOf(const char* name) const;
    // A number parameter's value.
    std::optional<double> Number(const char* name) const;
    // The cells of a number array in stored order; empty when absent.
    std::vector<double> Cells(const char* name) const;
    // A stored number as a whole number of the field's type; none when the
    // type cannot hold it (not finite, or out of range), which makes the
    // object's parameters unreadable: IsRead() is false from then on.
    template <typename Int>
    std::optional<Int> Whole(double stored) const
    {
        const std::optional<Int> whole = WholeNumberOf<Int>(stored);
        unholdable = unholdable || !whole;
        return whole;
    }
    // A whole-number parameter's value; none when absent or unholdable.
    template <typename Int>
    std::optional<Int> WholeParam(const char* name) const
    {
        const std::optional<double> stored = Number(name);
        return stored ? Whole<Int>(*stored) : std::nullopt;
    }

private:
    const API_AddParType* Find(const char* name) const;

    API_ElementMemo memo;
    API_AddParType** partParams = nullptr;
    Int32 partCount = 0;
    bool read = false;
    mutable bool unholdable = false;
};

// Appends to `names` every cell text of two characters or more of the text
// array at that memo index, in stored order; nothing when the index is 0 or
// less or names no text array.
void StringArrayParamToNames(GS::Array<GS::UniString>& names, const API_ElementMemo& memo, short index);
