// Plan drawers of the parts that the other tools place: a profile sweep as
// its path (the "x" and "y" slots 1..n from the object's origin, straight
// between the points) with a dot at its origin.
#include <algorithm>

#include "PlanPicture.hpp"

namespace driver {

void RegisterToolsPartDrawers()
{
    RegisterPartDrawer("ZARVO_放样", [](PlanCanvas& c, const PlanObject& o) {
        const API_ObjectType& sweep = o.element.element.object;
        const std::vector<double> xs = o.Param("x").reals, ys = o.Param("y").reals;
        const double count = o.Param("numbersofpoint").real + 1.0;
        const std::size_t n = count > 0.0 ? std::min<std::size_t>(std::size_t(count), std::min(xs.size(), ys.size())) : 0;
        PlanPath path;
        for (std::size_t i = 1; i <= n && i < xs.size() && i < ys.size(); ++i)
            path.push_back(API_Coord{sweep.pos.x + xs[i], sweep.pos.y + ys[i]});
        if (path.size() >= 2)
            c.Path(path, "outline");
        c.Circle(sweep.pos, 0.0, "marker");
    });
}

}  // namespace driver
