#include "shell/JsonSettingsFiles.hpp"

#include <cstdio>
#include <iostream>

#include <json/reader.h>
#include <json/writer.h>

#include "ACAPinc.h"

std::optional<std::string> ReadSettingsFile(const std::string& path)
{
    std::FILE* file = nullptr;
    if (fopen_s(&file, path.c_str(), "rb") != 0 || file == nullptr) return std::nullopt;
    std::string text;
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof(buffer), file)) > 0) text.append(buffer, got);
    std::fclose(file);
    return text;
}

bool WriteSettingsFile(const std::string& path, const std::string& text)
{
    std::FILE* file = nullptr;
    if (fopen_s(&file, path.c_str(), "w") != 0 || file == nullptr) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    const bool closed = std::fclose(file) == 0;
    return written && closed;
}

// jsoncpp marks its classic reader and styled writer as deprecated; the
// settings files keep their form.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

std::optional<Json::Value> ParseSettingsText(const std::string& text)
{
    Json::Reader reader;
    Json::Value root;
    if (!reader.parse(text, root, true)) return std::nullopt;
    return root;
}

std::string StyledSettingsText(const Json::Value& document)
{
    Json::StyledWriter writer;
    return writer.write(document);
}

#pragma GCC diagnostic pop

void ReportSettingsFileNotOpened() { std::cout << "open json file failed." << std::endl; }
