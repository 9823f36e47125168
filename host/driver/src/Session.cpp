// A driver session in process.
#include "Session.hpp"

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "ActionTable.hpp"
#include "InputError.hpp"
#include "LinkedAddOn.hpp"
#include "LogFile.hpp"
#include "ModelFile.hpp"
#include "ParamValues.hpp"
#include "PlanPicture.hpp"
#include "Sandbox.hpp"

namespace driver {

namespace {

// Formats the code as "0x" and eight upper-case hex digits; for example, an error of -1 prints as
// 0xFFFFFFFF. Sixteen bytes hold those ten characters and the terminator.
std::string ErrorText(GSErrCode err)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%08X", unsigned(err));
    return buffer;
}

// The reporter is a function-local static, so SetFaultReporter and every destructor share one
// instance; by default it writes each fault on its own line to standard error.
std::function<void(const std::string&)>& FaultReporter()
{
    static std::function<void(const std::string&)> reporter = [](const std::string& fault) {
        std::cerr << "zarvo-driver: " << fault << "\n";
    };
    return reporter;
}

}  // namespace

// Start makes the host that every other member goes through, so both constructors call it first.
Session::Session(SessionOptions options) { Start(std::move(options)); }

Session::Session(const std::string& modelJson, SessionOptions options)
{
    // The model is read only after Start, because ReadModel writes into the host that Start has
    // just made.
    Start(std::move(options));
    LoadModel(modelJson);
}

// Replaces the shared reporter for every session destroyed afterwards, since the reporter is one
// function-local static.
void SetFaultReporter(std::function<void(const std::string& fault)> reporter) { FaultReporter() = std::move(reporter); }

Session::~Session()
{
    // Only a session whose host was made unloads the add-on. Unloading records leaks as faults, so
    // the reporter then gets those together with any earlier faults that TakeFaults has not
    // already handed out.
    if (host) {
        Unload();
        for (const std::string& fault : TakeFaults())
            FaultReporter()(fault);
    }
    // The host is destroyed before the sandbox folder it was configured with is removed, and that
    // folder is removed only when the session made it.
    host.reset();
    if (ownsSandbox)
        RemoveFolder(sandbox);
}

void Session::Start(SessionOptions options)
{
    // An empty data folder option falls back to FindDataFolder. An empty sandbox option makes a
    // fresh temporary folder that the session owns, while a given one is made absolute and left in
    // place at the end.
    const std::string dataFolder = options.dataFolder.empty() ? FindDataFolder() : options.dataFolder;
    ownsSandbox = options.sandbox.empty();
    sandbox = ownsSandbox ? MakeTemporaryFolder("zarvo-sandbox-") : std::filesystem::absolute(options.sandbox).string();
    std::error_code error;
    // The error_code overload does not throw, and a folder that already exists is not reported as
    // an error.
    std::filesystem::create_directories(sandbox, error);
    if (error)
        throw InputError("cannot make the sandbox folder " + sandbox + ": " + error.message());

    headless::HostConfig config;
    config.sandbox = sandbox;
    if (!options.executable.empty())
        config.executable = options.executable;
    config.userName = options.userName;
    config.resourceFolder = dataFolder + "/addon/resources";
    config.standardLibrary = dataFolder + "/host/library/standard.lcf";
    // The add-on is taken from the options first, then from the one linked into the program.
    // Having neither is an error only when the session must load an add-on.
    if (options.addOn) {
        config.addOn = *options.addOn;
    } else if (const headless::AddOnEntryPoints* linked = LinkedAddOn()) {
        config.addOn = *linked;
    } else if (options.loadAddOn) {
        throw std::runtime_error("no add-on to load: the program links none (zarvo_addon_entry) and the session names none");
    }
    host = std::make_unique<headless::Host>(config);

    // The host's program folder, as MapPath gives it, is made before any add-on files are
    // installed into it.
    const std::string programFolder = host->MapPath(host->ProgramFolder());
    std::filesystem::create_directories(programFolder, error);
    if (options.addOnFiles)
        InstallAddOnFiles(dataFolder, programFolder);
    // Loading comes after the install so that the add-on finds its files.
    if (options.loadAddOn) {
        const GSErrCode err = host->LoadAddOn();
        if (err != NoError)
            throw std::runtime_error("the add-on did not load: error " + ErrorText(err));
    }
}

