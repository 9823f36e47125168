// Plan drawers of the parts that annotation places.
#include "PlanPicture.hpp"

namespace driver {

void RegisterAnnotationPartDrawers()
{
}

}  // namespace driver
