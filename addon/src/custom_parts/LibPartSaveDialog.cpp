// Choosing the name and place of a new custom panel.
#include "custom_parts/CustomLibraryParts.hpp"
#include "shell/LibPartRecords.hpp"
#include "shell/Reports.hpp"

// Reopens the save dialog until the user picks a valid name that no object part uses, and then
// returns true with `location` holding the pick. Returns false on cancel or a dialog error. A
// failed search counts as a free name.
bool AskUniqueLibPartName(IO::Location& location)
{
    for (;;) {
        bool confirmed = false;
        if (ACAPI_Interface(APIIo_SaveLibPartFileDialogID, &confirmed, &location) != NoError || !confirmed)
            return false;
        const GS::UniString name = PartNameOfLocation(location);
        if (!IsValidCustomPanelName(name)) {
            AlertPrintf("%s", "构件名称不能包含路径分隔符、“..”、冒号、引号或控制字符，请另外选择一个构件名称");
            continue;
        }
        API_LibPart existing;
        if (SearchLibPart(name, APILib_ObjectID, existing) != NoError)
            return true;
        AlertPrintf("%s", "同名构件已经存在，请另外选择一个构件名称");
    }
}
