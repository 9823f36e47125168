// The element database: reading, creating, changing and deleting elements,
// and listing them. The add-on changes elements only inside an undoable
// command or inside the notification of a user edit; its changes notify no
// observer.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <unordered_set>

#include "ElementPolygons.hpp"
#include "HostInternals.hpp"

namespace headless {
namespace {

bool StoryExists(const Model& model, short index)
{
    for (const Story& story : model.EffectiveStories())
        if (story.index == index)
            return true;
    return false;
}

// The record's fields that its mask marks; the element keeps its identity.
void ApplyMasked(API_Element& target, const API_Element& source, const API_Element& mask)
{
    // ApplyMasked saves the header before copying because CopyMaskedFields copies any marked byte,
    // header bytes included. Putting these four fields back means no mask can change an element's
    // type or GUID, or its group or hotlink GUID. Other header fields, such as layer or story, can
    // still change through the mask.
    const API_Elem_Head keep = target.header;
    CopyMaskedFields(target, source, mask);
    target.header.typeID = keep.typeID;
    target.header.guid = keep.guid;
    target.header.groupGuid = keep.groupGuid;
    target.header.hotlinkGuid = keep.hotlinkGuid;
}

// Takes the memo into an element; parameters last, against the element's own part.
GSErrCode TakeMemo(Host& host, StoredElement& element, const API_ElementMemo& memo, UInt64 mask, SizePolicy sizePolicy)
{
    // Everything except the parameters is stored first. If that step fails, the function returns
    // before any parameter is touched.
    GSErrCode err = StoreMemo(host, element, memo, mask & ~APIMemoMask_AddPars);
    if (err != NoError)
        return err;
    // Parameters are stored only when all of these hold: the mask asks for them, the memo carries
    // them, and the element has a library part. If the host finds no part, the parameters are
    // skipped and the call still returns NoError.
    if ((mask & APIMemoMask_AddPars) && memo.params != nullptr && HasLibraryPart(element.element)) {
        if (const LibraryPart* part = PartOf(host, element.element))
            StoreParamList(*part, element, memo.params, sizePolicy);
    }
    return NoError;
}

// Every edit is made on the copy `updated`. An early return, such as a missing library part or a
// failed memo, therefore leaves the stored element as it was. Nothing is committed until
// ReplaceJournalled. Both ACAPI_Element_Change and ACAPI_Element_ChangeMemo come through here.
GSErrCode ChangeElement(Host& host, API_Element* element, const API_Element* mask, const API_ElementMemo* memo, UInt64 memoMask)
{
    StoredElement* stored = host.GetModel().Find(element->header.guid);
    if (stored == nullptr)
        return APIERR_BADID;
    GSErrCode err = CheckElementChange(host, *stored);
    if (err != NoError)
        return err;

    StoredElement updated = *stored;
    // The part index is read before the mask is applied, so a mask that moves the element to
    // another library part can be detected below.
    const Int32 partBefore = LibraryPartIndexOf(updated.element);
    if (mask != nullptr) {
        API_Element record = updated.Record();
        ApplyMasked(record, *element, *mask);
        updated.SetRecord(record);
    }
    // Values kept for another library part mean nothing to the new one.
    if (HasLibraryPart(updated.element) && LibraryPartIndexOf(updated.element) != partBefore) {
        updated.MutableExtras().paramOverrides.clear();
        // This runs on the copy, so refusing an unknown new part leaves the stored element
        // unchanged.
        if (PartOf(host, updated.element) == nullptr)
            return APIERR_BADINDEX;
    }
    if (memo != nullptr && memoMask != 0) {
        // A new polygon comes with its counts in the caller's record.
        if ((memoMask & APIMemoMask_Polygon) && memo->coords != nullptr) {
            API_Polygon* poly = PolygonOf(updated.element);
            const API_Polygon* given = PolygonOf(*element);
            if (poly != nullptr && given != nullptr)
                *poly = *given;
        }
        // A and B follow the parameters unless the record sets the size itself.
        const bool sizeMasked = mask != nullptr && MaskSetsSizeField(*mask, updated.element.header.typeID);
        err = TakeMemo(host, updated, *memo, memoMask, sizeMasked ? SizePolicy::Keep : SizePolicy::FromParams);
        if (err != NoError)
            return err;
    }
    // The host counter is pre-incremented only after every check has passed. A successful change
    // therefore gets a stamp larger than any stamp given before it.
    updated.element.header.modiStamp = ++host.Inner().modiStamp;
    ReplaceJournalled(host, *stored, std::move(updated));
    // This is called with the stored element after the replace, not with `updated`, whose contents
    // were moved away.
    host.GetModel().openings.Note(host.GetModel(), *stored);
    // The caller's record gets the element's header back; its other fields stay as they were.
    element->header = stored->element.header;
    return NoError;
}

}  // namespace

// A byte is copied whenever its mask byte is nonzero, whatever that value is. The mask is read
// byte for byte over the whole record, so marking a field means making every one of its bytes
// nonzero.
void CopyMaskedFields(API_Element& target, const API_Element& source, const API_Element& mask)
{
    const unsigned char* m = reinterpret_cast<const unsigned char*>(&mask);
    const unsigned char* from = reinterpret_cast<const unsigned char*>(&source);
    unsigned char* to = reinterpret_cast<unsigned char*>(&target);
    // A mask mostly names a few fields: it is read eight bytes at a time, and
    // only the words with a marked byte are blended.
    constexpr std::uint64_t low7 = 0x7f7f7f7f7f7f7f7fULL;
    constexpr std::uint64_t high = 0x8080808080808080ULL;
    std::size_t i = 0;
    // The loop stops once fewer than eight bytes remain, and the byte loop below copies that tail.
    // The memcpy loads allow unaligned offsets. Mask, target and source words are all loaded the
    // same way, so byte positions line up on any byte order.
    for (; i + sizeof(std::uint64_t) <= sizeof(API_Element); i += sizeof(std::uint64_t)) {
        std::uint64_t marks;
        std::memcpy(&marks, m + i, sizeof marks);
        if (marks == 0)
            continue;
        // 0xff in every byte whose mask byte is not zero.
        const std::uint64_t set = ((((marks & low7) + low7) | marks) & high) >> 7;
        const std::uint64_t bytes = set * 0xff;
        std::uint64_t a;
        std::uint64_t b;
        std::memcpy(&a, to + i, sizeof a);
        std::memcpy(&b, from + i, sizeof b);
        a = (a & ~bytes) | (b & bytes);
        std::memcpy(to + i, &a, sizeof a);
    }
    for (; i < sizeof(API_Element); ++i)
        if (m[i] != 0)
            to[i] = from[i];
}

// This returns nullptr in two cases: the element has no library part, or the host finds no part at
// its index.
const LibraryPart* PartOf(const Host& host, const API_Element& element)
{
    if (!HasLibraryPart(element))
        return nullptr;
    return host.FindPart(LibraryPartIndexOf(element));
}

const LibraryPart* PartOf(const Host& host, const StoredRecord& element)
{
    if (!HasLibraryPart(element))
        return nullptr;
    return host.FindPart(LibraryPartIndexOf(element));
}

// Each filter bit is a separate test that can reject the element. A filterBits of 0 passes every
// element, and bits other than these three are ignored. For example, APIFilt_IsEditable on a
// locked layer gives false.
bool PassesFilter(const Host& host, const StoredElement& element, UInt32 filterBits)
{
    const Model& model = host.GetModel();
    const GSFlags layer = LayerFlags(model, element.element.header.layer);
    if ((filterBits & APIFilt_IsEditable) && (layer & APILay_Locked))
        return false;
    if ((filterBits & APIFilt_OnVisLayer) && (layer & APILay_Hidden))
        return false;
    if ((filterBits & APIFilt_OnActFloor) && element.element.header.floorInd != model.currentStory)
        return false;
    return true;
}

}  // namespace headless

