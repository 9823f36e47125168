// The point input shared by the click, line and polygon operations.
#include "shell/PointInput.hpp"

#include "shell/Reports.hpp"

GSErrCode GetPointInput(const char* prompt, API_GetPointType& point, PointInputAlert alert, Get3DComponentProc componentProc,
                        const Int32* option)
{
    // Zeroing first means any field not set here reaches the host as zero, and cursorSet stays 0
    // unless an option is given.
    BNZeroMemory(point);
    SetInputPrompt(point.prompt, prompt);
    if (option != nullptr)
        point.cursorSet = *option;

    const GSErrCode err = ACAPI_Interface(APIIo_GetPointID, &point, nullptr, reinterpret_cast<void*>(componentProc));
    // A cancel still comes back to the caller as APIERR_CANCEL but is never shown, and Silent
    // shows no error at all.
    if (err != NoError && err != APIERR_CANCEL) {
        if (alert == PointInputAlert::ErrorName)
            AlertPrintf("Error in APIIo_GetPointID: %s", GetApiErrorName(err));
        else if (alert == PointInputAlert::ErrorNumber)
            AlertPrintf("Error in APIIo_GetPointID: %d", int(err));
    }
    return err;
}
