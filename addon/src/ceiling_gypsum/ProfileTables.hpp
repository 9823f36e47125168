// The profile catalogue of the keel, clip and hanger parts and the sizes of
// the suspension rods, keyed by library-part name and model text. The
// generator and the ceiling editor both read it; the profile sizes are bound
// to their record fields and the editor's size rows by one field table.
#pragma once

#include <iterator>

#include "ceiling_gypsum/Bone.hpp"
#include "ceiling_gypsum/KEELELEMENTINDEXANDVALUES.hpp"

// A profile size: the editor's size row, the bound parameter and the record field.
struct ProfileSizeField {
    const char* row;
    KeelParam param;
    double KEELELEMENTINDEXANDVALUES::*value;
};

namespace profilefield {

using R = KEELELEMENTINDEXANDVALUES;
// In the catalogue's column order, which is the size list's.
inline constexpr ProfileSizeField Sizes[] = {
    {"A", KeelParam_A, &R::aValue},    {"A~", KeelParam_AS, &R::aSValue}, {"B", KeelParam_B, &R::bValue},
    {"B~", KeelParam_BS, &R::bSValue}, {"C", KeelParam_C, &R::cValue},    {"C~", KeelParam_CS, &R::cSValue},
    {"T", KeelParam_Th, &R::thValue},
};
inline constexpr int SizeCount = int(std::size(Sizes));

}  // namespace profilefield

// Who reads the catalogue. The generator and the editor read the same rows
// but for the L-shaped side keel and the two trim keels, of which each keeps
// its own sizes.
enum class ProfileReader : unsigned char { Generator, Editor };

// Writes the reader's row of exactly that part and model into the record: its
// picture number and sizes where the row gives them, and "type" = the model;
// every other field keeps its value. Cross keels read the minor keels' rows.
// A part or model without a row changes nothing.
void WriteProfileRow(const GS::UniString& partName, const GS::UniString& model, ProfileReader reader,
                     KEELELEMENTINDEXANDVALUES& record);

// Appends the models of the part's rows that the reader reads, in catalogue
// order; nothing for a part without rows.
void AppendProfileModels(const GS::UniString& partName, ProfileReader reader, GS::Array<GS::UniString>& models);

// The generator's lookup: the record's project name set to the settings' area
// name, then the generator's row of that part and model (WriteProfileRow).
void LookupKeelProfile(GS::UniString partName, GS::UniString model, KEELELEMENTINDEXANDVALUES& record, Bone settings);

// The standard rod models in catalogue order.
const GS::Array<GS::UniString>& RodModels();

// The rod radius (metres) and picture number of a standard rod model; any
// other text leaves both as they are.
void LookupRodModel(const GS::UniString& model, double& radius, double& typePic);

// The rod's radius and picture number for a "Ceil_吊杆" model; unchanged for
// any other part or model.
void LookupRodSize(GS::UniString partName, GS::UniString model, double& radius, double& typePic);
