// The dispatcher parts are protected by a password. It ships as a setting of
// the object library container, beside the parts it opens.
#include "custom_parts/CustomLibraryParts.hpp"
#include "shell/JsonSettingsFiles.hpp"

namespace {

const char* const PasswordSetting = "dispatcherPassword";

}  // namespace

GS::UniString DispatcherPassword(const IO::Location& dispatcherLocation)
{
    // A part of a container lies inside it: the container is its folder.
    IO::Location container = dispatcherLocation;
    if (container.IsEmpty() || container.DeleteLastLocalName() != NoError)
        return GS::UniString();
    const std::optional<std::string> text = ReadSettingsFile(container.GetPath().ToUtf8());
    if (!text)
        return GS::UniString();
    const std::optional<Json::Value> root = ParseSettingsText(*text);
    if (!root || !root->isObject())
        return GS::UniString();
    const Json::Value& settings = (*root)["settings"];
    if (!settings.isObject() || !settings[PasswordSetting].isString())
        return GS::UniString();
    return GS::UniString(settings[PasswordSetting].asString());
}
