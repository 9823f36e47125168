// Plan drawers of the parts that the other tools places.
#include "PlanPicture.hpp"

namespace driver {

void RegisterToolsPartDrawers()
{
}

}  // namespace driver
