/*
 * Builds each user's settings-file path, makes its folders, and moves values between a JSON file
 * and four typed tables. Read first scans the raw JSON for bad layer lists and records their names
 * in badLists, then fills the tables. The Take methods later copy only checked values into the
 * caller's fields.
 */
#include "annotation/SettingsFiles.hpp"

#include <cmath>

#include "shell/EnvironmentServices.hpp"
#include "shell/JsonSettingsFiles.hpp"
#include "shell/JsonValueKinds.hpp"
#include "shell/Reports.hpp"

namespace {

bool IsUsableUserName(const std::string& name)
{
    // Bytes are compared as unsigned, so bytes of 0x80 and up pass; only control bytes, DEL and
    // the listed punctuation reject a name.
    if (name.empty() || name.find("..") != std::string::npos)
        return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F || c == '\\' || c == '/' || c == ':' || c == '"' || c == '\'')
            return false;
    return true;
}

}  // namespace

std::string UserSettingsPath(const char* fileName)
{
    const std::string user = GetWindowsUserName();
    if (!IsUsableUserName(user)) {
        AlertPrintf("Windows用户名\"%s\"不能用作配置文件名(含有路径分隔符、\"..\"、冒号、引号或控制字符)", user.c_str());
        return std::string();
    }
    return std::string(SettingsFolder) + user + fileName;
}

bool EnsureSettingsFolder(const std::string& filePath)
{
    // Only backslashes count as separators, so a path without one names no folder and succeeds
    // without creating anything.
    const std::size_t last = filePath.find_last_of('\\');
    if (last == std::string::npos)
        return true;
    std::size_t at = filePath.find('\\');
    // Each pass treats the text between two backslashes before the last one as a folder under the
    // prefix ending at the first. For X:\A\B\f.json it creates A under X:\, then B under X:\A\;
    // the drive part is never created.
    while (at != std::string::npos && at <= last) {
        const std::string folder = filePath.substr(0, at + 1);
        const std::size_t next = filePath.find('\\', at + 1);
        if (next == std::string::npos || next > last)
            break;
        const std::string child = filePath.substr(at + 1, next - at - 1);
        IO::Folder parent{IO::Location(GS::UniString(folder.c_str()))};
        IO::Location childLocation(GS::UniString(filePath.substr(0, next).c_str()));
        if (!IO::Folder(childLocation).Exists() && parent.CreateFolder(IO::Name(GS::UniString(child.c_str()))) != NoError)
            return false;
        at = next;
    }
    return true;
}

bool SettingsTables::Read(const std::string& path, bool strict)
{
    const std::optional<std::string> text = ReadSettingsFile(path);
    // An unreadable file in non-strict mode still goes to the JSON reader, and that reader's own
    // result is returned.
    if (!text)
        return strict ? false : ReadJsonSettings(path, &ints, nullptr, &reals, &bools, &lists, nullptr, nullptr, "");
    const std::optional<Json::Value> document = ParseSettingsText(*text);
    if (strict && (!document || !document->isObject()))
        return false;
    if (document && document->isObject()) {
        for (const std::string& name : document->getMemberNames()) {
            const Json::Value& member = (*document)[name];
            if (!member.isArray())
                continue;
            // Only array members are checked. A list is flagged when it has more than
            // MaxLayerListSize items or any 32-bit integer outside 1 to MaxLayerIndex; non-integer
            // items do not flag it.
            bool bad = member.size() > MaxLayerListSize;
            for (const Json::Value& item : member)
                if (IsSignedInt32(item) && (item.asInt() < 1 || item.asInt() > MaxLayerIndex))
                    bad = true;
            if (bad)
                badLists.Push(GS::UniString(name.c_str()));
        }
    }
    return ReadJsonSettings(path, &ints, nullptr, &reals, &bools, &lists, nullptr, nullptr, "");
}

bool SettingsTables::Write(const std::string& path) const
{
    if (path.empty() || !EnsureSettingsFolder(path))
        return false;
    return WriteJsonSettings(path, nullptr, &ints, nullptr, &reals, &bools, &lists, nullptr, nullptr, false);
}

void SettingsTables::TakeLayer(const char* key, short& field) const
{
    // An out-of-range integer leaves the field as it was rather than being clamped.
    if (const Int32* v = ints.GetPtr(key); v != nullptr && *v >= 1 && *v <= MaxLayerIndex)
        field = short(*v);
}

void SettingsTables::TakeBool(const char* key, bool& field) const
{
    if (const bool* v = bools.GetPtr(key))
        field = *v;
}

void SettingsTables::TakeLength(const char* key, double& field) const
{
    // NaN, infinities, negatives and values above MaxSettingLength all leave the field's prior
    // value.
    if (const double* v = reals.GetPtr(key); v != nullptr && std::isfinite(*v) && *v >= 0.0 && *v <= MaxSettingLength)
        field = *v;
}

void SettingsTables::TakeList(const char* key, GS::Array<short>& field) const
{
    // A list flagged during Read is never copied, whatever the table holds for it.
    if (badLists.Contains(GS::UniString(key)))
        return;
    if (const GS::Array<short>* v = lists.GetPtr(key))
        field = *v;
}
