/*
 * Shows the modal about dialog for menu item 32512 only; null parameters or any other item return
 * NoError.
 */
#include "zarvo/AboutMenuCommand.hpp"

#include "zarvo/AddonsInfoPanel.hpp"

namespace {

constexpr short AboutMenuId = 32512;

}  // namespace

GSErrCode AboutMenuCommand(const API_MenuParams* menuParams)
{
    if (menuParams == nullptr || menuParams->menuItemRef.menuResID != AboutMenuId)
        return NoError;
    AddonsInfoPanel dialog;
    dialog.Invoke();
    return NoError;
}
