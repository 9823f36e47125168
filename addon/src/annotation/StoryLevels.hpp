// The levels of the stories, read once from the host. A story above the top
// one lies a story height (that of the story below the top, or 3 m when
// there is one story) above the one below it; a story below the first one
// lies the first story's height under the one above it.
#pragma once

#include <vector>

#include "ACAPinc.h"

class StoryLevels {
public:
    StoryLevels();
    double Level(Int32 story) const;

private:
    Int32 first = 0;
    std::vector<double> levels;
};
