// A wall's plan outline after its joins with the other walls of its story,
// as the host computes it for relations, hotspots and connections.
#pragma once

#include <vector>

#include "HeadlessHost.hpp"

namespace headless {

// The corners of the wall's plan polygon, without a closing repeat: the first
// face (the one at `offset` from the reference line) from the begin end to the
// end end, then the second face back. A straight wall's end is cut by its
// join: where its reference line ends inside another wall's reference line
// (a T), at that wall's near face; where exactly one other wall's reference
// line ends at the same point (an L), at the crossings of the paired faces.
// A join with a crossing that lies, along each of the two walls, farther
// past its ends than twice the walls' faces' reach from their reference
// lines (nearly parallel walls; corners sharper than about 28 degrees
// between walls centred on their reference lines) is no join: the end stays
// square, as a free end does. A wall that another wall meets in a T gets the
// two corners of that join on its face. Curved walls keep their own ends and
// their faces' arcs, sampled.
// An outline given by the model file is taken as it stands.
std::vector<API_Coord> WallOutline(const Model& model, const StoredElement& wall);

// The walls joined to the wall at its ends or along it (either way), in creation order.
std::vector<API_Guid> JoinedWalls(const Model& model, const StoredElement& wall);

// The midpoints of a curved wall's two face arcs; false for a straight wall.
bool WallFaceArcMiddles(const API_WallType& wall, API_Coord& first, API_Coord& second);

}  // namespace headless
