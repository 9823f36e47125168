// Edit controls: real, length (metres), angle (radians), millimetre, integer
// and text edits. A numeric edit keeps its value within its limits.
#pragma once

#include "DGItem.hpp"

namespace DG {

// Declared before their definitions because the event aliases below name them.
class RealEdit;
class IntEdit;
class TextEditBase;
using RealEditChangeEvent = ItemEvent<RealEdit>;
using IntEditChangeEvent = ItemEvent<IntEdit>;
using TextEditChangeEvent = ItemEvent<TextEditBase>;

// Each observer interface derives virtually from ItemObserver, so one object implementing several
// of them still has a single ItemObserver base.
class RealEditObserver : public virtual ItemObserver {
public:
    virtual void RealEditChanged(const RealEditChangeEvent& ev);
};

class IntEditObserver : public virtual ItemObserver {
public:
    virtual void IntEditChanged(const IntEditChangeEvent& ev);
};

class TextEditBaseObserver : public virtual ItemObserver {
public:
    virtual void TextEditChanged(const TextEditChangeEvent& ev);
};

// The value is a double; LengthEdit, AngleEdit and MMPointEdit add no members, so each uses this
// interface and reports to the same RealEditObserver.
class RealEdit : public Item {
public:
    using Item::Item;
    void SetValue(double value);
    double GetValue() const;
    void SetMin(double value);
    void SetMax(double value);
    double GetMin() const;
    double GetMax() const;
    void Attach(RealEditObserver& observer) { AttachObserver(observer); }
    void Detach(RealEditObserver& observer) { DetachObserver(observer); }
};

class LengthEdit : public RealEdit {
public:
    using RealEdit::RealEdit;
};

class AngleEdit : public RealEdit {
public:
    using RealEdit::RealEdit;
};

// A length edit that shows millimetres; its value is in metres.
class MMPointEdit : public RealEdit {
public:
    using RealEdit::RealEdit;
};

// Kept apart from RealEdit: values and limits are Int32 and changes go to IntEditObserver, not
// RealEditObserver.
class IntEdit : public Item {
public:
    using Item::Item;
    void SetValue(Int32 value);
    Int32 GetValue() const;
    void SetMin(Int32 value);
    void SetMax(Int32 value);
    Int32 GetMin() const;
    Int32 GetMax() const;
    void Attach(IntEditObserver& observer) { AttachObserver(observer); }
    void Detach(IntEditObserver& observer) { DetachObserver(observer); }
};

// Adds no members to IntEdit; its limits are set through SetMin and SetMax like those of any
// IntEdit.
class PosIntEdit : public IntEdit {
public:
    using IntEdit::IntEdit;
};

// Common base of TextEdit and MultiLineEdit, so one TextEditBaseObserver receives changes of both,
// with the source seen as TextEditBase.
class TextEditBase : public Item {
public:
    using Item::Item;
    // Texts longer than the maximum length (UTF-16 units) are cut.
    void SetMaxLength(Int32 length);
    // Reads back the cut-off length, in UTF-16 units.
    Int32 GetMaxLength() const;
    void Attach(TextEditBaseObserver& observer) { AttachObserver(observer); }
    void Detach(TextEditBaseObserver& observer) { DetachObserver(observer); }
};

class TextEdit : public TextEditBase {
public:
    using TextEditBase::TextEditBase;
};

class MultiLineEdit : public TextEditBase {
public:
    using TextEditBase::TextEditBase;
};

}  // namespace DG
