// The profile image of a profile attribute: hatches and hotspots, kept as given.
#include "ProfileVectorImage.hpp"

#include "APIdefs_Errors.h"

// Checks the hatch's arrays against one another before copying anything, so a call that returns
// APIERR_BADPARS leaves the image unchanged; on success the hatch is appended after those already
// added.
GSErrCode ProfileVectorImage::AddHatch(bool contourVisible, const VBAttr::ExtendedPen& contourPen, short contourLineType,
                                       short buildingMaterial, GSFlags hatchFlags, const VBAttr::OverriddenExtendedPen& fillPen,
                                       const VBAttr::OverriddenExtendedPen& backgroundPen,
                                       const GX::Pattern::HatchTran& hatchTran, UInt32 boundaryCount, const UInt32* boundaryEnds,
                                       UInt32 coordCount, const API_Coord* coords, UInt32 arcCount, const API_PolyArc* arcs,
                                       double fillAngle, const ProfileItem& profileItem, const API_Guid* component,
                                       const API_Guid* guid)
{
    // A hatch needs at least one boundary and its coordinates; arcs may be absent only when
    // arcCount is zero.
    if (boundaryCount == 0 || boundaryEnds == nullptr || coords == nullptr || (arcCount > 0 && arcs == nullptr))
        return APIERR_BADPARS;
    // boundaryEnds holds boundaryCount + 1 entries: it starts at 0 and ends at coordCount, so two
    // boundaries of 4 and 5 points give {0, 4, 9} with coordCount 9.
    if (boundaryEnds[0] != 0 || boundaryEnds[boundaryCount] != coordCount)
        return APIERR_BADPARS;
    // Every boundary must span at least three coordinates.
    for (UInt32 b = 1; b <= boundaryCount; ++b)
        if (boundaryEnds[b] < boundaryEnds[b - 1] + 3)
            return APIERR_BADPARS;
    // Each arc must join two neighbouring coordinates, the end index lying within the coordinates.
    for (UInt32 a = 0; a < arcCount; ++a)
        if (arcs[a].begIndex < 0 || arcs[a].endIndex != arcs[a].begIndex + 1 || UInt32(arcs[a].endIndex) >= coordCount)
            return APIERR_BADPARS;
    Hatch hatch;
    hatch.contourVisible = contourVisible;
    hatch.contourPen = contourPen;
    hatch.contourLineType = contourLineType;
    hatch.buildingMaterial = buildingMaterial;
    hatch.hatchFlags = hatchFlags;
    hatch.fillPen = fillPen;
    hatch.backgroundPen = backgroundPen;
    hatch.hatchTran = hatchTran;
    // The closing entry is copied too, so the stored ends keep the boundaryCount + 1 layout.
    hatch.boundaryEnds.assign(boundaryEnds, boundaryEnds + boundaryCount + 1);
    hatch.coords.assign(coords, coords + coordCount);
    if (arcCount > 0)
        hatch.arcs.assign(arcs, arcs + arcCount);
    hatch.fillAngle = fillAngle;
    hatch.profileItem = profileItem;
    // A null component is recorded as absent; a null guid leaves the hatch's default guid.
    hatch.hasComponent = component != nullptr;
    if (component != nullptr)
        hatch.component = *component;
    if (guid != nullptr)
        hatch.guid = *guid;
    hatches.push_back(std::move(hatch));
    return NoError;
}

// Hotspots are appended in call order with no checks.
GSErrCode ProfileVectorImage::AddHotspot(const API_Coord& position)
{
    hotspots.push_back(position);
    return NoError;
}
