// Starting the updater.
#include "shell/CharCodes.hpp"
#include "shell/HostProgramFolder.hpp"
#include "zarvo/MenuCommands.hpp"

namespace {

const char* const UpdaterFolder = "Add-Ons\\ZARVO-Add-Ons\\updateMod";
const char* const UpdaterProgram = "\\Tavrik.exe";
const char* const UpdaterSettingsGroup = "ZARVO24";

}  // namespace

GSErrCode UpdateMenuCommand(const API_MenuParams* menuParams)
{
    if (menuParams->menuItemRef.menuResID != UpdateMenuResID)
        return NoError;

    // The add-on's code is set while the paths are built and turned into C strings. It is set back
    // to the host's code on the way out, even when the folder is empty.
    CHSetDefaultCharCode(AddOnCharCode);
    const GS::UniString programFolder = GetHostProgramFolder();
    // Without the program folder the updater's path would be relative to an unknown folder.
    if (!programFolder.IsEmpty()) {
        const GS::UniString folder = programFolder + GS::UniString(UpdaterFolder);
        const GS::UniString program = folder + GS::UniString(UpdaterProgram);
        // Starts the updater with the settings group as its only argument and its own folder as
        // the working folder. The launch result is not read.
        ShellExecuteA(nullptr, nullptr, program.ToCStr().Get(), UpdaterSettingsGroup, folder.ToCStr().Get(), SW_SHOW);
    }
    CHSetDefaultCharCode(HostCharCode);
    return NoError;
}
