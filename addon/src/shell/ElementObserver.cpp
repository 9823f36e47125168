// The element observer: one report-window line per notification of an
// observed element, and the refit of its linked elements after a change or
// an edit.
#include <string>

#include "shell/ElementLinks.hpp"
#include "shell/FieldText.hpp"
#include "shell/HeldHandle.hpp"
#include "shell/HeldMemo.hpp"
#include "shell/Reports.hpp"

namespace {

constexpr std::size_t TypeNameBytes = 31;

std::string GuidText(const API_Guid& guid) { return APIGuidToString(guid).ToUtf8(); }

// Empty when the database cannot be queried; the name field is read up to its first 0 or its
// capacity.
std::string DatabaseName(const API_Guid& databaseId)
{
    API_DatabaseInfo info;
    BNZeroMemory(info);
    info.databaseUnId = databaseId;
    if (ACAPI_Database(APIDb_GetDatabaseInfoID, &info) != NoError)
        return std::string();
    return FieldText(info.name).ToUtf8();
}

// The element as it was before the notified change; its GUID is null when the host has none.
API_Element ParentElement()
{
    API_Element parent;
    BNZeroMemory(parent);
    HeldMemo memo;
    API_ElementUserData userData;
    BNZeroMemory(userData);
    // The user data is wrapped straight away so it is held whatever the result; a failure zeroes
    // the record again, so a partly filled parent never looks present.
    const GSErrCode err = ACAPI_Notify_GetParentElement(&parent, memo.Get(), APIMemoMask_AddPars, &userData);
    const HeldHandle<char> userBytes(userData.dataHdl);
    if (err != NoError)
        BNZeroMemory(parent);
    return parent;
}

// The line of an event that names the notified element only.
struct EventLine {
    API_ElementDBEventID id;
    const char* format;  // the type name, then the element's GUID
};

// Searched linearly by ReportEvent, and each id appears once, so the table adds at most one line;
// Change and Edit are not listed, so they never get a second line.
const EventLine ElementEventLines[] = {
    {APINotifyElement_Delete, "### Element_Manager: <%s> deleted {%s}"},
    {APINotifyElement_Undo_Created, "### Element_Manager: undone <%s> created {%s} "},
    {APINotifyElement_Undo_Modified, "### Element_Manager: undone <%s> modified {%s}"},
    {APINotifyElement_Undo_Deleted, "### Element_Manager: undone <%s> deleted {%s}"},
    {APINotifyElement_Redo_Created, "### Element_Manager: redone <%s> created {%s}"},
    {APINotifyElement_Redo_Modified, "### Element_Manager: redone <%s> modified {%s}"},
    {APINotifyElement_Redo_Deleted, "### Element_Manager: redone <%s> deleted {%s}"},
    {APINotifyElement_PropertyValueChange, "### Element_Manager: <%s> property value changed {%s}"},
    {APINotifyElement_ClassificationChange, "### Element_Manager: <%s> classification changed {%s}"},
};

// Created and copied elements, and events not listed, write no line.
void ReportEvent(API_ElementDBEventID id, const char* type, const std::string& parent, const std::string& element, bool hasParent)
{
    // With a parent, the line shows the GUID before and after the event; without one, a change is
    // reported as a window or door change and an edit as in place.
    if (id == APINotifyElement_Change && hasParent)
        ReportPrintf("### Element_Manager: <%s> changed {%s} -> {%s}", type, parent.c_str(), element.c_str());
    else if (id == APINotifyElement_Change)
        ReportPrintf("### Element_Manager: <%s> window/door changed {%s}", type, element.c_str());
    else if (id == APINotifyElement_Edit && hasParent)
        ReportPrintf("### Element_Manager: <%s> edited {%s} -> {%s}", type, parent.c_str(), element.c_str());
    else if (id == APINotifyElement_Edit)
        ReportPrintf("### Element_Manager: <%s> edited in place {%s}", type, element.c_str());
    for (const EventLine& line : ElementEventLines) {
        if (line.id == id)
            ReportPrintf(line.format, type, element.c_str());
    }
}

}  // namespace

GSErrCode OnElementEvent(const API_NotifyElementType* event)
{
    // A null event is ignored and reported as success.
    if (event == nullptr)
        return NoError;
    const API_ElementDBEventID id = event->notifID;
    // The start and end of a batch each begin a new linked-elements operation, so a target moved
    // in one batch can be moved again in the next.
    if (id == APINotifyElement_BeginEvents || id == APINotifyElement_EndEvents) {
        BeginLinkedElementsOperation();
        const std::string database = DatabaseName(event->databaseId);
        ReportPrintf("### Element_Manager: %s notification on database \"%s\"",
                     id == APINotifyElement_BeginEvents ? "Begin Events" : "End Events", database.c_str());
        return NoError;
    }

    const GS::UniString typeName = GetElementTypeName(event->elemHead.typeID);
    // Types the host cannot name are ignored entirely: they get no report line and no refit.
    if (typeName.IsEmpty())
        return NoError;
    // Read for every event, although only Change and Edit use it beyond the report line.
    const API_Element parent = ParentElement();
    const bool hasParent = !IsNullGuid(parent.header.guid);
    // The name is cut to TypeNameBytes bytes of UTF-8 before it reaches the printf-style format.
    const std::string type = GSText::CutUtf8(typeName.ToUtf8(), TypeNameBytes);
    ReportEvent(id, type.c_str(), GuidText(parent.header.guid), GuidText(event->elemHead.guid), hasParent);

    // The refit is given the element as it was before the change; when there is no parent, its
    // GUID is null.
    if (id == APINotifyElement_Change || id == APINotifyElement_Edit)
        return RefitLinkedElements(parent);
    return NoError;
}
