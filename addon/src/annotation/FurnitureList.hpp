// The furniture list: code tags on the furniture, one code per kind, and the
// list tables that count the tags by code. The computations here touch no host.
#pragma once

#include <vector>

#include "ACAPinc.h"

// The library parts of the furniture list.
constexpr const char* FurnitureCodeTagPart = "ZARVO道具清单编码";
constexpr const char* FurnitureListTablePart = "ZARVO道具清单列表";

// A kind's size key, in metres.
struct Typeobj {
    double sizeA = 0.0;
    double sizeB = 0.0;
};

// One code tag as the list table reads it.
struct codelist {
    int num = 0;
    int numtype = 0;  // 0 digits, 1 letters
    int numbers = 0;  // the kind's member count the tag was made with
    GS::UniString names;
    GS::UniString sizeall;
};

// One row of a list table: the first tag of a code and how many tags carry it.
struct FurnitureListRow {
    GS::UniString names;
    GS::UniString sizeall;
    int count = 0;
};

// Pieces of furniture grouped into kinds: a piece is of a kind when its part
// name equals the kind's and each of its sizes is within 1e-5 of the kind's.
struct FurnitureKinds {
    GS::Array<API_Coord> sizes;  // each kind's size key: its first piece's sizes
    GS::Array<GS::UniString> names;
    std::vector<std::vector<USize>> members;  // each kind's pieces in their order; a piece may be of two kinds
};

// The kinds of the pieces (their sizes and part names), in the order of the
// first piece of each; a piece that is of no kind found before it starts one,
// unless formsKind says it may not (it may still be of a kind).
FurnitureKinds GroupFurnitureKinds(const GS::Array<API_Coord>& sizes, const GS::Array<GS::UniString>& names,
                                   const std::vector<bool>& formsKind);

// The code of kind j (from 0): "1", "2", ... or "a" ... "z", then "aa", "ab", ...
GS::UniString FurnitureCode(Int32 kind, bool digits);

// "600X450" for 0.6 m by 0.45 m: each size in whole millimetres, a hair rounded up.
GS::UniString FurnitureSizeText(double sizeA, double sizeB);

// The rows of one code type's tags: sorted by code, keeping the order of equal
// codes, one row per run of equal codes.
GS::Array<FurnitureListRow> FurnitureListRows(GS::Array<codelist> tags);

// The tags of the table that comes first (the longer list of the two code
// types, the digits when both are as long) and of the second one.
void SplitFurnitureTags(const GS::Array<codelist>& tags, GS::Array<codelist>& primary, GS::Array<codelist>& secondary,
                        int& primaryType);

// Where the second table goes, from the first table's values: "distX" to the
// right of the click with list type 1, else below the rows the first one shows.
API_Coord SecondListTablePosition(const API_Coord& click, double listtype, double distX, double distY, double rows,
                                  double listnum);