// ------------------------------------------------ what a host would punish ---

void Session::Unload()
{
    // The flag makes Unload a no-op after the first call, so an explicit Unload and the destructor
    // never unload twice.
    if (unloaded)
        return;
    unloaded = true;
    host->UnloadAddOn();
    // Leaks are noted as faults before they are freed, since freeing empties LiveAllocations.
    for (const headless::Allocation& leak : host->LiveAllocations())
        host->NoteFault("leak", "the add-on left allocated " + leak.Describe());
    host->FreeLiveAllocations();
}

std::vector<std::string> Session::TakeFaults()
{
    const std::vector<std::string>& all = host->Faults();
    // Returns only the faults added since the last call. For example, with five faults and three
    // taken before, it returns the last two and moves faultsTaken to five.
    std::vector<std::string> taken(all.begin() + std::ptrdiff_t(faultsTaken), all.end());
    faultsTaken = all.size();
    return taken;
}

// ------------------------------------------------------------- the model ---

void Session::LoadModel(const std::string& modelJson) { ReadModel(modelJson, *host, refs); }

namespace {

// The whole text a writer makes into a sink.
template <typename Write>
std::string Collected(Write write)
{
    // Runs the writer into a fresh sink and moves its text out; the string overloads below are
    // built on their sink overloads this way.
    TextSink sink;
    write(sink);
    return std::move(sink.Text());
}

}  // namespace

std::string Session::ModelJson()
{
    return Collected([this](TextSink& sink) { ModelJson(sink); });
}

void Session::ModelJson(TextSink& sink) { WriteModel(*host, refs, sink); }

std::string Session::LogJson() { return WriteLog(*host); }

std::string Session::Svg()
{
    return Collected([this](TextSink& sink) { Svg(sink); });
}

void Session::Svg(TextSink& sink) { WritePlanSvg(*host, refs, sink); }

std::string Session::ViewSvg(const std::string& markerRef)
{
    return Collected([&](TextSink& sink) { ViewSvg(markerRef, sink); });
}

void Session::ViewSvg(const std::string& markerRef, TextSink& sink) { WriteViewSvg(*host, refs, Guid(markerRef), sink); }

// -------------------------------------------------------------- elements ---

API_Guid Session::Guid(const std::string& ref) const { return refs.Resolve(ref); }

bool Session::Exists(const std::string& ref) const
{
    // Unlike Element, this never throws: it is false for an unknown reference and for one whose
    // element is no longer in the model.
    const std::optional<API_Guid> guid = refs.Lookup(ref);
    return guid && host->GetModel().Find(*guid) != nullptr;
}

const headless::StoredElement& Session::Element(const std::string& ref)
{
    const headless::StoredElement* element = Model().Find(Guid(ref));
    // Elements are found by guid, so a reference whose element was deleted throws here.
    if (element == nullptr)
        throw InputError("no element \"" + ref + "\" in the model");
    return *element;
}

const headless::StoredElement& Session::Element(const API_Guid& guid)
{
    const headless::StoredElement* element = Model().Find(guid);
    if (element == nullptr)
        throw InputError("no element " + GuidToText(guid) + " in the model");
    return *element;
}

std::vector<API_Guid> Session::ElementsOfType(API_ElemTypeID type)
{
    std::vector<API_Guid> result;
    // Results keep the model's element order.
    for (const API_Guid& guid : Model().ElementsInOrder()) {
        if (Model().Find(guid)->element.header.typeID == type)
            result.push_back(guid);
    }
    return result;
}

