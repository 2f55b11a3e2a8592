#pragma once
// Extended (80-bit) arithmetic with the run-time library's fault rules: an invalid
// operation, a division by zero and an overflow throw a Failure with the library's
// message; underflow and inexact results pass silently.
//
// The operations are inline: a computation runs them half a million times, and an
// out-of-line call with 80-bit operands passed in memory costs more than the
// operation. Operands and results stay long double, and the build forbids
// contraction and fast-math, so nothing is fused or narrowed to double.
#include <cmath>
#include <cstdint>
#include <limits>

namespace common {

using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "the figures need the 80-bit extended format (64-bit significand)");

namespace detail {
// Throws Failure(message); out of line and cold, so the checks stay small.
[[noreturn]] void failArithmetic(const char* message);
[[noreturn]] void failInvalid();
[[noreturn]] void failDivByZero();
[[noreturn]] void failOverflow();

// An infinite result from finite operands is an overflow; a NaN made from operands
// that were not NaN (a negative square root, inf - inf, 0 * inf) is invalid.
inline Extended checked(Extended result, Extended a, Extended b)
{
    if (__builtin_expect(!std::isfinite(result), 0)) {
        if (std::isinf(result) && std::isfinite(a) && std::isfinite(b))
            failOverflow();
        if (std::isnan(result) && !std::isnan(a) && !std::isnan(b))
            failInvalid();
    }
    return result;
}

inline constexpr Extended kTwo63 = 9223372036854775808.0L; // 2^63

inline std::int64_t toInt64(Extended integral)
{
    // Everything in [-2^63, 2^63) fits; rounding 2^63 - 0.5 to even lands on 2^63.
    if (!(integral < kTwo63) || integral < -kTwo63)
        failInvalid();
    return static_cast<std::int64_t>(integral);
}

inline void checkIntegerArgument(Extended value)
{
    if (!(std::fabs(value) < kTwo63)) // NaN compares false too
        failInvalid();
}
} // namespace detail

// Each operation rounds its result to the extended format (to nearest, ties to even).
inline Extended add(Extended a, Extended b) { return detail::checked(a + b, a, b); }
inline Extended sub(Extended a, Extended b) { return detail::checked(a - b, a, b); }
inline Extended mul(Extended a, Extended b) { return detail::checked(a * b, a, b); }

// 0 / 0 -> "Invalid floating point operation"; x / 0 -> "Floating point division by zero".
inline Extended div(Extended a, Extended b)
{
    if (__builtin_expect(b == 0, 0)) {
        if (a == 0 || std::isnan(a))
            detail::failInvalid();
        detail::failDivByZero();
    }
    return detail::checked(a / b, a, b);
}

// Negative operand -> "Invalid floating point operation".
inline Extended sqrt(Extended a) { return detail::checked(std::sqrt(a), a, a); }

// A value the computation stores: rounded to a 64-bit double; a finite value beyond
// the double range -> "Floating point overflow".
inline double store(Extended value)
{
    const double stored = static_cast<double>(value);
    if (__builtin_expect(std::isinf(stored), 0) && std::isfinite(value))
        detail::failOverflow();
    return stored;
}

// Nearest integer, ties to even / integer part towards zero. A NaN or a magnitude of
// 2^63 or more -> "Invalid floating point operation". Round uses the current
// rounding mode, which the suite never changes from to-nearest-even; rintl does not
// save and restore the floating-point environment as nearbyintl does.
inline std::int64_t Round(Extended value)
{
    detail::checkIntegerArgument(value);
    return detail::toInt64(__builtin_rintl(value));
}

inline std::int64_t Trunc(Extended value)
{
    detail::checkIntegerArgument(value);
    return detail::toInt64(__builtin_truncl(value));
}

// The operations as two interchangeable sets, for a computation written once over
// either: CheckedOps fails as above; PlainOps gives the same results without the
// checks, for inputs the caller has shown cannot fault (the checks cost about as
// much as the arithmetic, half a million pairs at a time).
struct CheckedOps {
    static Extended add(Extended a, Extended b) { return common::add(a, b); }
    static Extended sub(Extended a, Extended b) { return common::sub(a, b); }
    static Extended mul(Extended a, Extended b) { return common::mul(a, b); }
    static Extended div(Extended a, Extended b) { return common::div(a, b); }
    static double store(Extended value) { return common::store(value); }
    static std::int64_t round(Extended value) { return common::Round(value); }
};

struct PlainOps {
    static Extended add(Extended a, Extended b) { return a + b; }
    static Extended sub(Extended a, Extended b) { return a - b; }
    static Extended mul(Extended a, Extended b) { return a * b; }
    static Extended div(Extended a, Extended b) { return a / b; }
    static double store(Extended value) { return static_cast<double>(value); }
    static std::int64_t round(Extended value) { return static_cast<std::int64_t>(__builtin_rintl(value)); }
};

} // namespace common
