#include "ceiling_gypsum/BoardCeiling.hpp"

BoardCeiling::BoardCeiling() : ModulePalette<BoardCeiling>(ResourceId) {}

BoardCeiling::~BoardCeiling() = default;

void BoardCeiling::PanelCloseRequested(const DG::PanelCloseRequestEvent&, bool*) { Hide(); }
