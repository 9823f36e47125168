// Must not compile: a module's plan drawers see the driver's drawing interface only, not the plan picture behind it.
#include "PlanPicture.hpp"
