// Opening the user manual with the system's viewer.
#include "shell/Reports.hpp"
#include "shell/HostProgramFolder.hpp"
#include "zarvo/MenuCommands.hpp"

namespace {

const char* const ManualRelativePath = "Add-Ons\\ZARVO-Add-Ons\\ZARVO-Add-Ons24\\ZARVO3.5使用手册R24.pdf";

// The longest path the shell opens, in UTF-16 units without the end mark.
constexpr USize ShellPathMaxUnits = USize(MAX_PATH) - 1;

}  // namespace

GSErrCode ManualMenuCommand(const API_MenuParams* menuParams)
{
    if (menuParams->menuItemRef.menuResID != ManualMenuResID)
        return NoError;

    const GS::UniString folder = GetHostProgramFolder();
    const GS::UniString manual = folder + GS::UniString(ManualRelativePath);
    if (folder.IsEmpty() || manual.GetLength() > ShellPathMaxUnits) {
        AlertPrintf("操作指南的路径过长，无法打开：\n%s", manual.ToCStr().Get());
        return NoError;
    }
    ShellExecuteA(nullptr, "open", manual.ToCStr().Get(), nullptr, nullptr, SW_SHOW);
    return NoError;
}
