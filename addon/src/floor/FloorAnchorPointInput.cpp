/*
 * Runs a modal dialog of four corner push-radios with OK and Cancel buttons. On OK it stores the
 * chosen corner as 1 to 4 in `anchor` and accepts. On Cancel it closes, and `anchor` keeps its
 * default of 3.
 */
#include "floor/FloorAnchorPointInput.hpp"

#include "ACAPinc.h"

FloorAnchorPointInput::FloorAnchorPointInput()
    : DG::ModalDialog(ACAPI_GetOwnResModule(), ResourceId, ACAPI_GetOwnResModule()),
      okButton(*this, OkButton),
      cancelButton(*this, CancelButton),
      topLeft(*this, TopLeft),
      topRight(*this, TopRight),
      bottomLeft(*this, BottomLeft),
      bottomRight(*this, BottomRight)
{
    // Bottom left is preselected so the radios match the default anchor 3.
    bottomLeft.Select();
    AttachToAllItems(*this);
}

FloorAnchorPointInput::~FloorAnchorPointInput() { DetachFromAllItems(*this); }

void FloorAnchorPointInput::ButtonClicked(const DG::ButtonClickEvent& ev)
{
    if (ev.GetItemId() == OkButton) {
        // Array order fixes the numbering: index i gives anchor i + 1, so bottom left, index 2,
        // gives 3; with no selected radio, `anchor` is unchanged.
        const DG::IconPushRadio* radios[] = {&topLeft, &topRight, &bottomLeft, &bottomRight};
        for (Int32 i = 0; i < 4; ++i) {
            if (radios[i]->IsSelected())
                anchor = i + 1;
        }
        PostCloseRequest(DG::Accept);
    } else if (ev.GetItemId() == CancelButton) {
        PostCloseRequest(DG::Cancel);
    }
}
