// Must not compile as part of tools: the grid tools pick their layers through the shell and link no rebuild.
#include "rebuild/RebuildSettings.hpp"
