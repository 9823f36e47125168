// The host's log: alerts, report lines, debug output, beeps, shell calls,
// undo steps and registrations, in the order they happened.
#include "HostInternals.hpp"

namespace headless {

std::vector<std::string> Log::Texts(const std::string& kind) const
{
    std::vector<std::string> texts;
    for (const LogEntry& entry : entries)
        if (entry.kind == kind)
            texts.push_back(entry.text);
    return texts;
}

std::string Log::DebugText() const
{
    std::string text;
    for (const LogEntry& entry : entries)
        if (entry.kind == "debug")
            text += entry.text;
    return text;
}

std::size_t Log::Count(const std::string& kind) const
{
    std::size_t count = 0;
    for (const LogEntry& entry : entries)
        count += entry.kind == kind ? 1 : 0;
    return count;
}

void LogEntryOf(Host& host, const std::string& kind, const std::string& text, std::map<std::string, std::string> fields)
{
    host.GetLog().Add(LogEntry{kind, text, std::move(fields)});
}

}  // namespace headless
