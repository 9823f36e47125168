// After an observed source was changed or edited: its linked objects are
// refitted to its new outline or moved by the same transformation.
//
// One user operation can move several elements (a dragged selection, a
// group). Linked targets that the operation moved already are left out, and
// a target linked to several moved sources moves once.
#include <unordered_set>

#include "shell/ElementLinks.hpp"
#include "shell/EnvironmentServices.hpp"
#include "shell/InputServices.hpp"
#include "shell/LinkedObjectRefits.hpp"
#include "shell/ReadElement.hpp"

namespace {

// The linked targets moved by this manager in the user operation being notified.
std::unordered_set<API_Guid>& MovedInOperation()
{
    static std::unordered_set<API_Guid> moved;
    return moved;
}

// What the user's operation took with the source: the user edits the
// selection, and with groups not suspended the whole group of the source.
class MovedByUser {
public:
    explicit MovedByUser(const API_Element& source) : sourceGroup(IsSuspendGroupOn() ? APINULLGuid : source.header.groupGuid)
    {
        GS::Array<API_Neig> neigs;
        if (ACAPI_Selection_Get(nullptr, &neigs, false) == NoError) {
            for (const API_Neig& neig : neigs)
                selected.insert(neig.guid);
        }
    }

    bool Contains(const API_Elem_Head& target) const
    {
        if (selected.count(target.guid) != 0)
            return true;
        return !IsNullGuid(sourceGroup) && target.groupGuid == sourceGroup;
    }

private:
    API_Guid sourceGroup;
    std::unordered_set<API_Guid> selected;
};

}  // namespace

void BeginLinkedElementsOperation() { MovedInOperation().clear(); }

GSErrCode RefitLinkedElements(const API_Element& source)
{
    API_ActTranPars tran;
    BNZeroMemory(tran);
    API_EditPars edit;
    BNZeroMemory(edit);
    const bool movable = ACAPI_Notify_GetTranParams(&tran) == NoError && EditParsFromTransform(tran, edit);

    GS::Array<API_Guid> linked;
    if (ACAPI_Element_GetLinks(source.header.guid, &linked) != NoError || linked.IsEmpty())
        return NoError;

    const MovedByUser movedByUser(source);
    std::unordered_set<API_Guid>& movedHere = MovedInOperation();
    GS::Array<API_Neig> toMove;
    for (const API_Guid& guid : linked) {
        API_Element target;
        if (!ReadElement(guid, target))
            continue;
        if (const LinkedObjectRefit refit = RefitOfLinkedElement(target)) {
            refit(source.header.guid, guid);
            continue;
        }
        API_Neig neig;
        if (!NeigFromElemHead(&neig, &target.header))
            continue;
        if (movedByUser.Contains(target.header) || movedHere.count(guid) != 0)
            continue;
        toMove.Push(neig);
    }
    if (!movable || toMove.IsEmpty())
        return NoError;
    const GSErrCode err = ACAPI_Element_Edit(&toMove, edit);
    if (err == NoError) {
        for (const API_Neig& neig : toMove)
            movedHere.insert(neig.guid);
    }
    return err;
}
