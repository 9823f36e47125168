// What the host tells about an element's geometry beyond its record: its
// hotspots, a wall's plan outline after its joins, and the elements connected
// to it. The order and numbering are the host's (README, "Hotspots, outlines
// and connections").
#pragma once

#include "APIdefs_Base.h"
#include "Array.hpp"

namespace GS {

template <typename T1, typename T2>
struct Pair {
    T1 first;
    T2 second;
};

}  // namespace GS

// Neig ids of a wall's hotspots.
constexpr API_NeigID APINeig_Wall = 1;            // the reference line's two ends
constexpr API_NeigID APINeig_WallCorner = 2;      // the plan outline's corners at the wall's bottom
constexpr API_NeigID APINeig_WallCornerTop = 3;   // the same corners at its top
constexpr API_NeigID APINeig_WallArcFirst = 69;   // a curved wall: the middle of its first face's arc
constexpr API_NeigID APINeig_WallArcSecond = 70;  // a curved wall: the middle of its second face's arc

using API_ElemFilterFlags = UInt32;

// A wall's relation record (ACAPI_Element_GetRelations with another type of
// wall): its plan polygon after its joins with the walls of its story.
struct API_WallRelation {
    Int32 nCoords;  // corners + 1: the last repeats the first
    char filler[4];
    API_Coord** coords;  // 1-based, entry 0 unused; the caller kills the handle
};

// The element's hotspots in the host's order, each its neig and its point
// (z above the element's story). The list is replaced.
GSErrCode ACAPI_Element_GetHotspots(const API_Guid& guid, GS::Array<GS::Pair<API_Neig, API_Coord3D>>* hotspotArray);

// The relation data of an element with the elements of another type; walls
// answer for the wall type with an API_WallRelation.
GSErrCode ACAPI_Element_GetRelations(const API_Guid& guid, API_ElemTypeID otherType, void* relData,
                                     API_ElemVariationID otherVariation = APIVarId_Generic);

// The elements of that type connected to the element: a wall's doors or
// windows, an opening's wall, the walls joined to a wall. The list is replaced;
// the filter bits are those of ACAPI_Element_Filter.
GSErrCode ACAPI_Element_GetConnectedElements(const API_Guid& guid, API_ElemTypeID connectedElemType,
                                             GS::Array<API_Guid>* connectedElements, API_ElemFilterFlags filterBits = 0);
