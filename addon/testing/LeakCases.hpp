// Cases that each take a path out of a scope holding what the host allocated,
// and the check that each leaves behind as much as it found.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>

#include "HeadlessHost.hpp"

namespace zarvotest {

struct LeakCase {
    const char* path;
    std::function<void()> body;
};

// Runs each case and expects it to leave as many live allocations as it
// found, and nothing released twice.
template <std::size_t N>
void ExpectEachLeavesNothing(const headless::Host& host, const LeakCase (&cases)[N])
{
    for (const LeakCase& c : cases) {
        const std::size_t before = host.LiveAllocations().size();
        c.body();
        EXPECT_EQ(host.LiveAllocations().size(), before) << c.path;
    }
    EXPECT_TRUE(host.Faults().empty()) << "nothing is released twice";
}

}  // namespace zarvotest
