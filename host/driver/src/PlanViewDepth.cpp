// The order a view's picture paints its elements in: what lies farther from
// the viewer first, so that what stands before it covers it.
#include <algorithm>
#include <cmath>
#include <limits>

#include "PlanPicture.hpp"

namespace driver {

namespace {

// How far beyond the view's cut line the nearest point of the element a
// section element shows lies, as its plan drawing has it; what reaches up
// to or over the cut line is cut by it and lies at 0. A door or a window is
// seen in its wall: it lies where its wall does, and follows it. In
// micrometres, so that elements that touch one face tie.
double DepthOf(headless::Host& host, const headless::StoredElement& section, const headless::ViewFrame& frame)
{
    const headless::Model& model = host.GetModel();
    const headless::StoredElement* shown = model.Find(section.element.sectElem.parentGuid);
    if (shown != nullptr && (shown->element.header.typeID == API_WindowID || shown->element.header.typeID == API_DoorID)) {
        if (const headless::StoredElement* owner = model.Find(shown->element.window.owner))
            shown = owner;
    }
    if (shown == nullptr)
        return 0.0;
    PlanCanvas plan;
    DrawElement(plan, host, *shown);
    double nearest = std::numeric_limits<double>::infinity();
    auto reach = [&](const API_Coord& p, double radius) {
        const double t = (p.x - frame.cutBegin.x) * frame.direction.x + (p.y - frame.cutBegin.y) * frame.direction.y - radius;
        if (std::isfinite(t))
            nearest = std::min(nearest, t);
    };
    for (const PlanShape& shape : plan.Shapes()) {
        if (shape.kind == PlanShape::Kind::Text)
            continue;
        if (shape.kind == PlanShape::Kind::Circle)
            reach(shape.at, shape.radius);
        for (const PlanPath& path : shape.paths)
            for (const API_Coord& p : path)
                reach(p, 0.0);
    }
    if (!std::isfinite(nearest) || nearest <= 0.0)
        return 0.0;
    return std::round(nearest * 1e6);
}

}  // namespace

void PaintInDepthOrder(headless::Host& host, const PictureView& view, std::vector<const headless::StoredElement*>& order)
{
    // The drawing elements made in the view lie over what it shows.
    constexpr double Drawn = -1.0;
    std::vector<std::pair<double, const headless::StoredElement*>> keyed;
    keyed.reserve(order.size());
    for (const headless::StoredElement* element : order)
        keyed.emplace_back(element->element.header.typeID == API_SectElemID ? DepthOf(host, *element, view.frame) : Drawn,
                           element);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = keyed[i].second;
}

}  // namespace driver
