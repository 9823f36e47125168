// The headless host: the model, the add-on's registrations, the scripted user
// and the log. Tests and the driver reach the host through this interface;
// the add-on reaches it only through the SDK surface.
#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "ACAPinc.h"
#include "AttributeList.hpp"
#include "GuidTable.hpp"
#include "OwnedOpenings.hpp"
#include "ProfileVectorImage.hpp"
#include "RecordStore.hpp"
#include "StoryWalls.hpp"

namespace headless {

// ---------------------------------------------------------------- model ----

// A GDL parameter value as stored for a library part's definition or for a
// placed object. Compact: a number, a text, or an array of either.
struct ParamValue {
    double real = 0.0;
    std::u16string text;
    std::vector<double> reals;          // numeric array, rows x columns
    std::vector<std::u16string> texts;  // text array, rows x columns
    Int32 dim1 = 0, dim2 = 0;           // rows, columns (arrays only)
    bool operator==(const ParamValue& o) const
    {
        return real == o.real && text == o.text && reals == o.reals && texts == o.texts && dim1 == o.dim1 && dim2 == o.dim2;
    }
};

struct ParamDef {
    std::string name;  // ASCII, up to 31 characters
    API_AddParID type = APIParT_RealNum;
    bool isArray = false;
    UInt32 flags = 0;
    std::u16string description;
    ParamValue value;  // the default
};

struct LibraryPart {
    Int32 index = 0;  // 1-based
    API_LibTypeID type = APILib_ObjectID;
    GS::UniString name;  // document name
    std::string ownUnID;
    std::string parentUnID;
    double a = 1.0, b = 1.0;
    std::vector<ParamDef> params;            // position 0 is the first parameter
    std::map<UInt32, std::string> sections;  // scripts and other text sections by section type
    GS::UniString location;                  // <its container's location>\<name>.gsm, or the file it was saved as
    bool placeable = true;
    bool embedded = false;  // in the project's embedded library
    std::string password;   // sections can only be read or rewritten with it, when set; never logged or saved
    bool deleted = false;
};

// A zone's record as the host keeps it: the SDK's zone without its room name
// and number, which stand beside it (ElementExtras::recordTexts).
struct StoredZoneType {
    API_Elem_Head head;
    API_Polygon poly;
    API_Coord pos;
    double roomBaseLev;
    double roomHeight;
};

// A dimension's record as the host keeps it: the SDK's dimension without its
// default note, which stands beside it (ElementExtras::recordTexts). The
// fields before the note lie as in the SDK's record.
struct StoredDimensionType {
    API_Elem_Head head;
    API_Coord refC;
    API_Vector3D direction;
    Int32 nDimElem;
    Int32 dimAppear;
    Int32 textPos;
    Int32 textWay;
    bool defStaticDim;
    bool usedIn3D;
    bool horizontalText;
    bool detailedMarker;
    Int32 witnessForm;
    double witnessVal;
    double noteSize;
    double markerSize;
};

// An element record as the host keeps it: the SDK's record by type, each
// member the SDK's own but the zone's and the dimension's. A model holds one
// per element, and an undo step one per element it touched, so it is sized to
// the largest type but those two (a sixth of the SDK's record, which the
// zone's two 256-character names make large; the dimension's 64-character
// note would make it half as large again). StoredElement::Record and
// SetRecord give and take the SDK's whole record.
union StoredRecord {
    API_Elem_Head header;
    API_WallType wall;
    API_ColumnType column;
    API_BeamType beam;
    API_WindowType window;
    API_DoorType door;
    API_ObjectType object;
    API_LampType lamp;
    API_SlabType slab;
    API_RoofType roof;
    StoredZoneType zone;
    API_HatchType hatch;
    API_LineType line;
    API_PolyLineType polyLine;
    API_ArcType arc;
    API_CircleType circle;
    API_HotspotType hotspot;
    API_TextType text;
    StoredDimensionType dimension;
    API_LabelType label;
    API_SectElemType sectElem;
    API_ViewMarkerType cutPlane;
    API_ViewMarkerType elevation;
    API_ViewMarkerType interiorElevation;
    API_CurtainWallType curtainWall;
};

// What few elements carry beside their record: a line or a wall has none of
// it, so the element keeps it out of line (StoredElement::Extras).
struct ElementExtras {
    // The texts of its record kept beside it: a zone's room name and number,
    // 256 characters each, or a dimension's default note, 64 characters, as
    // the record gives them; empty for other types.
    std::vector<UniChar> recordTexts;
    // Polygon elements (slab, roof, zone, fill, polyline, curtain wall): the
    // polygon as the memo gives it; the record's polygon counts follow it.
    std::vector<API_Coord> coords;  // polygon, 1-based: entry 0 unused
    std::vector<Int32> pends;       // entry 0 is 0
    std::vector<API_PolyArc> parcs;
    // Objects: the values that differ from the library part's defaults, by
    // parameter position, sorted. Kept compact: a large ceiling holds tens of
    // thousands of objects. A and B of an object, a lamp, a door or a window
    // are its size fields (xRatio, yRatio; width, height), never kept here;
    // read and set values by name with Host::ElementParams and SetElementParam.
    std::vector<std::pair<Int32, ParamValue>> paramOverrides;
    std::vector<API_DimElem> dimElems;
    GS::UniString textContent;
    // What the model file may give in place of what the host computes from
    // the geometry (empty: computed): the element's hotspots in order, and a
    // wall's plan outline after its joins (corners, no closing repeat).
    std::vector<std::pair<API_Neig, API_Coord3D>> hotspots;
    std::vector<API_Coord> outline;
    std::vector<char> userData;
    Int32 userDataVersion = 0;
    Int32 userDataPlatform = 0;
    GSFlags userDataFlags = 0;
    GS::UniString elementID;  // the element ID text the user sees in its settings
    Int32 markerLibInd = 0;   // doors and windows: the library part of their marker; 0 none
    // The database the element lives in: null for the model (the floor plan
    // and 3D), else the database of a section, elevation or interior-elevation
    // view, whose coordinates the element's geometry is in.
    API_Guid database{};
};

// An element as the model keeps it: its record, and what few elements carry
// beside it. A copy is a whole copy.
struct StoredElement {
    StoredRecord element{};  // the record; header.guid is the key

