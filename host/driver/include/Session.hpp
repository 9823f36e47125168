// A driver session in process: a host in its sandbox with the add-on loaded,
// a model, and the user's actions, from JSON or from C++. The program
// zarvo-driver is this class with a command line; tests drive whole user
// actions through it:
//
//     driver::Session session(R"({"elements": [{"type": "slab", "id": "slab1", ...}]})");
//     session.Menu(32511, 1);
//     session.Select({"slab1"});
//     session.Run(R"([{"action": "point", "at": [1, 2]}, {"action": "menu", "menu": 32555, "item": 1}])");
//     EXPECT_EQ(session.Alerts(), ...);
//
// One session at a time: the host it makes is the current host.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ElementRefs.hpp"
#include "HeadlessHost.hpp"
#include "TextSink.hpp"

namespace driver {

struct SessionOptions {
    std::string sandbox;  // the host's folder; empty: a fresh temporary one, removed with the session
    std::string userName = "designer";
    std::string executable;  // the host executable's Windows path; empty: the host's default
    bool addOnFiles = true;  // install the add-on's files (addon/library) into the program folder
    bool loadAddOn = true;   // load the add-on through its entry points
    // The add-on to load; none: the one the program links (LinkedAddOn.hpp).
    std::optional<headless::AddOnEntryPoints> addOn;
    // The folder of the add-on's resources and files and the host's library,
    // laid out as the repository; empty: found beside the program (FindDataFolder).
    std::string dataFolder;
};

class Session {
public:
    explicit Session(SessionOptions options = {});
    // A session on a model file's text. Throws InputError for a bad file.
    explicit Session(const std::string& modelJson, SessionOptions options = {});
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    headless::Host& Host() { return *host; }
    headless::Model& Model() { return host->GetModel(); }
    headless::Log& Log() { return host->GetLog(); }
    const std::string& SandboxFolder() const { return sandbox; }
    ElementRefs& Refs() { return refs; }

    // -- the model --
    void LoadModel(const std::string& modelJson);  // InputError
    std::string ModelJson();
    void ModelJson(TextSink& sink);  // the same, handed on as it is made
    std::string LogJson();
    // What the user sees of the add-on's interface: every built palette,
    // dialog and tab page with its items (zarvo-driver --ui; README "UI file").
    std::string UiJson() const;
    // The UI file taken now under a plain file name (a script's "ui" action,
    // inside a modal dialog's responder too); the same name again replaces it.
    void KeepUi(const std::string& fileName);
    // The kept UI files, in the order first kept: name and text.
    const std::vector<std::pair<std::string, std::string>>& KeptUis() const { return keptUis; }
    std::string Svg();
    void Svg(TextSink& sink);
    // The picture of a marker's view (label or GUID).
    std::string ViewSvg(const std::string& markerRef);
    void ViewSvg(const std::string& markerRef, TextSink& sink);

    // -- elements, named by label or GUID text --
    API_Guid Guid(const std::string& ref) const;  // InputError when neither
    void Label(const std::string& label, const API_Guid& guid) { refs.Add(label, guid); }
    bool Exists(const std::string& ref) const;
    const headless::StoredElement& Element(const std::string& ref);  // InputError when absent
    const headless::StoredElement& Element(const API_Guid& guid);
    std::vector<API_Guid> ElementsOfType(API_ElemTypeID type);         // in creation order
    std::vector<API_Guid> ObjectsOfPart(const std::string& partName);  // objects and lamps, in creation order
    std::string PartName(const API_Guid& guid);                        // UTF-8; empty when none
    std::map<std::string, headless::ParamValue> ParamsOf(const API_Guid& guid);
    std::map<std::string, headless::ParamValue> ParamsOf(const std::string& ref) { return ParamsOf(Guid(ref)); }
    headless::ParamValue Param(const std::string& ref, const std::string& name);
    double ParamReal(const std::string& ref, const std::string& name) { return Param(ref, name).real; }
    std::string ParamText(const std::string& ref, const std::string& name);

