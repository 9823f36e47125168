// Pop-up menus: a list of entries (1-based), one of them selected.
#pragma once

#include "DGItem.hpp"

namespace DG {

class PopUp;
using PopUpChangeEvent = ItemEvent<PopUp>;

class PopUpObserver : public virtual ItemObserver {
public:
    virtual void PopUpChanged(const PopUpChangeEvent& ev);
};

class PopUp : public Item {
public:
    using Item::Item;
    short GetItemCount() const;
    void AppendItem();             // an empty entry at the end
    void InsertItem(short index);  // before entry `index`; DG_LIST_BOTTOM appends
    void DeleteItem(short index);  // DG_ALL_ITEMS empties the pop-up
    void AppendSeparator();
    void SetItemText(short index, const GS::UniString& text);
    GS::UniString GetItemText(short index) const;
    void SetItemIcon(short index, const Icon& icon);
    Icon GetItemIcon(short index) const;
    void SelectItem(short index);
    short GetSelectedItem() const;  // 0 when none
    GS::UniString GetSelectedText() const;
    void DisableDraw() {}
    void EnableDraw() {}
    void Attach(PopUpObserver& observer) { AttachObserver(observer); }
    void Detach(PopUpObserver& observer) { DetachObserver(observer); }
};

}  // namespace DG