std::vector<API_Guid> Session::ObjectsOfPart(const std::string& partName)
{
    std::vector<API_Guid> result;
    for (const API_Guid& guid : Model().ElementsInOrder()) {
        const API_ElemTypeID type = Model().Find(guid)->element.header.typeID;
        // Only object and lamp elements are matched, and by exact equality of their library part
        // name.
        if ((type == API_ObjectID || type == API_LampID) && PartName(guid) == partName)
            result.push_back(guid);
    }
    return result;
}

std::string Session::PartName(const API_Guid& guid)
{
    const headless::LibraryPart* part = host->FindPart(headless::LibraryPartIndexOf(Element(guid).element));
    // An element whose library part is not found has the empty name, so it matches only an empty
    // partName.
    return part != nullptr ? part->name.ToUtf8() : std::string();
}

std::map<std::string, headless::ParamValue> Session::ParamsOf(const API_Guid& guid)
{
    std::map<std::string, headless::ParamValue> params;
    // emplace keeps the first of any parameters sharing a name.
    for (const headless::ParamDef& def : host->ElementParams(guid))
        params.emplace(def.name, def.value);
    return params;
}

headless::ParamValue Session::Param(const std::string& ref, const std::string& name)
{
    const std::vector<headless::ParamDef> params = host->ElementParams(Guid(ref));
    const Int32 position = FindParam(params, name);
    // FindParam gives a negative position when no parameter has the name.
    if (position < 0)
        throw InputError("the element \"" + ref + "\" has no parameter \"" + name + "\"");
    return params[std::size_t(position)].value;
}

std::string Session::ParamText(const std::string& ref, const std::string& name)
{
    return GSText::Utf16ToUtf8(Param(ref, name).text);
}

// ------------------------------------------------------- the user's actions ---

void Session::Run(const std::string& scriptJson) { RunScript(*this, ParseScript(scriptJson)); }

GSErrCode Session::Menu(short menuResID, Int32 itemIndex)
{
    if (host->FindMenu(menuResID) == nullptr)
        throw InputError("no menu " + std::to_string(menuResID) + " is registered");
    // The action is logged before the menu runs, so the log shows it even when the menu's handler
    // fails.
    NoteAction("menu", {{"menu", std::to_string(menuResID)}, {"item", std::to_string(itemIndex)}});
    return host->RunMenu(menuResID, itemIndex);
}

void Session::Select(const std::vector<std::string>& refList, bool add)
{
    std::vector<API_Guid> guids;
    // Every reference is resolved before anything is logged or selected, so one unknown reference
    // leaves the selection as it was.
    for (const std::string& ref : refList)
        guids.push_back(Element(ref).element.header.guid);
    Select(guids, add);
}

void Session::Select(const std::vector<API_Guid>& given, bool add)
{
    std::vector<API_Guid> guids;
    guids.reserve(given.size());
    // Each guid is replaced by the one the current view shows, so the selection matches what a
    // user could click.
    for (const API_Guid& guid : given)
        guids.push_back(AsSeen(guid));
    std::string list;
    for (std::size_t i = 0; i < guids.size(); ++i) {
        // The reference of an element LookAhead places further on is fetched in advance, up to the
        // end of the list.
        if (i + ElementRefs::LookAhead < guids.size())
            refs.Prefetch(guids[i + ElementRefs::LookAhead]);  // the label asked for a few elements on
        if (!list.empty())
            list += ' ';
        list += refs.RefOf(guids[i]);
    }
    // An empty list that replaces the selection is logged as "deselect"; everything else is logged
    // as "select" with its space-separated references.
    NoteAction(guids.empty() && !add ? "deselect" : "select", {{"elements", list}, {"add", add ? "true" : "false"}});
    host->UserSelect(guids, add);
}

void Session::QueueInput(headless::InputAnswer answer) { host->QueueInput(std::move(answer)); }

void Session::QueuePoint(double x, double y, double z)
{
    headless::InputAnswer answer;
    answer.kind = headless::InputAnswer::Kind::Point;
    answer.point = API_Coord3D{x, y, z};
    QueueInput(std::move(answer));
}

