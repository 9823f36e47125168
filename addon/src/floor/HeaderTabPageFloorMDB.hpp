// The floor palette's second tab: wood floor, with its floor keels.
#pragma once

#include "floor/FloorPavingTabPage.hpp"

// The wood page gives the shared paving page its item numbers and three hooks.
class HeaderTabPageFloorMDB : public FloorPavingTabPage {
public:
    static constexpr short ResourceId = 32408;
    // The numbers 2 to 7, 16, 18 and 24 must equal the shared page's SharedItems, which it uses
    // directly. NamedPageItems reads CustomOn to BaseGet from here.
    enum Items : short {
        FromSources = 2,
        FromPolylines = 3,
        UpdateOutline = 4,
        StartPoint = 5,
        Direction = 6,
        Sync = 7,
        SavePanel = 8,
        Length = 10,
        Thick = 12,
        JointGap = 14,
        StaggerDistance = 16,
        PatternType = 18,
        SetBackJoint = 20,
        ArcPrecision = 22,
        StaggerCount = 24,
        Width = 26,
        BaseMaterialEditor = 27,
        BaseThicknessEditor = 28,
        BaseList = 29,
        BaseAdd = 30,
        BaseDelete = 31,
        BaseGet = 32,
        BaseApply = 33,
        Explode = 37,
        ManagePanels = 38,
        Keels = 39,
        CustomOn = 40,
        CustomPanel = 41,
        ElevationSimple = 42,
        Snap2D = 43,
        Refresh = 44,
        Material = 46
    };

    HeaderTabPageFloorMDB(const DG::TabControl& tabControl, short tabIndex);
    ~HeaderTabPageFloorMDB() override;

    // EnableItems and LoadParams come from FloorPavingTabPage.

private:
    // Only these three hooks are overridden; the others keep the shared page's defaults.
    void LoadPageParams() override;
    bool PageButtonClicked(short item) override;
    void PatternTypeChanged() override;
};
