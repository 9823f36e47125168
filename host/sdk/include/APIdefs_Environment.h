// Environment records and selectors: stories, windows, libraries, settings.
#pragma once

#include "APIdefs_Base.h"
#include "Location.hpp"

struct API_StoryType {
    short index;
    short filler;
    Int32 floorId;
    double level;
    UniChar uName[256];
};

struct API_StoryInfo {
    short firstStory;
    short lastStory;
    short actStory;
    short filler;
    API_StoryType** data;  // lastStory - firstStory + 1 records; the caller kills the handle
};

enum API_StoryCmdID : Int32 {
    APIStory_GoTo = 0,
    APIStory_Create = 1,
    APIStory_Delete = 2,
    APIStory_SetHeight = 3,
};

struct API_StoryCmdType {
    API_StoryCmdID action;
    short index;
    short filler;
    double height;
    double elevation;
};

enum API_WindowTypeID : Int32 {
    APIWind_FloorPlanID = 1,
    APIWind_SectionID = 2,
    APIWind_DetailID = 3,
    APIWind_3DModelID = 4,
    APIWind_LayoutID = 5,
    APIWind_DrawingID = 6,
    APIWind_ElevationID = 10,
    APIWind_InteriorElevationID = 11,
    APIWind_WorksheetID = 12,
};

struct API_WindowInfo {
    API_WindowTypeID typeID;
    Int32 index;
    API_Guid databaseUnId;
};

// A database: the floor plan of the current story, the 3D model, or the
// view of a section, elevation or interior-elevation marker, whose element
// is its linked element.
struct API_DatabaseInfo {
    API_WindowTypeID typeID;
    Int32 index;
    API_Guid databaseUnId;
    UniChar name[256];
    API_Guid linkedElement;  // the marker of a view's database; null for the others
};

// ACAPI_Environment selectors, with their parameters.
enum API_EnvironmentID : UInt32 {
    APIEnv_AddLibrariesID = GS_FOURCC('A', 'L', 'I', 'B'),  // par1: const IO::Location* of a library container
    APIEnv_GetLibrariesID =
        GS_FOURCC('G', 'L', 'I', 'B'),  // par1: GS::Array<API_LibraryInfo>*, par2: Int32* embedded library's position (-1: none)
    APIEnv_DeleteEmbeddedLibItemID =
        GS_FOURCC('D', 'E', 'L', 'I'),                             // par1: const IO::Location* of a part in the embedded library
    APIEnv_OverwriteLibPartID = GS_FOURCC('O', 'W', 'L', 'P'),     // par1: (void*) 1 to allow overwriting, nullptr to forbid it
    APIEnv_IsSuspendGroupOnID = GS_FOURCC('I', 'S', 'S', 'G'),     // par1: bool*
    APIEnv_GetStorySettingsID = GS_FOURCC('G', 'S', 'T', 'O'),     // par1: API_StoryInfo*; the caller kills its data handle
    APIEnv_ChangeStorySettingsID = GS_FOURCC('C', 'S', 'T', 'O'),  // par1: const API_StoryCmdType*
    APIEnv_GetSpecFolderID = GS_FOURCC('G', 'S', 'P', 'F'),
    APIEnv_GetMiscAppInfoID = GS_FOURCC('G', 'M', 'A', 'I'),
};

// ACAPI_Database selectors, with their parameters.
enum API_DatabaseID : UInt32 {
    APIDb_GetDatabaseInfoID = GS_FOURCC('G', 'D', 'B', 'I'),        // par1: API_DatabaseInfo*, databaseUnId in, the rest out
    APIDb_GetCurrentDatabaseID = GS_FOURCC('G', 'C', 'D', 'B'),     // par1: API_DatabaseInfo* out
    APIDb_GetCurrentWindowID = GS_FOURCC('G', 'W', 'I', 'N'),       // par1: API_WindowInfo* out
    APIDb_ChangeCurrentDatabaseID = GS_FOURCC('C', 'H', 'D', 'B'),  // par1: const API_DatabaseInfo*, databaseUnId in
    APIDb_GetElementFromAnywhereID = GS_FOURCC('G', 'E', 'F', 'A'),
    APIDb_GetExtentID = GS_FOURCC('G', 'E', 'X', 'T'),
    APIDb_CalcBoundsID = GS_FOURCC('C', 'A', 'B', 'O'),  // par1: const API_Elem_Head*, par2: API_Box3D* out
    APIDb_GetElementInfoStringID =
        GS_FOURCC('G', 'E', 'I', 'S'),  // par1: const API_Guid*, par2: GS::UniString* out (the element ID)
    APIDb_ChangeElementInfoStringID = GS_FOURCC('C', 'E', 'I', 'S'),  // par1: const API_Guid*, par2: const GS::UniString*
};

