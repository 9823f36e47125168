/*
 * Linear searches over a layer list. The first match ends the search, and an empty list gives
 * false.
 */
#include "rebuild/RebuildSettings.hpp"

bool IsLayerInList(short layerIndex, const LayerList& list)
{
    for (const Lineinfo_geted& entry : list)
        if (entry.layerIndex == layerIndex)
            return true;
    return false;
}

// Index and name must both match.
bool IsLayerAndNameInList(short layerIndex, const GS::UniString& name, const LayerList& list)
{
    for (const Lineinfo_geted& entry : list)
        if (entry.layerIndex == layerIndex && entry.layerName == name)
            return true;
    return false;
}
