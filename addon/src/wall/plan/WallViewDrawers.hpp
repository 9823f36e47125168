// The section and elevation pictures' drawers of the wall finishes' library
// parts: each face seen with its joints and the openings cut from it.
#pragma once

// Registers them with the pictures (RegisterPartViewDrawer); once, before the first picture.
void RegisterWallViewDrawers();
