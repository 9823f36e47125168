// User controls (attribute pickers bound with 'SUCC': their value is an
// attribute index) and user items.
#pragma once

#include "DGItem.hpp"

namespace DG {

class UserControl;
class UserItem;
using UserControlChangeEvent = ItemEvent<UserControl>;
using UserItemClickEvent = ItemEvent<UserItem>;

class UserControlObserver : public virtual ItemObserver {
public:
    virtual void UserControlChanged(const UserControlChangeEvent& ev);
};

class UserItemObserver : public virtual ItemObserver {
public:
    virtual void UserItemClicked(const UserItemClickEvent& ev);
};

class UserControl : public Item {
public:
    using Item::Item;
    void SetValue(Int32 value);
    Int32 GetValue() const;
    void SetMin(Int32 value);
    void SetMax(Int32 value);
    // The attribute list the control was bound to with 'SUCC' (0 when unbound).
    Int32 GetBoundType() const;
    void Attach(UserControlObserver& observer) { AttachObserver(observer); }
    void Detach(UserControlObserver& observer) { DetachObserver(observer); }
};

class UserItem : public Item {
public:
    using Item::Item;
    void Attach(UserItemObserver& observer) { AttachObserver(observer); }
    void Detach(UserItemObserver& observer) { DetachObserver(observer); }
};

}  // namespace DG
