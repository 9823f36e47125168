// Basic records of the host API: coordinates, GUIDs, neigs, boxes.
#pragma once

#include <cstring>
#include <functional>

#include "GSRoot.hpp"

struct API_Coord {
    double x, y;
};
inline bool operator==(const API_Coord& a, const API_Coord& b) { return a.x == b.x && a.y == b.y; }
inline bool operator!=(const API_Coord& a, const API_Coord& b) { return !(a == b); }

struct API_Coord3D {
    double x, y, z;
};
// Exact like the 2D form. API_Coord3D has no operator!=, so write !(a == b).
inline bool operator==(const API_Coord3D& a, const API_Coord3D& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

struct API_Vector3D {
    double x, y, z;
};

struct API_Box {
    double xMin, yMin, xMax, yMax;
};

struct API_Box3D {
    double xMin, yMin, zMin, xMax, yMax, zMax;
};

// The fields add up to 4+2+2+1+1+6 = 16 bytes, and the comparisons and hash below work on those
// raw bytes.
struct API_Guid {
    UInt32 time_low;
    UInt16 time_mid;
    UInt16 time_hi_and_version;
    UInt8 clock_seq_hi_and_reserved;
    UInt8 clock_seq_low;
    UInt8 node[6];
};
inline bool operator==(const API_Guid& a, const API_Guid& b) { return std::memcmp(&a, &b, sizeof(API_Guid)) == 0; }
inline bool operator!=(const API_Guid& a, const API_Guid& b) { return !(a == b); }
// Orders by bytes in memory, not by field values. On a little-endian machine time_low 0x100 is
// stored as 00 01 00 00 and 0x1 as 01 00 00 00, so 0x100 sorts first. The order is consistent,
// which is enough for sorted containers.
inline bool operator<(const API_Guid& a, const API_Guid& b) { return std::memcmp(&a, &b, sizeof(API_Guid)) < 0; }

template <>
struct std::hash<API_Guid> {
    // FNV-1a over the 16 raw bytes: each byte is XORed in, then multiplied by the prime. It reads
    // the same bytes operator== compares, so equal GUIDs hash alike, as unordered containers
    // require.
    std::size_t operator()(const API_Guid& g) const noexcept
    {
        const unsigned char* p = reinterpret_cast<const unsigned char*>(&g);
        std::size_t h = 1469598103934665603ull;
        for (std::size_t i = 0; i < sizeof(API_Guid); ++i)
            h = (h ^ p[i]) * 1099511628211ull;
        return h;
    }
};

// IsNullGuid tests against this value through the byte-wise operator==, so a GUID counts as null
// only when all 16 bytes match it.
extern const API_Guid APINULLGuid;

GS::Guid APIGuid2GSGuid(const API_Guid& guid);
API_Guid GSGuid2APIGuid(const GS::Guid& guid);
GS::UniString APIGuidToString(const API_Guid& guid);
// Takes a plain char string, while APIGuidToString returns a GS::UniString.
API_Guid APIGuidFromString(const char* text);
inline bool IsNullGuid(const API_Guid& g) { return g == APINULLGuid; }

using API_AttributeIndex = short;
using API_AttrTypeID = Int32;

// The host's element types, in its published order.
enum API_ElemTypeID : Int32 {
    API_ZombieElemID = 0,
    API_WallID = 1,
    API_ColumnID = 2,
    API_BeamID = 3,
    API_WindowID = 4,
    API_DoorID = 5,
    API_ObjectID = 6,
    API_LampID = 7,
    API_SlabID = 8,
    API_RoofID = 9,
    API_MeshID = 10,
    API_DimensionID = 11,
    API_RadialDimensionID = 12,
    API_LevelDimensionID = 13,
    API_AngleDimensionID = 14,
    API_TextID = 15,
    API_LabelID = 16,
    API_ZoneID = 17,
    API_HatchID = 18,
    API_LineID = 19,
    API_PolyLineID = 20,
    API_ArcID = 21,
    API_CircleID = 22,
    API_SplineID = 23,
    API_HotspotID = 24,
    API_CutPlaneID = 25,
    API_CameraID = 26,
    API_CamSetID = 27,
    API_GroupID = 28,
    API_SectElemID = 29,
    API_DrawingID = 30,
    API_PictureID = 31,
    API_DetailID = 32,
    API_ElevationID = 33,
    API_InteriorElevationID = 34,
    API_WorksheetID = 35,
    API_HotlinkID = 36,
    API_CurtainWallID = 37,
    API_CurtainWallSegmentID = 38,
    API_CurtainWallFrameID = 39,
    API_CurtainWallPanelID = 40,
    API_CurtainWallJunctionID = 41,
    API_CurtainWallAccessoryID = 42,
    API_ShellID = 43,
    API_SkylightID = 44,
    API_MorphID = 45,
    API_ChangeMarkerID = 46,
    // Equals API_ChangeMarkerID, so a loop over element types must run up to and including it.
    API_LastElemType = 46,
};

using API_ElemVariationID = UInt32;
constexpr API_ElemVariationID APIVarId_Generic = 0;
// GS_FOURCC packs the four characters into one number. APIVarId_Generic (0) is the default
// variation of ACAPI_Element_GetRelations.
constexpr API_ElemVariationID APIVarId_GridElement = GS_FOURCC('G', 'R', 'E', 'L');

using API_NeigID = Int32;
// Neig ids of lines and polylines: the element and a point on one of its edges.
constexpr API_NeigID APINeig_Line = 40;
constexpr API_NeigID APINeig_LineOn = 41;
constexpr API_NeigID APINeig_PolyLine = 42;
constexpr API_NeigID APINeig_PolyLineOn = 43;

enum API_ElemPartType : Int32 { APINeigElemPart_None = 0, APINeigElemPart_Edge = 1, APINeigElemPart_Vertex = 2 };

// guid names the element and neigID the kind of point. elemPartType and elemPartIndex pick an edge
// or vertex unless the type is APINeigElemPart_None.
struct API_Neig {
    API_NeigID neigID;
    UInt32 inIndex;
    API_Guid guid;
    API_ElemPartType elemPartType;
    Int32 elemPartIndex;
    UInt32 flags;
};

struct API_Elem_Head {
    API_ElemTypeID typeID;
    API_ElemVariationID variationID;
    API_Guid guid;
    API_AttributeIndex layer;
    short floorInd;
    API_Guid groupGuid;
    API_Guid hotlinkGuid;
    UInt32 modiStamp;
    bool hasMemo;
    bool locked;
    char filler[6];
};

// begIndex and endIndex are coordinate indices of an arc edge, and arcAngle's sign gives its
// direction: +pi/2 is a counter-clockwise quarter circle.
struct API_PolyArc {
    Int32 begIndex;
    Int32 endIndex;
    double arcAngle;  // radians, counter-clockwise positive
};

struct API_Polygon {
    Int32 nCoords;
    Int32 nSubPolys;
    Int32 nArcs;
};