void Session::QueueClick(const std::string& ref)
{
    headless::InputAnswer answer;
    answer.kind = headless::InputAnswer::Kind::Element;
    // The clicked element is translated through AsSeen, as in Select.
    answer.element = AsSeen(Guid(ref));
    QueueInput(std::move(answer));
}

// The default-made answer is the one queued for a cancel.
void Session::QueueCancel() { QueueInput(headless::InputAnswer{}); }

void Session::QueueAlertAnswer(Int32 button) { host->QueueAlertAnswer(button); }

std::vector<API_Guid> Session::SelectionOr(const std::vector<API_Guid>& guids) const
{
    // An empty list stands for the current selection, as Edit and Delete use it.
    return guids.empty() ? host->GetModel().selection.Items() : guids;
}

GSErrCode Session::Edit(const std::vector<API_Guid>& guids, const API_EditPars& pars)
{
    const std::vector<API_Guid> targets = SelectionOr(guids);
    const UInt32 code = UInt32(pars.typeID);
    // The four bytes of the type code, most significant first, become a four-character name for
    // the log; for example, bytes 'M','o','v','e' give "Move".
    const std::string op{char(code >> 24), char(code >> 16), char(code >> 8), char(code)};
    NoteAction("edit", {{"edit", op}, {"count", std::to_string(targets.size())}});
    const GSErrCode err = host->UserEdit(targets, pars);
    // A refused edit is both logged and returned to the caller.
    if (err != NoError)
        host->GetLog().Add({"refused", "edit " + op + ": error " + ErrorText(err), {}});
    return err;
}

GSErrCode Session::Change(const std::string& ref, const std::string& membersJson)
{
    // The guid is taken from the stored element, so an unknown reference throws before the change
    // is parsed.
    const API_Guid guid = Element(ref).element.header.guid;
    const JsonDocument document(membersJson, "change of " + ref);
    JsonObject members = document.Root().Object();
    // The change is read onto a copy first, so that a bad member changes nothing.
    headless::StoredElement changed = Element(guid);
    ApplyElementMembers(members, changed, *host, refs);
    members.Finish();
    NoteAction("change", {{"element", refs.RefOf(guid)}});
    // The host is handed a callback that overwrites its stored element with the prepared copy.
    const GSErrCode err = host->UserChange(guid, [&changed](headless::StoredElement& element) { element = changed; });
    if (err != NoError)
        host->GetLog().Add({"refused", "change of " + refs.RefOf(guid) + ": error " + ErrorText(err), {}});
    return err;
}

GSErrCode Session::Delete(const std::vector<API_Guid>& guids)
{
    const std::vector<API_Guid> targets = SelectionOr(guids);
    NoteAction("delete", {{"count", std::to_string(targets.size())}});
    const GSErrCode err = host->UserDelete(targets);
    if (err != NoError)
        host->GetLog().Add({"refused", "delete: error " + ErrorText(err), {}});
    return err;
}

GSErrCode Session::Undo()
{
    NoteAction("undo");
    return host->Undo();
}

GSErrCode Session::Redo()
{
    NoteAction("redo");
    return host->Redo();
}

void Session::SetSuspendGroups(bool on)
{
    NoteAction("suspend_groups", {{"on", on ? "true" : "false"}});
    Model().suspendGroups = on;
}

void Session::GoToStory(short index)
{
    bool known = false;
    // The index must be one of the effective stories; otherwise the current story is not touched.
    for (const headless::Story& story : Model().EffectiveStories())
        known = known || story.index == index;
    if (!known)
        throw InputError("no story has the index " + std::to_string(index));
    NoteAction("story", {{"index", std::to_string(index)}});
    Model().currentStory = index;
}

