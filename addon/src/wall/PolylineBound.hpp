// The generation bound of a command that places one object per segment of a
// drawn polyline (wall panels, wall paving): finite points, segment lengths
// and elevation, and no more objects than the add-on ever places at once.
#pragma once

#include "ACAPinc.h"

// True when the command may place its objects; false after the alert.
bool CheckPolylineBound(const GS::Array<API_Coord>& vertices, double elevation);
