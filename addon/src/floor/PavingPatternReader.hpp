// The pattern values of a paving object (PavingPattern) read by their
// parameter names, through whatever holds the object's parameters: the placed
// object's memo for the start-point command, the object as the plan shows it
// for its laying grid.
#pragma once

#include <functional>
#include <vector>

#include "floor/StartPointRule.hpp"
#include "shell/PlacedPart.hpp"

// `number` gives a number parameter's value by name, `numbers` a number
// array's cells in stored order.
PavingPattern ReadPavingPattern(const std::function<double(const char*)>& number,
                                const std::function<std::vector<double>(const char*)>& numbers);

// The pattern of a placed object's parameters; an absent one reads as 0.
PavingPattern ReadPavingPattern(const PartParams& params);
