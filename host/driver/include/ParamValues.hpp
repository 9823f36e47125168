// GDL parameters by name, as model files, scripts and tests name them: a
// placed element keeps only the values that differ from its part's defaults.
#pragma once

#include <map>
#include <string>

#include "HeadlessHost.hpp"
#include "JsonIn.hpp"
#include "JsonOut.hpp"

namespace driver {

// The parameter's position in the part's list: the exact name first, then
// the name without regard to ASCII case; -1 when the part has none.
Int32 FindParam(const headless::LibraryPart& part, const std::string& name);
bool IsTextParam(const headless::ParamDef& def);

// A value as JSON gives it for the definition: a number or a boolean, a
// text, or for arrays a list (one column) or a list of rows.
headless::ParamValue ReadParamValue(const JsonValue& value, const headless::ParamDef& def);
JsonOut WriteParamValue(const headless::ParamValue& value, const headless::ParamDef& def);

// The element's value at a position: its own, else the part's default.
headless::ParamValue ParamAt(const headless::StoredElement& element, const headless::LibraryPart& part, Int32 position);
// Sets the element's value at a position; a default value is not kept.
void SetParamAt(headless::StoredElement& element, const headless::LibraryPart& part, Int32 position,
                headless::ParamValue value);
// Every parameter of the element by name, defaults included.
std::map<std::string, headless::ParamValue> AllParams(const headless::StoredElement& element,
                                                      const headless::LibraryPart& part);

}  // namespace driver
