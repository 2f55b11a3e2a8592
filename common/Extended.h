#pragma once
// Extended (80-bit) arithmetic with the run-time library's fault rules: an invalid
// operation, a division by zero and an overflow throw a Failure with the library's
// message; underflow and inexact results pass silently.
#include <cstdint>
#include <limits>

namespace common {

using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "the figures need the 80-bit extended format (64-bit significand)");

// Each operation rounds its result to the extended format (to nearest, ties to even).
Extended add(Extended a, Extended b);
Extended sub(Extended a, Extended b);
Extended mul(Extended a, Extended b);
// 0 / 0 -> "Invalid floating point operation"; x / 0 -> "Floating point division by zero".
Extended div(Extended a, Extended b);
// Negative operand -> "Invalid floating point operation".
Extended sqrt(Extended a);

// A value the computation stores: rounded to a 64-bit double; a finite value beyond
// the double range -> "Floating point overflow".
double store(Extended value);

// Nearest integer, ties to even / integer part towards zero. A NaN or a magnitude of
// 2^63 or more -> "Invalid floating point operation".
std::int64_t Round(Extended value);
std::int64_t Trunc(Extended value);

} // namespace common