    StoredElement() = default;
    StoredElement(const StoredElement& other) : element(other.element)
    {
        if (other.extras)
            extras = std::make_unique<ElementExtras>(*other.extras);
    }
    StoredElement(StoredElement&&) noexcept = default;
    StoredElement& operator=(const StoredElement& other)
    {
        element = other.element;
        if (!other.extras)
            extras.reset();
        else if (extras)
            *extras = *other.extras;
        else
            extras = std::make_unique<ElementExtras>(*other.extras);
        return *this;
    }
    StoredElement& operator=(StoredElement&&) noexcept = default;

    // What the element carries beside its record; all empty when it carries nothing.
    const ElementExtras& Extras() const { return extras ? *extras : NoExtras; }
    // The same, to change: made when the element carries nothing yet.
    ElementExtras& MutableExtras()
    {
        if (!extras)
            extras = std::make_unique<ElementExtras>();
        return *extras;
    }

    // The SDK's whole record; the bytes no field of its type covers are zero.
    API_Element Record() const;
    // Takes the SDK's whole record: the fields of its type.
    void SetRecord(const API_Element& record);

private:
    static const ElementExtras NoExtras;
    std::unique_ptr<ElementExtras> extras;
};

// Fields of an element record that depend on its type.
// Whether the element is placed from a library part (objects, lamps, doors,
// windows, symbol labels), and the index of that part.
bool HasLibraryPart(const API_Element& element);
bool HasLibraryPart(const StoredRecord& element);
Int32 LibraryPartIndexOf(const API_Element& element);
Int32 LibraryPartIndexOf(const StoredRecord& element);
// The polygon counts of a polygon element (slab, roof, zone, fill, polyline,
// curtain wall); null for other types.
API_Polygon* PolygonOf(API_Element& element);
const API_Polygon* PolygonOf(const API_Element& element);
API_Polygon* PolygonOf(StoredRecord& element);
const API_Polygon* PolygonOf(const StoredRecord& element);

struct Story {
    short index = 0;
    double level = 0.0;
    GS::UniString name;
};

// The building materials a model starts with: indices 1 to 56, named
// "Building Material 1" and on.
std::vector<AttributeRecord> DefaultBuildingMaterials();

struct Link {
    API_Guid target;
    GSFlags flags = 0;
};

// The selection of a database: elements in the order they were added, each
// once. Adding, and asking whether an element is selected, cost the same
// however many elements are selected.
class ElementSelection {
public:
    using const_iterator = std::vector<API_Guid>::const_iterator;
    using iterator = const_iterator;
    using value_type = API_Guid;

