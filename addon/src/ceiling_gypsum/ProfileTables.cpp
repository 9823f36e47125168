/*
 * Holds the profile catalogue as one fixed row table plus a rod table and answers every lookup by
 * a linear scan. Each profile row gives part, model, picture number and seven sizes, with NaN
 * marking fields to leave untouched. A row's ReadBy decides whether the generator, the editor or
 * both see it. WriteProfileRow applies the first row matching reader, part and model, and
 * AppendProfileModels lists the matches in table order. Both functions first map cross-keel names
 * to minor keels. Rod lookups match on model text alone.
 */
#include "ceiling_gypsum/ProfileTables.hpp"

#include <cmath>

#include "ceiling_gypsum/CeilingPartNames.hpp"

namespace {

// A dash of the table: the field is not written.
constexpr double Keep = NAN;

// Whose row it is: both readers', or one reader's where the other has its own
// row of that part and model.
enum class ReadBy : unsigned char { Both, Generator, Editor };

// One catalogue entry. Where the generator and the editor differ, each gets its own row for the
// same part and model.
struct ProfileRow {
    const char* part;
    const char* model;
    double typePic;
    // A Keep entry leaves the matching record field as it was.
    double sizes[profilefield::SizeCount];  // in profilefield::Sizes order
    // Rows that omit this field are read by both readers.
    ReadBy readBy = ReadBy::Both;
};

using P = ReadBy;

// Part, model, picture number, sizes A, A~, B, B~, C, C~, T (metres). Within
// a part in the order the editor offers the models; minor and cross keels
// share the minor keels' rows.
const ProfileRow ProfileRows[] = {
    {CeilPart::SideKeel, "L形", 1, {0.03, 0.02, 0.0095, 0.025, 0.05, 0.019, 0.0006}, P::Generator},
    {CeilPart::SideKeel, "L形", 1, {0.03, 0.02, 0.023, 0.025, 0.05, 0.019, 0.0006}, P::Editor},
    {CeilPart::SideKeel, "W形", 2, {0.03, 0.02, 0.023, 0.025, 0.05, 0.019, 0.0006}},
    {CeilPart::TrimKeel, "DU27", Keep, {0.011, 0.011, 0.021, Keep, Keep, Keep, 0.001}, P::Generator},
    {CeilPart::TrimKeel, "DU27", Keep, {0.027, 0.011, 0.017, Keep, Keep, Keep, 0.001}, P::Editor},
    {CeilPart::TrimKeel, "DU30", Keep, {0.02, 0.02, 0.029, Keep, Keep, Keep, 0.001}, P::Generator},
    {CeilPart::TrimKeel, "DU30", Keep, {0.03, 0.02, 0.028, Keep, Keep, Keep, 0.001}, P::Editor},
    {CeilPart::MainKeel, "C38x12", 1, {0.038, Keep, 0.012, Keep, Keep, Keep, 0.001}},
    {CeilPart::MainKeel, "C50x20", 1, {0.05, Keep, 0.02, Keep, Keep, Keep, 0.0006}},
    {CeilPart::MainKeel, "C60x27", 1, {0.06, Keep, 0.027, Keep, Keep, Keep, 0.0006}},
    {CeilPart::MainKeel, "CS45x15", 1, {0.045, Keep, 0.015, Keep, Keep, Keep, 0.0012}},
    {CeilPart::MainKeel, "CS50x15", 1, {0.05, Keep, 0.015, Keep, Keep, Keep, 0.0012}},
    {CeilPart::MainKeel, "CS60x20", 1, {0.06, Keep, 0.02, Keep, Keep, Keep, 0.0012}},
    {CeilPart::MainKeel, "CS60x24", 1, {0.06, Keep, 0.024, Keep, Keep, Keep, 0.0012}},
    {CeilPart::MainKeel, "CS60x27", 1, {0.06, Keep, 0.027, Keep, Keep, Keep, 0.0012}},
    {CeilPart::MinorKeel, "C50x19", 1, {0.05, Keep, 0.019, Keep, Keep, Keep, 0.0005}},
    {CeilPart::MinorKeel, "C50x20", 1, {0.05, Keep, 0.02, Keep, Keep, Keep, 0.0006}},
    {CeilPart::MinorKeel, "C60x27", 1, {0.05, Keep, 0.027, Keep, Keep, Keep, 0.0006}},
    {CeilPart::MinorKeel, "DF47", 1, {0.047, Keep, 0.017, Keep, Keep, Keep, 0.0005}},
    {CeilPart::Hanger, "CK38", 1, {0.101, 0.057, 0.017, 0.021, 0.018, Keep, 0.002}},
    {CeilPart::Hanger, "CSK50", 2, {0.123, 0.069, 0.02, 0.021, 0.018, Keep, 0.002}},
    {CeilPart::Hanger, "CSK60", 2, {0.144, 0.079, 0.032, 0.021, 0.02, Keep, 0.002}},
    {CeilPart::Hanger, "C38", 3, {0.081, 0.059, 0.018, 0.021, 0.02, Keep, 0.002}},
    {CeilPart::Hanger, "C50", 3, {0.093, 0.071, 0.021, 0.021, 0.02, Keep, 0.002}},
    {CeilPart::Hanger, "C60", 3, {0.103, 0.081, 0.031, 0.021, 0.02, Keep, 0.002}},
    {CeilPart::Hanger, "CS50", 3, {0.113, 0.078, 0.024, 0.03, 0.025, Keep, 0.003}},
    {CeilPart::Hanger, "CS60", 3, {0.13, 0.088, 0.035, 0.04, 0.02, Keep, 0.003}},
    {CeilPart::Clip, "C50", 1, {0.039, Keep, 0.02, Keep, 0.02, 0.048, 0.0008}},
    {CeilPart::Clip, "C60", 1, {0.053, Keep, 0.02, Keep, 0.02, 0.058, 0.0008}},
    {CeilPart::Clip, "C38", 2, {0.05, Keep, 0.0475, Keep, Keep, Keep, 0.0007}},
    {CeilPart::Clip, "CS50", 2, {0.0625, Keep, 0.0475, Keep, Keep, Keep, 0.0007}},
    {CeilPart::Clip, "CS60", 2, {0.0725, Keep, 0.0475, Keep, Keep, Keep, 0.0008}},
};

struct RodRow {
    const char* model;
    double radius, typePic;
};

// Each radius is in metres and is half the nominal size, so "8mm" and "M8" both give 0.004.
const RodRow RodRows[] = {
    {"4mm", 0.002, 1}, {"6mm", 0.003, 1}, {"8mm", 0.004, 1}, {"10mm", 0.005, 1},
    {"M6", 0.003, 2},  {"M8", 0.004, 2},  {"M10", 0.005, 2},
};

bool Reads(ReadBy readBy, ProfileReader reader)
{
    // This yields true for a shared row, or when the row's own reader is the one asking.
    switch (readBy) {
        case ReadBy::Both: return true;
        case ReadBy::Generator: return reader == ProfileReader::Generator;
        case ReadBy::Editor: return reader == ProfileReader::Editor;
    }
    // Reached only for a value outside the enum, which no reader then sees.
    return false;
}

// The part whose rows the part reads.
GS::UniString RowPart(const GS::UniString& partName)
{
    // Only the cross-keel name is redirected; every other name keeps its own rows.
    return partName == GS::UniString(CeilPart::CrossKeel) ? GS::UniString(CeilPart::MinorKeel) : partName;
}

void WriteUnlessKept(double tableValue, double& field)
{
    // The test uses isnan because Keep is NaN, and NaN never compares equal to itself.
    if (!std::isnan(tableValue))
        field = tableValue;
}

}  // namespace

