// Plan drawers of the ceiling editor's connectors: each its A x B footprint
// from its anchor, in a look of its own.
#include "ceiling_gypsum_edit/plan/EditorPlanDrawers.hpp"

#include "ceiling_gypsum_edit/EditorPartCatalogue.hpp"
#include "PartDrawing.hpp"

using namespace driver;

namespace {

void DrawFootprint(PlanCanvas& canvas, const PlanObject& object, const std::string& style)
{
    const API_ObjectType& o = object.element.object;
    const double a = o.xRatio, b = o.yRatio;
    canvas.Area({{ObjectPoint(o, 0, 0), ObjectPoint(o, a, 0), ObjectPoint(o, a, b), ObjectPoint(o, 0, b)}}, style);
}

}  // namespace

void RegisterEditorPlanDrawers()
{
    using L = PlanLayer;
    RegisterPlanStyle("ceil-connector", Look(L::Marker, "#90a4ae", "#37474f", 1));
    RegisterPlanStyle("ceil-corner-connector", Look(L::Marker, "#ce93d8", "#4a148c", 1));
    RegisterPartDrawer(EditorPart::Connector, InFamily("连接件", "ceil-connector", DrawFootprint));
    RegisterPartDrawer(EditorPart::CornerConnector, InFamily("转角连接件", "ceil-corner-connector", DrawFootprint));
}
