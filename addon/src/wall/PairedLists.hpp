// Two parallel lists edited as the rows of one table (spacings and widths,
// materials and thicknesses): adding copies of a row, deleting one, never
// below one row. Rows are 1-based; 0 is no selected row.
#pragma once

#include "ACAPinc.h"

template <typename A, typename B>
struct PairedLists {
    GS::Array<A> first;
    GS::Array<B> second;

    USize Count() const { return first.GetSize(); }
    bool IsRow(short row) const { return row >= 1 && USize(row) <= Count(); }

    // With a selected row: a copy of it right after it (the selection stays).
    // Without: a copy of the last row at the end, or the given entries when
    // the lists are empty. The row added.
    short Add(short selected, const A& emptyFirst, const B& emptySecond)
    {
        if (IsRow(selected)) {
            first.Insert(USize(selected), first[USize(selected - 1)]);
            second.Insert(USize(selected), second[USize(selected - 1)]);
            return short(selected + 1);
        }
        first.Push(first.IsEmpty() ? emptyFirst : first.GetLast());
        second.Push(second.IsEmpty() ? emptySecond : second.GetLast());
        return short(Count());
    }

    // The selected row, or the last without one; false when one row or none is left.
    bool Delete(short selected)
    {
        if (Count() <= 1)
            return false;
        const USize index = IsRow(selected) ? USize(selected - 1) : Count() - 1;
        first.Delete(index);
        second.Delete(index);
        return true;
    }
};
