// Settings files: name-keyed tables of values moved to and from a JSON file,
// each table an optional pointer (null: not wanted).
#pragma once

#include <string>

#include "ACAPinc.h"

using JsonIntTable = GS::HashTable<GS::UniString, Int32>;
using JsonTextTable = GS::HashTable<GS::UniString, GS::UniString>;
using JsonDoubleTable = GS::HashTable<GS::UniString, double>;
using JsonBoolTable = GS::HashTable<GS::UniString, bool>;
using JsonShortArrayTable = GS::HashTable<GS::UniString, GS::Array<short>>;
using JsonDoubleArrayTable = GS::HashTable<GS::UniString, GS::Array<double>>;
using JsonTextArrayTable = GS::HashTable<GS::UniString, GS::Array<GS::UniString>>;

// Fills the tables from the members of the file's root object; a key already
// in a table keeps its value. With a group name only that member's array of
// objects is read besides the root's plain values. False only when the file
// cannot be opened; a file that is not valid JSON (or is nested deeper than
// the reader's limit) gives true and no values. A leading UTF-8 byte-order
// mark is passed over.
bool ReadJsonSettings(std::string path, JsonIntTable* ints, JsonTextTable* texts, JsonDoubleTable* doubles, JsonBoolTable* bools,
                      JsonShortArrayTable* shortArrays, JsonDoubleArrayTable* doubleArrays, JsonTextArrayTable* textArrays,
                      GS::UniString groupName);

// Writes the tables as one JSON object. With a group name the object becomes
// that member of the root, as a one-element array, and with merge the file's
// other members stay; without a group name the object alone is the file.
// The file is replaced whole or not at all (WholeFileWrite.hpp). False, with
// the file unchanged, when it cannot be written, when a real is NaN or
// infinite (JSON cannot hold it), when a key or text holds half a surrogate
// pair (UTF-8 cannot) or when a key or the group name holds a NUL (the styled
// form cannot). Reals are written so that they read back as the same reals
// (2.0 stays a real, -0.0 keeps its sign); texts read back whole, a NUL in
// them included.
bool WriteJsonSettings(std::string path, const GS::UniString* groupName, const JsonIntTable* ints, const JsonTextTable* texts,
                       const JsonDoubleTable* doubles, const JsonBoolTable* bools, const JsonShortArrayTable* shortArrays,
                       const JsonDoubleArrayTable* doubleArrays, const JsonTextArrayTable* textArrays, bool merge);
