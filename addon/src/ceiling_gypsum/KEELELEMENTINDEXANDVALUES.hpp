// The binding of one "Ceil_" library part's twelve profile parameters to their
// positions in the part's parameter list, with the values to write into them.
// Shared by the gypsum-ceiling generator and its editor.
#pragma once

#include <iterator>
#include <vector>

#include "ACAPinc.h"
#include "ceiling_gypsum/CeilingParamNames.hpp"
#include "shell/PlacedPart.hpp"

constexpr int KeelParamCount = 12;

// Positions in KeelParamNames.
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

inline constexpr const char* KeelParamNames[KeelParamCount] = {
    ceilparam::Model,     ceilparam::ModelPicture, keelparam::A,        keelparam::ASlanted,
    keelparam::B,         keelparam::BSlanted,     keelparam::C,        keelparam::CSlanted,
    keelparam::Thickness, ceilparam::Length,       ceilparam::AreaName, keelparam::Measure,
};

struct KEELELEMENTINDEXANDVALUES {
    // The twelve names and their positions in the bound part's list.
    PartParamLayout layout{std::vector<const char*>(std::begin(KeelParamNames), std::end(KeelParamNames))};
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

    Int32 Position(KeelParam param) const { return layout.Position(KeelParamNames[param]); }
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

// Writes the record's "type", "sProjectName", "type_pic" and "_a" to "length"
// into a list of its part.
void WriteKeelRecord(API_AddParType** params, Int32 count, const KEELELEMENTINDEXANDVALUES& record);
void WriteKeelRecord(const PartParams& out, const KEELELEMENTINDEXANDVALUES& record);