    // Adds at the end; false when it is selected already.
    bool Add(const API_Guid& guid)
    {
        if (!index.TryInsert(guid, true))
            return false;
        items.push_back(guid);
        return true;
    }
    bool Contains(const API_Guid& guid) const { return index.Find(guid); }
    // Room for `total` elements without growing.
    void Reserve(std::size_t total)
    {
        items.reserve(total);
        index.Reserve(total);
    }
    // Brings the place where Add files the GUID into the cache (see GuidTable::Prefetch).
    void Prefetch(const API_Guid& guid) const { index.Prefetch(guid); }
    // Removes the elements that `drop` names, in one pass; how many went.
    template <typename Predicate>
    std::size_t RemoveIf(Predicate drop)
    {
        const std::size_t before = items.size();
        items.erase(
            std::remove_if(items.begin(), items.end(), [&](const API_Guid& guid) { return drop(guid) && index.Erase(guid); }),
            items.end());
        return before - items.size();
    }
    void clear()
    {
        items.clear();
        index.Clear();
    }
    const std::vector<API_Guid>& Items() const { return items; }
    operator const std::vector<API_Guid>&() const { return items; }
    const_iterator begin() const { return items.begin(); }
    const_iterator end() const { return items.end(); }
    std::size_t size() const { return items.size(); }
    bool empty() const { return items.empty(); }
    const API_Guid& front() const { return items.front(); }
    const API_Guid& back() const { return items.back(); }
    bool operator==(const ElementSelection& other) const { return items == other.items; }
    bool operator!=(const ElementSelection& other) const { return items != other.items; }
    bool operator==(const std::vector<API_Guid>& other) const { return items == other; }

private:
    std::vector<API_Guid> items;
    GuidTable<bool> index;
};

// The model. Elements are added with Add (or by putting them into `elements`
// and their GUID at the end of `order`). With no stories the model has one
// story, index 0 at level 0; layer 1, the host's default layer, exists even
// when no record is given for it; the default building materials are there
// from the start.
struct Model {
    std::vector<Story> stories;  // in index order
    short currentStory = 0;
    AttributeList attributes = DefaultBuildingMaterials();  // every type, in creation order
    // Elements in creation order. It keeps the GUIDs of deleted elements, so
    // that undoing a deletion puts an element back in its place: read it
    // through ElementsInOrder.
    std::vector<API_Guid> order;
    RecordStore<StoredElement> elements;
    // The doors and windows by wall: an element changed or replaced in place
    // is noted in it, a removed one forgotten (see OwnedOpenings).
    OwnedOpenings openings;
    // The walls of each story by where they run, for the walls' joins: an
    // element changed, replaced, removed or put back is noted in it (see
    // StoryWalls); the questions take it in.
    mutable StoryWalls storyWalls;
    ElementSelection selection;
    std::unordered_map<API_Guid, std::vector<Link>> links;       // source -> targets in link order
    std::unordered_map<API_Guid, std::vector<API_Guid>> groups;  // group -> members
    bool suspendGroups = false;
    API_WindowTypeID currentWindow = APIWind_FloorPlanID;
    // The current database: null for the model, else a view's (Views.cpp).
    API_Guid currentDatabase{};
    // The selections of the databases that are not current, by database.
    std::unordered_map<API_Guid, ElementSelection> otherSelections;
    std::vector<API_Guid> lastZoom;  // the elements of the last zoom-to-elements
    bool autoTextFlag = false;

    // Add-ons mostly walk the selection in its order: finding the element
    // after the last one found there reads the look-up slot of one a few
    // places on, so that it is in the cache when its turn comes.
    void ReadAhead(const API_Guid& guid) const;
    mutable std::size_t selectionWalk = 0;  // where in the selection the last element found stands

