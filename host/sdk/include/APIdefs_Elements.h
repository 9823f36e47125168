// Element records of the host API. Every record starts with its header, so
// that API_Element::header reads the header of any of them.
#pragma once

#include "APIdefs_Base.h"

struct API_WallType {
    API_Elem_Head head;
    API_Coord begC, endC;
    double angle;  // arc angle of a curved wall, 0 for a straight one
    double thickness, thickness1;
    double height;
    double bottomOffset;
    double offset;  // reference line offset
    short relativeTopStory;
    short material;  // building material / surface
    API_Polygon poly;
    bool flipped;
    char filler[7];
    Int32 kind;        // the wall's kind number (5000, 5100, ... as the add-on sets it)
    Int32 structure;   // API_BasicStructure, API_CompositeStructure or API_ProfileStructure
    short profileInd;  // the profile attribute of a profiled wall
    char filler2[6];
};

// How a wall's or column's section is built.
enum API_ModelElemStructureType : Int32 { API_BasicStructure = 0, API_CompositeStructure = 1, API_ProfileStructure = 2 };

struct API_ColumnType {
    API_Elem_Head head;
    API_Coord origoPos;
    double axisRotationAngle;
    double height;
    double bottomOffset;
    double coreWidth, coreDepth;
    bool circular;
    char filler[7];
    short material;
    short relativeTopStory;
    Int32 structure;   // API_BasicStructure or API_ProfileStructure
    short profileInd;  // the profile attribute of a profiled column
    char filler2[2];
    Int32 anchorPoint;  // 0 the profile's origin, 4 the middle of the section
    char filler3[4];
};

struct API_BeamType {
    API_Elem_Head head;
    API_Coord begC, endC;
    double level;
    double width, height;
    double offset;
    short material;
    char filler[6];
};

struct API_OpeningBaseType {
    Int32 libInd;
    double width, height;
    bool reflected, oSide;
    char filler[6];
};

struct API_WindowType {
    API_Elem_Head head;
    API_OpeningBaseType openingBase;
    API_Guid owner;  // the wall
    double objLoc;   // position along the wall's reference line
    double lower;    // sill height
};
using API_DoorType = API_WindowType;

struct API_ObjectType {
    API_Elem_Head head;
    Int32 libInd;
    API_Coord pos;
    double level;
    double angle;
    double xRatio, yRatio;
    bool reflected;
    bool useObjMaterials;    // the part's own materials in place of `mat`
    API_AttributeIndex mat;  // the object's material override (a building material)
    char filler[4];
    API_Guid ownerGuid;
};
using API_LampType = API_ObjectType;

struct API_SlabType {
    API_Elem_Head head;
    API_Polygon poly;
    double level;
    double thickness;
    double offsetFromTop;
    short topMat, botMat, sideMat;
    char filler[2];
};

struct API_RoofType {
    API_Elem_Head head;
    API_Polygon poly;
    double level;
    double thickness;
};

struct API_ZoneType {
    API_Elem_Head head;
    API_Polygon poly;
    API_Coord pos;
    UniChar roomName[256];
    UniChar roomNoStr[256];
    double roomBaseLev;
    double roomHeight;
};

struct API_HatchType {
    API_Elem_Head head;
    API_Polygon poly;
    short fillInd;
    short fillPen;
    short bkgPen;
    short contPen;
};

struct API_LineType {
    API_Elem_Head head;
    API_Coord begC, endC;
    short linePen;
    short ltypeInd;
    char filler[4];
};

struct API_PolyLineType {
    API_Elem_Head head;
    API_Polygon poly;
    short linePen;
    short ltypeInd;
    char filler[4];
};

struct API_ArcType {
    API_Elem_Head head;
    API_Coord origC;
    double r;
    double begAng, endAng;  // radians
    double ratio;
    bool whole;
    bool reflected;
    char filler[6];
    short linePen;
    short ltypeInd;
    char filler2[4];
};
using API_CircleType = API_ArcType;

struct API_HotspotType {
    API_Elem_Head head;
    API_Coord pos;
    double height;
};

// Text anchors: the point of the text its location gives.
enum API_AnchorID : Int32 {
    APIAnc_LT = 1,
    APIAnc_MT = 2,
    APIAnc_RT = 3,
    APIAnc_MM = 4,  // the centre
    APIAnc_LM = 5,
    APIAnc_RM = 6,
    APIAnc_LB = 7,
    APIAnc_MB = 8,
    APIAnc_RB = 9,
};

struct API_TextType {
    API_Elem_Head head;
    API_Coord loc;
    double angle;
    double size;   // character height, mm
    double width;  // a text block's width, mm, at which its lines wrap; 0: not wrapped
    short pen;
    short font;
    Int32 anchor;  // API_AnchorID
    bool nonBreaking;
    bool usedContent;
    char filler[6];
};

