// The user's own edits of elements: moving, rotating, mirroring, resizing,
// changing settings and deleting. Each is one undo step of the user; the
// observers of the touched elements are notified during it and may change
// elements, which then belongs to the same step.
#include <deque>
#include <unordered_set>

#include "HostInternals.hpp"

namespace headless {
namespace {

std::string EditName(API_EditCmdID code)
{
    switch (code) {
        case APIEdit_Drag: return "Drag";
        case APIEdit_Rotate: return "Rotate";
        case APIEdit_Mirror: return "Mirror";
        case APIEdit_Elevate: return "Elevate";
        case APIEdit_Resize: return "Resize";
        case APIEdit_Stretch:
        case APIEdit_PolyDrag:
        case APIEdit_PolyHeightStretch:
        case APIEdit_VertStretch: return "Stretch";
    }
    return "Edit";
}

// The elements the user's operation takes: whole groups unless group
// suspension is on; every one must exist and be editable.
GSErrCode TakeTargets(const Host& host, const std::vector<API_Guid>& guids, std::vector<API_Guid>& targets)
{
    targets = WithGroupMembers(host.GetModel(), guids);
    for (const API_Guid& guid : targets) {
        const StoredElement* element = host.GetModel().Find(guid);
        if (element == nullptr)
            return APIERR_BADID;
        if (!IsEditable(host.GetModel(), *element))
            return APIERR_LOCKEDLAY;
    }
    return NoError;
}

}  // namespace

// A user edit moves the elements (a copying edit is not modelled).
GSErrCode Host::UserEdit(const std::vector<API_Guid>& guids, const API_EditPars& pars)
{
    UserAction action(*this);
    PlanTransform transform;
    if (!TransformOfEdit(pars, transform))
        return APIERR_BADPARS;
    std::vector<API_Guid> targets;
    GSErrCode err = TakeTargets(*this, guids, targets);
    if (err != NoError)
        return err;
    return RunAsUndoStep(*this, EditName(pars.typeID), [&]() -> GSErrCode {
        std::deque<StoredElement> parents;
        std::vector<ElementEventItem> items;
        for (const API_Guid& guid : targets) {
            // A copying edit leaves the original where it is and makes a new element.
            if (!pars.withDelete) {
                if (!HasFiniteGeometry(AddTransformedCopy(*this, *model.Find(guid), transform)))
                    return APIERR_BADPARS;
                continue;
            }
            StoredElement& element = *model.Find(guid);
            if (IsObserved(guid))
                parents.push_back(element);
            JournalElement(*this, guid);
            TransformElement(*this, element, transform);
            // Moved out of the finite range: the step is rolled back.
            if (!HasFiniteGeometry(element))
                return APIERR_BADPARS;
            if (IsObserved(guid))
                items.push_back(ElementEventItem{APINotifyElement_Edit, element.element.header, &parents.back()});
        }
        NotifyElementEvents(*this, items, TranParsOfEdit(pars), true);
        return NoError;
    });
}

GSErrCode Host::UserChange(const API_Guid& guid, const std::function<void(StoredElement&)>& change)
{
    UserAction action(*this);
    StoredElement* element = model.Find(guid);
    if (element == nullptr)
        return APIERR_BADID;
    if (!IsEditable(model, *element))
        return APIERR_LOCKEDLAY;
    return RunAsUndoStep(*this, "Change", [&]() -> GSErrCode {
        const StoredElement parent = *element;
        JournalElement(*this, guid);
        if (change)
            change(*element);
        // The element stays itself, whatever the change did to its header.
        element->element.header.guid = parent.element.header.guid;
        element->element.header.typeID = parent.element.header.typeID;
        element->element.header.modiStamp = ++inner->modiStamp;
        SyncPolygonCounts(*element);
        model.openings.Note(model, *element);
        if (IsObserved(guid))
            NotifyElementEvents(*this, {ElementEventItem{APINotifyElement_Change, element->element.header, &parent}},
                                API_ActTranPars{}, true);
        return NoError;
    });
}

GSErrCode Host::UserDelete(const std::vector<API_Guid>& guids)
{
    UserAction action(*this);
    std::vector<API_Guid> targets;
    GSErrCode err = TakeTargets(*this, guids, targets);
    if (err != NoError)
        return err;
    return RunAsUndoStep(*this, "Delete", [&]() -> GSErrCode {
        std::deque<StoredElement> parents;
        for (const API_Guid& guid : targets)
            if (IsObserved(guid))
                parents.push_back(*model.Find(guid));
        RemoveElements(*this, WithDependents(model, targets));
        std::vector<ElementEventItem> items;
        for (const StoredElement& parent : parents)
            items.push_back(ElementEventItem{APINotifyElement_Delete, parent.element.header, &parent});
        NotifyElementEvents(*this, items, API_ActTranPars{}, true);
        return NoError;
    });
}

}  // namespace headless
