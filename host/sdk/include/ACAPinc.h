// The host API: one include for the add-on.
#pragma once

#include "GSRoot.hpp"
#include "APIdefs_Errors.h"
#include "APIdefs_Base.h"
#include "APIdefs_Elements.h"
#include "APIdefs_LibraryParts.h"
#include "APIdefs_Attributes.h"
#include "APIdefs_Environment.h"
#include "APIdefs_ElementRelations.h"
#include "APIdefs_Interface.h"
#include "APIdefs_Callback.h"
#include "APIdefs_Goodies.h"
#include "APIdefs_Quantities.h"
#include "APIdefs_SubElements.h"
#include "Location.hpp"
#include "RS.hpp"
#include "Win32Interface.hpp"

// ---- the add-on's own entry points, which the host calls ----
API_AddonType CheckEnvironment(API_EnvirParams* envir);
// Together with CheckEnvironment, Initialize and FreeData, these are the add-on's own functions,
// which the host calls. Changing their parameters or return types breaks that match.
GSErrCode RegisterInterface();
GSErrCode Initialize();
GSErrCode FreeData();

// ---- add-on interface ----
GSResModule ACAPI_GetOwnResModule();
// ACAPI_Install_MenuHandler takes the same menuStrResID, which ties a handler to the menu
// registered here. The handler then gets the chosen item in API_MenuParams::menuItemRef, whose
// itemIndex counts from 1.
GSErrCode ACAPI_Register_Menu(short menuStrResID, short promptStrResID, APIMenuCodeID menuPosCode, GSFlags menuFlags);
GSErrCode ACAPI_Install_MenuHandler(short menuStrResID, APIMenuCommandProc* handlerProc);
GSErrCode ACAPI_Register_SupportedService(GSType cmdID, Int32 cmdVersion);
// Registers the add-on's own resources as a built-in library; nothing to register here.
GSErrCode ACAPI_Register_BuiltInLibrary();
// The referenceID is the palette's key. ACAPI_UnregisterModelessWindow takes only that key, and
// callBackProc receives it as its first argument with each API_PaletteMessageID, so one callback
// can serve several palettes.
GSErrCode ACAPI_RegisterModelessWindow(Int32 referenceID, APIPaletteControlCallBackProc* callBackProc, GSFlags controlFlags,
                                       const API_Guid& paletteGuid = APINULLGuid);
GSErrCode ACAPI_UnregisterModelessWindow(Int32 referenceID);
// The command is a std::function returning GSErrCode, so a lambda that captures local state can be
// passed.
GSErrCode ACAPI_CallUndoableCommand(const GS::UniString& undoString, const APIUndoableCommandProc& command);
// printf-style; with withDialog an alert, else a line in the report window.
GSErrCode ACAPI_WriteReport(const GS::UniString& format, bool withDialog, ...);

// ---- elements ----
GSErrCode ACAPI_Element_Get(API_Element* element, UInt32 mask = 0);
// Works on API_Elem_Head, the record every element type starts with. Type, GUID, layer and floor
// can therefore be read without a whole API_Element.
GSErrCode ACAPI_Element_GetHeader(API_Elem_Head* elementHead, UInt32 mask = 0);
// The mask picks memo parts with the APIMemoMask_* bits and defaults to APIMemoMask_All. The
// handles placed in memo are released with ACAPI_DisposeElemMemoHdls.
GSErrCode ACAPI_Element_GetMemo(const API_Guid& guid, API_ElementMemo* memo, UInt64 mask = APIMemoMask_All);
// The quantities of a slab, zone or fill; APIERR_BADID for another element.
GSErrCode ACAPI_Element_GetQuantities(API_Guid elemGuid, const API_QuantityPar* params, API_Quantities* quantities,
                                      const API_QuantitiesMask* mask);
