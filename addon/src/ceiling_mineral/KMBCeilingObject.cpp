/*
 * Finds the ceiling library part by its name and tells whether a placed element is an object of
 * that part.
 */
#include "ceiling_mineral/KMBCeilingObject.hpp"

#include "ceiling_mineral/KMBCeiling.hpp"
#include "shell/LibraryParts.hpp"

Int32 KMBCeilingPartIndex() { return GetLibPartIndexByName(GS::UniString(KMBCeilingPartName)); }

bool IsKMBCeilingObject(const API_Element& element)
{
    if (element.header.typeID != API_ObjectID)
        return false;
    const Int32 index = KMBCeilingPartIndex();
    // An index of 0 or less matches no element.
    return index > 0 && element.object.libInd == index;
}
