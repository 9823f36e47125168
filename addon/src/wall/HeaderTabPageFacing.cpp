#include "wall/HeaderTabPageFacing.hpp"

#include "shell/EnvironmentServices.hpp"
#include "shell/Reports.hpp"
#include "wall/PanelCommands.hpp"
#include "wall/WallPanelFields.hpp"

namespace {

namespace FI = FacingItem;

// The profile picker each switch turns on.
const std::pair<short, short> SwitchedPickers[] = {{FI::TopBox, FI::TopProfilePicker},
                                                   {FI::SkirtingBox, FI::SkirtingProfilePicker},
                                                   {FI::BottomBox, FI::BottomProfilePicker},
                                                   {FI::ColumnProfileBox, FI::ColumnProfilePicker},
                                                   {FI::RowProfileBox, FI::RowProfilePicker}};
const short ValueControls[] = {FI::AveragePopUp,        FI::HoleCountEdit,    FI::RowCountPopUp,
                               FI::HeightEdit,          FI::StartJointPopUp,  FI::StartTypePopUp,
                               FI::LengthEdit,          FI::ColumnCountEdit,  FI::TopBox,
                               FI::TopTypePopUp,        FI::SkirtingBox,      FI::BottomBox,
                               FI::BottomTypePopUp,     FI::ColumnProfileBox, FI::WidthDistanceEdit,
                               FI::SplicePopUp,         FI::RowProfileBox,    FI::HeightDistanceEdit,
                               FI::EndJointPopUp,       FI::EndTypePopUp,     FI::OuterDistanceEdit,
                               FI::ThicknessEdit,       FI::FlipBox,          FI::OuterMaterialPicker,
                               FI::InnerMaterialPicker, FI::HelpLinePopUp};

}  // namespace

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
    for (short id : ValueControls)
        this->items.at(id)->SetStatus(on);
    if (family.hasChamfer)
        this->items.at(ChamferEdit)->SetStatus(on);
    this->items.at(WidthEdit)->Disable();
    for (const auto& pair : SwitchedPickers)
        this->items.at(pair.second)->SetStatus(on && this->template ItemAs<DG::CheckBox>(pair.first).IsChecked());
}

template <typename Settings>
void HeaderTabPageFacing<Settings>::EnablePicker(short switchItem)
{
    for (const auto& pair : SwitchedPickers)
        if (pair.first == switchItem)
            this->items.at(pair.second)->SetStatus(this->template ItemAs<DG::CheckBox>(switchItem).IsChecked());
}

template <typename Settings>
void HeaderTabPageFacing<Settings>::ValueChanged(short item)
{
    EnablePicker(item);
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

template class HeaderTabPageFacing<MenbuSettings>;
template class HeaderTabPageFacing<MushimianSettings>;
