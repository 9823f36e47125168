// The table of script actions and the script parser.
#include "ActionTable.hpp"

#include <map>

#include "Session.hpp"

namespace driver {

namespace {

// A function-local static, built on first use, so any caller reaching it finds the map constructed
// whatever the order of static initialization; it is keyed by action name.
std::map<std::string, ActionParser>& Table()
{
    static std::map<std::string, ActionParser> table;
    return table;
}

void RegisterAllOnce()
{
    // The lambda runs once per process, on the first lookup, and fills the table from the three
    // register functions; later calls only read the flag.
    static const bool registered = [] {
        RegisterScriptActions();
        RegisterDialogActions();
        RegisterViewActions();
        return true;
    }();
    (void)registered;
}

}  // namespace

// Assigning through operator[] means a name registered twice keeps the last parser.
void RegisterAction(const std::string& name, ActionParser parser) { Table()[name] = std::move(parser); }

bool HasAction(const std::string& name)
{
    RegisterAllOnce();
    return Table().count(name) != 0;
}

std::vector<std::string> ActionNames()
{
    RegisterAllOnce();
    std::vector<std::string> names;
    for (const auto& entry : Table())
        names.push_back(entry.first);
    return names;
}

std::vector<ActionStep> ParseScript(const std::string& jsonText)
{
    const JsonDocument document(jsonText, "script");
    return ParseScript(document.Root());
}

std::vector<ActionStep> ParseScript(const JsonValue& script)
{
    RegisterAllOnce();
    std::vector<ActionStep> steps;
    // Every item is parsed before any step runs, so a bad item anywhere refuses the whole script
    // before any action has acted; a "comment" member is skipped on each item.
    for (const JsonValue& item : script.Items()) {
        JsonObject action = item.Object();
        action.Skip("comment");
        const JsonValue name = action.Need("action");
        auto it = Table().find(name.String());
        if (it == Table().end())
            name.Fail("unknown action \"" + name.String() + "\"");
        steps.push_back(it->second(action));
        action.Finish();
    }
    return steps;
}

void RunScript(Session& session, const std::vector<ActionStep>& steps)
{
    for (std::size_t i = 0; i < steps.size(); ++i) {
        try {
            // Command failures the host noted during this step are taken right after it, so they
            // end the script at this step and do not carry over into the next.
            steps[i](session);
            // A command that failed ends the script as an error does, after its rollback.
            const std::vector<std::string> failures = session.Host().TakeCommandFailures();
            if (!failures.empty())
                throw InputError(failures.front());
        } catch (const std::exception& e) {
            // Any exception, including an InputError from the step, is rethrown as an InputError
            // prefixed with the step's index; the third step failing gives "[2]: ...".
            throw InputError("[" + std::to_string(i) + "]: " + e.what());
        }
    }
}

}  // namespace driver
