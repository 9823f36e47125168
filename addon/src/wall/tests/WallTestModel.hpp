// A session with the add-on and its object library, on a small model for the
// wall tests, and helpers that run a wall command as the tab runs it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "ACAPinc.h"
#include "Session.hpp"

namespace walltest {

constexpr const char* LibraryPath =
    "C:\\Program Files\\GRAPHISOFT\\ARCHICAD 24\\Add-Ons\\ZARVO-Add-Ons\\ZARVO24图库\\ZARVO图库.lcf";

// A model file with the add-on's library loaded and group suspension on;
// `elements` is the JSON list of its elements.
inline std::string WallModel(const std::string& elements, bool suspendGroups = true)
{
    return std::string(R"({"stories": [{"index": 0, "level": 0}, {"index": 1, "level": 3}],
        "layers": [{"index": 1, "name": "默认"}, {"index": 5, "name": "墙面"}, {"index": 6, "name": "锁定", "locked": true}],
        "building_materials": [{"index": 49, "name": "基层板"}, {"index": 53, "name": "布艺"}, {"index": 7, "name": "木饰面"}],
        "libraries": [")") +
           "C:\\\\Program Files\\\\GRAPHISOFT\\\\ARCHICAD 24\\\\Add-Ons\\\\ZARVO-Add-Ons\\\\ZARVO24图库\\\\ZARVO图库.lcf" +
           R"("], "suspend_groups": )" + (suspendGroups ? "true" : "false") + R"(, "elements": )" + elements + "}";
}

inline std::unique_ptr<driver::Session> WallSession(const std::string& elements, bool suspendGroups = true)
{
    return std::make_unique<driver::Session>(WallModel(elements, suspendGroups));
}

// Runs a command body as one undo step, as a tab's button does.
inline GSErrCode AsCommand(const char* undoName, const std::function<void()>& body)
{
    return ACAPI_CallUndoableCommand(GS::UniString(undoName), [&]() -> GSErrCode {
        body();
        return NoError;
    });
}

// Answers the elevation and layer dialog with OK on that layer and elevation.
inline void AnswerLayerElevation(driver::Session& session, short layer, double elevation)
{
    session.Run(R"([{"action": "dialog", "dialog": 32422, "steps": [{"action": "user_control", "item": 6, "value": )" +
                std::to_string(layer) + R"(}, {"action": "value", "item": 3, "length": )" + std::to_string(elevation) +
                R"(}], "button": 1}])");
}

}  // namespace walltest
