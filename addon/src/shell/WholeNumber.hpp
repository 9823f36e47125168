// A stored real taken as a whole number: the one conversion of a value read
// from an object's parameters (or a settings file) into an integer field.
// Truncates toward zero; a value that is not finite or whose whole part the
// integer type cannot hold gives no number, which the caller handles as an
// unreadable value.
#pragma once

#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

template <typename Int>
std::optional<Int> WholeNumberOf(double value)
{
    static_assert(std::is_integral_v<Int> && !std::is_same_v<Int, bool>);
    if (!std::isfinite(value))
        return std::nullopt;
    const double whole = std::trunc(value);
    // The bounds are powers of two, exact in a double: [-2^d, 2^d) for a
    // signed type of d value bits, [0, 2^d) for an unsigned one.
    const double above = std::ldexp(1.0, std::numeric_limits<Int>::digits);
    const double lowest = std::is_signed_v<Int> ? -above : 0.0;
    if (whole < lowest || whole >= above)
        return std::nullopt;
    return static_cast<Int>(whole);
}
