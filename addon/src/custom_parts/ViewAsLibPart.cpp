// Saving the current view as a library part.
#include "custom_parts/CustomLibraryParts.hpp"
#include "shell/Reports.hpp"

// Saves only the current selection, as a static, placeable object file at `location`. A failure is
// alerted here with its error number and returned, so callers do not alert again.
GSErrCode SaveViewAsPicture(IO::Location location)
{
    API_FileSavePars file;
    BNZeroMemory(file);
    file.fileTypeID = APIFType_Object;
    file.file = &location;
    API_SavePars_Object options;
    BNZeroMemory(options);
    options.saveSelOnly = 1;
    options.isStatic = true;
    options.is2D = true;
    options.isPlaceable = true;
    options.isTransparent = false;
    const GSErrCode err = ACAPI_Automate(APIDo_SaveID, &file, &options);
    if (err != NoError)
        AlertPrintf("Error in APIDo_SaveID (pict): %d", int(err));
    return err;
}
