/*
 * A modal dialog with two buttons. Either button stores the choice mapped to it and closes the
 * dialog as accepted, so GetChoice is meaningful only after a true Invoke.
 */
#include "annotation/ChoiceDialogs.hpp"

#include "ACAPinc.h"

ChoiceDialog::ChoiceDialog(short resourceId, Int32 first, Int32 second)
    : DG::ModalDialog(ACAPI_GetOwnResModule(), resourceId, ACAPI_GetOwnResModule()),
      firstButton(*this, 1),
      secondButton(*this, 2),
      choices{first, second},
      choice(0)
{
    Attach(*this);
    AttachToAllItems(*this);
}

ChoiceDialog::~ChoiceDialog()
{
    DetachFromAllItems(*this);
    Detach(*this);
}

void ChoiceDialog::ButtonClicked(const DG::ButtonClickEvent& ev)
{
    if (ev.GetItemId() != 1 && ev.GetItemId() != 2)
        return;
    // Item 1 maps to choices[0] and item 2 to choices[1]. For example, ModalDialogDir's item 1
    // gives 1.
    choice = choices[ev.GetItemId() - 1];
    PostCloseRequest(DG::Accept);
}
