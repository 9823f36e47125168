// A driver session with the object library loaded and the floor record, its
// commands run as the floor tabs run them: inside one undoable command; and
// the floor palette opened from the hub.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HeadlessDialogs.hpp"
#include "Session.hpp"
#include "floor/FloorElements.hpp"
#include "floor/FloorModelPanel.hpp"
#include "floor/FloorPaving.hpp"
#include "shell/LayerElevInputPanel.hpp"

namespace floortest {

// Start sends this command as item 1 when loadLibrary is set, so the session has the object
// library's parts before any paving is placed.
constexpr short LibraryMenu = 32511;

// Seventeen significant digits let any double survive the trip through the model JSON unchanged:
// 0.1 is written as 0.10000000000000001 and reads back as the same double.
inline std::string Num(double v)
{
    char text[64];
    std::snprintf(text, sizeof(text), "%.17g", v);
    return text;
}

// A model with the given elements (model-file JSON of the elements list).
inline std::string ModelWith(const std::string& elements)
{
    // These are the layer and material indices the tests choose from, such as layer 4 in Pave and
    // material 24 on the wood page.
    return R"({"layers": [{"index": 1, "name": "默认"}, {"index": 4, "name": "地面"}, {"index": 5, "name": "龙骨"},
                         {"index": 6, "name": "铺装"}],
               "building_materials": [{"index": 3, "name": "石材"}, {"index": 5, "name": "砂浆"}, {"index": 24, "name": "木材"}],
               "elements": [)" +
           elements + "]}";
}

// An element of that type with rings given as JSON contours ("[[x, y], ...]" each).
inline std::string Polygon(const std::string& type, const std::string& id, const std::vector<std::string>& rings)
{
    // Rings are joined by commas with none before the first; in the keel test a second Rect inside
    // the first is the hole.
    std::string contours;
    for (const std::string& ring : rings)
        contours += (contours.empty() ? "" : ",") + ring;
    return R"({"type": ")" + type + R"(", "id": ")" + id + R"(", "contours": [)" + contours + "]}";
}

// Four corners, not closed, running from (x0, y0): Rect(0, 0, 4, 3) gives (0,0), (4,0), (4,3),
// (0,3).
inline std::string Rect(double x0, double y0, double x1, double y1)
{
    return "[[" + Num(x0) + "," + Num(y0) + "],[" + Num(x1) + "," + Num(y0) + "],[" + Num(x1) + "," + Num(y1) + "],[" + Num(x0) +
           "," + Num(y1) + "]]";
}

// Like Rect, but the first corner is repeated at the end, which gives five points for inputs that
// need an explicit closing vertex.
inline std::string ClosedRect(double x0, double y0, double x1, double y1)
{
    return "[[" + Num(x0) + "," + Num(y0) + "],[" + Num(x1) + "," + Num(y0) + "],[" + Num(x1) + "," + Num(y1) + "],[" + Num(x0) +
           "," + Num(y1) + "],[" + Num(x0) + "," + Num(y0) + "]]";
}

class FloorRun : public ::testing::Test {
protected:
    void Start(const std::string& modelJson, bool loadLibrary = true)
    {
        // The old session is destroyed before the new one is built, so two sessions never exist at
        // the same time.
        session.reset();
        session = std::make_unique<driver::Session>(modelJson);
        if (loadLibrary)
            session->Menu(LibraryMenu, 1);
    }

    // One undoable command as a tab button runs it.
    void Command(const std::function<void()>& body, const char* name = "create TJ")
    {
        // The lambda captures body by reference, which holds because it runs inside this call. It
        // always returns NoError, so the step is recorded under name; UndoSteps shows the default
        // as "create TJ".
        ACAPI_CallUndoableCommand(GS::UniString(name), [&]() -> GSErrCode {
            body();
            return NoError;
        });
    }

