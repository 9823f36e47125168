// ProfileVectorImage (VectorImage module): the drawing that defines a profile
// attribute's section: its hatches, each with the profile item that gives the
// section's cut and edges, and its hotspots. With the pens (VBAttr) and the
// hatch transformation (Pattern module) that a hatch takes.
#pragma once

#include <vector>

#include "APIdefs_Base.h"
#include "GSRoot.hpp"

namespace VBAttr {

// A pen of the pen table, by index.
class ExtendedPen {
public:
    ExtendedPen(short index = 0) : index(index) {}
    short GetIndex() const { return index; }

private:
    short index;
};

// A pen that a drawing item sets for itself (overridden), or leaves to the
// attribute it is drawn with.
class OverriddenExtendedPen {
public:
    OverriddenExtendedPen() = default;
    OverriddenExtendedPen(bool overridden, const ExtendedPen& pen) : overridden(overridden), pen(pen) {}
    bool IsOverridden() const { return overridden; }
    const ExtendedPen& GetPen() const { return pen; }

private:
    bool overridden = false;
    ExtendedPen pen;
};

}  // namespace VBAttr

namespace GX {
namespace Pattern {

// How a hatch's pattern lies: fitted to the model's origin (global) or to
// the hatch, moved and turned.
class HatchTran {
public:
    void SetGlobal()
    {
        global = true;
        offset = API_Coord{0.0, 0.0};
        angle = 0.0;
    }
    void SetLocal(const API_Coord& origin, double rotation)
    {
        global = false;
        offset = origin;
        angle = rotation;
    }
    bool IsGlobal() const { return global; }
    const API_Coord& GetOffset() const { return offset; }
    double GetAngle() const { return angle; }

private:
    bool global = false;
    API_Coord offset{0.0, 0.0};
    double angle = 0.0;
};

}  // namespace Pattern
}  // namespace GX

// One edge of a profile's section: the surface and the pen it shows, its
// line type and its flags.
struct ProfileEdgeData {
    Int32 material = 0;
    short pen = 0;
    short lineType = 0;
    GSFlags flags = 0;
};

// The profile data of one hatch: a header (priority, flags, the pens of the
// cut line and of its ends) and one edge record per boundary point and one
// more.
struct ProfileItem {
    Int32 priority = 0;
    GSFlags flags = 0;
    short cutLinePen = 0;
    short cutEndLinePen = 0;
    std::vector<ProfileEdgeData> edges;
};

class ProfileVectorImage {
public:
    // A hatch as it was added.
    struct Hatch {
        bool contourVisible = false;
        VBAttr::ExtendedPen contourPen;
        short contourLineType = 0;
        short buildingMaterial = 0;
        GSFlags hatchFlags = 0;
        VBAttr::OverriddenExtendedPen fillPen;
        VBAttr::OverriddenExtendedPen backgroundPen;
        GX::Pattern::HatchTran hatchTran;
        std::vector<UInt32> boundaryEnds;  // boundaries + 1 entries, the first 0, the last the point count
        std::vector<API_Coord> coords;
        std::vector<API_PolyArc> arcs;
        double fillAngle = 0.0;
        ProfileItem profileItem;
        bool hasComponent = false;
        API_Guid component{};
        API_Guid guid{};
    };

    // Adds a hatch of `boundaryCount` boundaries: `boundaryEnds` holds
    // boundaryCount + 1 entries (0 first, then the index past each boundary's
    // last point, the last one coordCount); `arcs` bend the edges they name.
    // The component and the GUID may be null. APIERR_BADPARS for a boundary
    // list that does not cover the points, a boundary of fewer than three
    // points, or arcs naming no edge.
    GSErrCode AddHatch(bool contourVisible, const VBAttr::ExtendedPen& contourPen, short contourLineType, short buildingMaterial,
                       GSFlags hatchFlags, const VBAttr::OverriddenExtendedPen& fillPen,
                       const VBAttr::OverriddenExtendedPen& backgroundPen, const GX::Pattern::HatchTran& hatchTran,
                       UInt32 boundaryCount, const UInt32* boundaryEnds, UInt32 coordCount, const API_Coord* coords,
                       UInt32 arcCount, const API_PolyArc* arcs, double fillAngle, const ProfileItem& profileItem,
                       const API_Guid* component, const API_Guid* guid);
    GSErrCode AddHotspot(const API_Coord& position);

    USize GetHatchCount() const { return USize(hatches.size()); }
    const Hatch& GetHatch(USize index) const { return hatches[index]; }
    const std::vector<API_Coord>& GetHotspots() const { return hotspots; }
    bool IsEmpty() const { return hatches.empty() && hotspots.empty(); }

private:
    std::vector<Hatch> hatches;
    std::vector<API_Coord> hotspots;
};
