/*
 * Holds one fixed table of kinds, each row giving a kind label, its library part name and any
 * models outside the profile catalogue. Every public lookup here reads that table, so a new row
 * reaches the kind table, the kind list and the model lists at once.
 */
#include "ceiling_gypsum_edit/EditorPartCatalogue.hpp"

#include <vector>

#include "ceiling_gypsum/CeilingPartNames.hpp"
#include "ceiling_gypsum/ProfileTables.hpp"

namespace {

struct KindRow {
    const char* kind;
    const char* part;
    // The models of a kind the profile catalogue has no rows of.
    std::vector<const char*> ownModels;
};

// A function-local static is built on first call, so the references handed out stay valid for the
// program's life.
const std::vector<KindRow>& KindRows()
{
    static const std::vector<KindRow> rows = {
        {CeilKind::MainKeel, CeilPart::MainKeel, {}},
        {CeilKind::MinorKeel, CeilPart::MinorKeel, {}},
        {CeilKind::CrossKeel, CeilPart::CrossKeel, {}},
        {CeilKind::TrimKeel, CeilPart::TrimKeel, {}},
        {CeilKind::SideKeel, CeilPart::SideKeel, {}},
        {CeilKind::Board, CeilPart::Board, {}},
        {CeilKind::Hanger, CeilPart::Hanger, {}},
        {CeilKind::Rod, CeilPart::Rod, {}},
        {CeilKind::Clip, CeilPart::Clip, {}},
        {CeilKind::Connector, EditorPart::Connector, {"C38-L", "C50-L", "C60-L"}},
        {CeilKind::CornerConnector, EditorPart::CornerConnector, {}},
    };
    return rows;
}

// Linear search by label; a label with no row, such as the custom one, gives null.
const KindRow* FindKind(const GS::UniString& kind)
{
    for (const KindRow& row : KindRows())
        if (kind == GS::UniString(row.kind))
            return &row;
    return nullptr;
}

}  // namespace

void BuildKindPartNameTable(KindPartNames& table)
{
    table.Clear();
    for (const KindRow& row : KindRows()) {
        GS::Array<GS::UniString> parts;
        // Each kind maps to a list holding exactly one library part name.
        parts.Push(GS::UniString(row.part));
        table.Add(GS::UniString(row.kind), parts);
    }
}

const GS::Array<GS::UniString>& CatalogueKinds()
{
    // Built once, in row order.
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
    const KindRow* row = FindKind(kind);
    if (row == nullptr)
        return;
    // Catalogue models come first, then the kind's own models; only the connector row has own
    // models.
    AppendProfileModels(GS::UniString(row->part), ProfileReader::Editor, models);
    for (const char* model : row->ownModels)
        models.Push(GS::UniString(model));
}

void LookupKeelProfile(const GS::UniString& kind, const GS::UniString& model, KEELELEMENTINDEXANDVALUES& record)
{
    // An unknown kind leaves the record untouched.
    if (const KindRow* row = FindKind(kind))
        WriteProfileRow(GS::UniString(row->part), model, ProfileReader::Editor, record);
}
