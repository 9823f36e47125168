// The add-on the program registered for its sessions.
#include "LinkedAddOn.hpp"

#include <optional>

namespace driver {
namespace {

std::optional<headless::AddOnEntryPoints>& Registered()
{
    static std::optional<headless::AddOnEntryPoints> addOn;
    return addOn;
}

}  // namespace

const headless::AddOnEntryPoints* LinkedAddOn() { return Registered() ? &*Registered() : nullptr; }

LinkedAddOnRegistration::LinkedAddOnRegistration(const headless::AddOnEntryPoints& addOn) { Registered() = addOn; }

}  // namespace driver