    const StoredElement* Find(const API_Guid& guid) const;
    StoredElement* Find(const API_Guid& guid);
    // Adds an element under its header's GUID, after the others.
    StoredElement& Add(StoredElement element);
    // The GUIDs of the elements that exist, in creation order.
    std::vector<API_Guid> ElementsInOrder() const;
    const AttributeRecord* FindAttribute(API_AttrTypeID type, API_AttributeIndex index) const;
    const AttributeRecord* FindAttributeByName(API_AttrTypeID type, const GS::UniString& name) const;
    // The stories, or the single default story when none are given.
    std::vector<Story> EffectiveStories() const;
};

// ------------------------------------------------------------ the views ----

// A section, elevation or interior-elevation marker (element types 25, 33
// and 34) opens a view with a database of its own. The marker's contours are
// its cut line (the first) and its depth line (the second): the view looks
// from the cut line's first point towards the depth line's first point.
// View coordinates: x = the model point's plan position along `right`,
// measured from the model origin's projection; y = its absolute height.
// Without a depth line the view looks to the left of the cut line and sees
// without limit.
struct ViewFrame {
    API_Coord cutBegin{}, cutEnd{};
    API_Coord direction{};          // unit viewing direction in the plan
    API_Coord right{};              // unit horizontal of the view: direction turned clockwise
    double depth = 0.0;             // how far beyond the cut line the view sees; 0: without limit
    double xMin = 0.0, xMax = 0.0;  // the cut line's extent in view x

