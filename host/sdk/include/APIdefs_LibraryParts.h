// Library parts, their sections and parameters.
#pragma once

#include "APIdefs_Elements.h"
#include "Location.hpp"

// The kind of a library part, as held in API_LibPart::typeID.
enum API_LibTypeID : Int32 {
    APILib_SpecID = 1,
    APILib_WindowID = 2,
    APILib_DoorID = 3,
    APILib_ObjectID = 4,
    APILib_LampID = 5,
    APILib_LabelID = 6,
    APILib_MacroID = 7,
    APILib_PictID = 8,
};

// One library part: ownUnID and parentUnID are fixed narrow buffers of 128 chars, the size the
// 'GLUI' selector also fills, and the two flags plus the filler take eight bytes.
struct API_LibPart {
    API_LibTypeID typeID;
    Int32 index;
    char ownUnID[128];
    char parentUnID[128];
    UniChar docu_UName[128];
    UniChar file_UName[128];
    IO::Location* location;  // owned by the caller after Search and Get
    bool isTemplate;
    bool isPlaceable;
    char filler[6];
};

using API_LibPartSectionType = UInt32;
// Section tags are four-character codes built with GS_FOURCC, like the selector IDs.
constexpr API_LibPartSectionType API_SectParamDef = GS_FOURCC('P', 'A', 'R', 'D');
constexpr API_LibPartSectionType API_Sect1DScript = GS_FOURCC('1', 'D', 'S', 'C');
constexpr API_LibPartSectionType API_Sect2DScript = GS_FOURCC('2', 'D', 'S', 'C');
constexpr API_LibPartSectionType API_Sect3DScript = GS_FOURCC('3', 'D', 'S', 'C');
constexpr API_LibPartSectionType API_SectVLScript = GS_FOURCC('V', 'L', 'S', 'C');
constexpr API_LibPartSectionType API_SectKeywords = GS_FOURCC('K', 'W', 'R', 'D');
constexpr API_LibPartSectionType API_SectCopyright = GS_FOURCC('C', 'P', 'Y', 'R');
constexpr API_LibPartSectionType API_SectComText = GS_FOURCC('C', 'O', 'M', 'T');

struct API_LibPartSection {
    API_LibPartSectionType sectType;
    short subIdent;
    short version;
};

// The six filler bytes bring the two flags to eight bytes, so fixA starts on an eight-byte
// boundary.
struct API_LibPartDetails {
    bool autoHotspot;
    bool fixSize;
    char filler[6];
    double fixA, fixB;
};

// One entry of the array that 'GLIB' fills; unlike API_LibPart it holds its location by value, so
// the array owns it.
struct API_LibraryInfo {
    IO::Location location;
    GS::UniString name;
    bool readOnly;
    bool embedded;
};
