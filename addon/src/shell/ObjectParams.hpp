// A placed object's GDL parameters read and written by name.
#pragma once

#include "ACAPinc.h"

// Reads the object's parameters named by the keys of the given tables (each
// may be null). Array entries get one row per array row, appended to what they
// hold. The host's error of the first failing read; APIERR_BADVALUE, with no
// table changed, when an integer entry's value is not a whole number an Int32
// holds (not finite, or out of its range); else NoError.
GSErrCode GetObjectParams(const API_Guid& objectGuid, GS::HashTable<GS::UniString, Int32>* intValues,
                          GS::HashTable<GS::UniString, double>* doubleValues,
                          GS::HashTable<GS::UniString, GS::Array<GS::Array<double>>>* doubleRows,
                          GS::HashTable<GS::UniString, GS::Array<GS::Array<GS::UniString>>>* textRows,
                          GS::HashTable<GS::UniString, GS::UniString>* textValues);

// Writes the given values into the object's parameters of those names (each
// table may be null). Rows are cut to the array's column count, texts to what a
// parameter holds. The host's error of the first failing read, else the result
// of the element change.
GSErrCode SetObjectParams(const API_Guid& objectGuid, const GS::HashTable<GS::UniString, Int32>* intValues,
                          const GS::HashTable<GS::UniString, double>* doubleValues,
                          const GS::HashTable<GS::UniString, GS::Array<GS::Array<double>>>* doubleRows,
                          const GS::HashTable<GS::UniString, GS::UniString>* textValues);

// Resizes the text-array parameter of that name in the memo to rows x columns,
// keeping the other cells, and writes the text into the cell (0-based). False,
// with nothing changed, when the cell lies outside the new size, the text is
// null or the memo has no text array of that name.
bool SetStringArrayParamCell(API_ElementMemo& memo, const char* name, Int32 rows, Int32 columns, const UniChar* text, Int32 row,
                             Int32 column);
