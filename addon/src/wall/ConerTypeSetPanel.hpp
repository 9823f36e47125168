// The corner-join dialog of the wall paving: the joint type, a flip and a gap
// for outside and for inside corners. Stone and tile offer different outside
// joints.
#pragma once

#include <utility>
#include <vector>

#include "DGModule.hpp"
#include "shell/DialogObservers.hpp"
#include "wall/WallCorners.hpp"

class ConerTypeSetPanel : public DG::ModalDialog, public DialogObservers {
public:
    static constexpr short ResourceId = 32417;
    enum Items : short {
        OkButton = 1,
        CancelButton = 2,
        OutsidePopUp = 5,
        InsidePopUp = 6,
        OutsideFlip = 7,
        InsideFlip = 8,
        OutsideGap = 11,
        InsideGap = 12,
    };

    explicit ConerTypeSetPanel(const CornerJoinSettings& settings);
    ~ConerTypeSetPanel() override;

    // After a true Invoke: the six results into the record; its mode stays.
    void TakeResults(CornerJoinSettings& settings) const;

    // The pop-up entries (icon resource, text) in order, by mode.
    static std::vector<std::pair<short, GS::UniString>> OutsideEntries(int mode);
    static std::vector<std::pair<short, GS::UniString>> InsideEntries();

private:
    void ButtonClicked(const DG::ButtonClickEvent& ev) override;

    DG::Button okButton, cancelButton;
    DG::PopUp outsidePopUp, insidePopUp;
    DG::CheckBox outsideFlip, insideFlip;
    DG::LengthEdit outsideGap, insideGap;
    int outsideType = 1, insideType = 1;
    bool flipOutside = false, flipInside = false;
    double gapOutside = 0.0, gapInside = 0.0;
};