    // -- the user's actions --
    // Runs a script (a JSON array of actions). Throws InputError for a bad
    // script, before any of its actions has run.
    void Run(const std::string& scriptJson);
    GSErrCode Menu(short menuResID, Int32 itemIndex);  // InputError when no such menu is registered
    void Select(const std::vector<std::string>& refs, bool add = false);
    void Select(const std::vector<API_Guid>& guids, bool add = false);
    void ClearSelection() { Select(std::vector<API_Guid>{}); }
    void QueueInput(headless::InputAnswer answer);
    void QueuePoint(double x, double y, double z = 0.0);
    void QueueClick(const std::string& ref);  // an element click on that element
    void QueueCancel();
    void QueueAlertAnswer(Int32 button);
    GSErrCode Edit(const std::vector<API_Guid>& guids, const API_EditPars& pars);  // empty: the selection
    // A settings change of one element: members as the model file writes them.
    GSErrCode Change(const std::string& ref, const std::string& membersJson);
    GSErrCode Delete(const std::vector<API_Guid>& guids);  // empty: the selection
    GSErrCode Undo();
    GSErrCode Redo();
    void SetSuspendGroups(bool on);
    void GoToStory(short index);  // InputError when no such story
    // Opens the view of a marker, as the user does from the marker; its
    // section elements take the label "<marker label>:<element label>" where
    // both have labels. InputError when the element is no marker with a cut line.
    void OpenView(const std::string& markerRef);
    void OpenFloorPlan();
    // The section element of a model element in a marker's view; InputError when the view does not show it.
    API_Guid SectionElement(const std::string& markerRef, const std::string& elementRef);
    // In a view, the section element of a model element the view shows; any other element as it is.
    API_Guid AsSeen(const API_Guid& guid) const;
    // The views whose pictures the script asked for, as it names them (label
    // or GUID), in order, each once.
    void AskViewPicture(const std::string& markerRef);
    const std::vector<std::string>& ViewPictures() const { return viewPictures; }
    // Records a user action in the log (kind "action"), as scripts do.
    void NoteAction(const std::string& text, std::map<std::string, std::string> fields = {});

    // -- what a real host would punish --
    // Unloads the add-on (its palettes closed, FreeData called), notes in the
    // log each handle and pointer it left allocated, and frees them, as a host
    // takes back an unloaded add-on's memory. The session's end
    // does it when no one did; nothing happens a second time.
    void Unload();
    // The faults noted so far (items addressed that a layout lacks; after
    // Unload, what the add-on left allocated), taken: the session's end
    // reports only those not taken. For tests that provoke one on purpose.
    std::vector<std::string> TakeFaults();

    // -- the log --
    std::vector<std::string> Alerts() const;
    std::vector<std::string> Reports() const;
    std::string DebugText() const;
    std::size_t Beeps() const;
    std::vector<headless::ShellCall> ShellCalls() const;
    // The parameter-script runs so far, oldest first (not written to the log).
    std::vector<headless::ScriptRun> ScriptRuns() const;
    std::vector<std::string> UndoSteps() const;

private:
    void Start(SessionOptions options);
    std::vector<API_Guid> SelectionOr(const std::vector<API_Guid>& guids) const;

    std::string sandbox;
    bool ownsSandbox = false;
    std::unique_ptr<headless::Host> host;
    ElementRefs refs;
    bool unloaded = false;
    std::size_t faultsTaken = 0;  // of host->Faults()
    std::vector<std::string> viewPictures;
    std::vector<std::pair<std::string, std::string>> keptUis;
};

// Where the faults that a session still holds at its end go: to standard
// error by default; test programs make each one a test failure
// (zarvo_driver_strict: host/driver/testing/StrictSessions.cpp).
void SetFaultReporter(std::function<void(const std::string& fault)> reporter);

}  // namespace driver
