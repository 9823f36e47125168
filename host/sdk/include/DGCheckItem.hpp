// Check items (check boxes, push checks) and radio items (radio buttons, push
// radios), each radio item in a group of its panel.
#pragma once

#include "DGItem.hpp"

namespace DG {

class CheckItem;
class RadioItem;
using CheckItemChangeEvent = ItemEvent<CheckItem>;
using RadioItemChangeEvent = ItemEvent<RadioItem>;

class CheckItemObserver : public virtual ItemObserver {
public:
    virtual void CheckItemChanged(const CheckItemChangeEvent& ev);
};

class RadioItemObserver : public virtual ItemObserver {
public:
    // Sent to the item that became selected.
    virtual void RadioItemChanged(const RadioItemChangeEvent& ev);
};

class CheckItem : public Item {
public:
    using Item::Item;
    void Check() { SetState(true); }
    void Uncheck() { SetState(false); }
    void SetState(bool checked);
    bool IsChecked() const;
    void Attach(CheckItemObserver& observer) { AttachObserver(observer); }
    void Detach(CheckItemObserver& observer) { DetachObserver(observer); }
};

class CheckBox : public CheckItem {
public:
    using CheckItem::CheckItem;
};

class PushCheck : public CheckItem {
public:
    using CheckItem::CheckItem;
};

class IconPushCheck : public PushCheck {
public:
    using PushCheck::PushCheck;
};

class RadioItem : public Item {
public:
    using Item::Item;
    // Selecting one radio item deselects the others of its group.
    void Select() { SetState(true); }
    void SetState(bool selected);
    bool IsSelected() const;
    short GetGroupId() const;
    void Attach(RadioItemObserver& observer) { AttachObserver(observer); }
    void Detach(RadioItemObserver& observer) { DetachObserver(observer); }
};

class RadioButton : public RadioItem {
public:
    using RadioItem::RadioItem;
};

class PushRadio : public RadioItem {
public:
    using RadioItem::RadioItem;
};

class IconPushRadio : public PushRadio {
public:
    using PushRadio::PushRadio;
};

}  // namespace DG
