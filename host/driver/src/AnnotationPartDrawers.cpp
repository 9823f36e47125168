// Plan drawers of the parts that annotation places.
#include "PlanPicture.hpp"

namespace driver {

void RegisterFurnitureListPartDrawers();   // FurnitureListPartDrawers.cpp

void RegisterAnnotationPartDrawers()
{
    RegisterFurnitureListPartDrawers();
}

}  // namespace driver
