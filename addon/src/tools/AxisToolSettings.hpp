// The grid tools' settings: the layer lists of a drawing's grids and the
// values the grid commands use.
#pragma once

#include <string>

#include "shell/Lineinfo_geted.hpp"

struct AxisToolSettings {
    GS::Array<Lineinfo_geted> numberLayers;  // layers whose texts are grid numbers
    GS::Array<Lineinfo_geted> middleLayers;  // layers whose lines are grid lines
    GS::Array<Lineinfo_geted> sideLayers;    // layers whose lines lead to the numbers
    double margin = 0.0;                     // how far grids from walls reach beyond them
    std::string startText;                   // first grid number for renumbering (UTF-8)
    bool ascending = true;                   // numbers rise with position
    std::string prefix;                      // prefix of the grid numbers (UTF-8)
};
