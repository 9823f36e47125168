// The points the user picked in this host's life.
#include "PickedPoints.hpp"

#include "HostInternals.hpp"

namespace headless {

std::vector<API_Coord> PickedPoints(const Host& host) { return host.Inner().pickedPoints; }

}  // namespace headless
