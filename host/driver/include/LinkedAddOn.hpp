// The add-on a program runs in the driver. The driver links no add-on: a
// program that runs one registers its entry points once, before main, with a
// LinkedAddOnRegistration; every session that names no other add-on loads it.
//
//     static const driver::LinkedAddOnRegistration registration({&CheckEnvironment, &RegisterInterface,
//                                                                 &Initialize, &FreeData});
#pragma once

#include "HeadlessHost.hpp"

namespace driver {

// The registered add-on; null when the program registered none.
const headless::AddOnEntryPoints* LinkedAddOn();

struct LinkedAddOnRegistration {
    explicit LinkedAddOnRegistration(const headless::AddOnEntryPoints& addOn);
};

}  // namespace driver
