// A placed object's GDL parameters read and written by name through tables
// keyed by the parameter's name, and one cell of a text array rewritten in a
// memo. Built on PlacedPart and PartParams: the object is read as a placed
// part, and its library part's own parameter list gives each name the index
// at which the object's list holds it. A name the part lacks is skipped, and
// so is a value of another form than its table's (a text for a number, an
// array for a single value).
#pragma once

#include "ACAPinc.h"

// Reads the object's parameters named by the keys of the given tables (each
// may be null) into them: an integer truncated toward zero, a double as it
// is, a text; from the second parameter of the list on, an array as rows of
// its column count, appended to the rows the entry holds. The first
// parameter of the list is read into the integer, double and text tables
// only. The host's error of the first failing read, with no table changed;
// APIERR_BADVALUE, with no table changed, when an integer entry's value is
// not a whole number an Int32 holds (not finite, or out of its range); else
// NoError.
GSErrCode GetObjectParams(const API_Guid& objectGuid, GS::HashTable<GS::UniString, Int32>* intValues,
                          GS::HashTable<GS::UniString, double>* doubleValues,
                          GS::HashTable<GS::UniString, GS::Array<GS::Array<double>>>* doubleRows,
                          GS::HashTable<GS::UniString, GS::Array<GS::Array<GS::UniString>>>* textRows,
                          GS::HashTable<GS::UniString, GS::UniString>* textValues);

// Writes the given values into the object's parameters of those names, from
// the second parameter of the list on (each table may be null), in one
// element change of the parameters. An array entry of one row gives its
// values as cells of whole rows (one row a value for one column); several
// rows give one row each, cut to the array's column count or filled up with
// zeros; the columns stay. Texts are cut to what a parameter holds. Must run
// inside an undoable command. The host's error of the first failing read,
// with nothing changed; else the result of the element change.
GSErrCode SetObjectParams(const API_Guid& objectGuid, const GS::HashTable<GS::UniString, Int32>* intValues,
                          const GS::HashTable<GS::UniString, double>* doubleValues,
                          const GS::HashTable<GS::UniString, GS::Array<GS::Array<double>>>* doubleRows,
                          const GS::HashTable<GS::UniString, GS::UniString>* textValues);

// Resizes the memo's text array of that name to rows x columns and writes the
// text into the cell (row, column; 0-based). The other cells of the new grid
// that lie within the old rows and columns take the old texts one by one in
// stored order (the written cell's old text is passed over), so that with the
// same columns every row keeps its text; the rest are empty. True when the
// cell was written; false, with nothing changed, when the cell lies outside
// the new size, the text is null or the memo has no text array of that name.
bool SetStringArrayParamCell(API_ElementMemo& memo, const char* name, Int32 rows, Int32 columns, const UniChar* text, Int32 row,
                             Int32 column);