    API_Coord ToView(const API_Coord& plan, double height) const
    {
        return API_Coord{plan.x * right.x + plan.y * right.y, height};
    }
};

bool IsViewMarkerType(Int32 type);
// The window a marker's view opens: section, elevation or interior elevation.
API_WindowTypeID ViewWindowOf(Int32 markerType);
// The frame of a marker; false when the element is no marker or has no cut line.
bool ViewFrameOf(const StoredElement& marker, ViewFrame& frame);
// The database of a marker's view; it depends only on the marker's GUID.
API_Guid ViewDatabaseOf(const API_Guid& marker);
// The marker whose view has the database; null when there is none.
const StoredElement* MarkerOfDatabase(const Model& model, const API_Guid& database);

// -------------------------------------------------------------- the log ----

struct LogEntry {
    std::string kind;  // "alert", "report", "debug", "beep", "shell", "undo", "menu", "palette", "dialog", ...
    std::string text;  // the text as the user or the debugger would see it (UTF-8)
    std::map<std::string, std::string> fields;  // further details by name
};

class Log {
public:
    void Add(LogEntry entry) { entries.push_back(std::move(entry)); }
    const std::vector<LogEntry>& Entries() const { return entries; }
    std::vector<std::string> Texts(const std::string& kind) const;
    std::string DebugText() const;  // the debug output as one text
    std::size_t Count(const std::string& kind) const;
    void Clear() { entries.clear(); }

private:
    std::vector<LogEntry> entries;
};

// ----------------------------------------------------- the scripted user ----

// One answer to an input request. An exhausted script answers as a cancel.
// A point request ('IPOI') takes a Point or an Element answer, a line request
// ('ILIN') a Line answer, a polygon request ('IPOL') a Polygon answer; any
// other kind is answered as a cancel, with a "note" in the log.
struct InputAnswer {
    enum class Kind { Cancel, Point, Line, Polygon, Element, Error };
    Kind kind = Kind::Cancel;
    API_Coord3D point{};  // Point, Element clicked at a point; Line's start is taken from the request
    API_Coord3D end{};    // Line
    // Polygon: every vertex, the first included, closed (last = first) or not.
    std::vector<API_Coord> coords;
    std::vector<std::pair<Int32, double>> arcs;  // Polygon: (0-based begin vertex, arc angle in radians)
    // Polygon: ended by a double click on its last vertex instead of closing;
    // honoured by the polyline input methods (1 and 3), method 2 always closes.
    bool open = false;
    std::optional<API_Guid> element;   // Element: the clicked element; else resolved at `point`
    GSErrCode error = APIERR_GENERAL;  // Error: the input fails with this code
};

// A scripted answer for a modal dialog or an alert.
struct DialogAnswer {
    Int32 resourceId = 0;                        // the dialog it answers; 0 for an alert
    std::vector<std::function<void()>> actions;  // item changes made before the button
    Int32 button = 1;                            // the button pressed (1 = the first / OK)
    std::string folder;                          // the folder chooser's pick
};

// ------------------------------------------------------------- the host ----

struct Allocation;

// The four entry points of an add-on, as the host finds them in the add-on it
// loads. The host knows no add-on at link time: it calls the ones it is handed.
struct AddOnEntryPoints {
    API_AddonType (*checkEnvironment)(API_EnvirParams* envir) = nullptr;
    GSErrCode (*registerInterface)() = nullptr;
    GSErrCode (*initialize)() = nullptr;
    GSErrCode (*freeData)() = nullptr;
};

struct HostConfig {
    // A folder on disk in which the host runs: Windows paths map into it.
    std::string sandbox;
    // The host executable's path as Windows gives it.
    std::string executable = "C:\\Program Files\\GRAPHISOFT\\ARCHICAD 24\\ARCHICAD.exe";
    // The Windows user name.
    std::string userName = "designer";
    // Folder of the add-on's resources (string lists, layouts).
    std::string resourceFolder;
    // The host's standard library container, loaded at start.
    std::string standardLibrary;
    // The add-on LoadAddOn loads; without its four entry points it loads none.
    AddOnEntryPoints addOn;
};

struct MenuRegistration {
    short menuResID = 0;
    short promptResID = 0;
    APIMenuCodeID position = MenuCode_UserDef;
    GSFlags flags = 0;
    APIMenuCommandProc* handler = nullptr;
    std::vector<std::string> texts;  // the menu's string list: the title, then the items (UTF-8)
};

struct PaletteRegistration {
    Int32 referenceID = 0;
    APIPaletteControlCallBackProc* callback = nullptr;
    GSFlags flags = 0;
    API_Guid guid{};
};

struct ShellCall {
    std::string verb, file, parameters, directory;
    int show = 0;
};

// One run of a placed object's parameter script ('RPAS'). The host counts
// each read of an element's parameters (a memo read with them) and each
// script run, one after the other: a run's number and the number of the
// object's last parameter read before it tell whether the object was read
// before its script ran.
struct ScriptRun {
    API_Guid element{};
    UInt64 number = 0;
    UInt64 lastParamsRead = 0;  // 0: the object's parameters were not read before
};

class Host {
public:
    explicit Host(HostConfig config);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // The host the SDK calls reach; there is one at a time.
    static Host& Current();
    static bool Exists();

    const HostConfig& Config() const { return config; }
    Model& GetModel() { return model; }
    const Model& GetModel() const { return model; }
    Log& GetLog() { return log; }
    const Log& GetLog() const { return log; }

    // -- files --
    // The sandbox path of a Windows or relative path.
    std::string MapPath(const std::string& windowsPath) const;
    // The other way: the Windows path ("C:\folder\file", or a relative path
    // for one outside the drives) of a file or folder on disk, its links
    // resolved; nothing when it does not exist or lies outside the sandbox.
    // MapPath gives the same file back.
    std::optional<std::string> WindowsPath(const std::string& diskPath) const;
    std::string ProgramFolder() const;  // Windows form, with its trailing backslash

    // -- libraries --
    std::vector<LibraryPart>& LibraryParts() { return parts; }
    const LibraryPart* FindPart(Int32 index) const;
    LibraryPart* FindPart(Int32 index);
    const LibraryPart* FindPartByName(const GS::UniString& name) const;
    // Loads a library container (our own JSON format, see host/library/README.md);
    // its parts become loaded after the others. `location` is the container's
    // path as the add-on named it (the parts' locations lie in it); by default
    // the path on disk. A file that is not a valid container loads nothing
    // and gives APIERR_BADPARS; a container loaded already is not loaded again.
    GSErrCode LoadLibraryContainer(const std::string& sandboxPath, const std::string& location = std::string());
    const std::vector<std::string>& LoadedLibraries() const { return libraries; }

