// The names model files and scripts give the host's element types.
#pragma once

#include <optional>
#include <string>

#include "ACAPinc.h"

namespace driver {

// "wall", "slab", "fill", "section_element", ...; "type_<n>" for a number without a name.
std::string ElementTypeName(API_ElemTypeID type);
// A name as above, "type_<n>" included.
std::optional<API_ElemTypeID> ElementTypeFromName(const std::string& name);

// "floor_plan", "section", ... for the window types.
std::string WindowTypeName(API_WindowTypeID type);
std::optional<API_WindowTypeID> WindowTypeFromName(const std::string& name);

}  // namespace driver
