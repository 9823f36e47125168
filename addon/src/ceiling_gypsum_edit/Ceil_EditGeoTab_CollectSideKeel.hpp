// The page of the ceiling editor for edge trim keels ("Ceil_收边龙骨") along a board's or an
// outline's edge.
#pragma once

#include "ceiling_gypsum_edit/SideKeelTabPage.hpp"

class Ceil_EditGeoTab_CollectSideKeel : public SideKeelTabPage {
public:
    static constexpr short ResourceId = 32590;

    Ceil_EditGeoTab_CollectSideKeel(const DG::TabControl& tabControl, short tabIndex);
};
