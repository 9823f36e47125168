// The floor palette's third tab: wave-line borders.
#pragma once

#include <map>
#include <memory>

#include "DGModule.hpp"
#include "floor/FloorPaving.hpp"
#include "shell/DialogObservers.hpp"

// Tab page that observes its own items through DialogObservers; record holds the page state that
// LoadParams fills and the event handlers update.
class HeaderTabPageFloorWaveLine : public DG::TabPage, public DialogObservers {
public:
    static constexpr short ResourceId = 32431;
    // The ids must match the items of dialog resource 32431; the odd numbers in between belong to
    // no entry here.
    enum Items : short { Create = 2, Length = 4, Width = 6, Thick = 8, Gap = 10, Direction = 12, Material = 14, CornerJoin = 16 };

    HeaderTabPageFloorWaveLine(const DG::TabControl& tabControl, short tabIndex);
    ~HeaderTabPageFloorWaveLine() override;

    void EnableItems(bool on);
    void LoadParams(FloorPavingValues values);

    // Returns the record by reference, so a caller sees the handlers' edits and can change the
    // record itself.
    FloorPaving& Record() { return record; }

private:
    void ButtonClicked(const DG::ButtonClickEvent& ev) override;
    void PopUpChanged(const DG::PopUpChangeEvent& ev) override;
    void RealEditChanged(const DG::RealEditChangeEvent& ev) override;
    void UserControlChanged(const DG::UserControlChangeEvent& ev) override;

    // Keyed by dialog item id and filled from waveline::Lengths in the constructor.
    std::map<short, std::unique_ptr<DG::LengthEdit>> lengths;  // of the field table's lengths
    DG::PopUp direction;
    DG::UserControl material;
    DG::PopUp cornerJoin;
    FloorPaving record;
};
