// The main keel page of the ceiling editor: selected main keels refitted to
// the picked outline, or a new field of main keels laid over it.
#pragma once

#include "ceiling_gypsum_edit/KeelTabPage.hpp"

class Ceil_EditGeoTab_MainKeel : public KeelTabPage {
public:
    static constexpr short ResourceId = 32583;

    Ceil_EditGeoTab_MainKeel(const DG::TabControl& tabControl, short tabIndex);
    ~Ceil_EditGeoTab_MainKeel() override;

private:
    void Generate() override;
};