using headless::CurrentHost;

// The caller's whole record is overwritten with the stored record. An unknown GUID returns
// APIERR_BADID and leaves the record untouched. The flags argument is ignored.
GSErrCode ACAPI_Element_Get(API_Element* element, UInt32)
{
    headless::Host* host = CurrentHost();
    if (const GSErrCode err = headless::EntryError(host, element); err != NoError)
        return err;
    const headless::StoredElement* stored = host->GetModel().Find(element->header.guid);
    if (stored == nullptr)
        return APIERR_BADID;
    *element = stored->Record();
    // For view marker types, the cut plane's database id is filled in from the element's GUID, on
    // top of the stored record.
    if (headless::IsViewMarkerType(element->header.typeID))
        element->cutPlane.databaseUnId = headless::ViewDatabaseOf(element->header.guid);
    return NoError;
}

GSErrCode ACAPI_Element_GetHeader(API_Elem_Head* elementHead, UInt32)
{
    headless::Host* host = CurrentHost();
    if (const GSErrCode err = headless::EntryError(host, elementHead); err != NoError)
        return err;
    const headless::StoredElement* stored = host->GetModel().Find(elementHead->guid);
    if (stored == nullptr)
        return APIERR_BADID;
    *elementHead = stored->element.header;
    return NoError;
}

