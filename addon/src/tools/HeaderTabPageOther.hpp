// The other-tools palette's first page: the plan and 3D view switches, hiding
// and showing elements, and the profile sweep with its controls.
#pragma once

#include "DGModule.hpp"
#include "shell/DialogObservers.hpp"
#include "tools/HideElements.hpp"
#include "tools/SweepSettings.hpp"

class HeaderTabPageOther : public DG::TabPage, public DialogObservers {
public:
    static constexpr short ResourceId = 32411;
    enum Items : short {
        PlanButton = 1,
        HideButton = 2,
        ShowAllButton = 3,
        SweepButton = 4,
        ProfilePicker = 5,
        AngleEdit = 6,
        SubdivisionEdit = 7,
        FlipXBox = 8,
        FlipYBox = 13,
        ThreeDButton = 19,
        ZoomBox = 20,
        ShowLastButton = 21,
    };
    // The sweep controls and their labels, which only a selected sweep enables.
    static constexpr short FirstSweepItem = 5;
    static constexpr short LastSweepItem = 14;

    HeaderTabPageOther(const DG::TabControl& tabControl, short tabIndex);
    ~HeaderTabPageOther() override;

    HideHistory& GetHideHistory() { return hideHistory; }

private:
    void ButtonClicked(const DG::ButtonClickEvent& ev) override;
    void CheckItemChanged(const DG::CheckItemChangeEvent& ev) override;
    void RealEditChanged(const DG::RealEditChangeEvent& ev) override;
    void UserControlChanged(const DG::UserControlChangeEvent& ev) override;
    // A sweep control's new value, written into the selected sweeps.
    void SweepControlChanged(short item);

    DG::Button planButton;
    DG::Button threeDButton;
    DG::CheckBox zoomBox;
    DG::Button hideButton;
    DG::Button showAllButton;
    DG::Button showLastButton;
    DG::Button sweepButton;
    DG::UserControl profilePicker;
    DG::AngleEdit angleEdit;
    DG::LengthEdit subdivisionEdit;
    DG::CheckBox flipXBox;
    DG::CheckBox flipYBox;

    HideHistory hideHistory;
    SweepSettings sweepSettings;
    ProfileLayerPair lastSweepChoice;
};
