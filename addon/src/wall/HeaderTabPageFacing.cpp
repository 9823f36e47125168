#include "wall/HeaderTabPageFacing.hpp"

#include "shell/EnvironmentServices.hpp"
#include "shell/Reports.hpp"
#include "wall/PanelCommands.hpp"

namespace {

// The profile picker each switch turns on.
const std::pair<short, short> SwitchedPickers[] = {{13, 14}, {16, 17}, {18, 19}, {21, 22}, {25, 26}};
const short ValueControls[] = {3, 5, 6, 7, 8, 9, 11, 12, 13, 15, 16, 18, 20, 21, 23, 24, 25, 27, 28, 29, 31, 33, 36, 39, 40, 44};

template <typename S>
std::vector<FieldBinding<S>> Bindings(bool chamfer)
{
    using F = FacingPanelParams;
    // Corner pop-ups: entry 1 阳角 is +1, 2 平接 0, 3 阴角 -1; edge pop-ups are 0-based.
    auto corner = [](short item, short F::*field) {
        return FieldBinding<S>{item, ControlKind::PopUp, [field](const S& r) { return 2.0 - r.*field; },
                               [field](S& r, double v) { r.*field = short(2 - short(v)); }};
    };
    auto edge = [](short item, short F::*field) {
        return FieldBinding<S>{item, ControlKind::PopUp, [field](const S& r) { return r.*field + 1.0; },
                               [field](S& r, double v) { r.*field = short(short(v) - 1); }};
    };
    auto bound = [](short item, ControlKind kind, auto F::*field) {
        using T = std::remove_reference_t<decltype(std::declval<S&>().*field)>;
        return FieldBinding<S>{item, kind, [field](const S& r) { return double(r.*field); },
                               [field](S& r, double v) { r.*field = static_cast<T>(v); }};
    };
    std::vector<FieldBinding<S>> b = {
        bound(3, ControlKind::PopUp, &F::average),
        bound(5, ControlKind::IntEdit, &F::hole_num),
        bound(6, ControlKind::PopUp, &F::numbers_each),
        bound(7, ControlKind::LengthEdit, &F::ZZYZX),
        corner(8, &F::start_jiao),
        edge(9, &F::lefttype),
        bound(10, ControlKind::LengthEdit, &F::width),
        bound(11, ControlKind::LengthEdit, &F::A),
        bound(12, ControlKind::IntEdit, &F::averagenum),
        bound(13, ControlKind::CheckBox, &F::TOP_open),
        bound(14, ControlKind::Profile, &F::top_profile),
        bound(15, ControlKind::PopUp, &F::uptype),
        bound(16, ControlKind::CheckBox, &F::TJ_open),
        bound(17, ControlKind::Profile, &F::TJ_profile),
        bound(18, ControlKind::CheckBox, &F::type_down_open),
        bound(19, ControlKind::Profile, &F::type_profile_down),
        bound(20, ControlKind::PopUp, &F::downtype),
        bound(21, ControlKind::CheckBox, &F::type_open_ss),
        bound(22, ControlKind::Profile, &F::type_profile_ss),
        bound(23, ControlKind::LengthEdit, &F::Width_dist),
        bound(24, ControlKind::PopUp, &F::pingjie),
        bound(25, ControlKind::CheckBox, &F::type_open_sp),
        bound(26, ControlKind::Profile, &F::type_profile_sp),
        bound(27, ControlKind::LengthEdit, &F::height_dist),
        corner(28, &F::end_jiao),
        edge(29, &F::righttype),
        bound(31, ControlKind::LengthEdit, &F::dist_out),
        bound(33, ControlKind::LengthEdit, &F::B),
        bound(36, ControlKind::CheckBox, &F::ac_refside),
        bound(39, ControlKind::Material, &F::Bmat_out),
        bound(40, ControlKind::Material, &F::Bmat_in),
        bound(44, ControlKind::PopUp, &F::helpline_get),
    };
    if (chamfer)
        b.push_back(bound(38, ControlKind::LengthEdit, &F::daojiao_size));
    return b;
}

}  // namespace

template <typename Settings>
HeaderTabPageFacing<Settings>::HeaderTabPageFacing(const DG::TabControl& tabControl, short tabIndex, short resourceId,
                                                   const PanelFamily& family)
    : WallTabPage<Settings>(tabControl, tabIndex, resourceId, Bindings<Settings>(family.hasChamfer), {34, 35}), family(family)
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