void WriteProfileRow(const GS::UniString& partName, const GS::UniString& model, ProfileReader reader,
                     KEELELEMENTINDEXANDVALUES& record)
{
    const GS::UniString part = RowPart(partName);
    // The first match wins. For the L形 side keel, the Generator row and the Editor row each pass
    // Reads for only one reader, so each reader finds exactly one row.
    for (const ProfileRow& row : ProfileRows) {
        if (!Reads(row.readBy, reader) || part != GS::UniString(row.part) || model != GS::UniString(row.model))
            continue;
        // The trim keels have Keep as their picture number, so their record keeps its current
        // picture.
        WriteUnlessKept(row.typePic, record.typePicValue);
        for (int i = 0; i < profilefield::SizeCount; ++i)
            WriteUnlessKept(row.sizes[i], record.*profilefield::Sizes[i].value);
        // The type is set to the model text even when every size was kept.
        record.typeValue = model;
        return;
    }
}

void AppendProfileModels(const GS::UniString& partName, ProfileReader reader, GS::Array<GS::UniString>& models)
{
    const GS::UniString part = RowPart(partName);
    // For example, SideKeel for the Editor yields L形 and then W形, because the Generator's L形 row
    // is filtered out.
    for (const ProfileRow& row : ProfileRows)
        if (Reads(row.readBy, reader) && part == GS::UniString(row.part))
            models.Push(GS::UniString(row.model));
}

void LookupKeelProfile(GS::UniString partName, GS::UniString model, KEELELEMENTINDEXANDVALUES& record, Bone settings)
{
    // The project name is written before the row search, so it is set even when no row matches.
    record.projectNameValue = settings.areaName;
    WriteProfileRow(partName, model, ProfileReader::Generator, record);
}

const GS::Array<GS::UniString>& RodModels()
{
    // The list is built once, on the first call, and every later call returns the same array.
    static const GS::Array<GS::UniString> models = [] {
        GS::Array<GS::UniString> list;
        for (const RodRow& row : RodRows)
            list.Push(GS::UniString(row.model));
        return list;
    }();
    return models;
}

void LookupRodModel(const GS::UniString& model, double& radius, double& typePic)
{
    // A model with no row leaves radius and typePic unchanged.
    for (const RodRow& row : RodRows) {
        if (model == GS::UniString(row.model)) {
            radius = row.radius;
            typePic = row.typePic;
            return;
        }
    }
}

void LookupRodSize(GS::UniString partName, GS::UniString model, double& radius, double& typePic)
{
    // The part name is checked first, so a model text shared with a profile part never sets rod
    // sizes.
    if (partName == GS::UniString(CeilPart::Rod))
        LookupRodModel(model, radius, typePic);
}
