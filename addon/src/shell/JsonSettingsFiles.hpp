// The settings files' text, read and written whole through the C runtime
// (paths are the host's narrow paths), and the JSON text parsed and made.
#pragma once

#include <optional>
#include <string>

#include <json/value.h>

#include "ACAPinc.h"

// The file's bytes; none when it cannot be opened.
std::optional<std::string> ReadSettingsFile(const std::string& path);
// Replaces the file's text whole (WholeFileWrite.hpp); false, with the old
// file kept, when it cannot be written.
bool WriteSettingsFile(const std::string& path, const std::string& text);

// The text as the files hold it: UTF-8 with every character kept, a NUL too.
std::string NarrowText(const GS::UniString& text);

// The parsed document (comments kept, a leading UTF-8 byte-order mark
// passed over); none when the text is not JSON or is nested too deep.
std::optional<Json::Value> ParseSettingsText(const std::string& text);
// The document in the styled form, members sorted, ending with a line end.
std::string StyledSettingsText(const Json::Value& document);

// The message both functions write when a settings file cannot be opened.
void ReportSettingsFileNotOpened();
