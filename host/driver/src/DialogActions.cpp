// The script actions of the user at the palettes and dialogs: clicks, checks,
// values, pop-up, list, tree and tab picks, close boxes, the host's palette
// messages, and responders queued ahead for modal dialogs and the folder
// chooser. A dialog is named by its resource id or by its layout's class:
//
//     {"action": "check", "dialog": "ZarvoMainPanel", "item": 4}
//     {"action": "value", "dialog": 32422, "item": 3, "length": 2.5}
//     {"action": "palette_message", "palette": "FloorModelPanel", "message": 2}
//     {"action": "palette_message", "palette": "FloorModelPanel", "message": 2, "reference": "WallModelPanel"}
//     {"action": "dialog", "dialog": 32422, "steps": [{"action": "user_control", "item": 6, "value": 3}], "button": 1}
//     {"action": "ui", "file": "open-dialog.json"}
//
// Inside a responder's steps "dialog" may be left out: it is the responder's.
// "ui" takes the UI file at that moment, with the modal dialog a responder
// answers still open; its file is a plain name, written beside --ui's file.
// A user action that cannot be done (the item is disabled, hidden, of
// another kind, or its panel is not shown) stops the script with an error;
// inside a responder it is logged and the responder goes on.
#include <map>

#include "ActionTable.hpp"
#include "HeadlessDialogs.hpp"
#include "Session.hpp"

namespace driver {
namespace {

using headless::UserActionResult;
namespace dialogs = headless::dialogs;

// A dialog as the script names it: its resource id, or a class found in the layouts.
struct DialogRef {
    short id = 0;
    std::string className;

