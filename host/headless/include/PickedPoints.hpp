// The points the user picked in answer to the add-on's point inputs
// (ACAPI_Interface's APIIo_GetPointID: a click on the plan), oldest first.
// The host keeps them for the session's pictures: the model does not.
#pragma once

#include <vector>

#include "HeadlessHost.hpp"

namespace headless {

std::vector<API_Coord> PickedPoints(const Host& host);

}  // namespace headless
