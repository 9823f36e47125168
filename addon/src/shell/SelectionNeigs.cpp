/*
 * Reads the current selection as neigs and counts them by element type. The selection record's
 * marquee handle is taken over whether or not the read succeeds.
 */
#include "shell/SelectionNeigs.hpp"

#include "shell/HeldHandle.hpp"
#include "shell/InputServices.hpp"

GSErrCode GetSelectionNeigs(GS::Array<API_Neig>& neigs, bool onlyEditable, bool ignorePartial)
{
    API_SelectionInfo info;
    BNZeroMemory(info);
    const GSErrCode err = ACAPI_Selection_Get(&info, &neigs, onlyEditable, ignorePartial);
    // Taken over before err is returned, so both outcomes go through it. BNZeroMemory keeps the
    // handle null when the host fills nothing.
    const HeldHandle<API_Coord> marquee(info.marquee.coords);
    return err;
}

std::map<API_ElemTypeID, USize> NeigsByType(const GS::Array<API_Neig>& neigs)
{
    std::map<API_ElemTypeID, USize> counts;
    // operator[] starts each new type at 0. For example, two wall neigs and one slab neig give
    // {wall: 2, slab: 1}.
    for (const API_Neig& neig : neigs)
        ++counts[ElemTypeFromNeig(neig.neigID)];
    return counts;
}