    short Resolve() const
    {
        if (className.empty())
            return id;
        const short found = dialogs::ResourceIdOfClass(className);
        if (found == 0)
            throw InputError("no layout names the class \"" + className + "\"");
        return found;
    }
    std::string Name() const { return className.empty() ? std::to_string(id) : className; }
};

DialogRef ReadDialogRef(const JsonValue& value)
{
    DialogRef ref;
    if (value.IsString())
        ref.className = value.String();
    else
        ref.id = value.Short();
    return ref;
}

// An item action: what it does once its dialog is known.
using ItemDo = std::function<UserActionResult(short dialog)>;
using ItemParser = std::function<ItemDo(JsonObject& action, short item)>;

// Runs an item action and logs it; a refusal is an error at the top level, a
// note inside a responder.
ActionStep ItemStep(const std::string& name, std::optional<DialogRef> dialog, short item, ItemDo run)
{
    return [=](Session& session) {
        const DialogRef ref = dialog ? *dialog : DialogRef{};
        const short id = ref.Resolve();
        session.NoteAction(name, {{"dialog", ref.Name()}, {"item", std::to_string(item)}});
        const UserActionResult result = run(id);
        if (!result)
            throw InputError(name + " on " + ref.Name() + "/" + std::to_string(item) + ": " + result.error);
    };
}

const std::map<std::string, ItemParser>& ItemParsers()
{
    static const std::map<std::string, ItemParser> parsers = {
        {"click", [](JsonObject&, short item) -> ItemDo { return [item](short d) { return dialogs::Click(d, item); }; }},
        {"check",
         [](JsonObject& a, short item) -> ItemDo {
             const bool checked = a.Has("checked") ? a.Need("checked").Bool() : true;
             return [item, checked](short d) { return dialogs::SetCheck(d, item, checked); };
         }},
        {"radio", [](JsonObject&, short item) -> ItemDo { return [item](short d) { return dialogs::SelectRadio(d, item); }; }},
        {"value",
         [](JsonObject& a, short item) -> ItemDo {
             if (auto v = a.Get("real"))
                 return [item, x = v->Number()](short d) { return dialogs::SetReal(d, item, x); };
             if (auto v = a.Get("length"))
                 return [item, x = v->Number()](short d) { return dialogs::SetReal(d, item, x); };
             if (auto v = a.Get("angle"))
                 return [item, x = v->Number()](short d) { return dialogs::SetAngle(d, item, x); };
             if (auto v = a.Get("int"))
                 return [item, x = v->Int()](short d) { return dialogs::SetInt(d, item, x); };
             if (auto v = a.Get("text")) {
                 const GS::UniString text(v->Text(4096));
                 return [item, text](short d) { return dialogs::SetText(d, item, text); };
             }
             a.Fail("needs one of \"real\", \"length\", \"angle\" (degrees), \"int\" or \"text\"");
         }},
        {"popup",
         [](JsonObject& a, short item) -> ItemDo {
             if (auto v = a.Get("text")) {
                 const GS::UniString text(v->Text(4096));
                 return [item, text](short d) { return dialogs::SelectPopUpText(d, item, text); };
             }
             const short entry = a.Need("entry").Short();
             return [item, entry](short d) { return dialogs::SelectPopUp(d, item, entry); };
         }},
        {"user_control",
         [](JsonObject& a, short item) -> ItemDo {
             const Int32 value = a.Need("value").Int();
             return [item, value](short d) { return dialogs::SetUserControl(d, item, value); };
         }},
        {"row",
         [](JsonObject& a, short item) -> ItemDo {
             const short row = a.Need("row").Short();
             if (row == 0)
                 return [item](short d) { return dialogs::ClearRowSelection(d, item); };
             const bool add = a.Has("add") && a.Need("add").Bool();
             if (a.Has("double") && a.Need("double").Bool())
                 return [item, row](short d) { return dialogs::DoubleClickRow(d, item, row); };
             return [item, row, add](short d) { return dialogs::SelectRow(d, item, row, add); };
         }},
        {"tree_item",
         [](JsonObject& a, short item) -> ItemDo {
             const Int32 node = a.Need("tree_item").Int();
             const bool add = a.Has("add") && a.Need("add").Bool();
             return [item, node, add](short d) { return dialogs::SelectTreeItem(d, item, node, add); };
         }},
        {"tab",
         [](JsonObject& a, short item) -> ItemDo {
             const short tab = a.Need("tab").Short();
             return [item, tab](short d) { return dialogs::SelectTab(d, item, tab); };
         }},
    };
    return parsers;
}

// Parses an item action; `inResponder` lets "dialog" default to the responder's.
ActionStep ParseItemAction(const std::string& name, JsonObject& action, const std::optional<DialogRef>& responderDialog)
{
    std::optional<DialogRef> dialog = responderDialog;
    if (auto d = action.Get("dialog"))
        dialog = ReadDialogRef(*d);
    if (!dialog)
        action.Fail("needs \"dialog\"");
    const short item = action.Need("item").Short();
    ItemDo run = ItemParsers().at(name)(action, item);
    return ItemStep(name, dialog, item, run);
}

ActionStep ParseClose(JsonObject& action)
{
    const DialogRef dialog = ReadDialogRef(action.Need("dialog"));
    return [dialog](Session& session) {
        session.NoteAction("close", {{"dialog", dialog.Name()}});
        const UserActionResult result = dialogs::Close(dialog.Resolve());
        if (!result)
            throw InputError("close " + dialog.Name() + ": " + result.error);
    };
}

ActionStep ParsePaletteMessage(JsonObject& action)
{
    const DialogRef palette = ReadDialogRef(action.Need("palette"));
    const auto message = API_PaletteMessageID(action.Need("message").Integer(1, 7));
    std::optional<DialogRef> other;
    if (auto r = action.Get("reference"))
        other = ReadDialogRef(*r);
    return [palette, message, other](Session& session) {
        const auto referenceOf = [](const DialogRef& p) {
            const std::optional<Int32> refId = dialogs::PaletteReferenceId(p.Resolve());
            if (!refId)
                throw InputError("palette " + p.Name() + " is not registered");
            return *refId;
        };
        const Int32 refId = referenceOf(palette);
        const std::optional<Int32> sent = other ? std::optional<Int32>(referenceOf(*other)) : std::nullopt;
        bool answer = false;
        session.Host().SendPaletteMessage(refId, message, &answer, sent);
        std::map<std::string, std::string> fields{{"palette", palette.Name()}, {"message", std::to_string(Int32(message))}};
        if (other)
            fields["reference"] = other->Name();
        if (message == APIPalMsg_IsPaletteVisible)
            fields["answer"] = answer ? "true" : "false";
        session.NoteAction("palette_message", fields);
    };
}

// The UI as the user sees it now, kept under a plain file name: no folder,
// nothing absolute, nothing hidden, so a script picks no path outside.
ActionStep ParseUi(JsonObject& action)
{
    const JsonValue file = action.Need("file");
    const std::string name = file.String();
    bool plain = !name.empty() && name.size() <= 128 && name[0] != '.';
    for (char c : name) {
        const bool ok =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
        plain = plain && ok;
    }
    if (!plain)
        file.Fail("a plain file name of letters, digits, '-', '_' and '.' is needed, not \"" + name + "\"");
    return [name](Session& session) {
        session.NoteAction("ui", {{"file", name}});
        session.KeepUi(name);
    };
}

// A responder for the next modal dialog of that resource: its steps run when
// the dialog opens, then it presses `button` (0: the close box).
ActionStep ParseDialogResponder(JsonObject& action)
{
    const DialogRef dialog = ReadDialogRef(action.Need("dialog"));
    const Int32 button = action.Has("button") ? Int32(action.Need("button").Integer(0, 32767)) : 1;
    std::vector<ActionStep> steps;
    if (auto list = action.Get("steps")) {
        for (const JsonValue& entry : list->Items()) {
            JsonObject step = entry.Object();
            const std::string name = step.Need("action").String();
            step.Skip("comment");
            if (name == "ui")
                steps.push_back(ParseUi(step));
            else if (ItemParsers().count(name) == 0)
                step.Fail("a responder's step is an item action or \"ui\", not \"" + name + "\"");
            else
                steps.push_back(ParseItemAction(name, step, dialog));
            step.Finish();
        }
    }
    return [dialog, button, steps](Session& session) {
        headless::DialogAnswer answer;
        answer.resourceId = dialog.Resolve();
        answer.button = button;
        Session* s = &session;
        for (const ActionStep& step : steps)
            answer.actions.push_back([s, step]() {
                try {
                    step(*s);
                } catch (const InputError& e) {
                    s->NoteAction("refused", {{"error", e.what()}});
                }
            });
        session.Host().QueueDialog(std::move(answer));
    };
}

ActionStep ParseFolder(JsonObject& action)
{
    headless::DialogAnswer answer;
    answer.resourceId = dialogs::FolderChooserId;
    if (auto folder = action.Get("folder"))
        answer.folder = folder->String();
    else
        answer.button = 2;
    return [answer](Session& session) { session.Host().QueueDialog(answer); };
}

}  // namespace

void RegisterDialogActions()
{
    for (const auto& entry : ItemParsers()) {
        const std::string name = entry.first;
        RegisterAction(name, [name](JsonObject& action) { return ParseItemAction(name, action, std::nullopt); });
    }
    RegisterAction("close", ParseClose);
    RegisterAction("palette_message", ParsePaletteMessage);
    RegisterAction("dialog", ParseDialogResponder);
    RegisterAction("folder", ParseFolder);
    RegisterAction("ui", ParseUi);
}

}  // namespace driver
