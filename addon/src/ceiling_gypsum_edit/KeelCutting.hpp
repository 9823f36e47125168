// Refitting selected keels to a new outline: the keels on one axis line form
// a group; each group's line is cut by the outline again, its pieces moved
// and resized, surplus pieces deleted and missing ones added as copies of the
// group's first keel.
#pragma once

#include "ceiling_gypsum/KEELELEMENTINDEXANDVALUES.hpp"
#include "geometry/FlatContour.hpp"

struct KeelGroup {
    API_Guid key;                 // the group's first keel
    GS::Array<API_Guid> members;  // the key first
};

// Groups the keels of that library part lying on one axis line, in the order
// they are given; a keel joins the first group whose key is parallel to it
// and lies on its axis.
void GroupParallelKeels(Int32 libPartIndex, const GS::Array<API_Element>& keels, GS::Array<KeelGroup>& groups);

// Refits each group to the pieces of its line inside the outline; groups
// whose line misses the outline stay. `record` is bound to the keels' part.
void CutKeelsByOutline(const GS::Array<KeelGroup>& groups, const GS::HashTable<API_Guid, API_Element>& keels,
                       const FlatContourList& outline, KEELELEMENTINDEXANDVALUES record);
