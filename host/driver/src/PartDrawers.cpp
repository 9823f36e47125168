// The table of drawers for the add-on's own library parts: each module adds
// the drawers of the parts it places here, by part-name prefix. Parts with no
// drawer are drawn as their A x B outline with a marker at the origin.
#include "PlanPicture.hpp"

namespace driver {

void RegisterCeilingPartDrawers();   // CeilingPartDrawers.cpp
void RegisterMineralCeilingPartDrawers();   // MineralCeilingPartDrawers.cpp
void RegisterCeilingEditPartDrawers();   // CeilingEditPartDrawers.cpp
void RegisterFloorPartDrawers();   // FloorPartDrawers.cpp
void RegisterWallPartDrawers();   // WallPartDrawers.cpp
void RegisterAnnotationPartDrawers();   // AnnotationPartDrawers.cpp
void RegisterRebuildPartDrawers();   // RebuildPartDrawers.cpp
void RegisterToolsPartDrawers();   // ToolsPartDrawers.cpp

void RegisterPartDrawers()
{
    RegisterCeilingPartDrawers();
    RegisterMineralCeilingPartDrawers();
    RegisterCeilingEditPartDrawers();
    RegisterFloorPartDrawers();
    RegisterWallPartDrawers();
    RegisterAnnotationPartDrawers();
    RegisterRebuildPartDrawers();
    RegisterToolsPartDrawers();
}

}  // namespace driver
