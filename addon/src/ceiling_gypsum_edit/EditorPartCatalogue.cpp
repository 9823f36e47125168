#include "ceiling_gypsum_edit/EditorPartCatalogue.hpp"

#include <cmath>
#include <vector>

#include "ceiling_gypsum/CeilingPartNames.hpp"

namespace {

struct KindRow {
    const char* kind;
    const char* part;
    std::vector<const char*> models;
};

const std::vector<KindRow>& KindRows()
{
    static const std::vector<KindRow> rows = {
        {CeilKind::MainKeel,
         CeilPart::MainKeel,
         {"C38x12", "C50x20", "C60x27", "CS45x15", "CS50x15", "CS60x20", "CS60x24", "CS60x27"}},
        {CeilKind::MinorKeel, CeilPart::MinorKeel, {"C50x19", "C50x20", "C60x27", "DF47"}},
        {CeilKind::CrossKeel, CeilPart::CrossKeel, {"C50x19", "C50x20", "C60x27", "DF47"}},
        {CeilKind::TrimKeel, CeilPart::TrimKeel, {"DU27", "DU30"}},
        {CeilKind::SideKeel, CeilPart::SideKeel, {"L形", "W形"}},
        {CeilKind::Board, CeilPart::Board, {}},
        {CeilKind::Hanger, CeilPart::Hanger, {"CK38", "CSK50", "CSK60", "C38", "C50", "C60", "CS50", "CS60"}},
        {CeilKind::Rod, CeilPart::Rod, {}},
        {CeilKind::Clip, CeilPart::Clip, {"C50", "C60", "C38", "CS50", "CS60"}},
        {CeilKind::Connector, EditorPart::Connector, {"C38-L", "C50-L", "C60-L"}},
        {CeilKind::CornerConnector, EditorPart::CornerConnector, {}},
    };
    return rows;
}

// A dash of the table: the row does not write that field.
constexpr double Keep = NAN;

struct ProfileRow {
    const char* kind;
    const char* model;
    double typePic, a, aS, b, bS, c, cS, th;
};

// The editor's own table; the generator keeps another, which differs from
// this one for the L-shaped side keel and the two trim keels.
const ProfileRow ProfileRows[] = {
    {CeilKind::SideKeel, "L形", 1, 0.03, 0.02, 0.023, 0.025, 0.05, 0.019, 0.0006},
    {CeilKind::SideKeel, "W形", 2, 0.03, 0.02, 0.023, 0.025, 0.05, 0.019, 0.0006},
    {CeilKind::TrimKeel, "DU27", Keep, 0.027, 0.011, 0.017, Keep, Keep, Keep, 0.001},
    {CeilKind::TrimKeel, "DU30", Keep, 0.03, 0.02, 0.028, Keep, Keep, Keep, 0.001},
    {CeilKind::MainKeel, "C50x20", 1, 0.05, Keep, 0.02, Keep, Keep, Keep, 0.0006},
    {CeilKind::MainKeel, "C38x12", 1, 0.038, Keep, 0.012, Keep, Keep, Keep, 0.001},
    {CeilKind::MainKeel, "C60x27", 1, 0.06, Keep, 0.027, Keep, Keep, Keep, 0.0006},
    {CeilKind::MainKeel, "CS45x15", 1, 0.045, Keep, 0.015, Keep, Keep, Keep, 0.0012},
    {CeilKind::MainKeel, "CS50x15", 1, 0.05, Keep, 0.015, Keep, Keep, Keep, 0.0012},
    {CeilKind::MainKeel, "CS60x20", 1, 0.06, Keep, 0.02, Keep, Keep, Keep, 0.0012},
    {CeilKind::MainKeel, "CS60x24", 1, 0.06, Keep, 0.024, Keep, Keep, Keep, 0.0012},
    {CeilKind::MainKeel, "CS60x27", 1, 0.06, Keep, 0.027, Keep, Keep, Keep, 0.0012},
    // Minor and cross keels share their rows.
    {CeilKind::MinorKeel, "C50x20", 1, 0.05, Keep, 0.02, Keep, Keep, Keep, 0.0006},
    {CeilKind::MinorKeel, "C50x19", 1, 0.05, Keep, 0.019, Keep, Keep, Keep, 0.0005},
    {CeilKind::MinorKeel, "C60x27", 1, 0.05, Keep, 0.027, Keep, Keep, Keep, 0.0006},
    {CeilKind::MinorKeel, "DF47", 1, 0.047, Keep, 0.017, Keep, Keep, Keep, 0.0005},
    {CeilKind::Hanger, "CS50", 3, 0.113, 0.078, 0.024, 0.03, 0.025, Keep, 0.003},
    {CeilKind::Hanger, "CS60", 3, 0.13, 0.088, 0.035, 0.04, 0.02, Keep, 0.003},
    {CeilKind::Hanger, "C38", 3, 0.081, 0.059, 0.018, 0.021, 0.02, Keep, 0.002},
    {CeilKind::Hanger, "C50", 3, 0.093, 0.071, 0.021, 0.021, 0.02, Keep, 0.002},
    {CeilKind::Hanger, "C60", 3, 0.103, 0.081, 0.031, 0.021, 0.02, Keep, 0.002},
    {CeilKind::Hanger, "CK38", 1, 0.101, 0.057, 0.017, 0.021, 0.018, Keep, 0.002},
    {CeilKind::Hanger, "CSK50", 2, 0.123, 0.069, 0.02, 0.021, 0.018, Keep, 0.002},
    {CeilKind::Hanger, "CSK60", 2, 0.144, 0.079, 0.032, 0.021, 0.02, Keep, 0.002},
    {CeilKind::Clip, "C50", 1, 0.039, Keep, 0.02, Keep, 0.02, 0.048, 0.0008},
    {CeilKind::Clip, "C60", 1, 0.053, Keep, 0.02, Keep, 0.02, 0.058, 0.0008},
    {CeilKind::Clip, "C38", 2, 0.05, Keep, 0.0475, Keep, Keep, Keep, 0.0007},
    {CeilKind::Clip, "CS50", 2, 0.0625, Keep, 0.0475, Keep, Keep, Keep, 0.0007},
    {CeilKind::Clip, "CS60", 2, 0.0725, Keep, 0.0475, Keep, Keep, Keep, 0.0008},
};

struct RodRow {
    const char* model;
    double radius, type;
};

const RodRow RodRows[] = {
    {"4mm", 0.002, 1}, {"6mm", 0.003, 1}, {"8mm", 0.004, 1}, {"10mm", 0.005, 1},
    {"M6", 0.003, 2},  {"M8", 0.004, 2},  {"M10", 0.005, 2},
};

void Store(double& field, double value)
{
    if (!std::isnan(value))
        field = value;
}

}  // namespace

