// What the SDK implementation files share behind the driver interface: the
// host's private state (undo journal, notification state, registrations, tool
// defaults, caches) and the helpers the files call on each other.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "HeadlessHost.hpp"
#include "RecordImages.hpp"

namespace headless {

// One undo step: the state of everything it touched before it touched it
// (null: did not exist). Undoing swaps these with the model; redoing swaps back.
struct UndoStep {
    // `mark` is larger than the marks of the steps opened before (see RecordImages).
    UndoStep(std::string name, std::uint64_t mark) : name(std::move(name)), elements(mark) {}

    std::string name;
    RecordImages<StoredElement> elements;
    std::unordered_map<API_Guid, std::unique_ptr<std::vector<Link>>> links;
    std::unordered_map<API_Guid, std::unique_ptr<std::vector<API_Guid>>> groups;
    std::map<std::pair<API_AttrTypeID, API_AttributeIndex>, std::unique_ptr<AttributeRecord>> attributes;

    bool Empty() const { return elements.empty() && links.empty() && groups.empty() && attributes.empty(); }
};

// The element notification being delivered.
struct ElementEventContext {
    const StoredElement* parent = nullptr;  // the element before the change; null when there is none
    API_ActTranPars tran{};
    bool changesAllowed = false;  // a user edit: the callback may change elements
};

// The library part being built by ACAPI_LibPart_Create ... Save.
struct PartUnderConstruction {
    LibraryPart part;
    std::optional<UInt32> openSection;
    std::string sectionText;
};

struct Host::Internals {
    // -- the add-on's registrations --
    APISelectionChangeHandlerProc* selectionHandler = nullptr;
    APIElementEventHandlerProc* elementHandler = nullptr;
    std::unordered_set<API_Guid> observed;

    // -- notifications --
    int actionDepth = 0;  // user actions in progress
    bool selectionChanged = false;
    API_Guid lastSelected{};                  // the last element added to the selection
    std::vector<ElementEventContext> events;  // element callbacks in progress, innermost last

    // -- undo --
    std::vector<UndoStep> openSteps;  // nested undoable commands, innermost last
    std::uint64_t stepMarks = 0;      // the mark of the last step opened
    int undoDepth = 0;                // ACAPI_CallUndoableCommand calls in progress
    std::vector<UndoStep> undoStack;
    std::vector<UndoStep> redoStack;
    std::vector<std::string> commandFailures;  // not taken yet (Host::TakeCommandFailures)

    // -- input --
    std::vector<API_Coord> pickedPoints;  // the user's answers to point inputs, oldest first (PickedPoints)

    // -- elements --
    std::map<std::pair<Int32, UInt32>, StoredElement> toolDefaults;  // by type and variation
    UInt64 guidCounter = 0;
    // The GUIDs of the model's creation order seen so far (elements that are
    // or were in the model), for NewGuid to pass over.
    GuidTable<bool> orderedGuids;
    std::size_t orderedSeen = 0;
    UInt32 modiStamp = 0;

    // -- libraries --
    std::unordered_map<std::u16string, Int32> partsByName;  // document name -> index
    std::size_t indexedParts = 0;
    bool overwriteLibParts = false;
    std::optional<PartUnderConstruction> newPart;
    std::vector<std::string> libraryLocations;  // of the loaded containers, as named when loaded
    std::string embeddedLibrary;                // folder of the embedded library; empty until a part is made in it

    // -- files --
    std::map<GS::UIntPtr, std::string> fileHandles;  // open CreateFileA handles: the file's path on disk
    GS::UIntPtr lastFileHandle = 0;

    // -- resources --
    bool stringsRead = false;
    std::map<Int32, std::vector<std::string>> strings;

    // -- the add-on --
    void (*unloadAddOn)(Host&) = nullptr;  // set while the add-on is loaded

    UInt64 serial = 0;  // CurrentHostSerial while this host lives

    // -- databases --
    API_Guid floorPlanDatabase{};
    API_Guid modelDatabase{};