void Session::OpenView(const std::string& markerRef)
{
    const API_Guid marker = Guid(markerRef);
    NoteAction("view", {{"marker", refs.RefOf(marker)}});
    // The action is logged even when the view cannot be opened.
    if (host->OpenView(marker) != NoError)
        throw InputError("\"" + markerRef + "\" is no section, elevation or interior-elevation marker with a cut line");
    const std::string* markerLabel = refs.LabelOf(marker);
    // Section elements get labels only when the marker has one. Each unlabelled section element in
    // the marker's view database is labelled as the marker's label, a colon, and its parent's
    // label, unless that label is already taken; for example, "S1" and "wall2" give "S1:wall2".
    if (markerLabel == nullptr)
        return;
    const API_Guid database = headless::ViewDatabaseOf(marker);
    for (const API_Guid& guid : Model().ElementsInOrder()) {
        const headless::StoredElement& element = *Model().Find(guid);
        if (element.Extras().database != database || element.element.header.typeID != API_SectElemID ||
            refs.LabelOf(guid) != nullptr)
            continue;
        const std::string* parentLabel = refs.LabelOf(element.element.sectElem.parentGuid);
        if (parentLabel != nullptr && !refs.Find(*markerLabel + ":" + *parentLabel))
            refs.Add(*markerLabel + ":" + *parentLabel, guid);
    }
}

void Session::OpenFloorPlan()
{
    NoteAction("view", {{"window", "floor_plan"}});
    host->OpenFloorPlan();
}

API_Guid Session::SectionElement(const std::string& markerRef, const std::string& elementRef)
{
    const API_Guid section = host->SectionElementOf(Guid(markerRef), Guid(elementRef));
    // A null guid means the view has no section element for that element.
    if (IsNullGuid(section))
        throw InputError("the view of \"" + markerRef + "\" does not show \"" + elementRef + "\"");
    return section;
}

API_Guid Session::AsSeen(const API_Guid& guid) const
{
    // With no view open, every element is seen as itself.
    const API_Guid marker = host->CurrentViewMarker();
    if (IsNullGuid(marker))
        return guid;
    const headless::StoredElement* element = host->GetModel().Find(guid);
    // Elements already in a view database, or not in the model, are returned unchanged. Only
    // main-model elements that the open view shows are mapped to their section element.
    if (element == nullptr || !IsNullGuid(element->Extras().database))
        return guid;
    const API_Guid section = host->SectionElementOf(marker, guid);
    return IsNullGuid(section) ? guid : section;
}

void Session::AskViewPicture(const std::string& markerRef)
{
    const API_Guid marker = Guid(markerRef);
    const headless::StoredElement* element = Model().Find(marker);
    // The marker must exist and be of a view-marker type before its picture is asked for.
    if (element == nullptr || !headless::IsViewMarkerType(element->element.header.typeID))
        throw InputError("\"" + markerRef + "\" is no section, elevation or interior-elevation marker");
    // Named as the script names it, so that its file is known before the script runs.
    if (std::find(viewPictures.begin(), viewPictures.end(), markerRef) == viewPictures.end())
        viewPictures.push_back(markerRef);
}

void Session::NoteAction(const std::string& text, std::map<std::string, std::string> fields)
{
    // Every user action goes into the host's log as an "action" entry with its fields.
    host->GetLog().Add({"action", text, std::move(fields)});
}

// ---------------------------------------------------------------- the log ---

std::vector<std::string> Session::Alerts() const { return host->GetLog().Texts("alert"); }

std::vector<std::string> Session::Reports() const { return host->GetLog().Texts("report"); }

std::string Session::DebugText() const { return host->GetLog().DebugText(); }

// Counts the log's beep entries rather than listing them.
std::size_t Session::Beeps() const { return host->GetLog().Count("beep"); }

std::vector<headless::ShellCall> Session::ShellCalls() const { return host->ShellCalls(); }

std::vector<headless::ScriptRun> Session::ScriptRuns() const { return host->ScriptRuns(); }

std::vector<std::string> Session::UndoSteps() const { return host->UndoStepNames(); }

}  // namespace driver
