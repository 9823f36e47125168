// The error the driver reports for bad input: a model file, a session script
// or a command line it cannot use. The message names the place and the fault.
#pragma once

#include <stdexcept>
#include <string>

namespace driver {

class InputError : public std::runtime_error {
public:
    explicit InputError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace driver
