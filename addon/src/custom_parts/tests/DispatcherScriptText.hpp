// The dispatcher's 2D and 3D script text the custom-panel tests expect.
#pragma once

#include <string>
#include <vector>

namespace zarvotest {

inline std::string DispatcherCallText(const std::vector<std::string>& names)
{
    std::string script;
    for (const std::string& n : names)
        script += "\nif gs_ptype= '" + n + "' then\ncall '" + n + ".gsm' parameters A=A, B=B, ZZYZX=ZZYZX\nend\nendif\n";
    return script;
}

}  // namespace zarvotest
