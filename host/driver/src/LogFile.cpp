// The log file.
#include "LogFile.hpp"

#include "ElementRefs.hpp"
#include "JsonOut.hpp"

namespace driver {

namespace {

// Builds a JSON array of the texts in the order given. An empty vector still gives an array, so
// the key it is set under is always present.
JsonOut TextList(const std::vector<std::string>& texts)
{
    JsonOut list = JsonOut::Array();
    for (const std::string& text : texts)
        list.Push(text);
    return list;
}

// The "fields" member is set only when the entry has fields. JsonOut::Set replaces the value of a
// key it already holds and keeps that key's first position, so a repeated field name keeps only
// its last value.
JsonOut WriteEntry(const headless::LogEntry& entry)
{
    JsonOut out = JsonOut::Object();
    out.Set("kind", entry.kind).Set("text", entry.text);
    if (!entry.fields.empty()) {
        JsonOut fields = JsonOut::Object();
        for (const auto& field : entry.fields)
            fields.Set(field.first, field.second);
        out.Set("fields", std::move(fields));
    }
    return out;
}

}  // namespace

// Collects the host's log, shell calls, undo and redo step names, menu registrations and palettes
// into one object. Set appends each new key, so the keys are written in the order they are set
// here. Write ends the text with a newline.
std::string WriteLog(headless::Host& host)
{
    const headless::Log& log = host.GetLog();
    JsonOut out = JsonOut::Object();
    JsonOut entries = JsonOut::Array();
    for (const headless::LogEntry& entry : log.Entries())
        entries.Push(WriteEntry(entry));
    out.Set("entries", std::move(entries));
    out.Set("alerts", TextList(log.Texts("alert")));
    out.Set("reports", TextList(log.Texts("report")));
    out.Set("debug", log.DebugText());
    // Only the number of beep entries is written, not their texts.
    out.Set("beeps", log.Count("beep"));

    JsonOut shell = JsonOut::Array();
    for (const headless::ShellCall& call : host.ShellCalls()) {
        JsonOut c = JsonOut::Object();
        c.Set("verb", call.verb).Set("file", call.file).Set("parameters", call.parameters).Set("directory", call.directory);
        c.Set("show", call.show);
        shell.Push(std::move(c));
    }
    out.Set("shell", std::move(shell));
    out.Set("undo", TextList(host.UndoStepNames()));
    out.Set("redo", TextList(host.RedoStepNames()));

    JsonOut menus = JsonOut::Array();
    for (const headless::MenuRegistration& menu : host.Menus()) {
        JsonOut m = JsonOut::Object();
        m.Set("menu", menu.menuResID).Set("prompt", menu.promptResID).Set("position", Int32(menu.position));
        // The handler is written as whether one is registered, never as the pointer itself.
        m.Set("flags", menu.flags).Set("handler", menu.handler != nullptr);
        menus.Push(std::move(m));
    }
    out.Set("menus", std::move(menus));

    JsonOut palettes = JsonOut::Array();
    for (const auto& entry : host.Palettes()) {
        JsonOut p = JsonOut::Object();
        p.Set("reference", entry.second.referenceID).Set("guid", GuidToText(entry.second.guid));
        p.Set("flags", entry.second.flags);
        palettes.Push(std::move(p));
    }
    out.Set("palettes", std::move(palettes));
    return out.Write();
}

}  // namespace driver
