// The floor palette's first tab: stone and tile paving.
#pragma once

#include "floor/FloorPavingTabPage.hpp"

// Paving tab page whose per-item behaviour comes from overriding the page hooks that
// FloorPavingTabPage declares virtual; ResourceId and the Items enum tie it to its dialog
// resource.
class HeaderTabPageFloorSC : public FloorPavingTabPage {
public:
    static constexpr short ResourceId = 32407;
    // Each value is an item number in dialog resource 32407, so the enum must stay in step with
    // that resource. The numbers skip values such as 9, 11 and 45 to 48, so a new entry must take
    // the resource's real item number rather than the next free one.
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
        WidthEditor = 25,
        WidthList = 26,
        WidthAdd = 27,
        WidthDelete = 28,
        WidthGet = 29,
        WidthApply = 30,
        MaterialEditor = 31,
        MaterialList = 32,
        MaterialAdd = 33,
        MaterialDelete = 34,
        MaterialGet = 35,
        MaterialApply = 36,
        Snap2D = 37,
        BaseMaterialEditor = 38,
        BaseThicknessEditor = 39,
        BaseList = 40,
        BaseAdd = 41,
        BaseDelete = 42,
        BaseGet = 43,
        BaseApply = 44,
        MaterialCross = 49,
        ManagePanels = 50,
        Explode = 51,
        CustomOn = 52,
        CustomPanel = 53,
        ElevationSimple = 54,
        Refresh = 55
    };

    HeaderTabPageFloorSC(const DG::TabControl& tabControl, short tabIndex);
    ~HeaderTabPageFloorSC() override;

    // EnableItems and LoadParams come from FloorPavingTabPage.

private:
    // These override the base's page hooks; each handler gets the dialog item id of the control
    // that was clicked, checked or changed.
    void LoadPageParams() override;
    bool PageButtonClicked(short item) override;
    bool PageAllowsCheck(short item) override;
    void PageListSelectionChanged(short item) override;
    void PageUserControlChanged(short item) override;
    void PageRealEditChanged(short item) override;

    void SaveCustomPanel();

    DG::LengthEdit widthEditor;
    DG::SingleSelListBox widthList;
    DG::UserControl materialEditor;
    DG::SingleSelListBox materialList;
    FloorCombinationList widths;
    FloorCombinationList materials;
};
