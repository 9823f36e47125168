// The page of the ceiling editor for side keels ("Ceil_边龙骨") along a board's or an
// outline's edge.
#pragma once

#include "ceiling_gypsum_edit/SideKeelTabPage.hpp"

class Ceil_EditGeoTab_SideKeel : public SideKeelTabPage {
public:
    static constexpr short ResourceId = 32589;

    Ceil_EditGeoTab_SideKeel(const DG::TabControl& tabControl, short tabIndex);
};
