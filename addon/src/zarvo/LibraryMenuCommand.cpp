// Adding the add-on's object library to the active libraries.
#include <cstdio>

#include "shell/CharCodes.hpp"
#include "shell/Reports.hpp"
#include "shell/HostProgramFolder.hpp"
#include "zarvo/MenuCommands.hpp"

const char* const ObjectLibraryRelativePath = "Add-Ons\\ZARVO-Add-Ons\\ZARVO24图库\\ZARVO图库.lcf";

bool AddObjectLibrary(const GS::UniString& relativePath, GS::UniString& message)
{
    // The add-on's character code is set before the relative path, with its non-ASCII folder
    // names, is joined and turned into a C string.
    CHSetDefaultCharCode(AddOnCharCode);
    const GS::UniString programFolder = GetHostProgramFolder();
    const GS::UniString path = programFolder + relativePath;
    // _access with mode 0 tests only whether the path exists. An empty program folder is refused
    // too, because the path would then be relative to an unknown folder.
    if (programFolder.IsEmpty() || _access(path.ToCStr().Get(), 0) == -1) {
        message = GS::UniString("The library is not exist!!");
        return false;
    }

    IO::Location location(path);
    const GSErrCode err = ACAPI_Environment(APIEnv_AddLibrariesID, &location);
    if (err != NoError) {
        char code[16];
        // The error is shown as eight hex digits: -1 read as UInt32 prints 0xFFFFFFFF. Its 10
        // characters and the end mark fit in the 16 bytes.
        std::snprintf(code, sizeof(code), "0x%08X", unsigned(UInt32(err)));
        message = GS::UniString("library  has been failured added to the active libraries:") + GS::UniString(code);
        return false;
    }
    return true;
}

GSErrCode LibraryMenuCommand(const API_MenuParams* menuParams)
{
    if (menuParams->menuItemRef.menuResID != LibraryMenuResID)
        return NoError;

    GS::UniString message;
    // A failure reaches the user only as an alert, and the command still returns NoError.
    if (!AddObjectLibrary(GS::UniString(ObjectLibraryRelativePath), message))
        AlertPrintf("%s", message.ToCStr().Get());
    return NoError;
}
