/*
 * Implements the fabric and veneer wall page once for both settings types; the explicit
 * instantiations at the end supply the two used classes. The constructor attaches the item
 * observers and loads the record into the controls. It leaves every control disabled until
 * EnableItems(true). Each value change first updates the picker switched by that item, then
 * applies the record to the selected objects inside an undoable command. The create and sync
 * buttons run the family's create-along-polyline or sync-from-clicked step, but only while group
 * suspension is on.
 */
#include "wall/HeaderTabPageFacing.hpp"

#include "shell/EnvironmentServices.hpp"
#include "shell/Reports.hpp"
#include "wall/PanelCommands.hpp"
#include "wall/WallPanelFields.hpp"

template <typename Settings>
HeaderTabPageFacing<Settings>::HeaderTabPageFacing(const DG::TabControl& tabControl, short tabIndex, short resourceId,
                                                   const PanelFamily& family)
    : WallTabPage<Settings>(tabControl, tabIndex, resourceId, PanelBindings<Settings, FacingPanelParams>(SkippedItemOf(family)),
                            {CreateButton, SyncButton}),
      family(family)
{
    this->AttachToAllItems(*this);
    this->LoadParams(this->record);
    EnableItems(false);
}

template <typename Settings>
HeaderTabPageFacing<Settings>::~HeaderTabPageFacing()
{
    this->DetachFromAllItems(*this);
}

template <typename Settings>
void HeaderTabPageFacing<Settings>::EnableItems(bool on)
{
    // Every row's control but the width, which is never edited; a profile
    // picker only while its switch is on.
    ForEachPanelField<FacingPanelParams>(SkippedItemOf(family), [this, on](const auto& f) {
        // A field with no switch counts as switched on. A field with a negative item id is never
        // enabled.
        const bool switchOn = f.switchedBy == NoItem || this->template ItemAs<DG::CheckBox>(f.switchedBy).IsChecked();
        this->items.at(f.Control())->SetStatus(on && f.item >= 0 && switchOn);
    });
}

template <typename Settings>
void HeaderTabPageFacing<Settings>::EnablePicker(short switchItem)
{
    ForEachPanelField<FacingPanelParams>(SkippedItemOf(family), [this, switchItem](const auto& f) {
        // NoItem is excluded, so an item that switches nothing changes no status here.
        if (f.switchedBy == switchItem && switchItem != NoItem)
            this->items.at(f.Control())->SetStatus(this->template ItemAs<DG::CheckBox>(switchItem).IsChecked());
    });
}

template <typename Settings>
void HeaderTabPageFacing<Settings>::ValueChanged(short item)
{
    EnablePicker(item);
    // One undo step per value change, applying the record to the selection at once.
    ACAPI_CallUndoableCommand(GS::UniString("create slab"), [&]() -> GSErrCode {
        if constexpr (std::is_same<Settings, MenbuSettings>::value)
            ApplyMenbuToSelection(this->record, item, false);
        else
            ApplyMushimianToSelection(this->record, item, false);
        return NoError;
    });
}

template <typename Settings>
void HeaderTabPageFacing<Settings>::Pressed(short item)
{
    if (item != CreateButton && item != SyncButton)
        return;
    ACAPI_CallUndoableCommand(GS::UniString("create slab"), [&]() -> GSErrCode {
        // When group suspension is off, the command only alerts and ends without creating or
        // syncing.
        if (!IsSuspendGroupOn()) {
            AlertPrintf("请先暂停组合！");
            return NoError;
        }
        Settings& settings = this->record;
        if constexpr (std::is_same<Settings, MenbuSettings>::value) {
            item == CreateButton ? CreateMenbuAlongPolyline(settings) : SyncMenbuFromClicked(settings);
        } else {
            item == CreateButton ? CreateMushimianAlongPolyline(settings) : SyncMushimianFromClicked(settings);
        }
        return NoError;
    });
}

HeaderTabPageMB::HeaderTabPageMB(const DG::TabControl& tabControl)
    : HeaderTabPageFacing<MenbuSettings>(tabControl, TabIndex, ResourceId, FabricFamily)
{
}

HeaderTabPageMSM::HeaderTabPageMSM(const DG::TabControl& tabControl)
    : HeaderTabPageFacing<MushimianSettings>(tabControl, TabIndex, ResourceId, VeneerFamily)
{
}

// The member templates are defined only in this file, so these instantiations provide the two
// types other files use.
template class HeaderTabPageFacing<MenbuSettings>;
template class HeaderTabPageFacing<MushimianSettings>;