    // The elevation and layer dialog answered with OK on these values (or cancelled).
    void AnswerLayerElev(short layer, double elevation, bool ok = true)
    {
        // The answer is queued, so it must be in place before the click that opens the dialog. It
        // sets the picker and the edit field, then presses button 1 for OK or 2 for cancel.
        headless::DialogAnswer answer;
        answer.resourceId = LayerElevInputPanel::ResourceId;
        answer.actions = {[layer, elevation] {
            headless::dialogs::SetUserControl(LayerElevInputPanel::ResourceId, LayerElevInputPanel::LayerPicker, layer);
            headless::dialogs::SetReal(LayerElevInputPanel::ResourceId, LayerElevInputPanel::ElevationEdit, elevation);
        }};
        answer.button = ok ? 1 : 2;
        session->Host().QueueDialog(answer);
    }

    std::vector<API_Guid> Pavings(const char* part = FloorPart::Stone) { return session->ObjectsOfPart(part); }
    headless::ParamValue Param(const API_Guid& guid, const char* name) { return session->ParamsOf(guid)[name]; }
    double Real(const API_Guid& guid, const char* name) { return Param(guid, name).real; }
    std::vector<double> Reals(const API_Guid& guid, const char* name) { return Param(guid, name).reals; }
    const API_ObjectType& Object(const API_Guid& guid) { return session->Element(guid).element.object; }
    std::size_t ElementCount() { return session->Model().ElementsInOrder().size(); }

    std::unique_ptr<driver::Session> session;
    FloorPaving record;
};

namespace dialogs = headless::dialogs;

// Item ids are looked up under these resource ids: the palette and its stone, wood and wave-line
// pages.
constexpr short Palette = FloorModelPanel::ResourceId;
constexpr short Stone = HeaderTabPageFloorSC::ResourceId;
constexpr short Wood = HeaderTabPageFloorMDB::ResourceId;
constexpr short Wave = HeaderTabPageFloorWaveLine::ResourceId;

// The floor palette opened from the hub, and its pages' actions.
class FloorPaletteRun : public FloorRun {
protected:
    void Open(const std::string& model)
    {
        Start(model);
        // Item 4 of the hub is then checked to show the floor palette.
        session->Menu(32505, 1);  // the hub palette
        Run(R"({"action": "check", "dialog": "ZarvoMainPanel", "item": 4})");
        ASSERT_TRUE(dialogs::FindPanel(Palette)->visible);
    }
    void Run(const std::string& action) { session->Run("[" + action + "]"); }
    void Click(short page, short item) { Run(Action("click", page, item, "")); }
    static std::string Action(const char* name, short page, short item, const std::string& rest)
    {
        // Action("click", page, 2, "") yields {"action": "click", "dialog": page, "item": 2}. rest
        // must begin with a comma, as in ", \"length\": 0.8". Run wraps the result in a
        // one-element array.
        return R"({"action": ")" + std::string(name) + R"(", "dialog": )" + std::to_string(page) + R"(, "item": )" +
               std::to_string(item) + rest + "}";
    }
    headless::DialogItem Item(short page, short item) { return dialogs::FindItem(page, item).value(); }
    FloorModelPanel& Panel() { return FloorModelPanel::GetInstance(); }
    std::string Ref(const API_Guid& guid) { return APIGuidToString(guid).ToCStr().Get(); }
    std::size_t Steps(const char* name)
    {
        // Only exact name matches count; a value put into three pavings gives three "change Floor"
        // steps.
        std::size_t n = 0;
        for (const std::string& step : session->UndoSteps())
            n += step == name;
        return n;
    }
    // Pavings of each part on the zones, made with the palette's first button.
    std::vector<API_Guid> Pave(short page, const std::vector<std::string>& zones)
    {
        // Any page other than Stone reads back Wood pavings. The list holds every paving of that
        // part in the model, not only the new ones.
        session->Select(zones);
        AnswerLayerElev(4, 0);
        Click(page, 2);
        return Pavings(page == Stone ? FloorPart::Stone : FloorPart::Wood);
    }
};

inline void ExpectNear(const std::vector<double>& actual, const std::vector<double>& expected, const char* what,
                       double tolerance = 1e-9)
{
    // actual may be longer than expected, and only its first expected.size() values are compared:
    // for example {0.5, 0.3, 0.3, 0.5, 0} against the paving's full widths array.
    ASSERT_GE(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << what << " #" << i;
}

}  // namespace floortest
