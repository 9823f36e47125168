// Plan drawers of the parts that the mineral-wool ceiling places.
#include "PlanPicture.hpp"

namespace driver {

void RegisterMineralCeilingPartDrawers()
{
}

}  // namespace driver
