// A driver session for the mineral-wool ceiling: a model with sources to lay
// ceilings on, the object library loaded, the ceiling palette built, and the
// user's actions on its mineral-wool page.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessDialogs.hpp"
#include "Session.hpp"
#include "ceiling_mineral/CeilingModelPanelMain.hpp"
#include "ceiling_mineral/KMBCeiling.hpp"
#include "ceiling_mineral/KMBCommands.hpp"

namespace kmbtest {

namespace dialogs = headless::dialogs;

constexpr short Palette = 32419;
constexpr short Page = 32420;
constexpr short LibraryMenu = 32511;

// A zone, a slab with a square hole, a slab whose east edge is an arc, a
// fill, an open polyline, a wall, and layers to choose.
inline std::string SourcesModel(const std::string& more = "")
{
    return R"({"layers": [{"index": 1, "name": "默认"}, {"index": 3, "name": "吊顶"}, {"index": 4, "name": "隐藏", "hidden": true}],
      "elements": [
        {"type": "zone", "id": "zone", "contours": [[[0, 0], [0, 4], [6, 4], [6, 0]]]},
        {"type": "slab", "id": "holed", "contours": [[[10, 0], [20, 0], [20, 10], [10, 10]], [[12, 2], [14, 2], [14, 4], [12, 4]]]},
        {"type": "slab", "id": "arched", "contours": [[[30, 0], [36, 0, 3.141592653589793], [36, 4], [30, 4]]]},
        {"type": "fill", "id": "fill", "contours": [[[40, 0], [43, 0], [43, 2], [40, 2]]]},
        {"type": "polyline", "id": "open", "contours": [[[50, 0], [54, 0], [54, 3]]]},
        {"type": "wall", "id": "wall", "begC": [0, -1], "endC": [6, -1], "thickness": 0.2, "height": 3})" +
           more + "]}";
}

class KMBSession : public ::testing::Test {
protected:
    explicit KMBSession(const std::string& model = SourcesModel()) : session(model) {}

    void SetUp() override
    {
        if (loadLibrary)
            session.Menu(LibraryMenu, 1);
        CeilingModelPanelMain::GetInstance().Show(PaletteShowPosition);
    }

    void Run(const std::string& actions) { session.Run("[" + actions + "]"); }
    void Click(short item) { Run(R"({"action": "click", "dialog": 32420, "item": )" + std::to_string(item) + "}"); }

    // The elevation and layer dialog's answer, queued ahead of "生成吊顶".
    void AnswerElevation(double elevation, int layer, int button = 1)
    {
        Run(R"({"action": "dialog", "dialog": 32422, "steps": [{"action": "value", "item": 3, "length": )" +
            std::to_string(elevation) + R"(}, {"action": "user_control", "item": 6, "value": )" + std::to_string(layer) +
            R"(}], "button": )" + std::to_string(button) + "}");
    }

    // Generates ceilings on the sources.
    std::vector<API_Guid> Generate(const std::vector<std::string>& sources, double elevation = 2.8, int layer = 3)
    {
        session.Select(sources);
        AnswerElevation(elevation, layer);
        Click(2);
        return Ceilings();
    }

    std::vector<API_Guid> Ceilings() { return session.ObjectsOfPart(KMBCeilingPartName); }
    std::string Ref(const API_Guid& guid) { return APIGuidToString(guid).ToUtf8(); }
    headless::ParamValue Param(const API_Guid& guid, const char* name) { return session.ParamsOf(guid)[name]; }
    double Real(const API_Guid& guid, const char* name) { return Param(guid, name).real; }
    API_Element Element(const API_Guid& guid) { return session.Element(guid).Record(); }
    std::size_t ElementCount() { return session.Model().ElementsInOrder().size(); }

    std::vector<API_Guid> LinkedFrom(const std::string& source)
    {
        std::vector<API_Guid> targets;
        auto it = session.Model().links.find(session.Guid(source));
        if (it != session.Model().links.end())
            for (const headless::Link& link : it->second)
                targets.push_back(link.target);
        return targets;
    }

    // The selected ceiling shown on the page, as the selection handler shows it.
    void SelectAndLoad(const std::vector<API_Guid>& ceilings)
    {
        session.Select(ceilings);
        ASSERT_TRUE(LoadKMBCeilingIntoPalette(ceilings.front()));
    }

    bool loadLibrary = true;
    driver::Session session;
};

inline std::vector<double> Leading(const std::vector<double>& values, std::size_t n)
{
    return std::vector<double>(values.begin(), values.begin() + std::min(n, values.size()));
}

}  // namespace kmbtest