// One witness point of a linear dimension.
struct API_DimElem {
    API_Neig base;  // element and point the dimension is attached to
    API_Coord loc;  // position of the point
    API_Guid elemGuid;
    double witnessVal;
    Int32 witnessForm;
    bool fixedPos;
    char filler[3];
    API_Coord pos;  // x of the point, y of the reference line
    UniChar note[64];
};

struct API_DimensionType {
    API_Elem_Head head;
    API_Coord refC;
    API_Vector3D direction;
    Int32 nDimElem;
    Int32 dimAppear;
    Int32 textPos;
    Int32 textWay;
    bool defStaticDim;
    bool usedIn3D;
    bool horizontalText;
    bool detailedMarker;
    Int32 witnessForm;
    double witnessVal;
    UniChar defNote[64];  // the note every new witness point starts with
    double noteSize;      // text size of the default note
    double markerSize;    // size of the dimension marker
};

enum API_LblClassID : Int32 { APILblClass_Text = 1, APILblClass_Symbol = 2 };
constexpr UInt32 API_LabelClass_Symbol = GS_FOURCC('S', 'Y', 'M', 'B');

struct API_LabelType {
    API_Elem_Head head;
    API_ElemTypeID parentType;
    API_Guid parent;
    UInt32 labelClass;  // 'SYMB' for a library-part label, else text
    Int32 libInd;
    API_Coord begC, midC, endC;
    double angle;
    bool createAtDefaultPosition;
    bool framed;
    bool hasLeaderLine;
    bool independentAnchor;
    bool fixedAngle;
    char filler[3];
    UInt64 textValue;  // copied from the defaults for a text label
    Int32 anchorPoint;
    Int32 pen;
};

// What a section, elevation or interior-elevation view shows of one model
// element (its parent). In a view's database begC and endC are the lower
// left and upper right corners of the parent's extent in the view's
// coordinates, origin is the parent's reference point in the plan at its
// base height, and angle the parent's direction in the plan.
struct API_SectElemType {
    API_Elem_Head head;
    API_ElemTypeID parentType;
    API_Guid parentGuid;
    API_Coord begC, endC;
    API_Coord3D origin;
    double angle;
};

// A section (API_CutPlaneID), elevation or interior-elevation marker. It is a
// model element and has no parent; its view has a database of its own. The
// memo's section segments give its cut line and its depth line.
struct API_ViewMarkerType {
    API_Elem_Head head;
    API_Guid databaseUnId;  // the view's database
};

struct API_CurtainWallType {
    API_Elem_Head head;
    API_Polygon polygon;
    double height;
};

union API_Element {
    API_Elem_Head header;
    API_WallType wall;
    API_ColumnType column;
    API_BeamType beam;
    API_WindowType window;
    API_DoorType door;
    API_ObjectType object;
    API_LampType lamp;
    API_SlabType slab;
    API_RoofType roof;
    API_ZoneType zone;
    API_HatchType hatch;
    API_LineType line;
    API_PolyLineType polyLine;
    API_ArcType arc;
    API_CircleType circle;
    API_HotspotType hotspot;
    API_TextType text;
    API_DimensionType dimension;
    API_LabelType label;
    API_SectElemType sectElem;
    API_ViewMarkerType cutPlane;
    API_ViewMarkerType elevation;
    API_ViewMarkerType interiorElevation;
    API_CurtainWallType curtainWall;
};

// GDL parameter of a library part or a placed object.
enum API_AddParID : Int32 {
    APIParT_Integer = 1,
    APIParT_Length = 2,
    APIParT_Angle = 3,
    APIParT_RealNum = 4,
    APIParT_LightSw = 5,
    APIParT_ColRGB = 6,
    APIParT_Intens = 7,
    APIParT_LineTyp = 8,
    APIParT_Mater = 9,
    APIParT_FillPat = 10,
    APIParT_PenCol = 11,
    APIParT_CString = 12,
    APIParT_Boolean = 13,
    APIParT_Separator = 14,
    APIParT_Title = 15,
    APIParT_BuildingMaterial = 16,
    APIParT_Profile = 17,
    APIParT_Dictionary = 18,
};

constexpr short API_ParSimple = 0;
constexpr short API_ParArray = 2;

constexpr UInt32 API_NameLen = 32;
constexpr UInt32 API_UAddParStrLen = 256;
constexpr UInt32 API_UAddParDescLen = 128;

struct API_AddParType {
    API_AddParID typeID;
    short typeMod;  // API_ParArray for arrays
    short index;
    UInt32 flags;
    char name[API_NameLen];
    UniChar uDescname[API_UAddParDescLen];
    union {
        double real;
        UniChar uStr[API_UAddParStrLen];
        GSHandle array;  // rows x columns doubles, or packed UTF-16 texts each ended by 0
    } value;
    Int32 dim1;  // rows
    Int32 dim2;  // columns
};

