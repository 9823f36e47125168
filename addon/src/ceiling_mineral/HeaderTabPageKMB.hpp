// The ceiling palette's mineral-wool page: the ceiling commands, and the
// settings of the selected ceiling objects, each change written into them at
// once.
#pragma once

#include <map>
#include <memory>

#include "DGModule.hpp"
#include "ceiling_mineral/KMBCeilingFields.hpp"
#include "shell/DialogObservers.hpp"

class HeaderTabPageKMB : public DG::TabPage, public DialogObservers {
public:
    static constexpr short ResourceId = 32420;

    explicit HeaderTabPageKMB(const DG::TabControl& tabControl);
    ~HeaderTabPageKMB() override;

    // Enables or disables the controls that edit a selected ceiling.
    void EnableItems(bool on);
    // Takes and shows the values; no change handler runs.
    void LoadParams(KMBCeilingValues values);
    void EnableCarryingKeelItems(Int32 choice);
    void FillCarryingKeelProfiles();

    const KMBCeiling& Record() const { return record; }

private:
    void ButtonClicked(const DG::ButtonClickEvent& ev) override;
    void RealEditChanged(const DG::RealEditChangeEvent& ev) override;
    void PopUpChanged(const DG::PopUpChangeEvent& ev) override;
    void CheckItemChanged(const DG::CheckItemChangeEvent& ev) override;

    void Explode();
    // Stores the item's new value in the record and writes it into the selected ceilings.
    void SettingChanged(const KMBSettingField& field, double value);

    std::map<short, std::unique_ptr<DG::Item>> items;
    template <typename T>
    T& ItemAs(short id)
    {
        return static_cast<T&>(*items.at(id));
    }

    KMBCeiling record;
    GS::Array<GS::UniString> carryingProfiles;
};
