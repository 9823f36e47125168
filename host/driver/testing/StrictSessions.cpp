// In a test program, each fault a driver session still holds at its end (an
// item addressed that a layout lacks, memory the add-on left allocated) is a
// failure of the test that ran the session.
#include <gtest/gtest.h>

#include "Session.hpp"

namespace {

const bool installed = [] {
    driver::SetFaultReporter([](const std::string& fault) { ADD_FAILURE() << fault; });
    return true;
}();

}  // namespace
