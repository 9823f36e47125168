// Buttons: text buttons and icon buttons.
#pragma once

#include "DGItem.hpp"

namespace DG {

// Declared early because ButtonClickEvent names it.
class Button;
using ButtonClickEvent = ItemEvent<Button>;

class ButtonItemObserver : public virtual ItemObserver {
public:
    virtual void ButtonClicked(const ButtonClickEvent& ev);
};

// Adds only typed observer attachment to Item; a click reaches ButtonItemObserver::ButtonClicked,
// whose event's GetSource gives the Button.
class Button : public Item {
public:
    using Item::Item;
    void Attach(ButtonItemObserver& observer) { AttachObserver(observer); }
    void Detach(ButtonItemObserver& observer) { DetachObserver(observer); }
};

class IconButton : public Button {
public:
    using Button::Button;
};

}  // namespace DG