GSErrCode ACAPI_Element_GetDefaults(API_Element* element, API_ElementMemo* memo);
// The mask is an API_Element whose non-zero bytes mark the fields to use. Clear it with
// ACAPI_ELEMENT_MASK_CLEAR; then ACAPI_ELEMENT_MASK_SET(mask, API_WallType, height) sets the eight
// bytes of the double height to 0xFF, and ACAPI_ELEMENT_MASK_CHECK tests a field's first byte.
GSErrCode ACAPI_Element_ChangeDefaults(API_Element* element, API_ElementMemo* memo, const API_Element* mask);
GSErrCode ACAPI_Element_Create(API_Element* element, API_ElementMemo* memo);
// Takes the same field mask as ChangeDefaults. memoMask names memo parts, e.g. APIMemoMask_Polygon
// | APIMemoMask_AddPars gives 0x1 | 0x4 = 0x5, the polygon and the GDL parameters.
GSErrCode ACAPI_Element_Change(API_Element* element, const API_Element* mask, const API_ElementMemo* memo, UInt64 memoMask,
                               bool withDel);
GSErrCode ACAPI_Element_ChangeMemo(const API_Guid& guid, UInt64 memoMask, const API_ElementMemo* memo);
GSErrCode ACAPI_Element_Delete(const GS::Array<API_Guid>& elemGuids);
GSErrCode ACAPI_Element_Edit(GS::Array<API_Neig>* elemNeigs, const API_EditPars& pars);
GSErrCode ACAPI_Element_Select(const GS::Array<API_Neig>& selNeigs, bool add);
GSErrCode ACAPI_Element_DeselectAll();
// filterBits ORs APIFilt_* flags, the same bits ACAPI_Element_Filter tests. For example,
// APIFilt_IsEditable | APIFilt_OnVisLayer is 0x3, and the default 0 is APIFilt_None.
GSErrCode ACAPI_Element_GetElemList(API_ElemTypeID typeID, GS::Array<API_Guid>* elemList, UInt32 filterBits = 0);
bool ACAPI_Element_Filter(const API_Guid& guid, UInt32 filterBits);
GSErrCode ACAPI_Element_Tool(const GS::Array<API_Guid>& elemGuids, API_ToolCmdID typeID, void* pars);
GSErrCode ACAPI_Element_GetUserData(API_Elem_Head* elemHead, API_ElementUserData* userData, UInt32 mask = 0);
GSErrCode ACAPI_Element_SetUserData(API_Elem_Head* elemHead, const API_ElementUserData* userData);
GSErrCode ACAPI_Element_Link(const API_Guid& guid_linkFrom, const API_Guid& guid_linkTo, GSFlags linkFlags);
GSErrCode ACAPI_Element_Unlink(const API_Guid& guid_linkFrom, const API_Guid& guid_linkTo);
GSErrCode ACAPI_Element_GetLinks(const API_Guid& guid_linkFrom, GS::Array<API_Guid>* guids_linkTo);
GSErrCode ACAPI_Element_GetLinkFlags(const API_Guid& guid_linkFrom, const API_Guid& guid_linkTo, GSFlags* linkFlags);
// notifyFlags defaults to 0. Events of observed elements reach the handler installed with
// ACAPI_Notify_InstallElementObserver as API_NotifyElementType records.
GSErrCode ACAPI_Element_AttachObserver(const API_Guid& elemGuid, GSFlags notifyFlags = 0);
GSErrCode ACAPI_Element_DetachObserver(const API_Guid& elemGuid);
GSErrCode ACAPI_DisposeElemMemoHdls(API_ElementMemo* memo);
GSErrCode ACAPI_DisposeAddParHdl(API_AddParType*** addPars);

// ---- selection ----
GSErrCode ACAPI_Selection_Get(API_SelectionInfo* selectionInfo, GS::Array<API_Neig>* selNeigs, bool onlyEditable,
                              bool ignorePartialSelection = false, Int32 relativePosition = 0);
GSErrCode ACAPI_Selection_GetInfo(API_SelectionInfo* selectionInfo);

// ---- notifications ----
GSErrCode ACAPI_Notify_CatchSelectionChange(APISelectionChangeHandlerProc* handlerProc);
GSErrCode ACAPI_Notify_InstallElementObserver(APIElementEventHandlerProc* handlerProc);
GSErrCode ACAPI_Notify_GetParentElement(API_Element* element, API_ElementMemo* memo, UInt64 mask, API_ElementUserData* userData);
// The filled typeID is the edit's four-character code, and it decides which fields of
// API_ActTranPars hold the transformation, as listed with that record.
GSErrCode ACAPI_Notify_GetTranParams(API_ActTranPars* actTranPars);

