/*
 * Opens the hub palette from its menu item, first warning when the object library's version is
 * missing or differs from LibraryVersion. A palette already on screen is left as it is, and the
 * version is not checked again.
 */
#include "zarvo/HubMenuCommand.hpp"

#include "shell/LibraryVersionCheck.hpp"
#include "shell/Reports.hpp"
#include "zarvo/ZarvoMainPanel.hpp"
#include "zarvo/LibraryVersion.hpp"

namespace {

constexpr short HubMenuId = 32505;

// Tells the user when the loaded object library does not match the add-on.
void CheckLibraryVersion()
{
    const GS::UniString version = ReadLibraryVersion();
    // An empty version gets the load-the-library alert and skips the comparison, so the user sees
    // only one of the two alerts.
    if (version.IsEmpty()) {
        AlertPrintf("%s", "ZARVO图库未加载，请使用菜单命令“加载图库”加载图库");
        return;
    }
    if (version != GS::UniString(LibraryVersion))
        AlertPrintf("ZARVO图库版本与软件不匹配  \n当前图库版本是：%s\n当前软件版本是：%s\n请注意检查图库", version.ToCStr().Get(),
                    LibraryVersion);
}

}  // namespace

GSErrCode HubMenuCommand(const API_MenuParams* menuParams)
{
    // A null pointer or any other menu's id returns NoError untouched.
    if (menuParams == nullptr || menuParams->menuItemRef.menuResID != HubMenuId)
        return NoError;
    ZarvoMainPanel& hub = ZarvoMainPanel::GetInstance();
    if (hub.IsVisible())
        return NoError;
    CheckLibraryVersion();
    hub.Show(PaletteShowPosition);
    return NoError;
}
