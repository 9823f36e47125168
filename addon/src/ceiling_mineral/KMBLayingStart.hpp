// The laying start point: the panel grid shifted so that one grid line
// passes through a clicked point.
#pragma once

// The grid start along one axis, and its distance before the outline's minimum.
struct KMBGridStart {
    double lgMin;  // "x_lg_min" / "y_lg_min"
    double mMin;   // "m_min_x" / "m_min_y"
};

// For a click at `click` (plan), the object's anchor, the outline's minimum
// relative to the anchor and the panel pitch (> 0): the start lies 0 to 2
// pitches before the minimum, on a grid line through the click.
KMBGridStart KMBLayingStart(double click, double anchor, double defaultMin, double pitch);
