// Group suspension and the Windows user name.
#include "shell/EnvironmentServices.hpp"

#include "shell/Reports.hpp"

bool IsSuspendGroupOn()
{
    bool suspended = false;
    if (ACAPI_Environment(APIEnv_IsSuspendGroupOnID, &suspended) != NoError)
        return false;
    return suspended;
}

std::string GetWindowsUserName()
{
    char name[256] = {};
    DWORD size = sizeof(name);
    // A failed read leaves the name empty, and the last byte is forced to 0 so the buffer always
    // ends in a terminator.
    if (!GetUserNameA(name, &size))
        name[0] = '\0';
    name[sizeof(name) - 1] = '\0';
    // The name is written to the report window even when it is empty.
    ReportPrintf("%s", name);
    return name;
}
