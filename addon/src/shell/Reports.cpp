// Debug output, alerts and report-window lines.
#include "shell/Reports.hpp"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace {

std::string FormatNarrow(const char* format, va_list args)
{
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length <= 0)
        return std::string();
    std::string text(std::size_t(length) + 1, '\0');
    std::vsnprintf(&text[0], text.size(), format, args);
    text.resize(std::size_t(length));
    return text;
}

// The formatted text goes to the host as an argument, so that nothing in it is read as a format.
void WriteFormattedReport(bool withDialog, const char* format, va_list args)
{
    const std::string text = FormatNarrow(format, args);
    ACAPI_WriteReport("%s", withDialog, text.c_str());
}

}  // namespace

void BeepApiError(const char* functionName, GSErrCode err)
{
    DBPrintf("%s: %s", functionName, GetApiErrorName(err));
    GSSysBeep();
}

void DebugPrintf(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = GSText::CutUtf8(FormatNarrow(format, args), DebugLineBytes);
    va_end(args);
    // The text is an argument, never the format, so a "%" in it comes out as it is.
    DBPrintf("%s", text.c_str());
    DBPrintf("\n");
}

void AlertPrintf(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    WriteFormattedReport(true, format, args);
    va_end(args);
}

void ReportPrintf(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    WriteFormattedReport(false, format, args);
    va_end(args);
}

void DebugPrintResult(GSErrCode err)
{
    DBPrintf("\n");
    if (err != NoError)
        DBPrintf("Error: %s\n", GetApiErrorName(err));
    else
        DBPrintf("OK\n");
}

void AlertApiError(const char* message, GSErrCode err) { ACAPI_WriteReport("%s: %s", true, message, GetApiErrorName(err)); }
