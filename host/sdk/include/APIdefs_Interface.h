// Interactive input and user-control records.
#pragma once

#include "APIdefs_Base.h"
#include "Location.hpp"

struct API_Component3D {
    API_Guid guid;
    Int32 dbElemIdx;
    Int32 bodyIdx;
    Int32 ipgon;
    API_Coord3D c;
    API_Vector3D normal;
};

using RubberLineInfoProc = void (*)(const void* info);
using Get3DComponentProc = void (*)(const API_Component3D* info);

struct API_GetPointType {
    char prompt[256];
    bool changeFilter;
    bool changePlane;
    bool enableQuickSelection;
    bool disableDefaultFeedback;
    Int32 cursorSet;  // the option word before the results
    API_Coord3D pos;
    API_Neig neig;
    API_Coord3D origo;
};

struct API_GetLineType {
    char prompt[256];
    bool changeFilter;
    bool changePlane;
    bool disableDefaultFeedback;
    char filler;
    Int32 method;
    API_Coord3D startCoord;
    API_Coord3D pos;
};

struct API_GetPolyType {
    char prompt[256];
    bool changeFilter;
    bool changePlane;
    bool getZCoords;  // the switch before the method
    char filler;
    Int32 method;
    API_Coord3D startCoord;
    Int32 nCoords;
    Int32 nArcs;
    API_Coord** coords;  // 1-based, the first vertex repeated at the end
    API_PolyArc** parcs;
    double** zCoords;
    bool disableDefaultFeedback;
    bool useStartCoord;  // the switch near the end
    char filler2[6];
};

// ACAPI_Interface selectors, with their parameters. The input requests take
// an optional rubber-line callback as par2 and an optional Get3DComponentProc
// as par3; the host calls the latter only when it has a 3D component to report.
enum API_InterfaceID : UInt32 {
    APIIo_GetPointID = GS_FOURCC('I', 'P', 'O', 'I'),                // par1: API_GetPointType*
    APIIo_GetLineID = GS_FOURCC('I', 'L', 'I', 'N'),                 // par1: API_GetLineType*
    APIIo_GetPolyID = GS_FOURCC('I', 'P', 'O', 'L'),                 // par1: API_GetPolyType*; the caller kills its handles
    APIIo_SetUserControlCallbackID = GS_FOURCC('S', 'U', 'C', 'C'),  // par1: const API_UCCallbackType*
    APIIo_SaveLibPartFileDialogID =
        GS_FOURCC('S', 'L', 'P', 'D'),  // par1: bool* set on confirmation, par2: IO::Location* (in: default name; out: the file)
};

// Polygon input methods ('IPOL').
constexpr Int32 APIPolyGetMethod_Polyline = 1;
constexpr Int32 APIPolyGetMethod_Polygon = 2;
constexpr Int32 APIPolyGetMethod_PolygonOrPolyline = 3;

// 'SUCC': binds a dialog's user control to an attribute list.
enum API_UCTypeID : Int32 {
    APIUserControlType_Layer = 18,
    APIUserControlType_Profile = 26,
    APIUserControlType_BuildingMaterial = 28,
};
struct API_UCCallbackType {
    API_UCTypeID type;
    short dialogID;
    short itemID;
    Int32 filler[4];
};