GSErrCode ACAPI_Element_GetMemo(const API_Guid& guid, API_ElementMemo* memo, UInt64 mask)
{
    headless::Host* host = CurrentHost();
    if (const GSErrCode err = headless::EntryError(host, memo); err != NoError)
        return err;
    const headless::StoredElement* stored = host->GetModel().Find(guid);
    if (stored == nullptr)
        return APIERR_BADID;
    // The read is noted only when parameters were asked for, and only after the memo has been
    // filled.
    headless::FillMemo(*host, *stored, memo, mask);
    if (mask & APIMemoMask_AddPars)
        host->NoteParamsRead(guid);
    return NoError;
}

GSErrCode ACAPI_Element_Create(API_Element* element, API_ElementMemo* memo)
{
    headless::Host* host = CurrentHost();
    if (const GSErrCode err = headless::EntryError(host, element); err != NoError)
        return err;
    // Outside an undoable command or a user-edit notification, creation is refused before anything
    // is built.
    if (!headless::ElementChangesAllowed(*host))
        return APIERR_NEEDSUNDOSCOPE;
    if (!headless::IsValidElementType(element->header.typeID))
        return APIERR_BADELEMENTTYPE;
    headless::Model& model = host->GetModel();
    // A view's database holds drawing elements only; model elements go into the model.
    if (!headless::CreatableInCurrentDatabase(model, element->header.typeID))
        return APIERR_BADDATABASE;

    headless::StoredElement stored;
    stored.SetRecord(*element);
    // A database is recorded only when one is current. Otherwise the extras keep their default.
    if (!IsNullGuid(model.currentDatabase))
        stored.MutableExtras().database = model.currentDatabase;
    API_Elem_Head& head = stored.element.header;
    // A new element always has a GUID of its own, whatever the record holds.
    head.guid = headless::NewGuid(*host);
    head.groupGuid = APINULLGuid;
    head.hotlinkGuid = APINULLGuid;
    head.hasMemo = memo != nullptr;
    head.modiStamp = ++host->Inner().modiStamp;
    // If floorInd names no existing story, the element goes on the current story. A layer of 0 or
    // below becomes layer 1.
    if (!headless::StoryExists(model, head.floorInd))
        head.floorInd = model.currentStory;
    if (head.layer <= 0)
        head.layer = 1;

    const headless::LibraryPart* part = nullptr;
    // The part is looked up before the memo is taken, so an unknown part index fails early. The
    // part is kept for DefaultSizeFromPart further down.
    if (headless::HasLibraryPart(stored.element)) {
        part = headless::PartOf(*host, stored.element);
        if (part == nullptr)
            return APIERR_BADINDEX;
    }
    // An opening is accepted only when its owner GUID names an existing wall.
    if (headless::IsOpening(stored)) {
        const headless::StoredElement* owner = model.Find(stored.element.window.owner);
        if (owner == nullptr || owner->element.header.typeID != API_WallID)
            return APIERR_BADPARS;
    }
    // A type with a polygon cannot be created without memo coordinates.
    if (headless::PolygonOf(stored.element) != nullptr && (memo == nullptr || memo->coords == nullptr))
        return APIERR_BADPOLY;
    if (memo != nullptr) {
        // Sizes the record leaves open (0) come from the parameters.
        const GSErrCode err = headless::TakeMemo(*host, stored, *memo, APIMemoMask_All, headless::SizePolicy::WhereUnset);
        if (err != NoError)
            return err;
    }
    // A slab, zone or fill the host could not make sense of is refused.
    if (headless::IsDegeneratePolygon(stored))
        return APIERR_BADPOLY;
    if (part != nullptr)
        headless::DefaultSizeFromPart(*part, stored);

    // Every refusal above returns before this line, so a failed create adds nothing. The caller's
    // record is replaced with the stored one, which gives the caller the new GUID and stamp.
    const headless::StoredElement& added = headless::AddJournalled(*host, std::move(stored));
    *element = added.Record();
    return NoError;
}

