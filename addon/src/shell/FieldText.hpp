// Texts in the host's fixed-size UniChar fields, which need not end with a 0.
#pragma once

#include <cstddef>

#include "ACAPinc.h"

// The units of the text before its first 0, never more than `capacity`.
inline USize BoundedUniLength(const UniChar* text, USize capacity)
{
    USize length = 0;
    while (length < capacity && text[length] != 0)
        ++length;
    return length;
}

// The text of a fixed field, whether or not the field ends it.
template <std::size_t N>
GS::UniString FieldText(const UniChar (&field)[N])
{
    return GS::UniString(field, BoundedUniLength(field, USize(N)));
}
