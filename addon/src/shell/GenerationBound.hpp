// The bound every generator of the add-on checks before it places anything
// (the gypsum ceiling's, and each generator that a module adds: mineral-wool
// ceilings, floors, walls, grids, rebuilds). A run is refused, with an alert
// and nothing placed, when
// - a value it works from (an outline point, a setting) is not a finite
//   number, or a step it advances by (a spacing, a pitch) is too small for
//   the size of the coordinates to move them (a loop that adds it would
//   never end), or
// - it would place more than MaxGeneratedObjects objects.
//
// A generator fills a GenerationEstimate from its outline, its settings and
// an estimate of the objects it places (an upper estimate, in doubles, so
// that it never overflows; infinity counts as too many), then calls
// CheckGenerationBound before its first placement:
//
//     GenerationEstimate estimate;
//     for (const API_Coord& p : outline) estimate.Point(p);
//     estimate.Values({settings.height, settings.offset});
//     estimate.Steps({spacing, pitch});
//     estimate.AddObjects(area / (spacing * pitch));
//     if (!CheckGenerationBound(estimate)) return;
#pragma once

#include <initializer_list>

#include "ACAPinc.h"

constexpr double MaxGeneratedObjects = 1000000.0;

class GenerationEstimate {
public:
    void Values(std::initializer_list<double> values);
    void Values(const GS::Array<double>& values);
    // An outline point: finite, and its size sets the precision steps need.
    void Point(const API_Coord& point);
    void Steps(std::initializer_list<double> steps);
    void AddObjects(double count);

    // Finite values, and every step larger than the coordinates' precision.
    bool ValuesUsable() const;
    bool WithinObjectLimit() const { return objects <= MaxGeneratedObjects; }
    double Objects() const { return objects; }

private:
    bool finite = true;
    double largestCoordinate = 0.0;
    double smallestStep = 0.0;  // 0: no step given
    double objects = 0.0;
};

// True when the run may go on; false after the alert that says why.
bool CheckGenerationBound(const GenerationEstimate& estimate);
