// The script actions of views: opening a marker's view (or going back to the
// floor plan) and asking for a view's picture.
#include "ActionTable.hpp"
#include "Session.hpp"

namespace driver {

namespace {

// {"action": "view", "marker": "sec1"} opens the marker's view; without a
// marker the floor plan comes back.
ActionStep ParseView(JsonObject& action)
{
    std::optional<JsonValue> marker = action.Get("marker");
    if (!marker)
        return [](Session& session) { session.OpenFloorPlan(); };
    const std::string ref = marker->String();
    return [ref](Session& session) { session.OpenView(ref); };
}

// {"action": "picture", "view": "sec1"}: the driver writes the view's picture
// beside the plan picture.
ActionStep ParsePicture(JsonObject& action)
{
    const std::string ref = action.Need("view").String();
    return [ref](Session& session) { session.AskViewPicture(ref); };
}

}  // namespace

void RegisterViewActions()
{
    RegisterAction("view", ParseView);
    RegisterAction("picture", ParsePicture);
}

}  // namespace driver
