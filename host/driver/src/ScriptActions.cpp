// The script actions of the user at the host: menu commands, selection,
// answers to input requests and alerts, edits, settings changes, deletion,
// undo and redo, group suspension and stories.
#include <cmath>

#include "ActionTable.hpp"
#include "InputError.hpp"
#include "JsonOut.hpp"
#include "Session.hpp"

namespace driver {

namespace {

// A missing key gives an empty list. Each item must be a string.
std::vector<std::string> ReadRefs(JsonObject& action, const std::string& key)
{
    std::vector<std::string> refs;
    if (std::optional<JsonValue> list = action.Get(key)) {
        for (const JsonValue& item : list->Items())
            refs.push_back(item.String());
    }
    return refs;
}

// Keeps the order of the references and any duplicates.
std::vector<API_Guid> ResolveAll(Session& session, const std::vector<std::string>& refs)
{
    std::vector<API_Guid> guids;
    for (const std::string& ref : refs)
        guids.push_back(session.Element(ref).element.header.guid);
    return guids;
}

API_Coord3D Plus(const API_Coord3D& a, double dx, double dy, double dz) { return API_Coord3D{a.x + dx, a.y + dy, a.z + dz}; }

// Parses a "menu" action. The item defaults to 1 and must lie from 1 to 1000.
ActionStep ParseMenu(JsonObject& action)
{
    const short menu = action.Need("menu").Short();
    const Int32 item = action.Has("item") ? Int32(action.Need("item").Integer(1, 1000)) : 1;
    return [menu, item](Session& session) { session.Menu(menu, item); };
}

// Each parser reads its members when the script is parsed and returns a step that runs later
// against the session. Element references are resolved only when the step runs.
ActionStep ParseSelect(JsonObject& action)
{
    const std::vector<std::string> refs = ReadRefs(action, "elements");
    // "parts": every object of those library parts, in creation order, after the elements.
    const std::vector<std::string> parts = ReadRefs(action, "parts");
    // "at": the elements clicked at these points, as the host resolves a click, after the parts' objects.
    std::vector<API_Coord> clicks;
    if (std::optional<JsonValue> at = action.Get("at")) {
        for (const JsonValue& point : at->Items())
            clicks.push_back(point.Coord());
    }
    const bool add = action.Has("add") && action.Need("add").Bool();
    // "all": the host's select-all, before the rest.
    const bool all = action.Has("all") && action.Need("all").Bool();
    return [refs, parts, clicks, add, all](Session& session) {
        // The selection is built in a fixed order: select-all, then named elements, then the
        // library parts' objects, then the clicked elements. All of it goes to Select in one call,
        // together with add.
        std::vector<API_Guid> guids = all ? session.Host().ElementsToSelectAll() : std::vector<API_Guid>{};
        const std::vector<API_Guid> named = ResolveAll(session, refs);
        guids.insert(guids.end(), named.begin(), named.end());
        for (const std::string& part : parts) {
            const std::vector<API_Guid> objects = session.ObjectsOfPart(part);
            guids.insert(guids.end(), objects.begin(), objects.end());
        }
        for (const API_Coord& click : clicks) {
            const std::optional<API_Guid> found = session.Host().ElementAtClick(click);
            // A click that hits nothing stops the step and names the point.
            if (!found)
                throw InputError("no element at (" + FormatNumber(click.x) + ", " + FormatNumber(click.y) + ")");
            guids.push_back(*found);
        }
        session.Select(guids, add);
    };
}

// The answer is captured by value, so each run of the step queues the same answer.
ActionStep Queue(headless::InputAnswer answer)
{
    return [answer](Session& session) { session.QueueInput(answer); };
}

ActionStep ParsePoint(JsonObject& action)
{
    headless::InputAnswer answer;
    answer.kind = headless::InputAnswer::Kind::Point;
    answer.point = action.Need("at").Coord3D();
    return Queue(answer);
}

// Only the end point comes from the script; the answer carries no start.
ActionStep ParseLine(JsonObject& action)
{
    headless::InputAnswer answer;
    answer.kind = headless::InputAnswer::Kind::Line;
    answer.end = action.Need("to").Coord3D();
    return Queue(answer);
}

ActionStep ParsePolygon(JsonObject& action)
{
    headless::InputAnswer answer;
    answer.kind = headless::InputAnswer::Kind::Polygon;
    const JsonValue points = action.Need("points");
    for (const JsonValue& point : points.Items()) {
        // Each point is [x, y] or [x, y, arc]. A nonzero arc is recorded before the point is
        // pushed, so its index is that point's own: [[0,0],[1,0,0.5]] gives the arc (1, 0.5).
        const std::vector<JsonValue> n = point.Numbers(2, 3);
        if (n.size() == 3 && n[2].Number() != 0.0)
            answer.arcs.emplace_back(Int32(answer.coords.size()), n[2].Number());
        answer.coords.push_back(API_Coord{n[0].Number(), n[1].Number()});
    }
    if (answer.coords.size() < 2)
        points.Fail("a polygon needs at least 2 points");
    answer.open = action.Has("open") && action.Need("open").Bool();
    return Queue(answer);
}

ActionStep ParseElementClick(JsonObject& action)
{
    headless::InputAnswer answer;
    answer.kind = headless::InputAnswer::Kind::Element;
    std::optional<JsonValue> at = action.Get("at");
    std::optional<JsonValue> element = action.Get("element");
    // Either member is enough. With only "at", the answer is complete at parse time and is queued
    // as it stands.
    if (!at && !element)
        action.Fail("an element click needs \"element\" or \"at\"");
    if (at)
        answer.point = at->Coord3D();
    if (!element)
        return Queue(answer);
    const std::string ref = element->String();
    // mutable so that the element can be written into the captured copy of the answer when the
    // step runs.
    return [answer, ref](Session& session) mutable {
        answer.element = session.AsSeen(session.Element(ref).element.header.guid);
        session.QueueInput(answer);
    };
}

// Queues a default-constructed answer with nothing filled in.
ActionStep ParseCancel(JsonObject&) { return Queue(headless::InputAnswer{}); }

ActionStep ParseInputError(JsonObject& action)
{
    headless::InputAnswer answer;
    answer.kind = headless::InputAnswer::Kind::Error;
    if (std::optional<JsonValue> code = action.Get("code"))
        answer.error = GSErrCode(code->Integer(INT32_MIN, UINT32_MAX));
    return Queue(answer);
}

ActionStep ParseAlert(JsonObject& action)
{
    // The button must be from 1 to 3.
    const Int32 button = Int32(action.Need("button").Integer(1, 3));
    return [button](Session& session) { session.QueueAlertAnswer(button); };
}

API_EditCmdID ReadEditOp(const JsonValue& value)
{
    static const std::pair<const char*, API_EditCmdID> ops[] = {
        {"drag", APIEdit_Drag},
        {"rotate", APIEdit_Rotate},
        {"mirror", APIEdit_Mirror},
        {"elevate", APIEdit_Elevate},
        {"stretch", APIEdit_Stretch},
        {"resize", APIEdit_Resize},
        {"poly_drag", APIEdit_PolyDrag},
        {"poly_height_stretch", APIEdit_PolyHeightStretch},
        {"vert_stretch", APIEdit_VertStretch},
    };
    // A linear search of the fixed table; an unknown name fails with that name quoted.
    for (const auto& op : ops) {
        if (value.String() == op.first)
            return op.second;
    }
    value.Fail("unknown edit \"" + value.String() + "\"");
}

ActionStep ParseEdit(JsonObject& action)
{
    API_EditPars pars{};
    pars.typeID = ReadEditOp(action.Need("op"));
    // "copy": true keeps the original elements, so withDelete is its opposite and defaults to
    // true.
    pars.withDelete = !(action.Has("copy") && action.Need("copy").Bool());
    const API_Coord3D origin = action.Has("origin") ? action.Need("origin").Coord3D() : API_Coord3D{0, 0, 0};
    pars.origC = origin;
    // Exactly one way of giving the movement is used, the first one present in this order: "by",
    // "angle", "ratio", and otherwise "from" and "to".
    if (std::optional<JsonValue> by = action.Get("by")) {
        const API_Coord3D d = by->Coord3D();
        pars.begC = origin;
        pars.endC = Plus(origin, d.x, d.y, d.z);
    } else if (std::optional<JsonValue> angle = action.Get("angle")) {
        if (pars.typeID != APIEdit_Rotate)
            angle->Fail("\"angle\" belongs to a rotation");
        const double a = angle->Number();
        // Turns the angle into a rotation from the x direction. With a = π/2, the begin point is
        // origin + (1, 0, 0) and the end point is origin + (0, 1, 0).
        pars.begC = Plus(origin, 1.0, 0.0, 0.0);
        pars.endC = Plus(origin, std::cos(a), std::sin(a), 0.0);
    } else if (std::optional<JsonValue> ratio = action.Get("ratio")) {
        if (pars.typeID != APIEdit_Resize)
            ratio->Fail("\"ratio\" belongs to a resize");
        pars.begC = origin;
        pars.endC = Plus(origin, 1.0, 0.0, 0.0);
        // Puts the ratio as a length against a unit length: ratio 2 puts endC2 at origin + (2, 0,
        // 0), against endC at origin + (1, 0, 0).
        pars.endC2 = Plus(origin, ratio->Number(), 0.0, 0.0);
    } else {
        pars.begC = action.Need("from").Coord3D();
        pars.endC = action.Need("to").Coord3D();
        if (std::optional<JsonValue> to2 = action.Get("to2"))
            pars.endC2 = to2->Coord3D();
    }
    const std::vector<std::string> refs = ReadRefs(action, "elements");
    return [pars, refs](Session& session) { session.Edit(ResolveAll(session, refs), pars); };
}

ActionStep ParseChange(JsonObject& action)
{
    const std::string ref = action.Need("element").String();
    const JsonValue set = action.Need("set");
    // Called only for its check that "set" is an object; the members are kept as JSON text and
    // handed to Change.
    set.Object();
    const std::string members = set.ToJson();
    return [ref, members](Session& session) { session.Change(ref, members); };
}

ActionStep ParseDelete(JsonObject& action)
{
    const std::vector<std::string> refs = ReadRefs(action, "elements");
    return [refs](Session& session) { session.Delete(ResolveAll(session, refs)); };
}

ActionStep ParseSuspendGroups(JsonObject& action)
{
    std::optional<JsonValue> on = action.Get("on");
    if (!on)
        return [](Session& session) { session.SetSuspendGroups(!session.Model().suspendGroups); };
    const bool value = on->Bool();
    return [value](Session& session) { session.SetSuspendGroups(value); };
}

ActionStep ParseStory(JsonObject& action)
{
    const short index = action.Need("index").Short();
    return [index](Session& session) { session.GoToStory(index); };
}

}  // namespace

// Maps each action name used in scripts to its parser. "undo" and "redo" take no members.
void RegisterScriptActions()
{
    RegisterAction("menu", ParseMenu);
    RegisterAction("select", ParseSelect);
    RegisterAction("point", ParsePoint);
    RegisterAction("line", ParseLine);
    RegisterAction("polygon", ParsePolygon);
    RegisterAction("element", ParseElementClick);
    RegisterAction("cancel", ParseCancel);
    RegisterAction("input_error", ParseInputError);
    RegisterAction("alert", ParseAlert);
    RegisterAction("edit", ParseEdit);
    RegisterAction("change", ParseChange);
    RegisterAction("delete", ParseDelete);
    RegisterAction("undo", [](JsonObject&) -> ActionStep { return [](Session& session) { session.Undo(); }; });
    RegisterAction("redo", [](JsonObject&) -> ActionStep { return [](Session& session) { session.Redo(); }; });
    RegisterAction("suspend_groups", ParseSuspendGroups);
    RegisterAction("story", ParseStory);
}

}  // namespace driver
