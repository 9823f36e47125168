// Hands this add-on's entry points to the driver: a program that links
// zarvo_addon_entry runs ZARVO in every session that names no other add-on.
#include "ACAPinc.h"
#include "LinkedAddOn.hpp"

namespace {

const driver::LinkedAddOnRegistration registration({&CheckEnvironment, &RegisterInterface, &Initialize, &FreeData});

}  // namespace
