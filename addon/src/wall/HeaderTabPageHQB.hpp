// The wall palette's page 2, wall panels ("ZARVO_护墙板"): the panel style
// and detail sizes of one HuqiangbanSettings, each change written into the
// selected panels at once; create, sync, and the two spacing-list dialogs.
#pragma once

#include "wall/WallPanelRecords.hpp"
#include "wall/WallTabPage.hpp"

class HeaderTabPageHQB : public WallTabPage<HuqiangbanSettings> {
public:
    static constexpr short ResourceId = 32415;
    static constexpr short TabIndex = 2;
    enum Items : short {
        StyleIcon = 1,
        DetailIcon = 2,
        StyleRadio = 3,
        DetailRadio = 4,
        StartTypePopUp = 5,
        StartTypeLabel = 6,
        UpperCountEdit = 7,
        EndTypeLabel = 8,
        LowerCountEdit = 9,
        EndTypePopUp = 10,
        TopProfilePicker = 11,
        UpperProfilePicker = 12,
        MiddleProfilePicker = 13,
        LowerProfilePicker = 14,
        SkirtingProfilePicker = 15,
        SkirtingEdit = 16,
        MiddleRailEdit = 17,
        LengthEdit = 18,
        UpperListButton = 19,
        SkirtingHeightEdit = 20,
        LowerListButton = 21,
        UpperWidthButton = 22,
        LowerFieldEdit = 23,
        LowerWidthButton = 24,
        UpperStartEdit = 25,
        UpperFieldEdit = 26,
        LowerStartEdit = 27,
        BasicSpaceLabel = 28,
        BasicSpaceEdit = 29,
        ThicknessLabel = 30,
        ThicknessEdit = 31,
        FrameThicknessLabel = 32,
        FrameThicknessEdit = 33,
        CreateButton = 34,
        SyncButton = 35,
        FlipBox = 36,
        InnerMaterialPicker = 39,
        UpperMaterialPicker = 40,
        LowerMaterialPicker = 41,
        InnerMaterialLabel = 42,
        UpperMaterialLabel = 43,
        LowerMaterialLabel = 44,
        HelpLinePopUp = 46,
    };

    explicit HeaderTabPageHQB(const DG::TabControl& tabControl);
    ~HeaderTabPageHQB() override;

    void EnableItems(bool on);
    void ShowStyleItems(bool show);
    void ShowDetailItems(bool show);

private:
    void ValueChanged(short item) override;
    void Pressed(short item) override;
    // The two mode buttons are one group: the one selected shows its mode.
    void RadioItemChanged(const DG::RadioItemChangeEvent& ev) override;
    // The style group and icon 1, or the detail group and icon 2.
    void ShowMode(bool style);
    void EditList(bool upper);

    short upperRowsPerAdd = 1;
    short lowerRowsPerAdd = 1;
};