    // -- the add-on --
    GSErrCode LoadAddOn();  // the configured add-on's CheckEnvironment, RegisterInterface, Initialize
    void UnloadAddOn();     // FreeData, palettes released
    const API_EnvirParams& AddOnEnvironment() const { return envir; }
    const std::vector<MenuRegistration>& Menus() const { return menus; }
    void AddMenu(const MenuRegistration& menu);
    MenuRegistration* FindMenu(short menuResID);
    std::map<Int32, PaletteRegistration>& Palettes() { return palettes; }
    const std::vector<ShellCall>& ShellCalls() const { return shellCalls; }
    void RecordShellCall(const ShellCall& call) { shellCalls.push_back(call); }
    // Parameter reads and parameter-script runs, counted together (ScriptRun).
    void NoteParamsRead(const API_Guid& element);
    void RecordScriptRun(const API_Guid& element);
    const std::vector<ScriptRun>& ScriptRuns() const { return scriptRuns; }
    // The number the last parameter read or script run took; 0 before any.
    UInt64 ParamEventCount() const { return paramEvents; }

    // -- user actions --
    GSErrCode RunMenu(short menuResID, Int32 itemIndex);
    // `sentReferenceID`, when given, is the reference id the callback is handed
    // in place of the palette's own (the id of another palette).
    GSErrCode SendPaletteMessage(Int32 referenceID, API_PaletteMessageID message, bool* answer = nullptr,
                                 std::optional<Int32> sentReferenceID = std::nullopt);
    void UserSelect(const std::vector<API_Guid>& guids, bool add = false);
    // The element a click at the point finds, as the host resolves a click (visible layers, current story).
    std::optional<API_Guid> ElementAtClick(const API_Coord& point) const;
    // What the user's select-all takes: the current database's elements on visible layers of the current story.
    std::vector<API_Guid> ElementsToSelectAll() const;
    // Geometric edits of whole elements, as the user makes them; observers are notified.
    GSErrCode UserEdit(const std::vector<API_Guid>& guids, const API_EditPars& pars);
    // A settings change of one element: `change` edits the record; observers get code 3.
    GSErrCode UserChange(const API_Guid& guid, const std::function<void(StoredElement&)>& change);
    GSErrCode UserDelete(const std::vector<API_Guid>& guids);
    GSErrCode Undo();
    GSErrCode Redo();
    std::vector<std::string> UndoStepNames() const;
    std::vector<std::string> RedoStepNames() const;
    // The undoable commands that ended in an exception since the last call
    // (each rolled back, and noted in the log with its name and the error),
    // as "the undoable command "NAME" failed: ERROR"; taken.
    std::vector<std::string> TakeCommandFailures();
    // Opens the view of a marker: its window and database become current and
    // its section elements are brought up to date with the model. Each
    // database keeps its own selection. APIERR_BADID when the element is no
    // marker, APIERR_BADDATABASE when it has no cut line.
    GSErrCode OpenView(const API_Guid& marker);
    // Back to the floor plan of the current story.
    void OpenFloorPlan();
    // The marker of the current view; null in the floor plan.
    API_Guid CurrentViewMarker() const;
    // The section element of a model element in a marker's view; null when
    // the view does not show it.
    API_Guid SectionElementOf(const API_Guid& marker, const API_Guid& parent) const;
    // Brings the current view's section elements up to date with the model:
    // one for each model element the view sees, placed by its extent in the
    // view; those of elements it no longer sees go. Every user action that
    // ends with a view current does it.
    void RefreshCurrentView();

    // Calls the selection handler when the selection changed during the user
    // action that is ending. Every user-action entry point calls it at its end;
    // nested in another action it waits for the outer one.
    void FlushNotifications();

