// The debug channel and the system beep: both go to the host's log.
#include "GSDebug.hpp"

#include <cstdarg>

#include "HostInternals.hpp"

void DBPrintf(const char* format, ...)
{
    headless::Host* host = headless::CurrentHost();
    if (host == nullptr)
        return;
    va_list args;
    va_start(args, format);
    std::string text = GSText::VFormat(format, args);
    va_end(args);
    headless::LogEntryOf(*host, "debug", text);
}

void GSSysBeep()
{
    if (headless::Host* host = headless::CurrentHost())
        headless::LogEntryOf(*host, "beep", std::string());
}
