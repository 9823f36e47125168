// Plan drawers of the parts that drawing rebuild places.
#include "PlanPicture.hpp"

namespace driver {

void RegisterRebuildPartDrawers()
{
}

}  // namespace driver
