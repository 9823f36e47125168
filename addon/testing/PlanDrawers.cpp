// Registers the modules' plan drawers with the driver's plan picture: a
// program that links zarvo_addon_entry draws this add-on's library parts in
// its pictures.
#include "annotation/plan/AnnotationPlanDrawers.hpp"
#include "ceiling_gypsum/plan/CeilingPlanDrawers.hpp"
#include "ceiling_gypsum_edit/plan/EditorPlanDrawers.hpp"
#include "ceiling_mineral/plan/MineralCeilingPlanDrawers.hpp"
#include "floor/plan/FloorPlanDrawers.hpp"
#include "tools/plan/ToolsPlanDrawers.hpp"
#include "wall/plan/WallPlanDrawers.hpp"

namespace {

struct PlanDrawersRegistration {
    PlanDrawersRegistration()
    {
        RegisterCeilingPlanDrawers();
        RegisterEditorPlanDrawers();
        RegisterMineralCeilingPlanDrawers();
        RegisterFloorPlanDrawers();
        RegisterWallPlanDrawers();
        RegisterAnnotationPlanDrawers();
        RegisterToolsPlanDrawers();
    }
};

const PlanDrawersRegistration registration;

}  // namespace
