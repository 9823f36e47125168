/*
 * Opens the gypsum-board palettes from the page's three buttons. Each button shows the single
 * instance of its palette at PaletteShowPosition. The buttons are members built in the initializer
 * list and are observed from construction until destruction.
 */
#include "ceiling_mineral/HeaderTabPageSGB.hpp"

#include "ceiling_gypsum/BoardCeiling.hpp"
#include "ceiling_gypsum_edit/Ceil_EditDialog.hpp"
#include "ceiling_gypsum_edit/Ceil_ListDialogMain.hpp"

HeaderTabPageSGB::HeaderTabPageSGB(const DG::TabControl& tabControl)
    : DG::TabPage(tabControl, 2, ACAPI_GetOwnResModule(), ResourceId, ACAPI_GetOwnResModule()),
      listButton(*this, ListButton),
      generateButton(*this, GenerateButton),
      editButton(*this, EditButton)
{
    AttachToAllItems(*this);
}

HeaderTabPageSGB::~HeaderTabPageSGB() { DetachFromAllItems(*this); }

void HeaderTabPageSGB::ButtonClicked(const DG::ButtonClickEvent& ev)
{
    switch (ev.GetItemId()) {
        case ListButton: Ceil_ListDialogMain::GetInstance().Show(PaletteShowPosition); break;
        case GenerateButton: BoardCeiling::GetInstance().Show(PaletteShowPosition); break;
        case EditButton: Ceil_EditDialog::GetInstance().Show(PaletteShowPosition); break;
        default: break;
    }
}