    // -- scripted answers --
    void QueueInput(InputAnswer answer) { inputs.push_back(std::move(answer)); }
    void QueueDialog(DialogAnswer answer) { dialogs.push_back(std::move(answer)); }
    void QueueAlertAnswer(Int32 button) { alertAnswers.push_back(button); }
    // The library-part save dialog ('SLPD'): the chosen file (a Windows or
    // sandbox path), or nothing for a cancel. An exhausted queue cancels.
    void QueueLibPartSaveAnswer(std::optional<std::string> path) { libPartSaveAnswers.push_back(std::move(path)); }
    std::deque<InputAnswer>& PendingInputs() { return inputs; }
    std::deque<DialogAnswer>& PendingDialogs() { return dialogs; }
    std::deque<Int32>& PendingAlertAnswers() { return alertAnswers; }
    std::deque<std::optional<std::string>>& PendingLibPartSaveAnswers() { return libPartSaveAnswers; }

    // -- state the SDK calls keep --
    Int32 DefaultCharCode() const { return defaultCharCode; }
    void SetDefaultCharCode(Int32 code) { defaultCharCode = code; }
    // User controls bound to attribute lists ('SUCC'), in binding order.
    const std::vector<API_UCCallbackType>& UserControlBindings() const { return userControls; }
    void BindUserControl(const API_UCCallbackType& binding) { userControls.push_back(binding); }
    bool IsObserved(const API_Guid& guid) const;

    // -- parameters of placed elements --
    // The element's parameters: its library part's list with the element's
    // values. Empty for an element without a library part.
    std::vector<ParamDef> ElementParams(const API_Guid& guid) const;
    // Sets one parameter of a placed element by name (ASCII case ignored);
    // false when its library part has no such parameter.
    bool SetElementParam(StoredElement& element, const std::string& name, const ParamValue& value);

    // The tool defaults of an element type and variation, the host's first
    // ones until they are changed; setting them is what a user does in a
    // tool's settings (the record, and for objects the part and its values).
    StoredElement ToolDefaults(API_ElemTypeID type, API_ElemVariationID variation);
    void SetToolDefaults(const StoredElement& defaults);

    // -- what a real host would punish --
    // Faults of the add-on found while it ran: an item addressed that its
    // dialog's layout lacks; at unload, each allocation it left. Each is noted
    // once, in Faults() and as a "note" in the log with the field "fault".
    void NoteFault(const std::string& kind, const std::string& text);
    const std::vector<std::string>& Faults() const { return faults; }
    // The memory handles and pointers allocated through the SDK during this
    // host's life and not freed yet, oldest first.
    std::vector<Allocation> LiveAllocations() const;
    // Frees them, as the host takes back an unloaded add-on's memory.
    void FreeLiveAllocations();

    // Internal state shared by the SDK implementation files.
    struct Internals;
    Internals& Inner() { return *inner; }
    const Internals& Inner() const { return *inner; }

private:
    friend struct Internals;
    HostConfig config;
    Model model;
    Log log;
    std::vector<LibraryPart> parts;
    std::vector<std::string> libraries;
    API_EnvirParams envir{};
    std::vector<MenuRegistration> menus;
    std::map<Int32, PaletteRegistration> palettes;
    std::vector<ShellCall> shellCalls;
    std::vector<ScriptRun> scriptRuns;
    UInt64 paramEvents = 0;
    std::deque<InputAnswer> inputs;
    std::deque<DialogAnswer> dialogs;
    std::deque<Int32> alertAnswers;
    std::deque<std::optional<std::string>> libPartSaveAnswers;
    std::vector<API_UCCallbackType> userControls;
    Int32 defaultCharCode = 0;
    std::vector<std::string> faults;
    std::unique_ptr<Internals> inner;
};

// One memory handle or pointer allocated through the SDK and not freed yet.
struct Allocation {
    bool handle = true;  // a handle (BMAllocateHandle ...); else a pointer (BMAllocatePtr ...)
    GSSize size = 0;     // bytes
    UInt64 number = 0;   // the allocation's number in the process, from 1
    // What made it: the SDK call that handed it to the add-on (an element
    // memo, the selection's marquee, a parameter list, ...), or the
    // allocation call the add-on made itself.
    std::string maker;
    std::string Describe() const;  // "a handle of 48 bytes from ACAPI_Selection_Get (allocation 12)"
};

// Live handles of the process, whatever host made them.
Int64 LiveHandleCount();

// Makes the next handle allocation of at least `minimumSize` bytes fail, as
// it does when memory runs out; for tests of allocation failures.
void FailNextHandleAllocation(GSSize minimumSize);

}  // namespace headless
