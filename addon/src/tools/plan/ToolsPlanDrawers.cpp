// Plan drawers of the parts that the other tools place: a profile sweep as
// its path (the "x" and "y" slots 1..n from the object's origin, straight
// between the points) with a dot at its origin; a grid as its line (or arc)
// with a marker circle and its text centred in it at both ends.
#include "tools/plan/ToolsPlanDrawers.hpp"

#include <algorithm>
#include <cmath>

#include "PartDrawing.hpp"
#include "tools/ProfileSweep.hpp"
#include "tools/SweepFields.hpp"

using namespace driver;

void RegisterToolsPlanDrawers()
{
    using L = PlanLayer;
    RegisterPlanStyle("tools-sweep", Look(L::Line, "none", "#6a1b9a", 2.4));
    RegisterPlanStyle("tools-grid", Look(L::Line, "none", "#c0392b", 1, "10 3 2 3"));
    RegisterPartDrawer(SweepPartName, [](PlanCanvas& c, const PlanObject& o) {
        c.Family("放样", "tools-sweep");
        const API_ObjectType& placed = o.element.object;
        const std::vector<double> xs = o.Param(sweep::X).reals, ys = o.Param(sweep::Y).reals;
        const std::size_t n = CountValue(o.Param(sweep::PointCount).real + 1.0, std::min(xs.size(), ys.size()));
        PlanPath path;
        for (std::size_t i = 1; i <= n && i < xs.size() && i < ys.size(); ++i)
            path.push_back(API_Coord{placed.pos.x + xs[i], placed.pos.y + ys[i]});
        if (path.size() >= 2)
            c.Path(path, "tools-sweep");
        c.Circle(placed.pos, 0.0, "marker");
    });
    RegisterPartDrawer("标准轴网标记", [](PlanCanvas& c, const PlanObject& o) {
        c.Family("轴网标记", "tools-grid");
        const API_ObjectType& grid = o.element.object;
        const std::u16string& u16 = o.Param("AC_MarkerText_1").text;
        const std::string text = GS::UniString(u16).ToUtf8();
        const double radius = o.Param("AC_Radius").real;
        const bool arc = o.Param("AC_Type_i").real == 2.0 && radius > 0.0;
        API_Coord begin = grid.pos, end = grid.pos;
        if (arc) {
            const double sweep = o.Param("AC_Angle").real;
            const int steps = std::clamp(WholeValue<int>(std::ceil(std::fabs(sweep) / 0.1)), 1, 64);
            PlanPath path;
            for (int i = 0; i <= steps; ++i) {
                const double a = grid.angle + sweep * i / steps;
                path.push_back(API_Coord{grid.pos.x + radius * std::cos(a), grid.pos.y + radius * std::sin(a)});
            }
            begin = path.front();
            end = path.back();
            c.Path(path, "tools-grid");
        } else {
            end = ObjectPoint(grid, o.Param("AC_Length").real, 0.0);
            c.Line(begin, end, "tools-grid");
        }
        for (const API_Coord& at : {begin, end}) {
            c.Circle(at, 0.4, "outline");
            c.CentredText(at, text, "text");
        }
    });
}
