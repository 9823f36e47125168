// The minor keel page of the ceiling editor: selected minor keels refitted to
// the picked outline, or a new field of minor keels laid over it with the
// cross keels between them.
#pragma once

#include "ceiling_gypsum_edit/KeelTabPage.hpp"

class Ceil_EditGeoTab_MinorKeel : public KeelTabPage {
public:
    static constexpr short ResourceId = 32586;
    enum MinorItems : short { CrossSwitch = 18, CrossSpacingEdit = 20 };

    Ceil_EditGeoTab_MinorKeel(const DG::TabControl& tabControl, short tabIndex);
    ~Ceil_EditGeoTab_MinorKeel() override;

private:
    void Generate() override;

    DG::CheckBox crossSwitch;
    DG::MMPointEdit crossSpacingEdit;
};
