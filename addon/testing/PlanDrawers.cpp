// Registers the modules' drawers with the driver's pictures (the plan, the
// section and elevation views, labels): a program that links
// zarvo_addon_entry draws this add-on's library parts in its pictures.
#include "annotation/plan/AnnotationPlanDrawers.hpp"
#include "ceiling_gypsum/plan/CeilingPlanDrawers.hpp"
#include "ceiling_gypsum_edit/plan/EditorPlanDrawers.hpp"
#include "ceiling_mineral/plan/MineralCeilingPlanDrawers.hpp"
#include "floor/plan/FloorPlanDrawers.hpp"
#include "rebuild/plan/RebuildPlanDrawers.hpp"
#include "tools/plan/ToolsPlanDrawers.hpp"
#include "wall/plan/WallPlanDrawers.hpp"
#include "wall/plan/WallViewDrawers.hpp"

namespace {

struct PlanDrawersRegistration {
    PlanDrawersRegistration()
    {
        RegisterCeilingPlanDrawers();
        RegisterEditorPlanDrawers();
        RegisterMineralCeilingPlanDrawers();
        RegisterFloorPlanDrawers();
        RegisterWallPlanDrawers();
        RegisterWallViewDrawers();
        RegisterAnnotationPlanDrawers();
        RegisterToolsPlanDrawers();
        RegisterRebuildPlanDrawers();
    }
};

const PlanDrawersRegistration registration;

}  // namespace
