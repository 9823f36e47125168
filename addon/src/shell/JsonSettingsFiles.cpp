#include "shell/JsonSettingsFiles.hpp"

#include <cstdio>
#include <iostream>

#include <json/reader.h>
#include <json/writer.h>

#include "ACAPinc.h"
#include "shell/WholeFileWrite.hpp"

std::optional<std::string> ReadSettingsFile(const std::string& path)
{
    std::FILE* file = nullptr;
    if (fopen_s(&file, path.c_str(), "rb") != 0 || file == nullptr)
        return std::nullopt;
    std::string text;
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof(buffer), file)) > 0)
        text.append(buffer, got);
    std::fclose(file);
    return text;
}

std::string NarrowText(const GS::UniString& text)
{
    // The narrow form ends at a NUL, so the pieces between them are converted one by one.
    std::string narrow;
    for (USize from = 0;;) {
        const USize nul = text.FindFirst(UniChar(0), from);
        const USize end = nul == GS::UniString::MaxIndex ? text.GetLength() : nul;
        narrow += text.ToCStr(from, end - from).Get();
        if (nul == GS::UniString::MaxIndex)
            return narrow;
        narrow += '\0';
        from = nul + 1;
    }
}

bool WriteSettingsFile(const std::string& path, const std::string& text) { return WriteWholeFile(path, text); }

// jsoncpp marks its classic reader and styled writer as deprecated; the
// settings files keep their form.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

std::optional<Json::Value> ParseSettingsText(const std::string& text)
{
    // A UTF-8 byte-order mark (as some editors save) is not part of the text.
    static const std::string Bom = "\xEF\xBB\xBF";
    const bool bom = text.compare(0, Bom.size(), Bom) == 0;
    Json::Reader reader;
    Json::Value root;
    try {
        // The reader throws for a document nested deeper than its limit.
        if (!reader.parse(bom ? text.substr(Bom.size()) : text, root, true))
            return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return root;
}

std::string StyledSettingsText(const Json::Value& document)
{
    Json::StyledWriter writer;
    return writer.write(document);
}

#pragma GCC diagnostic pop

void ReportSettingsFileNotOpened() { std::cout << "open json file failed." << std::endl; }