    // -- parameter scripts --
    std::unordered_map<API_Guid, UInt64> lastParamsRead;  // each element's last parameter read (Host::ScriptRuns)
};

// The host the SDK calls act on; null when there is none.
Host* CurrentHost();
// The number of the current host among the hosts of the process (from 1); 0 when there is none.
UInt64 CurrentHostSerial();

// ---- memory handed to the add-on (Memory.cpp) ----
// While one lives, the handles and pointers allocated are recorded as made
// by `maker` (an SDK call that hands records over for the add-on to free).
class HandedOver {
public:
    explicit HandedOver(const char* maker);
    ~HandedOver();
    HandedOver(const HandedOver&) = delete;
    HandedOver& operator=(const HandedOver&) = delete;

private:
    const char* previous;
};
// The live allocations made while host number `serial` was current.
std::vector<Allocation> LiveAllocationsOf(UInt64 serial);
void FreeLiveAllocationsOf(UInt64 serial);

// The checks an SDK call starts with: APIERR_NOTINIT without a host, then
// APIERR_BADPARS when its required argument is null.
inline GSErrCode EntryError(const Host* host, const void* argument)
{
    if (host == nullptr)
        return APIERR_NOTINIT;
    return argument == nullptr ? APIERR_BADPARS : NoError;
}

// ---- GUIDs ----
API_Guid NewGuid(Host& host);

// How many places ahead of a walk over GUIDs their look-up slots are brought
// into the cache: far enough for the reads to overlap, near enough to stay there.
constexpr std::size_t ReadAheadDistance = 8;

// Visits the GUIDs in turn; `ahead` hears of each a few places before it is
// visited, to bring what the visit will read into the cache meanwhile (the
// Prefetch of the tables it looks in).
template <typename Ahead, typename Visit>
void VisitAhead(const std::vector<API_Guid>& guids, Ahead ahead, Visit visit)
{
    for (std::size_t i = 0; i < guids.size(); ++i) {
        if (i + ReadAheadDistance < guids.size())
            ahead(guids[i + ReadAheadDistance]);
        visit(guids[i]);
    }
}

// ---- logging ----
void LogEntryOf(Host& host, const std::string& kind, const std::string& text, std::map<std::string, std::string> fields = {});

// ---- layers ----
GSFlags LayerFlags(const Model& model, API_AttributeIndex layer);
bool IsEditable(const Model& model, const StoredElement& element);

// ---- undo journal (UndoableCommands.cpp) ----
// Each records the before-image once per step; they do nothing outside a step.
void JournalElement(Host& host, const API_Guid& guid);
void JournalLinks(Host& host, const API_Guid& source);
void JournalGroup(Host& host, const API_Guid& group);
void JournalAttribute(Host& host, API_AttrTypeID type, API_AttributeIndex index);
// Replaces a stored element by its new state; its former state becomes the
// step's before-image (moved, not copied) when the step has none yet.
void ReplaceJournalled(Host& host, StoredElement& stored, StoredElement&& updated);
// Adds an element the open step makes, after the others; undoing the step removes it.
StoredElement& AddJournalled(Host& host, StoredElement element);
// Runs `body` as one undo step of the user or of a command; rolls back on error.
GSErrCode RunAsUndoStep(Host& host, const std::string& name, const std::function<GSErrCode()>& body);
// Whether the add-on may change elements now: inside an undoable command or
// inside the element notification of a user edit.
bool ElementChangesAllowed(const Host& host);
// The element change checks: scope, then the element's layer.
GSErrCode CheckElementChange(const Host& host, const StoredElement& element);

// ---- elements (Elements.cpp, ElementMemos.cpp, ElementParams.cpp) ----
bool IsValidElementType(Int32 type);
// Copies the fields an element mask marks (the ACAPI_ELEMENT_MASK_* macros), byte by byte.
void CopyMaskedFields(API_Element& target, const API_Element& source, const API_Element& mask);
void SyncPolygonCounts(StoredElement& element);
// Fills the memo parts named by mask; the memo is zeroed first.
void FillMemo(const Host& host, const StoredElement& element, API_ElementMemo* memo, UInt64 mask);
// Takes the memo parts named by mask into the element.
GSErrCode StoreMemo(Host& host, StoredElement& element, const API_ElementMemo& memo, UInt64 mask);
// The parameter list of an element (or of a part when element is null), as a
// new handle of API_AddParType records.
API_AddParType** BuildParamList(const LibraryPart& part, const StoredElement* element);
// Whether A and B of a parameter list set the element's size fields.
enum class SizePolicy { FromParams, WhereUnset, Keep };
// Takes a parameter list into the element's overrides.
void StoreParamList(const LibraryPart& part, StoredElement& element, API_AddParType** params, SizePolicy sizePolicy);
ParamValue ParamValueOf(const API_AddParType& param);
// Whether an element mask marks the A or B size field of that element type.
bool MaskSetsSizeField(const API_Element& mask, API_ElemTypeID type);
// Sizes not given (0 or less) take the part's A and B.
void DefaultSizeFromPart(const LibraryPart& part, StoredElement& element);
void DisposeParamList(API_AddParType*** params);
// Removes the elements and releases what names them: their links (as source
// or target), their group memberships (a group emptied by it leaves the
// groups it belongs to) and the selection (ElementDeletion.cpp).
void RemoveElements(Host& host, const std::vector<API_Guid>& guids);
// Takes the leaving elements out of the groups' member lists; an emptied group goes.
void LeaveGroups(Host& host, const std::unordered_set<API_Guid>& groups, const std::unordered_set<API_Guid>& leaving);
// The elements a deletion removes: the given ones, the doors and windows of
// walls among them, and the labels of all of these (ElementDeletion.cpp).
std::vector<API_Guid> WithDependents(const Model& model, const std::vector<API_Guid>& guids);
// Whether an element passes the filter bits (editable, on a visible layer, on the current story).
bool PassesFilter(const Host& host, const StoredElement& element, UInt32 filterBits);
// Hands the element's user data to the add-on in a new handle, the record
// zeroed first: APIERR_NOUSERDATA when it has none (ElementUserData.cpp).
GSErrCode FillUserData(const StoredElement& element, API_ElementUserData& userData);

// ---- selection and notifications ----
// The elements a user's click or edit takes: whole groups unless group
// suspension is on; a clicked element comes after the rest of its group.
std::vector<API_Guid> WithGroupMembers(const Model& model, const std::vector<API_Guid>& guids);
void MarkSelectionChanged(Host& host, const API_Guid* lastAdded);
void DropMissingFromSelection(Host& host);
API_Neig NeigOfElement(const StoredElement& element);

struct ElementEventItem {
    API_ElementDBEventID id;
    API_Elem_Head head;           // the notified element
    const StoredElement* parent;  // its state before the change; may be null
};
// Sends begin, the events of observed elements, end. Changes in the callback
// are allowed when `changesAllowed`.
void NotifyElementEvents(Host& host, const std::vector<ElementEventItem>& items, const API_ActTranPars& tran,
                         bool changesAllowed);
// Brackets a user action so that notifications flush at its end.
class UserAction {
public:
    explicit UserAction(Host& host);
    ~UserAction();
    UserAction(const UserAction&) = delete;
    UserAction& operator=(const UserAction&) = delete;

private:
    Host& host;
};

// ---- geometry (ElementEdits.cpp, ElementSearch.cpp) ----
struct PlanTransform {
    // x' = a*x + b*y + tx, y' = c*x + d*y + ty; dz moves elevations; scale
    // multiplies sizes; mirror reverses orientation; angle turns directions.
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    double dz = 0.0;
    double scale = 1.0;
    double angle = 0.0;
    bool mirror = false;
    API_Coord Apply(const API_Coord& p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
};
// The transformation of an edit; false for an unknown edit code.
bool TransformOfEdit(const API_EditPars& pars, PlanTransform& transform);
API_ActTranPars TranParsOfEdit(const API_EditPars& pars);
void TransformElement(Host& host, StoredElement& element, const PlanTransform& transform);
// An edit's copy: a new element (out of any group) made from the original and transformed.
StoredElement& AddTransformedCopy(Host& host, const StoredElement& original, const PlanTransform& transform);
// Whether every coordinate and size an edit moves is a finite number.
bool HasFiniteGeometry(const StoredElement& element);
// The plan box of an element; false when it has no plan geometry.
bool ElementBox(const StoredElement& element, API_Box& box);
// The element of the wanted type (0: any) at a point of the plan, on the
// current story and visible layers as the filter bits ask; null when none.
const StoredElement* ElementAt(const Host& host, const API_Coord& point, API_ElemTypeID wantedType, UInt32 filterBits);

// ---- element IDs (ElementInfoStrings.cpp) ----
GSErrCode GetElementInfoString(Host& host, const API_Guid* guid, GS::UniString* text);
GSErrCode ChangeElementInfoString(Host& host, const API_Guid* guid, const GS::UniString* text);

// ---- parameter-editing sessions (ParameterSessions.cpp) ----
GSErrCode OpenParameters(Host& host, const API_ParamOwnerType* owner);
GSErrCode GetActParameters(Host& host, API_GetParamsType* out);
GSErrCode ChangeAParameter(Host& host, const API_ChangeParamType* change);
GSErrCode CloseParameters(Host& host);

// ---- parameter scripts (ParameterScripts.cpp) ----
// Runs a placed object's parameter script ('RPAS'): the stand-in runs no GDL,
// so the parameters stay as they are; the run is recorded.
GSErrCode RunParameterScript(Host& host, const API_Elem_Head* head);

// ---- neigs ----
API_NeigID NeigIdOfType(Int32 type, UInt32* inIndex);
API_ElemTypeID TypeOfNeigId(API_NeigID neigId);

// ---- libraries ----
const LibraryPart* PartOf(const Host& host, const API_Element& element);
const LibraryPart* PartOf(const Host& host, const StoredRecord& element);
void ReindexParts(Host& host);
// The document name of a library-part record, bounded by its field.
GS::UniString DocumentNameOf(const API_LibPart& libPart);
// A new library-part unique ID, "{GUID}-{GUID}".
std::string NewUniqueId(Host& host);
// The folder of the project's embedded library, in the sandbox.
std::string EmbeddedLibraryFolder(const Host& host);
// Writes parts as a library container file; false when the file cannot be written.
bool WriteLibraryContainer(const std::string& path, const std::vector<const LibraryPart*>& parts);
// A parameter section ('PARD') as text, and back into a part (A, B, ZZYZX first).
std::string ParamsToText(const std::vector<ParamDef>& params, double a, double b);
bool ParamsFromText(const std::string& text, LibraryPart& part);

// ---- views (Views.cpp, ViewContents.cpp) ----
// Whether an element lives in the current database.
bool InCurrentDatabase(const Model& model, const StoredElement& element);
// Whether an element of the type can be made in the current database: every
// type in the model, drawing elements (lines, texts, dimensions, labels,
// fills, ...) in a view.
bool CreatableInCurrentDatabase(const Model& model, Int32 type);
// Makes a database current (null: the model) with its window; each database
// keeps its own selection. APIERR_BADDATABASE for an unknown database.
GSErrCode SwitchDatabase(Host& host, const API_Guid& database, API_WindowTypeID window);
// Brings a view's section elements up to date with the model.
void RefreshView(Host& host, const StoredElement& marker);
// The GUID the section element of a model element gets in a view's database.
API_Guid SectionElementGuid(const API_Guid& database, const API_Guid& parent);

// ---- resources ----
// A string list of the add-on's resources (UTF-8); empty when there is none.
std::vector<std::string> StringList(Int32 listId);

}  // namespace headless
