// Plan drawers of the parts that floor paving places.
#include "PlanPicture.hpp"

namespace driver {

void RegisterFloorPartDrawers()
{
}

}  // namespace driver
