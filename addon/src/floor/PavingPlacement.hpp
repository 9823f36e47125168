// Placing paving objects: the part of the record's kind looked up once per
// command, then one object per contour.
#pragma once

#include "floor/ContourParams.hpp"
#include "floor/FloorPaving.hpp"

// The part a paving of that kind places; null for a kind that names none.
const char* PavingPartOfKind(short kind);

class PavingPlacer {
public:
    // Looks up the kind's part and makes it the object tool's default.
    explicit PavingPlacer(short kind);

    // One paving object at the origin on the record's layer and elevation,
    // linked to the source and observed, with its contour written. Alerts
    // "未加载图库" when the part is not loaded. The new object's GUID, or null.
    API_Guid Place(const ContourList& list, const FlatContour& setBack, Int32 count, const API_Coord& origin,
                   const API_Coord& boxMin, const API_Coord& boxMax, double area, const LayerElevParams& layerElev,
                   double setBackJoint, const API_Guid& source);

private:
    short kind = 0;
    Int32 libInd = -1;
    API_Element defaults{};
};

// The outline of a source polygon set back by the joint (unchanged when the offset fails).
FlatContour SetBackOutline(const SourcePolygon& polygon, double setBackJoint);
