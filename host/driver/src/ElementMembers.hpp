// One element as the model file writes it: the header's members, the
// record's fields, the contours, the part's parameters by name, the text
// content, the dimension points and the user data.
#pragma once

#include "ElementRefs.hpp"
#include "HeadlessHost.hpp"
#include "JsonOut.hpp"

namespace driver {

// The members of a stored element, "type", "id" and "guid" first.
JsonOut WriteElementMembers(const headless::StoredElement& element, headless::Host& host, const ElementRefs& refs);

}  // namespace driver