// ---- library parts ----
GSErrCode ACAPI_LibPart_Search(API_LibPart* ancestor, bool createIfMissing, bool onlyPlaceable = false);
GSErrCode ACAPI_LibPart_Get(API_LibPart* libPart);
GSErrCode ACAPI_LibPart_GetNum(Int32* count);
GSErrCode ACAPI_LibPart_GetParams(Int32 libInd, double* a, double* b, Int32* addParNum, API_AddParType*** addPars);
GSErrCode ACAPI_LibPart_GetSection(Int32 libInd, API_LibPartSection* section, GSHandle* sectionHdl, GS::UniString* sectionStr,
                                   GS::UniString* password = nullptr);
GSErrCode ACAPI_LibPart_UpdateSection(Int32 libInd, const API_LibPartSection* section, GSHandle sectionHdl,
                                      GS::UniString* sectionStr, GS::UniString* password = nullptr);
GSErrCode ACAPI_LibPart_Create(const API_LibPart* libPart);
// A new part's sections are written in order: ACAPI_LibPart_Create first. Then, for each section,
// NewSection, any number of WriteSection chunks of nByte bytes, and EndSection. ACAPI_LibPart_Save
// comes last.
GSErrCode ACAPI_LibPart_NewSection(const API_LibPartSection* section);
GSErrCode ACAPI_LibPart_WriteSection(Int32 nByte, GSConstPtr data);
GSErrCode ACAPI_LibPart_EndSection();
GSErrCode ACAPI_LibPart_AddSection(const API_LibPartSection* section, GSConstHandle sectionHdl, const GS::UniString* sectionStr);
GSErrCode ACAPI_LibPart_GetSect_ParamDef(const API_LibPart* libPart, API_AddParType** addPars, double* a, double* b,
                                         GSHandle sect2DDrawHdl, GSHandle* sectionHdl, GS::UniString* password = nullptr);
GSErrCode ACAPI_LibPart_SetDetails_ParamDef(const API_LibPart* libPart, GSHandle paramHdl, const API_LibPartDetails* details);
GSErrCode ACAPI_LibPart_Save(API_LibPart* libPart);

// ---- attributes ----
GSErrCode ACAPI_Attribute_Get(API_Attribute* attribute);
// The count is an API_AttributeIndex, a short. typeID takes the API_AttrTypeValue numbers, such as
// API_LayerID (2).
GSErrCode ACAPI_Attribute_GetNum(API_AttrTypeID typeID, API_AttributeIndex* count);
GSErrCode ACAPI_Attribute_Search(API_Attr_Head* attrHead);
GSErrCode ACAPI_Attribute_Create(API_Attribute* attribute, API_AttributeDefExt* defs);
GSErrCode ACAPI_Attribute_Modify(API_Attribute* attribute, API_AttributeDefExt* defs);

// ---- environment, interface, goodies, database, automation ----
GSErrCode ACAPI_Environment(API_EnvironmentID code, void* par1 = nullptr, void* par2 = nullptr, void* par3 = nullptr);
// As with ACAPI_Environment, ACAPI_Goodies, ACAPI_Database and ACAPI_Automate, each void*
// parameter's meaning depends on code. A void* carries no type, so the compiler cannot check that
// it points to the record that code expects.
GSErrCode ACAPI_Interface(API_InterfaceID code, void* par1 = nullptr, void* par2 = nullptr, void* par3 = nullptr,
                          void* par4 = nullptr, void* par5 = nullptr);
GSErrCode ACAPI_Goodies(API_GoodiesID code, void* par1 = nullptr, void* par2 = nullptr, void* par3 = nullptr,
                        void* par4 = nullptr);
GSErrCode ACAPI_Database(API_DatabaseID code, void* par1 = nullptr, void* par2 = nullptr, void* par3 = nullptr);
GSErrCode ACAPI_Automate(API_AutomateID code, void* par1 = nullptr, void* par2 = nullptr, void* par3 = nullptr);
