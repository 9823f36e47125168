// Plan drawers of the parts that the gypsum ceiling editor places.
#include "PlanPicture.hpp"

namespace driver {

void RegisterCeilingEditPartDrawers()
{
}

}  // namespace driver
