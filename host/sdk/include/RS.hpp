// Resources of the add-on's own resource module: string lists and the like.
#pragma once

#include "GSRoot.hpp"

using GSResModule = Int32;
constexpr GSResModule InvalidResModule = -1;

// Reads string `index` (1-based) of string list `listId`; false and an empty
// text when the list or the string does not exist.
bool RSGetIndString(GS::UniString* str, Int32 listId, Int32 index, GSResModule module);
bool RSGetIndString(char* str, Int32 listId, Int32 index, GSResModule module);
