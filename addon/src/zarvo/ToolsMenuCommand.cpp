// The tools menu: view switches and grid commands.
#include "shell/EnvironmentServices.hpp"
#include "shell/Reports.hpp"
#include "tools/GridCommands.hpp"
#include "tools/SelectionViews.hpp"
#include "zarvo/MenuCommands.hpp"

namespace {

// Item indexes of the tools menu, counted from 1. Any other index falls to the switch's default
// and does nothing.
enum ToolsMenuItem : Int32 {
    ShowIn3DItem = 1,
    ShowInPlanItem = 2,
    AlignGridsItem = 3,
    StretchGridsItem = 4,
};

const char* const GridUndoName = "create TJ";

// Grid commands rewrite grouped grid elements: they need group suspension on.
bool CheckGroupsSuspended()
{
    // Without suspension the user is alerted and the caller skips the grid change.
    if (IsSuspendGroupOn())
        return true;
    AlertPrintf("请先暂停组合！");
    return false;
}

}  // namespace

// Returns NoError whether or not the grids were changed.
GSErrCode AlignGridsCommand(const AxisToolSettings& settings)
{
    if (CheckGroupsSuspended())
        AlignGrids(settings);
    return NoError;
}

GSErrCode StretchGridsCommand(const AxisToolSettings& settings)
{
    if (CheckGroupsSuspended())
        StretchGrids(settings);
    return NoError;
}

GSErrCode ToolsMenuCommand(const API_MenuParams* menuParams)
{
    if (menuParams->menuItemRef.menuResID != ToolsMenuResID)
        return NoError;

    switch (menuParams->menuItemRef.itemIndex) {
        case ShowIn3DItem: ShowSelectionIn3D(true); break;
        case ShowInPlanItem:
            ShowSelectionInPlan(true);
            // This alert follows the plan switch on every run of this item, and the logs of runs
            // that use it list it.
            AlertPrintf("3d-2D");
            break;
        case AlignGridsItem: {
            const AxisToolSettings settings;
            // Both grid items run as undoable commands under the same undo name, each with a
            // default-built AxisToolSettings. The group check happens inside the undo body, after
            // the command has started.
            ACAPI_CallUndoableCommand(GS::UniString(GridUndoName), [&settings]() { return AlignGridsCommand(settings); });
            break;
        }
        case StretchGridsItem: {
            const AxisToolSettings settings;
            ACAPI_CallUndoableCommand(GS::UniString(GridUndoName), [&settings]() { return StretchGridsCommand(settings); });
            break;
        }
        default: break;
    }
    return NoError;
}
