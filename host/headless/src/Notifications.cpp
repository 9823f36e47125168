// Notifications: the selection handler, called once when the user action in
// progress has returned, and the element observers, called during the user's
// own edits with the element's parent and the edit's transformation.
#include <algorithm>

#include "HostInternals.hpp"

namespace headless {
namespace {

// A handler that keeps changing the selection is called no more than this
// many times in a row.
constexpr int MaxSelectionRounds = 8;

Host* HostOrNull() { return CurrentHost(); }

}  // namespace

// Actions nest through actionDepth, and only the outermost one flushes when it ends.
UserAction::UserAction(Host& h) : host(h) { ++host.Inner().actionDepth; }

UserAction::~UserAction()
{
    if (--host.Inner().actionDepth == 0)
        host.FlushNotifications();
}

// Does nothing while an action is open. Otherwise it refreshes the view, then calls the selection
// handler while selectionChanged is set, at most MaxSelectionRounds times. The flag is cleared
// before each call, so a handler that changes the selection again earns one more round; with no
// handler, the loop ends after one pass.
void Host::FlushNotifications()
{
    if (inner->actionDepth > 0)
        return;
    RefreshCurrentView();
    for (int round = 0; round < MaxSelectionRounds && inner->selectionChanged; ++round) {
        inner->selectionChanged = false;
        APISelectionChangeHandlerProc* handler = inner->selectionHandler;
        if (handler == nullptr)
            continue;
        // The neig stays all zero when the selection is empty or its element is no longer in the
        // model.
        API_Neig neig{};
        if (!model.selection.empty()) {
            // Prefers the element last added to the selection if it is still selected; otherwise
            // takes the last selected one.
            const API_Guid guid = model.selection.Contains(inner->lastSelected) ? inner->lastSelected : model.selection.back();
            if (const StoredElement* element = model.Find(guid))
                neig = NeigOfElement(*element);
        }
        // The handler is a user action of its own: what it changes is flushed after it.
        ++inner->actionDepth;
        handler(&neig);
        // The raised depth keeps the handler's own changes from flushing inside it; they only set
        // selectionChanged, which the next round picks up.
        --inner->actionDepth;
    }
}

// Only marks the change, and the handler runs at the next flush; a null lastAdded keeps the
// previous lastSelected.
void MarkSelectionChanged(Host& host, const API_Guid* lastAdded)
{
    host.Inner().selectionChanged = true;
    if (lastAdded != nullptr)
        host.Inner().lastSelected = *lastAdded;
}

void DropMissingFromSelection(Host& host)
{
    Model& model = host.GetModel();
    // Marks a change only when at least one selected guid was dropped.
    if (model.selection.RemoveIf([&](const API_Guid& guid) { return model.Find(guid) == nullptr; }) != 0)
        MarkSelectionChanged(host, nullptr);
}

API_Neig NeigOfElement(const StoredElement& element)
{
    API_Neig neig{};
    UInt32 inIndex = 0;
    // Types outside the table give a neig id of 0 and an inIndex of 0.
    neig.neigID = NeigIdOfType(element.element.header.typeID, &inIndex);
    neig.inIndex = inIndex;
    neig.guid = element.element.header.guid;
    return neig;
}

// Sends a begin notification, one notification per item and an end notification. For the whole
// bracket, a context sits on the events stack, so GetParentElement and GetTranParams called from
// the handler see this edit; the parent is set per item and is null during begin and end. Nothing
// is sent without a handler or items.
void NotifyElementEvents(Host& host, const std::vector<ElementEventItem>& items, const API_ActTranPars& tran, bool changesAllowed)
{
    APIElementEventHandlerProc* handler = host.Inner().elementHandler;
    if (handler == nullptr || items.empty())
        return;
    auto& events = host.Inner().events;
    events.push_back(ElementEventContext{nullptr, tran, changesAllowed});

    API_NotifyElementType notification{};
    notification.notifID = APINotifyElement_BeginEvents;
    notification.databaseId = host.Inner().floorPlanDatabase;
    handler(&notification);
    for (const ElementEventItem& item : items) {
        events.back().parent = item.parent;
        notification = API_NotifyElementType{};
        notification.notifID = item.id;
        notification.elemHead = item.head;
        handler(&notification);
    }
    events.back().parent = nullptr;
    notification = API_NotifyElementType{};
    notification.notifID = APINotifyElement_EndEvents;
    notification.databaseId = host.Inner().floorPlanDatabase;
    handler(&notification);
    events.pop_back();
}

}  // namespace headless

GSErrCode ACAPI_Notify_CatchSelectionChange(APISelectionChangeHandlerProc* handlerProc)
{
    headless::Host* host = headless::HostOrNull();
    if (host == nullptr)
        return APIERR_NOTINIT;
    // Replaces any earlier handler; null switches the notifications off.
    host->Inner().selectionHandler = handlerProc;
    return NoError;
}

GSErrCode ACAPI_Notify_InstallElementObserver(APIElementEventHandlerProc* handlerProc)
{
    headless::Host* host = headless::HostOrNull();
    if (host == nullptr)
        return APIERR_NOTINIT;
    host->Inner().elementHandler = handlerProc;
    return NoError;
}

GSErrCode ACAPI_Element_AttachObserver(const API_Guid& elemGuid, GSFlags)
{
    headless::Host* host = headless::HostOrNull();
    if (host == nullptr)
        return APIERR_NOTINIT;
    // Only an element now in the model can be observed; attaching it again is no error.
    if (host->GetModel().Find(elemGuid) == nullptr)
        return APIERR_BADID;
    host->Inner().observed.insert(elemGuid);
    return NoError;
}

GSErrCode ACAPI_Element_DetachObserver(const API_Guid& elemGuid)
{
    headless::Host* host = headless::HostOrNull();
    if (host == nullptr)
        return APIERR_NOTINIT;
    // Detaching an element that is not observed returns APIERR_BADID.
    if (host->Inner().observed.erase(elemGuid) == 0)
        return APIERR_BADID;
    return NoError;
}

GSErrCode ACAPI_Notify_GetParentElement(API_Element* element, API_ElementMemo* memo, UInt64 mask, API_ElementUserData* userData)
{
    // Labels whatever the memo and user data allocate as the caller's own to free.
    headless::HandedOver handedOver("the parent element's memo or user data (ACAPI_Notify_GetParentElement)");
    headless::Host* host = headless::HostOrNull();
    if (host == nullptr)
        return APIERR_NOTINIT;
    const auto& events = host->Inner().events;
    // The element is zeroed before the event checks, so it reads as zero on those errors:
    // APIERR_GENERAL outside any event, and APIERR_BADID during begin or end.
    if (element != nullptr)
        BNZeroMemory(*element);
    if (events.empty())
        return APIERR_GENERAL;
    const headless::StoredElement* parent = events.back().parent;
    if (parent == nullptr)
        return APIERR_BADID;
    if (element != nullptr)
        *element = parent->Record();
    if (memo != nullptr)
        headless::FillMemo(*host, *parent, memo, mask);
    if (userData != nullptr)
        headless::FillUserData(*parent, *userData);  // none is no error here
    return NoError;
}

GSErrCode ACAPI_Notify_GetTranParams(API_ActTranPars* actTranPars)
{
    headless::Host* host = headless::HostOrNull();
    if (const GSErrCode err = headless::EntryError(host, actTranPars); err != NoError)
        return err;
    const auto& events = host->Inner().events;
    // Valid only inside NotifyElementEvents; nested events see the innermost context.
    if (events.empty())
        return APIERR_GENERAL;
    *actTranPars = events.back().tran;
    return NoError;
}
