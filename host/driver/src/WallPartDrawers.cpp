// Plan drawers of the parts that wall finishes places.
#include "PlanPicture.hpp"

namespace driver {

void RegisterWallPartDrawers()
{
}

}  // namespace driver
