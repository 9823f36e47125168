// The placed "Ceil_" parts of the model gathered for the element list: each
// part's kind, area name ("sProjectName") and node text ("type"), and the
// layer it is on.
#pragma once

#include "ceiling_gypsum_edit/EditorPartCatalogue.hpp"

struct PlacedCeilingParts {
    GS::Array<GS::UniString> areaNames;                             // in first-seen order
    GS::HashTable<GS::UniString, GS::Array<API_Guid>> partsByKind;  // in model order
    GS::HashTable<API_Guid, GS::UniString> areaByPart;
    GS::HashTable<API_Guid, GS::UniString> typeByPart;
    GS::HashTable<API_Guid, short> layerByPart;
};

// Every object of the model whose library part is one of the kinds' parts.
// A part's texts are "null" where its part has no plain text parameter of
// that name. Each library part's parameter list is read once.
void CollectPlacedCeilingParts(const KindPartNames& kinds, PlacedCeilingParts& parts);

// One plain text parameter of a placed object (a text parameter without any
// modifier or flag, of exactly that name); false and "null" otherwise.
bool ReadObjectTextParam(const API_Element& element, const char* name, GS::UniString& text);