// ACAPI_Automate selectors, with their parameters.
enum API_AutomateID : UInt32 {
    APIDo_ChangeWindowID = GS_FOURCC('C', 'H', 'W', 'D'),    // par1: const API_WindowInfo*; a view's by its databaseUnId
    APIDo_ZoomToElementsID = GS_FOURCC('Z', 'T', 'E', 'L'),  // par1: const GS::Array<API_Guid>*
    APIDo_ZoomID = GS_FOURCC('Z', 'O', 'O', 'M'),
    APIDo_SaveID = GS_FOURCC('S', 'A', 'V', 'E'),  // par1: const API_FileSavePars*, par2: const API_SavePars_Object*
    APIDo_RebuildID = GS_FOURCC('R', 'B', 'L', 'D'),
    APIDo_RedrawID = GS_FOURCC('R', 'D', 'R', 'W'),
    APIDo_ShowSelectionIn3DID = GS_FOURCC('S', 'S', '3', 'D'),  // the selection in the 3D window
};

// ACAPI_Goodies selectors, with their parameters.
enum API_GoodiesID : UInt32 {
    APIAny_GetAutoTextFlagID = GS_FOURCC('G', 'A', 'T', 'F'),     // par1: bool* out
    APIAny_ChangeAutoTextFlagID = GS_FOURCC('C', 'A', 'T', 'F'),  // par1: const bool*
    APIAny_GetElemTypeNameID = GS_FOURCC('G', 'E', 'T', 'N'),  // par1: (void*) (GS::IntPtr) API_ElemTypeID, par2: GS::UniString*
    APIAny_SearchElementByCoordID = GS_FOURCC('S', 'E', 'L', 'M'),  // par1: API_ElemSearchPars*
    APIAny_NeigIDToElemTypeID = GS_FOURCC('N', 'T', 'O', 'E'),      // par1: const API_NeigID*, par2: API_ElemTypeID* out
    APIAny_RunGDLParScriptID = GS_FOURCC('R', 'P', 'A', 'S'),       // par1: const API_Elem_Head*
    APIAny_GetLibPartUnIDStrID =
        GS_FOURCC('G', 'L', 'U', 'I'),  // par1: (void*) (GS::IntPtr) library-part index, par2: char[128] out
    APIAny_OpenParametersID = GS_FOURCC('O', 'P', 'A', 'R'),    // par1: const API_ParamOwnerType*
    APIAny_ChangeAParameterID = GS_FOURCC('C', 'H', 'G', 'P'),  // par1: API_ChangeParamType*
    APIAny_GetActParametersID = GS_FOURCC('G', 'P', 'A', 'R'),  // par1: API_GetParamsType* out; the caller disposes its params
    APIAny_CloseParametersID = GS_FOURCC('C', 'P', 'A', 'R'),
};

// 'SELM': the element at a point.
struct API_ElemSearchPars {
    API_ElemTypeID typeID;
    UInt32 filterBits;
    API_Coord loc;
    double z;  // search height
    API_Guid guidOut;
    API_ElemTypeID typeIDOut;
};

// 'CHWD': the window to switch to.
using API_WindowChangeInfo = API_WindowInfo;

// 'SAVE': file types and the library-part save options.
constexpr Int32 APIFType_Object = 17;
struct API_FileSavePars {
    Int32 fileTypeID;
    IO::Location* file;
};
struct API_SavePars_Object {
    Int32 saveSelOnly;  // 1: the selection only
    bool isStatic;
    bool is2D;
    bool isPlaceable;
    bool isTransparent;
};
