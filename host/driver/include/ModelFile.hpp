// The model file: the host's model and attributes as JSON. Reading applies a
// file to a fresh host; writing gives the same format back, deterministic:
// elements in creation order, numbers in their shortest exact form.
#pragma once

#include <string>

#include "ElementRefs.hpp"
#include "HeadlessHost.hpp"
#include "JsonIn.hpp"
#include "TextSink.hpp"

namespace driver {

// Applies a model file to the host's model; element labels go into `refs`.
// Throws InputError for a bad file.
void ReadModel(const std::string& jsonText, headless::Host& host, ElementRefs& refs);
void ReadModel(const JsonValue& model, headless::Host& host, ElementRefs& refs);

void WriteModel(headless::Host& host, const ElementRefs& refs, TextSink& sink);

// Applies the members of one element as the model file writes them (layer,
// story, record fields, contours, part, params, text content, user data) to
// a stored element; members left out keep their values. The type, GUID and
// label cannot change. Throws InputError.
void ApplyElementMembers(JsonObject& members, headless::StoredElement& element, headless::Host& host, const ElementRefs& refs);

}  // namespace driver
