// The files a script makes the driver write, read from the script before it runs.
#include <algorithm>

#include "RunFiles.hpp"

namespace driver {

namespace {

void AddOnce(std::vector<std::string>& list, const std::string& item)
{
    if (std::find(list.begin(), list.end(), item) == list.end())
        list.push_back(item);
}

}  // namespace

ScriptOutputs OutputsOfScript(const JsonValue& script)
{
    ScriptOutputs outputs;
    for (const JsonValue& item : script.Items()) {
        JsonObject action = item.Object();
        const std::string name = action.Need("action").String();
        if (name == "ui") {
            AddOnce(outputs.uiFiles, action.Need("file").String());
        } else if (name == "picture") {
            AddOnce(outputs.viewPictures, action.Need("view").String());
        } else if (name == "dialog") {
            // A responder's steps may take the UI file while its dialog is open.
            if (std::optional<JsonValue> steps = action.Get("steps")) {
                for (const JsonValue& entry : steps->Items()) {
                    JsonObject step = entry.Object();
                    if (step.Need("action").String() == "ui")
                        AddOnce(outputs.uiFiles, step.Need("file").String());
                }
            }
        }
    }
    return outputs;
}

}  // namespace driver
