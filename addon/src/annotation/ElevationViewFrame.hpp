// The frame of a section or elevation window: which model axis runs across
// the view and which way. A model point's horizontal view coordinate is
// h = sign x (its y when the view looks along X, its x when it looks along Y).
#pragma once

#include "ACAPinc.h"

struct ElevationViewFrame {
    bool looksAlongX = false;
    double sign = 1.0;

    // The model coordinate that runs across the view.
    double Across(const API_Coord& p) const { return looksAlongX ? p.y : p.x; }
    double H(const API_Coord& p) const { return sign * Across(p); }
    // The plan direction of a wall or opening seen face-on: pi/2 looking along X, 0 along Y.
    double FaceOnAngle() const;
};

enum class ViewFrameStatus { Ok, MarkerUnreadable, NotAxisParallel };

// The frame for the viewing direction (dx, dy), from the cut line's first
// point to the depth line's: along X or Y within 1e-5, else NotAxisParallel.
ViewFrameStatus ClassifyViewDirection(double dx, double dy, ElevationViewFrame& frame);

// The frame of the current window, from the marker its database belongs to.
// MarkerUnreadable when the window has no marker or it cannot be read.
ViewFrameStatus ReadCurrentViewFrame(ElevationViewFrame& frame);
