// The entry points the host calls when it loads and unloads the add-on.
#include "ACAPinc.h"
#include "ceiling_mineral/KMBCommands.hpp"
#include "dispatcher/OnSelectionChanged.hpp"
#include "floor/FloorPaving.hpp"
#include "zarvo/AboutMenuCommand.hpp"
#include "zarvo/HubMenuCommand.hpp"
#include "shell/PaletteConvention.hpp"
#include "shell/SelectionDispatch.hpp"
#include "zarvo/MenuCommands.hpp"

namespace {

constexpr Int32 AddOnNameResID = 32000;

}  // namespace

API_AddonType CheckEnvironment(API_EnvirParams* envir)
{
    const GSResModule resModule = ACAPI_GetOwnResModule();
    // Strings 1 and 2 of string resource 32000 give the name and description the host shows for
    // the add-on.
    RSGetIndString(&envir->addOnInfo.name, AddOnNameResID, 1, resModule);
    RSGetIndString(&envir->addOnInfo.description, AddOnNameResID, 2, resModule);
    return APIAddon_Normal;
}

GSErrCode RegisterInterface()
{
    // The five user menus share one prompt resource, and their registration results are not
    // checked; only the tools menu's result, registered under Extras, goes back to the host.
    const short userMenus[] = {HubMenuResID, ManualMenuResID, UpdateMenuResID, LibraryMenuResID, AboutMenuResID};
    for (short menu : userMenus)
        ACAPI_Register_Menu(menu, MenuPromptResID, MenuCode_UserDef, Menu_NoFlags);
    return ACAPI_Register_Menu(ToolsMenuResID, MenuPromptResID, MenuCode_Extras, Menu_NoFlags);
}

GSErrCode Initialize()
{
    // Every menu registered in RegisterInterface gets its handler here, but only the last
    // install's error code is returned.
    SetSelectionDispatcher(OnSelectionChanged);
    RegisterKMBCeilingRefit();
    RegisterFloorPavingRefits();
    ACAPI_Install_MenuHandler(HubMenuResID, HubMenuCommand);
    ACAPI_Install_MenuHandler(ManualMenuResID, ManualMenuCommand);
    ACAPI_Install_MenuHandler(UpdateMenuResID, UpdateMenuCommand);
    ACAPI_Install_MenuHandler(LibraryMenuResID, LibraryMenuCommand);
    ACAPI_Install_MenuHandler(AboutMenuResID, AboutMenuCommand);
    return ACAPI_Install_MenuHandler(ToolsMenuResID, ToolsMenuCommand);
}

GSErrCode FreeData()
{
    // Palettes still open at unload are destroyed before the add-on is freed; NoError is returned
    // in every case.
    DestroyPalettesLeftAtUnload();
    return NoError;
}
