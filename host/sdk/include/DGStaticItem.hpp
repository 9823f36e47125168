// Static items: texts, group boxes, separators and icons.
#pragma once

#include "DGItem.hpp"

namespace DG {

class StaticText;
using StaticTextClickEvent = ItemEvent<StaticText>;

// ItemObserver is a virtual base, so a class may also derive from other item observers and share
// one ItemObserver.
class StaticTextObserver : public virtual ItemObserver {
public:
    virtual void StaticTextClicked(const StaticTextClickEvent& ev);
};

// LeftText, CenterText and RightText inherit this Attach.
class StaticText : public Item {
public:
    using Item::Item;
    void Attach(StaticTextObserver& observer) { AttachObserver(observer); }
    void Detach(StaticTextObserver& observer) { DetachObserver(observer); }
};

class LeftText : public StaticText {
public:
    using StaticText::StaticText;
};

class CenterText : public StaticText {
public:
    using StaticText::StaticText;
};

class RightText : public StaticText {
public:
    using StaticText::StaticText;
};

// GroupBox, Separator and IconItem offer no Attach of their own.
class GroupBox : public Item {
public:
    using Item::Item;
};

class Separator : public Item {
public:
    using Item::Item;
};

class IconItem : public Item {
public:
    using Item::Item;
};

}  // namespace DG