struct API_ElementMemo {
    API_Coord** coords;
    Int32** pends;
    API_PolyArc** parcs;
    UInt32** vertexIDs;
    UInt32** edgeIDs;
    API_AddParType** params;
    API_DimElem** dimElems;
    GS::UniString* textContent;
    API_Coord** beamSegments;
    GS::Array<API_Coord>* linkedCoords;
    // Markers: the points of the cut line and of the depth line; the view
    // looks from the cut line towards the depth line.
    API_Coord** sectionSegmentMainCoords;
    API_Coord** sectionSegmentDepthCoords;
};

// Memo parts for get and change calls.
constexpr UInt64 APIMemoMask_Polygon = 0x0000000000000001ull;
constexpr UInt64 APIMemoMask_Gables = 0x0000000000000002ull;
constexpr UInt64 APIMemoMask_AddPars = 0x0000000000000004ull;
constexpr UInt64 APIMemoMask_DimElems = 0x0000000000000008ull;
constexpr UInt64 APIMemoMask_TextContent = 0x0000000000000010ull;
constexpr UInt64 APIMemoMask_SectionSegments = 0x0000000000000020ull;
constexpr UInt64 APIMemoMask_All = 0xFFFFFFFFFFFFFFFFull;

// Flags of element user data.
constexpr GSFlags APIUserDataFlag_UndoRelevant = 0x0004;
constexpr GSFlags APIUserDataFlag_SkipRecalcAndDraw = 0x0008;

struct API_ElementUserData {
    Int32 dataVersion;
    Int32 platformSign;
    GSFlags flags;
    GSHandle dataHdl;
};

// Edit operations on element sets.
enum API_EditCmdID : Int32 {
    APIEdit_Drag = GS_FOURCC('D', 'R', 'A', 'G'),
    APIEdit_Rotate = GS_FOURCC('R', 'O', 'T', 'Z'),
    APIEdit_Mirror = GS_FOURCC('M', 'I', 'R', 'R'),
    APIEdit_Elevate = GS_FOURCC('E', 'L', 'E', 'V'),
    APIEdit_Stretch = GS_FOURCC('S', 'T', 'R', 'E'),
    APIEdit_Resize = GS_FOURCC('R', 'S', 'I', 'Z'),
    APIEdit_PolyDrag = GS_FOURCC('P', 'D', 'S', 'T'),
    APIEdit_PolyHeightStretch = GS_FOURCC('P', 'H', 'S', 'T'),
    APIEdit_VertStretch = GS_FOURCC('V', 'S', 'T', 'R'),
};

struct API_EditPars {
    API_EditCmdID typeID;
    bool withDelete;
    bool isDepthEdit;
    char filler[2];
    API_Coord3D origC;
    API_Coord3D begC;
    API_Coord3D endC;
    API_Coord3D endC2;  // resize: the point that gives the new size
};

// Element tool commands (grouping and the like).
enum API_ToolCmdID : Int32 {
    APITool_Group = 1,
    APITool_Ungroup = 2,
    APITool_SuspendGroups = 3,
    APITool_Lock = 4,
    APITool_Unlock = 5,
    APITool_BringToFront = 6,
    APITool_SendToBack = 7,
};

// Element filter flags of ACAPI_Element_Filter / GetElemList.
constexpr UInt32 APIFilt_None = 0;
constexpr UInt32 APIFilt_IsEditable = 0x00000001;
constexpr UInt32 APIFilt_OnVisLayer = 0x00000002;
constexpr UInt32 APIFilt_OnActFloor = 0x00000004;
constexpr UInt32 APIFilt_In3D = 0x00000008;
constexpr UInt32 APIFilt_IsVisibleByRenovation = 0x00000010;
constexpr UInt32 APIFilt_IsInStructureDisplay = 0x00000020;

// Clears a mask record (every field of the element to be left as it is).
#define ACAPI_ELEMENT_MASK_CLEAR(mask) std::memset(&(mask), 0, sizeof(mask))
#define ACAPI_ELEMENT_MASK_SETFULL(mask) std::memset(&(mask), 0xFF, sizeof(mask))
// Marks one field of an element record as changed in a mask.
#define ACAPI_ELEMENT_MASK_SET(mask, type, field) \
    std::memset(reinterpret_cast<char*>(&(mask)) + offsetof(type, field), 0xFF, sizeof(static_cast<type*>(nullptr)->field))
#define ACAPI_ELEMENT_MASK_CHECK(mask, type, field) (*(reinterpret_cast<const char*>(&(mask)) + offsetof(type, field)) != 0)
