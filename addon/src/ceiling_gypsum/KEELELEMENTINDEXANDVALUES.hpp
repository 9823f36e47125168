// The binding of one "Ceil_" library part's twelve profile parameters to their
// positions in the part's parameter list, with the values to write into them.
// Shared by the gypsum-ceiling generator and its editor.
#pragma once

#include <vector>

#include "ACAPinc.h"

constexpr int KeelParamCount = 12;

// Positions in paramIndex and paramName.
enum KeelParam {
    KeelParam_Type = 0,
    KeelParam_TypePic,
    KeelParam_A,
    KeelParam_AS,
    KeelParam_B,
    KeelParam_BS,
    KeelParam_C,
    KeelParam_CS,
    KeelParam_Th,
    KeelParam_Length,
    KeelParam_ProjectName,
    KeelParam_CeilValues,
};

struct KEELELEMENTINDEXANDVALUES {
    Int32 paramIndex[KeelParamCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    GS::UniString paramName[KeelParamCount] = {"type", "type_pic", "_a",  "_a_s",   "_b",           "_b_s",
                                               "_c",   "_c_s",     "_th", "length", "sProjectName", "Ceil_Values"};
    GS::UniString typeValue;
    double typePicValue = 0.0;
    double aValue = 0.0;
    double aSValue = 0.0;
    double bValue = 0.0;
    double bSValue = 0.0;
    double cValue = 0.0;
    double cSValue = 0.0;
    double thValue = 0.0;
    double lengthValue = 0.0;
    double extraValue = 1.0;
    GS::UniString projectNameValue;
    Int32 libPartIndex = -1;
};

// Binds the record to the loaded part of that name: its library index and the
// position of each of the twelve names. False, with the record unchanged, when
// the part is not loaded; false when the host gives no parameter list or no
// name is found.
bool BindKeelParams(GS::UniString partName, KEELELEMENTINDEXANDVALUES& record);
// Binds the record to the library part of that index: the index is kept even
// when the part gives no parameter list. True when this call bound at least
// one of the names that were still unbound.
bool BindKeelParams(Int32 libPartIndex, KEELELEMENTINDEXANDVALUES& record);

// A names table holding each name at -1, in the given order, for
// CollectLibPartParamNames (shell/LibraryParts.hpp) to bind.
GS::HashTable<GS::UniString, Int32> UnboundParamNames(const std::vector<const char*>& names);
