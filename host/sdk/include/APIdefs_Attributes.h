// Attributes: layers, materials, profiles and the like.
#pragma once

#include "APIdefs_Base.h"

enum API_AttrTypeValue : Int32 {
    API_ZombieAttrID = 0,
    API_PenID = 1,
    API_LayerID = 2,
    API_LinetypeID = 3,
    API_FilltypeID = 4,
    API_CompWallID = 5,
    API_MaterialID = 6,
    API_CityID = 7,
    API_LayerCombID = 8,
    API_ZoneCatID = 9,
    API_ProfileID = 10,
    API_PenTableID = 11,
    API_MEPSystemID = 12,
    API_OperationProfileID = 13,
    API_BuildingMaterialID = 14,
};

// Layer flags.
constexpr GSFlags APILay_Hidden = 0x0001;
constexpr GSFlags APILay_Locked = 0x0002;

struct API_Attr_Head {
    API_AttrTypeID typeID;
    API_AttributeIndex index;
    short filler;
    GSFlags flags;
    char name[256];
    GS::UniString* uniStringNamePtr;  // when set, Get fills it with the name
    API_Guid guid;
};

struct API_LayerType {
    API_Attr_Head head;
    short conClassId;
    char filler[6];
};

struct API_MaterialType {
    API_Attr_Head head;
    short surfaceColor[3];
    short ftype;
};

struct API_ProfileAttrType {
    API_Attr_Head head;
    bool wallType, slabType, columnType, beamType, coreType;
    char filler[3];
};

struct API_BuildingMaterialType {
    API_Attr_Head head;
    short cutFill;
    short cutMaterial;
    short cutFillPen;
    char filler[2];
};

union API_Attribute {
    API_Attr_Head header;
    API_LayerType layer;
    API_MaterialType material;
    API_ProfileAttrType profile;
    API_BuildingMaterialType buildingMaterial;
};

class ProfileVectorImage;

// Extra definitions of an attribute (a profile's drawing and the like). The
// host copies what they point to; the caller keeps and frees them.
struct API_AttributeDefExt {
    ProfileVectorImage* profile_vectorImageItems;  // a profile's section (ProfileVectorImage.hpp)
    void* profile_vectorImageParameterNames;
};
