// Parameter values handed over by name, for a creator to write into a new
// object's list (the rods' values, say).
#pragma once

#include <utility>
#include <vector>

#include "shell/PlacedPart.hpp"

using NamedNumbers = std::vector<std::pair<const char*, double>>;
using NamedTexts = std::vector<std::pair<const char*, GS::UniString>>;

// Writes the numbers, then the texts, each into the parameter of its name.
void WriteNamedValues(const PartParams& out, const NamedNumbers& numbers, const NamedTexts& texts);
