// GDL parameter values as model files and scripts write them.
#pragma once

#include <string>
#include <vector>

#include "HeadlessHost.hpp"
#include "JsonIn.hpp"
#include "JsonOut.hpp"

namespace driver {

// The parameter's position in a list: the exact name first, then the name
// without regard to ASCII case; -1 when the list has none.
Int32 FindParam(const std::vector<headless::ParamDef>& params, const std::string& name);
bool IsTextParam(const headless::ParamDef& def);

// A value as JSON gives it for the definition: a number or a boolean, a
// text, or for arrays a list (one column), a list of rows, or an object
// {"dim1", "dim2", "values"} for arrays with an empty dimension.
headless::ParamValue ReadParamValue(const JsonValue& value, const headless::ParamDef& def);
JsonOut WriteParamValue(const headless::ParamValue& value, const headless::ParamDef& def);

}  // namespace driver
