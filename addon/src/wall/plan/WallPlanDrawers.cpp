// Plan drawers of the parts that wall finishes places: the wall panels,
// fabric and veneer as their length ("A") by their thickness ("B") along
// their axis, the wall paving as its "wall_length" by its unit thickness
// ("CZ_TH"), each with a mark at its start and a tick at each end that
// carries a corner.
#include "wall/plan/WallPlanDrawers.hpp"

#include "wall/WallPanelRecords.hpp"
#include "PartDrawing.hpp"

using namespace driver;

namespace {

void Band(PlanCanvas& canvas, const PlanObject& object, double length, double depth)
{
    const API_ObjectType& o = object.element.object;
    canvas.Area({{ObjectPoint(o, 0, 0), ObjectPoint(o, length, 0), ObjectPoint(o, length, depth), ObjectPoint(o, 0, depth)}},
                "object");
    canvas.Circle(o.pos, 0.0, "marker");
}

void DrawPanel(PlanCanvas& canvas, const PlanObject& object)
{
    const API_ObjectType& o = object.element.object;
    Band(canvas, object, o.xRatio, o.yRatio);
}

void DrawPaving(PlanCanvas& canvas, const PlanObject& object)
{
    const double length = object.Param("wall_length").real;
    const double depth = object.Param("CZ_TH").real;
    Band(canvas, object, length, depth > 0.0 ? depth : object.element.object.yRatio);
    const API_ObjectType& o = object.element.object;
    if (object.Param("left_jiao").real != 0.0) canvas.Line(ObjectPoint(o, 0, 0), ObjectPoint(o, 0, -0.1), "line");
    if (object.Param("right_jiao").real != 0.0) canvas.Line(ObjectPoint(o, length, 0), ObjectPoint(o, length, -0.1), "line");
}

}  // namespace

void RegisterWallPlanDrawers()
{
    RegisterPartDrawer(WallPanelFamily.partName, DrawPanel);
    RegisterPartDrawer(FabricFamily.partName, DrawPanel);
    RegisterPartDrawer(VeneerFamily.partName, DrawPanel);
    RegisterPartDrawer("ZARVO_墙面铺装", DrawPaving);
}

