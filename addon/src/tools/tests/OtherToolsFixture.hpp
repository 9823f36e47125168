// A driver session with the other-tools palette open on a model with layers
// that are visible, hidden and locked, and elements on them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "HeadlessDialogs.hpp"
#include "Session.hpp"
#include "tools/HideElements.hpp"
#include "tools/OtherModelPanel.hpp"

namespace toolstest {

namespace dialogs = headless::dialogs;

// Resource ids of the menu, the palette and its two pages, as the tests address them.
constexpr short LibraryMenu = 32511;
constexpr short Palette = 32412;
constexpr short OtherPage = 32411;
constexpr short AxisPage = 32410;

inline std::string ToolsModel(const std::string& elements)
{
    // Layers 1 and 2 are plain, 3 is hidden and 4 is locked, and the sweep tests name profiles 3
    // and 5 by index. elements is pasted into the array as it is, so it must be empty or a
    // comma-separated list of element objects.
    return R"({"layers": [{"index": 1, "name": "默认"}, {"index": 2, "name": "墙体"},
                         {"index": 3, "name": "家具", "hidden": true}, {"index": 4, "name": "锁定", "locked": true}],
               "profiles": [{"index": 3, "name": "线脚A"}, {"index": 5, "name": "线脚B"}],
               "elements": [)" +
           elements + "]}";
}

class OtherTools : public ::testing::Test {
protected:
    // Builds a fresh session and then runs the menu call, the palette instance and message 6. It
    // clears the log last, so the alerts and undo steps a test sees are its own. A session built
    // without this menu call gets the no-library alert from the sweep.
    void Start(const std::string& modelJson)
    {
        session = std::make_unique<driver::Session>(modelJson);
        session->Menu(LibraryMenu, 1);
        OtherModelPanel::GetInstance();
        session->Run(R"([{"action": "palette_message", "palette": "OtherModelPanel", "message": 6}])");
        session->Log().Clear();
    }

    void Click(short item)
    {
        session->Run(R"([{"action": "click", "dialog": "HeaderTabPageOther", "item": )" + std::to_string(item) + "}]");
    }

    void Select(const std::vector<std::string>& refs) { session->Select(refs); }

    API_AttributeIndex LayerOf(const std::string& ref) { return session->Element(ref).element.header.layer; }

    const headless::AttributeRecord* Layer(const char* name)
    {
        return session->Model().FindAttributeByName(API_LayerID, GS::UniString(name));
    }

    // Null until Start runs, and each Start replaces it.
    std::unique_ptr<driver::Session> session;
};

}  // namespace toolstest
