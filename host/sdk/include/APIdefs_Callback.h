// Records of the add-on interface: loading, menus, palettes, notifications,
// undoable commands.
#pragma once

#include <functional>

#include "APIdefs_Elements.h"

// Add-on loading.
struct API_AddOnInfo {
    GS::UniString name;
    GS::UniString description;
};
struct API_EnvirParams {
    API_AddOnInfo addOnInfo;
    Int32 serverVersion;
};
enum API_AddonType : Int32 {
    APIAddon_DontRegister = 0,
    APIAddon_Unknown = 1,
    APIAddon_Normal = 2,
    APIAddon_Preload = 3,
};

// Menus.
struct API_MenuItemRef {
    short menuResID;
    short filler;
    Int32 itemIndex;  // 1-based
};
struct API_MenuParams {
    API_MenuItemRef menuItemRef;
};
using APIMenuCommandProc = GSErrCode(const API_MenuParams* menuParams);

enum APIMenuCodeID : Int32 {
    MenuCode_UserDef = 0,
    MenuCode_Extras = 5,
};
constexpr GSFlags Menu_NoFlags = 0;

// Modeless palettes.
enum API_PaletteMessageID : Int32 {
    APIPalMsg_ClosePalette = 1,
    APIPalMsg_HidePalette_Begin = 2,
    APIPalMsg_HidePalette_End = 3,
    APIPalMsg_DisableItems_Begin = 4,
    APIPalMsg_DisableItems_End = 5,
    APIPalMsg_OpenPalette = 6,
    APIPalMsg_IsPaletteVisible = 7,
};
using APIPaletteControlCallBackProc = GSErrCode(Int32 referenceID, API_PaletteMessageID messageID, GS::IntPtr param);

// Undoable commands run their body at once, as one undo step.
using APIUndoableCommandProc = std::function<GSErrCode()>;

// Notifications.
using APISelectionChangeHandlerProc = GSErrCode(const API_Neig* selElemNeig);

enum API_ElementDBEventID : Int32 {
    APINotifyElement_BeginEvents = -1,
    APINotifyElement_EndEvents = -2,
    APINotifyElement_New = 1,
    APINotifyElement_Copy = 2,
    APINotifyElement_Change = 3,
    APINotifyElement_Edit = 4,
    APINotifyElement_Delete = 5,
    APINotifyElement_Undo_Created = 11,
    APINotifyElement_Undo_Modified = 12,
    APINotifyElement_Undo_Deleted = 13,
    APINotifyElement_Redo_Created = 14,
    APINotifyElement_Redo_Modified = 15,
    APINotifyElement_Redo_Deleted = 16,
    APINotifyElement_PropertyValueChange = 17,
    APINotifyElement_ClassificationChange = 18,
};

struct API_NotifyElementType {
    API_ElementDBEventID notifID;
    Int32 filler;
    API_Elem_Head elemHead;
    API_Guid databaseId;  // with the begin and end events
};
using APIElementEventHandlerProc = GSErrCode(const API_NotifyElementType* elemType);

// The transformation of the edit being notified. Which fields an edit sets:
//   DRAG: theDisp (dx, dy, dz) and theDispZ;  ELEV, VSTR: theDispZ (and theDisp.z);
//   MIRR: theOrigo, a point of the mirror axis, and theAxeVector, its direction;
//   ROTZ: theOrigo, the centre, and theCosA, theSinA;
//   RSIZ: theOrigo, the fixed point, and theRatio;
//   PDST, PHST, STRE: theOrigo, the begin point, and theDisp, the stretch vector.
// begC, endC and endC2 hold the points the edit was given.
struct API_ActTranPars {
    UInt32 typeID;  // the edit's four-character code, as in API_EditCmdID; 0 for a settings change
    Int32 filler;
    API_Vector3D theDisp;    // dx, dy (and dz)
    API_Coord theAxeBase;    // a point of the mirror axis (the same as theOrigo)
    API_Coord theAxeVector;  // the mirror axis' direction (ax, ay)
    API_Coord theOrigo;
    double theCosA, theSinA;
    double theDispZ;
    double theRatio;
    API_Coord begC, endC, endC2;  // the points of the edit
};

// Selection.
struct API_Marquee {
    Int32 nCoords;
    Int32 filler;
    API_Coord** coords;  // the marquee's polygon, nCoords long (none without a marquee); the caller kills the handle
};
struct API_SelectionInfo {
    Int32 typeID;  // 0 when nothing is selected
    Int32 sel_nElem;
    Int32 sel_nElemEdit;
    Int32 filler;
    API_Box3D bounds;
    API_Marquee marquee;  // the caller kills its handle
};
enum API_SelTypeID : Int32 { API_SelEmpty = 0, API_SelElems = 1 };