void BuildKindPartNameTable(KindPartNames& table)
{
    table.Clear();
    for (const KindRow& row : KindRows()) {
        GS::Array<GS::UniString> parts;
        parts.Push(GS::UniString(row.part));
        table.Add(GS::UniString(row.kind), parts);
    }
}

const GS::Array<GS::UniString>& CatalogueKinds()
{
    static const GS::Array<GS::UniString> kinds = [] {
        GS::Array<GS::UniString> list;
        for (const KindRow& row : KindRows())
            list.Push(GS::UniString(row.kind));
        return list;
    }();
    return kinds;
}

void ModelNamesOfKind(const GS::UniString& kind, GS::Array<GS::UniString>& models)
{
    for (const KindRow& row : KindRows())
        if (kind == GS::UniString(row.kind))
            for (const char* model : row.models)
                models.Push(GS::UniString(model));
}

void LookupKeelProfile(const GS::UniString& kind, const GS::UniString& model, KEELELEMENTINDEXANDVALUES& record)
{
    const GS::UniString rowKind = kind == GS::UniString(CeilKind::CrossKeel) ? GS::UniString(CeilKind::MinorKeel) : kind;
    for (const ProfileRow& row : ProfileRows) {
        if (rowKind != GS::UniString(row.kind) || model != GS::UniString(row.model))
            continue;
        Store(record.typePicValue, row.typePic);
        Store(record.aValue, row.a);
        Store(record.aSValue, row.aS);
        Store(record.bValue, row.b);
        Store(record.bSValue, row.bS);
        Store(record.cValue, row.c);
        Store(record.cSValue, row.cS);
        Store(record.thValue, row.th);
        record.typeValue = model;
        return;
    }
}

void LookupRodModel(const GS::UniString& model, double& radius, double& type)
{
    for (const RodRow& row : RodRows) {
        if (model == GS::UniString(row.model)) {
            radius = row.radius;
            type = row.type;
            return;
        }
    }
}