GSErrCode ACAPI_Element_Change(API_Element* element, const API_Element* mask, const API_ElementMemo* memo, UInt64 memoMask, bool)
{
    headless::Host* host = CurrentHost();
    if (const GSErrCode err = headless::EntryError(host, element); err != NoError)
        return err;
    return headless::ChangeElement(*host, element, mask, memo, memoMask);
}

// Unlike Change, this call runs no EntryError check, only a host check. The record is rebuilt from
// the stored element and passed with a null mask, so only the memo can change anything. The header
// written back lands in this local copy and is dropped.
GSErrCode ACAPI_Element_ChangeMemo(const API_Guid& guid, UInt64 memoMask, const API_ElementMemo* memo)
{
    headless::Host* host = CurrentHost();
    if (host == nullptr)
        return APIERR_NOTINIT;
    const headless::StoredElement* stored = host->GetModel().Find(guid);
    if (stored == nullptr)
        return APIERR_BADID;
    API_Element element = stored->Record();
    return headless::ChangeElement(*host, &element, nullptr, memo, memoMask);
}

// All GUIDs are checked before anything is removed. One unknown or refused GUID deletes nothing.
// Dependents are then added to the set and removed along with the named elements.
GSErrCode ACAPI_Element_Delete(const GS::Array<API_Guid>& elemGuids)
{
    headless::Host* host = CurrentHost();
    if (host == nullptr)
        return APIERR_NOTINIT;
    const headless::Model& model = host->GetModel();
    for (const API_Guid& guid : elemGuids) {
        const headless::StoredElement* element = model.Find(guid);
        if (element == nullptr)
            return APIERR_BADID;
        const GSErrCode err = headless::CheckElementChange(*host, *element);
        if (err != NoError)
            return err;
    }
    headless::RemoveElements(*host, headless::WithDependents(model, elemGuids.Std()));
    return NoError;
}

GSErrCode ACAPI_Element_GetElemList(API_ElemTypeID typeID, GS::Array<API_Guid>* elemList, UInt32 filterBits)
{
    headless::Host* host = CurrentHost();
    if (const GSErrCode err = headless::EntryError(host, elemList); err != NoError)
        return err;
    // An invalid type returns before Clear, so the caller's list is left as it was.
    // API_ZombieElemID acts as "every type".
    if (typeID != API_ZombieElemID && !headless::IsValidElementType(typeID))
        return APIERR_BADELEMENTTYPE;
    elemList->Clear();
    const headless::Model& model = host->GetModel();
    for (const API_Guid& guid : model.ElementsInOrder()) {
        // This dereference relies on every GUID from ElementsInOrder being found in the model.
        const headless::StoredElement& element = *model.Find(guid);
        if ((typeID == API_ZombieElemID || element.element.header.typeID == typeID) &&
            headless::InCurrentDatabase(model, element) && headless::PassesFilter(*host, element, filterBits))
            elemList->Push(guid);
    }
    return NoError;
}

// A false result covers three cases: no host, an unknown GUID, or an element filtered out.
bool ACAPI_Element_Filter(const API_Guid& guid, UInt32 filterBits)
{
    headless::Host* host = CurrentHost();
    if (host == nullptr)
        return false;
    const headless::StoredElement* element = host->GetModel().Find(guid);
    return element != nullptr && headless::PassesFilter(*host, *element, filterBits);
}
