// The add-on's string-list resources, read from <resource folder>/strings.json:
// a JSON object mapping each list id (a decimal text) to its array of strings.
#include "RS.hpp"

#include <cstring>
#include <fstream>

#include <json/json.h>

#include "HostInternals.hpp"

namespace headless {
namespace {

constexpr GSResModule OwnResModule = 1;

void ReadStrings(Host& host)
{
    Host::Internals& inner = host.Inner();
    if (inner.stringsRead)
        return;
    inner.stringsRead = true;
    std::ifstream file(host.Config().resourceFolder + "/strings.json", std::ios::binary);
    if (!file)
        return;
    Json::Value root;
    Json::CharReaderBuilder builder;
    std::string errors;
    if (!Json::parseFromStream(builder, file, &root, &errors) || !root.isObject()) {
        LogEntryOf(host, "note", "strings.json is not a JSON object: " + errors);
        return;
    }
    for (const std::string& key : root.getMemberNames()) {
        const Json::Value& list = root[key];
        char* end = nullptr;
        const long id = std::strtol(key.c_str(), &end, 10);
        if (end == key.c_str() || *end != '\0' || !list.isArray())
            continue;
        std::vector<std::string>& strings = inner.strings[Int32(id)];
        for (const Json::Value& item : list)
            strings.push_back(item.isString() ? item.asString() : std::string());
    }
}

// The string, or nothing when the list or the index does not exist.
const std::string* FindString(Int32 listId, Int32 index)
{
    Host* host = CurrentHost();
    if (host == nullptr)
        return nullptr;
    ReadStrings(*host);
    const auto& strings = host->Inner().strings;
    auto list = strings.find(listId);
    if (list == strings.end() || index < 1 || std::size_t(index) > list->second.size())
        return nullptr;
    return &list->second[std::size_t(index - 1)];
}

}  // namespace

std::vector<std::string> StringList(Int32 listId)
{
    Host* host = CurrentHost();
    if (host == nullptr)
        return {};
    ReadStrings(*host);
    auto list = host->Inner().strings.find(listId);
    return list == host->Inner().strings.end() ? std::vector<std::string>() : list->second;
}

}  // namespace headless

GSResModule ACAPI_GetOwnResModule() { return headless::OwnResModule; }

bool RSGetIndString(GS::UniString* str, Int32 listId, Int32 index, GSResModule)
{
    const std::string* found = headless::FindString(listId, index);
    if (str != nullptr)
        *str = found != nullptr ? GS::UniString(*found) : GS::UniString();
    return found != nullptr;
}

// The narrow form fills a buffer of 256 bytes, as the host's does.
bool RSGetIndString(char* str, Int32 listId, Int32 index, GSResModule)
{
    const std::string* found = headless::FindString(listId, index);
    if (str != nullptr)
        CHTruncate(found != nullptr ? found->c_str() : "", str, 256);
    return found != nullptr;
}
