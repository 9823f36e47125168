// The 2D-3D and 3D-2D view switches.
#include "tools/SelectionViews.hpp"

#include "ACAPinc.h"
#include "shell/EnvironmentServices.hpp"
#include "shell/ReadElement.hpp"
#include "shell/Reports.hpp"
#include "shell/SelectionNeigs.hpp"

namespace {

// The editable selection; false (reported) when there is none to show.
bool TakeEditableSelection(GS::Array<API_Neig>& selNeigs)
{
    const GSErrCode err = GetSelectionNeigs(selNeigs, true);
    if (err != NoError && err != APIERR_NOSEL) {
        BeepApiError("ACAPI_Selection_GetInfo", err);
        return false;
    }
    if (err == APIERR_NOSEL || selNeigs.IsEmpty()) {
        AlertPrintf("没有选中物体！");
        return false;
    }
    return true;
}

void ChangeWindow(API_WindowTypeID windowType)
{
    API_WindowInfo windowInfo;
    BNZeroMemory(windowInfo);
    windowInfo.typeID = windowType;
    ACAPI_Automate(APIDo_ChangeWindowID, &windowInfo);
}

// Selects the taken selection again in the new window, then zooms to its elements.
void KeepSelection(const GS::Array<API_Neig>& selNeigs, bool zoom)
{
    ACAPI_Element_Select(selNeigs, true);
    if (!zoom)
        return;
    GS::Array<API_Guid> guids;
    for (const API_Neig& neig : selNeigs)
        guids.Push(neig.guid);
    ACAPI_Automate(APIDo_ZoomToElementsID, &guids);
}

}  // namespace

void ShowSelectionIn3D(bool zoom)
{
    GS::Array<API_Neig> selNeigs;
    if (!TakeEditableSelection(selNeigs))
        return;

    ChangeWindow(APIWind_3DModelID);
    KeepSelection(selNeigs, zoom);
}

void ShowSelectionInPlan(bool zoom)
{
    GS::Array<API_Neig> selNeigs;
    if (!TakeEditableSelection(selNeigs))
        return;

    ChangeWindow(APIWind_FloorPlanID);
    bool storyKnown = false;
    short story = 0;
    for (const API_Neig& neig : selNeigs) {
        API_Element element;
        if (ReadElement(neig.guid, element)) {
            story = element.header.floorInd;
            storyKnown = true;
        }
    }
    // The story of the last selected element stays current: going there once
    // shows the same as going to every element's story in turn.
    if (storyKnown)
        GoToStory(story);
    KeepSelection(selNeigs, zoom);
}
