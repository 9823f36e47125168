// The editor's vocabulary of placed ceiling parts: the part kinds under their
// labels, the "Ceil_" library part of each kind, and the models offered for a
// kind, read, with their profiles, from the ceiling's profile catalogue.
#pragma once

#include "ceiling_gypsum/KEELELEMENTINDEXANDVALUES.hpp"

// Kind labels as the pages show them.
namespace CeilKind {
constexpr const char* MainKeel = "主龙骨";
constexpr const char* MinorKeel = "次龙骨";
constexpr const char* CrossKeel = "横撑龙骨";
constexpr const char* TrimKeel = "收边龙骨";
constexpr const char* SideKeel = "边龙骨";
constexpr const char* Board = "纸面石膏板";
constexpr const char* Hanger = "吊件";
constexpr const char* Rod = "吊杆";
constexpr const char* Clip = "挂件";
constexpr const char* Connector = "连接件";
constexpr const char* CornerConnector = "转角连接件";
}  // namespace CeilKind

// The library parts of the kinds only the editor knows: the connectors, which
// the user places from the library and the element list lists.
namespace EditorPart {
constexpr const char* Connector = "Ceil_连接件";
constexpr const char* CornerConnector = "Ceil_转角连接件";
}  // namespace EditorPart

// The kind label of a custom model, which no kind lists.
constexpr const char* CustomModel = "自定义";

using KindPartNames = GS::HashTable<GS::UniString, GS::Array<GS::UniString>>;

// Empties the table, then adds the eleven kinds in catalogue order, each with
// its one library part name.
void BuildKindPartNameTable(KindPartNames& table);

// The eleven kind labels in catalogue order.
const GS::Array<GS::UniString>& CatalogueKinds();

// Appends the kind's models in catalogue order (the profile catalogue's rows
// of its part as the editor reads them); nothing for a kind without models or
// not in the catalogue.
void ModelNamesOfKind(const GS::UniString& kind, GS::Array<GS::UniString>& models);

// Writes the catalogue's profile row of that kind's part and model, as the
// editor reads it, into the record: the fields the row gives and the type
// text; every other field keeps its value. A kind or model without a row
// changes nothing.
void LookupKeelProfile(const GS::UniString& kind, const GS::UniString& model, KEELELEMENTINDEXANDVALUES& record);
