// Plan drawers of the parts that wall finishes places: the wall panels,
// fabric and veneer as their length ("A") by their thickness ("B") along
// their axis, the wall paving as its "wall_length" by its unit thickness
// ("CZ_TH"). A band lies on the right of the object's direction (a panel
// drawn along a room's walls counter-clockwise stands in the room), or on
// its left when the object stands on the other side of its reference line
// ("ac_refside"); each has a mark at its start and a tick across it at each
// end that carries a corner. Each family has a style of its own.
#include "wall/plan/WallPlanDrawers.hpp"

#include "wall/WallPanelRecords.hpp"
#include "wall/WallPavingRecords.hpp"
#include "wall/WallPartParams.hpp"
#include "PartDrawing.hpp"

using namespace driver;

namespace {

constexpr double CornerTick = 0.05;  // how far a corner tick runs past the band, metres

struct BandEnds {
    bool startCorner = false;
    bool endCorner = false;
};

void Band(PlanCanvas& canvas, const PlanObject& object, double length, double depth, BandEnds corners, const char* style)
{
    const API_ObjectType& o = object.element.object;
    const double side = object.Param(WallPartParam::Flipped).real != 0.0 ? 1.0 : -1.0;  // +1: left
    const double far = side * depth;
    canvas.Area({{ObjectPoint(o, 0, 0), ObjectPoint(o, length, 0), ObjectPoint(o, length, far), ObjectPoint(o, 0, far)}}, style);
    const double from = -side * CornerTick, to = side * (depth + CornerTick);
    if (corners.startCorner)
        canvas.Line(ObjectPoint(o, 0, from), ObjectPoint(o, 0, to), "line");
    if (corners.endCorner)
        canvas.Line(ObjectPoint(o, length, from), ObjectPoint(o, length, to), "line");
    canvas.Circle(o.pos, 0.0, "marker");
}

// The wall panel's joints are 1 outside, 2 flush, 3 inside; the fabric's and
// veneer's +1, 0, -1.
StyledPartDrawer PanelDrawer(const char* startParam, const char* endParam, double flush)
{
    return [=](PlanCanvas& canvas, const PlanObject& object, const std::string& style) {
        const API_ObjectType& o = object.element.object;
        const BandEnds corners{object.Param(startParam).real != flush, object.Param(endParam).real != flush};
        Band(canvas, object, o.xRatio, o.yRatio, corners, style.c_str());
    };
}

// The paving's corners are 1 outside, 0 flush, -1 inside, -2 free.
void DrawPaving(PlanCanvas& canvas, const PlanObject& object, const std::string& style)
{
    const double length = object.Param(WallPavingParam::Length).real;
    const double depth = object.Param(WallPavingParam::Thickness).real;
    const BandEnds corners{object.Param(WallPavingParam::StartCorner).real != 0.0,
                           object.Param(WallPavingParam::EndCorner).real != 0.0};
    Band(canvas, object, length, depth > 0.0 ? depth : object.element.object.yRatio, corners, style.c_str());
}

}  // namespace

void RegisterWallPlanDrawers()
{
    using L = PlanLayer;
    // Four families along the walls, told apart by their colour, drawn over
    // the walls: a band on a wall's side is seen, and so are its corner ticks.
    RegisterPlanStyle("wall-panel", Look(L::Finish, "#d7b98e", "#7a5526", 1));
    RegisterPlanStyle("wall-fabric", Look(L::Finish, "#c9b6d9", "#5e3f7a", 1));
    RegisterPlanStyle("wall-veneer", Look(L::Finish, "#e3c9a3", "#a0522d", 1, "3 1"));
    RegisterPlanStyle("wall-paving", Look(L::Finish, "#cfd6d9", "#455a64", 1));
    RegisterPartDrawer(WallPanelFamily.partName,
                       InFamily("护墙板", "wall-panel", PanelDrawer(WallPanelParam::StartType, WallPanelParam::EndType, 2.0)));
    RegisterPartDrawer(FabricFamily.partName,
                       InFamily("扪布", "wall-fabric", PanelDrawer(FacingParam::StartJoint, FacingParam::EndJoint, 0.0)));
    RegisterPartDrawer(VeneerFamily.partName,
                       InFamily("木饰面", "wall-veneer", PanelDrawer(FacingParam::StartJoint, FacingParam::EndJoint, 0.0)));
    RegisterPartDrawer(WallPavingPartName, InFamily("墙面铺装", "wall-paving", DrawPaving));
}
