/*
 * Picks a palette tool mode from the current window's type and enables the matching button list
 * while disabling the other; NoToolsMode disables both lists.
 */
#include "annotation/ToolModes.hpp"

short ToolModeForCurrentWindow(bool enabling)
{
    API_WindowInfo window;
    BNZeroMemory(window);
    // A failed window lookup gives no tools, just as disabling does.
    if (!enabling || ACAPI_Database(APIDb_GetCurrentWindowID, &window) != NoError)
        return NoToolsMode;
    switch (window.typeID) {
        case APIWind_FloorPlanID: return PlanToolMode;
        case APIWind_SectionID:
        case APIWind_ElevationID:
        case APIWind_InteriorElevationID: return ElevationToolMode;
        default: return NoToolsMode;
    }
}

void ApplyToolMode(short resourceId, short mode, std::initializer_list<short> planButtons,
                   std::initializer_list<short> elevationButtons)
{
    // Any other value returns before touching a button, so the palette keeps its current state.
    if (mode != PlanToolMode && mode != ElevationToolMode && mode != NoToolsMode)
        return;
    for (short item : planButtons) {
        if (mode == PlanToolMode)
            DGEnableItem(resourceId, item);
        else
            DGDisableItem(resourceId, item);
    }
    for (short item : elevationButtons) {
        if (mode == ElevationToolMode)
            DGEnableItem(resourceId, item);
        else
            DGDisableItem(resourceId, item);
    }
}
