// The scripts of a dispatcher part: its 2D and 3D scripts call the custom
// panel that "gs_ptype" names, and its master script lists the panels in "pt".
#include <string>

#include "custom_parts/CustomLibraryParts.hpp"

GS::UniString DispatcherCallScript(const GS::Array<GS::UniString>& names)
{
    std::string script;
    for (const GS::UniString& name : names) {
        const std::string n = name.ToUtf8();
        script += "\nif gs_ptype= '" + n + "' then\n";
        script += "call '" + n + ".gsm' parameters A=A, B=B, ZZYZX=ZZYZX\n";
        script += "end\n";
        script += "endif\n";
    }
    return GS::UniString(script);
}

GS::UniString DispatcherMasterScript(const GS::Array<GS::UniString>& names)
{
    if (names.IsEmpty())
        return GS::UniString();
    std::string script = "\ndim pt[" + std::to_string(names.GetSize()) + "]\n";
    for (USize i = 0; i < names.GetSize(); ++i)
        script += "pt[" + std::to_string(i + 1) + "]='" + names[i].ToUtf8() + "'\n";
    return GS::UniString(script);
}
