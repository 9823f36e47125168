#include "shell/SelectionNeigs.hpp"

GSErrCode GetSelectionNeigs(GS::Array<API_Neig>& neigs, bool onlyEditable, bool ignorePartial)
{
    API_SelectionInfo info;
    BNZeroMemory(info);
    const GSErrCode err = ACAPI_Selection_Get(&info, &neigs, onlyEditable, ignorePartial);
    BMKillHandle(reinterpret_cast<GSHandle*>(&info.marquee.coords));
    return err;
}
