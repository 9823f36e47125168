// What the four pages of the wall palette share: controls bound to fields of
// the page's settings record. Each binding says how a control shows its
// field and how a change goes back; the page loads the record into its
// controls, reads them back before every write, and tells the page which
// item changed or which button was pressed.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "ACAPinc.h"
#include "DGModule.hpp"
#include "shell/AttributeControls.hpp"
#include "shell/DialogObservers.hpp"

enum class ControlKind { PopUp, IntEdit, LengthEdit, CheckBox, Profile, Material };

// The attribute lists the pickers are bound to ('SUCC').
constexpr API_UCTypeID ProfilePickerType = APIUserControlType_Profile;
constexpr API_UCTypeID BuildingMaterialPickerType = APIUserControlType_BuildingMaterial;

// A control and its field, as a number: the pop-up's entry, the edit's value,
// the check state (1 or 0), the attribute index.
template <typename Record>
struct FieldBinding {
    short item;
    ControlKind kind;
    std::function<double(const Record&)> show;
    std::function<void(Record&, double)> take;
};

template <typename Record>
class WallTabPage : public DG::TabPage, public DialogObservers {
public:
    void LoadParams(Record settings)
    {
        record = std::move(settings);
        for (const FieldBinding<Record>& b : bindings)
            Show(b);
    }

    void ReadControls()
    {
        for (const FieldBinding<Record>& b : bindings)
            b.take(record, Value(b));
    }

    const Record& Settings() const { return record; }
    Record& Settings() { return record; }

    template <typename T>
    T& ItemAs(short id)
    {
        return static_cast<T&>(*items.at(id));
    }

protected:
    WallTabPage(const DG::TabControl& tabControl, short tabIndex, short resourceId, std::vector<FieldBinding<Record>> fields,
                std::vector<short> buttons)
        : DG::TabPage(tabControl, tabIndex, ACAPI_GetOwnResModule(), resourceId, ACAPI_GetOwnResModule()),
          bindings(std::move(fields)),
          resource(resourceId)
    {
        for (const FieldBinding<Record>& b : bindings) {
            switch (b.kind) {
                case ControlKind::PopUp: items[b.item] = std::make_unique<DG::PopUp>(*this, b.item); break;
                case ControlKind::IntEdit: items[b.item] = std::make_unique<DG::IntEdit>(*this, b.item); break;
                case ControlKind::LengthEdit: items[b.item] = std::make_unique<DG::LengthEdit>(*this, b.item); break;
                case ControlKind::CheckBox: items[b.item] = std::make_unique<DG::CheckBox>(*this, b.item); break;
                case ControlKind::Profile:
                case ControlKind::Material:
                    items[b.item] = std::make_unique<DG::UserControl>(*this, b.item);
                    BindAttributeControl(resource, b.item,
                                         b.kind == ControlKind::Profile ? ProfilePickerType : BuildingMaterialPickerType);
                    break;
            }
        }
        for (short id : buttons)
            items[id] = std::make_unique<DG::Button>(*this, id);
    }

    ~WallTabPage() override = default;

    // A bound control changed (after the record took the controls' values).
    virtual void ValueChanged(short item) = 0;
    virtual void Pressed(short item) = 0;

    // The binding of an item; null for none.
    const FieldBinding<Record>* BindingOf(short item) const
    {
        for (const FieldBinding<Record>& b : bindings)
            if (b.item == item)
                return &b;
        return nullptr;
    }

    void Show(const FieldBinding<Record>& b)
    {
        const double v = b.show(record);
        switch (b.kind) {
            case ControlKind::PopUp: ItemAs<DG::PopUp>(b.item).SelectItem(short(v)); break;
            case ControlKind::IntEdit: ItemAs<DG::IntEdit>(b.item).SetValue(Int32(v)); break;
            case ControlKind::LengthEdit: ItemAs<DG::LengthEdit>(b.item).SetValue(v); break;
            case ControlKind::CheckBox: ItemAs<DG::CheckBox>(b.item).SetState(v != 0.0); break;
            case ControlKind::Profile:
            case ControlKind::Material: ItemAs<DG::UserControl>(b.item).SetValue(Int32(v)); break;
        }
    }

    double Value(const FieldBinding<Record>& b)
    {
        switch (b.kind) {
            case ControlKind::PopUp: return ItemAs<DG::PopUp>(b.item).GetSelectedItem();
            case ControlKind::IntEdit: return ItemAs<DG::IntEdit>(b.item).GetValue();
            case ControlKind::LengthEdit: return ItemAs<DG::LengthEdit>(b.item).GetValue();
            case ControlKind::CheckBox: return ItemAs<DG::CheckBox>(b.item).IsChecked() ? 1.0 : 0.0;
            case ControlKind::Profile:
            case ControlKind::Material: return ItemAs<DG::UserControl>(b.item).GetValue();
        }
        return 0.0;
    }

    void Changed(short item)
    {
        if (BindingOf(item) == nullptr)
            return;
        ReadControls();
        ValueChanged(item);
    }

    void ButtonClicked(const DG::ButtonClickEvent& ev) override { Pressed(ev.GetItemId()); }
    void RealEditChanged(const DG::RealEditChangeEvent& ev) override { Changed(ev.GetItemId()); }
    void IntEditChanged(const DG::IntEditChangeEvent& ev) override { Changed(ev.GetItemId()); }
    void PopUpChanged(const DG::PopUpChangeEvent& ev) override { Changed(ev.GetItemId()); }
    void UserControlChanged(const DG::UserControlChangeEvent& ev) override { Changed(ev.GetItemId()); }
    void CheckItemChanged(const DG::CheckItemChangeEvent& ev) override { Changed(ev.GetItemId()); }

    std::vector<FieldBinding<Record>> bindings;
    std::map<short, std::unique_ptr<DG::Item>> items;
    Record record;

private:
    short resource;
};

// Bindings of plain fields: the control shows the field as it is.
template <typename Record, typename Base, typename T>
FieldBinding<Record> Bound(short item, ControlKind kind, T Base::*field)
{
    return {item, kind, [field](const Record& r) { return double(r.*field); },
            [field](Record& r, double v) { r.*field = static_cast<T>(v); }};
}
