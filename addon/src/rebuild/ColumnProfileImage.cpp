/*
 * Builds the section image of a profiled column. The building material is read by its index, and
 * its cut material and cut fill pen set every edge of the profile item. The points from
 * ColumnProfilePoints are then added as one hatch, with a hotspot at each corner. The points are
 * shifted so that the first corner sits at the origin.
 */
#include "rebuild/ColumnProfileImage.hpp"

namespace {

constexpr Int32 ProfileItemPriority = 3;
constexpr GSFlags ProfileItemFlags = 0x101;
constexpr short CutLinePen = 5;
constexpr short ContourPen = 5;
constexpr short SolidLineType = 1;
constexpr GSFlags EdgeFlags = 8;
constexpr GSFlags HatchFlags = 7;
constexpr short FillPen = 4;
constexpr short BackgroundPen = 12;

// A failed read leaves a zeroed attribute, so the edges then get cut material 0 and pen 0 instead
// of an error.
API_BuildingMaterialType ReadBuildingMaterial(short index)
{
    API_Attribute attribute;
    BNZeroMemory(attribute);
    attribute.header.typeID = API_BuildingMaterialID;
    attribute.header.index = index;
    if (ACAPI_Attribute_Get(&attribute) != NoError)
        BNZeroMemory(attribute);
    return attribute.buildingMaterial;
}

}  // namespace

GS::Array<API_Coord> ColumnProfilePoints(const GS::Array<API_Coord>& corners)
{
    GS::Array<API_Coord> points;
    if (corners.IsEmpty())
        return points;
    // Entry 0 only pads the array, so corner k lands at entry k + 1 and the first corner becomes
    // (0, 0) at entry 1.
    points.Push(API_Coord{0.0, 0.0});
    for (const API_Coord& c : corners)
        points.Push(API_Coord{c.x - corners[0].x, c.y - corners[0].y});
    // This is the closing copy of the origin. For three corners the array holds five points and n
    // is 4.
    points.Push(API_Coord{0.0, 0.0});
    return points;
}

GSErrCode BuildColumnProfileImage(ProfileVectorImage& image, Int32 n, const GS::Array<API_Coord>& points, short buildingMaterial)
{
    // Points 1 to n must exist, so the array needs at least n + 1 entries.
    if (n < 1 || USize(n) >= points.GetSize())
        return APIERR_BADPARS;
    const API_BuildingMaterialType material = ReadBuildingMaterial(buildingMaterial);
    ProfileItem item;
    item.priority = ProfileItemPriority;
    item.flags = ProfileItemFlags;
    item.cutLinePen = CutLinePen;
    item.cutEndLinePen = CutLinePen;
    // One edge record for each hatch point, plus one.
    item.edges.assign(std::size_t(n) + 1,
                      ProfileEdgeData{Int32(material.cutMaterial), material.cutFillPen, SolidLineType, EdgeFlags});

    GX::Pattern::HatchTran tran;
    tran.SetGlobal();
    // A single contour that runs over all n points.
    const UInt32 ends[] = {0, UInt32(n)};
    const GSErrCode err = image.AddHatch(true, VBAttr::ExtendedPen(ContourPen), SolidLineType, buildingMaterial, HatchFlags,
                                         VBAttr::OverriddenExtendedPen(true, VBAttr::ExtendedPen(FillPen)),
                                         VBAttr::OverriddenExtendedPen(true, VBAttr::ExtendedPen(BackgroundPen)), tran, 1, ends,
                                         UInt32(n), &points[1], 0, nullptr, 0.0, item, nullptr, nullptr);
    if (err != NoError)
        return err;
    for (Int32 k = 1; k < n; ++k)
        image.AddHotspot(points[USize(k)]);
    return NoError;
}
