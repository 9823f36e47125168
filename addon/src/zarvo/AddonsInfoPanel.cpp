/*
 * Builds the about dialog: a two-column list with one label-and-value row each for the product
 * name, library version and language, which closes when its OK button is clicked.
 */
#include "zarvo/AddonsInfoPanel.hpp"

#include "shell/CharCodes.hpp"

#include "zarvo/LibraryVersion.hpp"

namespace {

constexpr short NameFieldEnd = 80;

}  // namespace

AddonsInfoPanel::AddonsInfoPanel()
    : DG::ModalDialog(ACAPI_GetOwnResModule(), ResourceId, ACAPI_GetOwnResModule()),
      okButton(*this, OkButton),
      productList(*this, ProductList)
{
    // The literals below are converted under the add-on's char code; the destructor restores the
    // host's code.
    CHSetDefaultCharCode(AddOnCharCode);
    productList.SetTabFieldCount(2);
    // Labels take column 1, from 0 to 80; values take column 2, from 80 to the list's item width.
    productList.SetTabFieldProperties(1, 0, NameFieldEnd, DG::ListBox::Left, DG::ListBox::NoTruncate);
    productList.SetTabFieldProperties(2, NameFieldEnd, productList.GetItemWidth(), DG::ListBox::Left, DG::ListBox::NoTruncate);
    const char* const rows[][2] = {{"产品名称：", "ZARVO"}, {"版本：", LibraryVersion}, {"语言：", "简体中文"}};
    for (const auto& row : rows) {
        productList.AppendItem();
        // After AppendItem the item count is the new row's index, so row indices here start at 1.
        const short last = productList.GetItemCount();
        productList.SetTabItemText(last, 1, GS::UniString(row[0]));
        productList.SetTabItemText(last, 2, GS::UniString(row[1]));
    }
    AttachToAllItems(*this);
}

AddonsInfoPanel::~AddonsInfoPanel()
{
    CHSetDefaultCharCode(HostCharCode);
    DetachFromAllItems(*this);
}

void AddonsInfoPanel::ButtonClicked(const DG::ButtonClickEvent& ev)
{
    if (ev.GetItemId() == OkButton)
        PostCloseRequest(DG::Accept);
}
