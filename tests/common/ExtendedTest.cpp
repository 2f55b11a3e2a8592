/*
 * Tests common's Extended arithmetic (add, sub, mul, div, sqrt), the store conversion to double
 * and Round/Trunc to 64-bit integers, against native long double values. The first tests pick
 * results that need the full 64-bit significand and ties rounded to even, so a double-precision
 * implementation fails them. The parameterised ExtendedFaults suites defer each operation in a
 * std::function, run it and compare the thrown Failure's message with the library constant, or
 * require no throw when the message is null. Overflow, division by zero and invalid operations
 * throw, while underflow, denormals, inexact results and quiet NaN operands pass silently.
 */
#include "common/Extended.h"
#include "common/Failure.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace {

using common::Extended;
using common::Failure;

const Extended kInf = std::numeric_limits<Extended>::infinity();
const Extended kNaN = std::numeric_limits<Extended>::quiet_NaN();
const Extended kMax = LDBL_MAX;
// 2^63 written out in decimal; it is exact in the extended format.
const Extended kTwo63 = 9223372036854775808.0L;
const Extended kTwoM63 = 1.0L / kTwo63; // 2^-63: half an ulp of 1.0 in double-extended, invisible in double

// Results that a double (53-bit) computation would get wrong, so that an
// implementation quietly working in double fails here.
TEST(Extended, OperationsKeepTheFullSignificand)
{
    // Subtracting 1 gives back 2^-63 only if add kept that bit.
    EXPECT_EQ(common::add(1.0L, kTwoM63) - 1.0L, kTwoM63);
    EXPECT_EQ(common::sub(1.0L + kTwoM63, 1.0L), kTwoM63);
    // (2^32 + 1)(2^32 + 3) = 2^64 + 2^34 + 3: a tie between ...+2 and ...+4, to even
    // gives ...+4; a double would keep only 2^64 + 2^34.
    EXPECT_EQ(common::mul(4294967297.0L, 4294967299.0L), 18446744090889420804.0L);
    // 2^63 + 1 is exact in the extended format and not in double.
    EXPECT_EQ(common::mul(kTwo63 + 1.0L, 1.0L) - kTwo63, 1.0L);
    // The quotient must equal the native long double one and differ from the double quotient
    // widened, proving no double was used inside.
    EXPECT_EQ(common::div(1.0L, 3.0L), 1.0L / 3.0L);
    EXPECT_NE(common::div(1.0L, 3.0L), static_cast<Extended>(1.0 / 3.0));
    EXPECT_EQ(common::sqrt(2.0L), std::sqrt(2.0L));
    EXPECT_NE(common::sqrt(2.0L), static_cast<Extended>(std::sqrt(2.0)));
    // sqrt(1 + 2^-61) = 1 + 2^-62 - 2^-125 - ...: nearest is 1 + 2^-62, in double it is 1.
    EXPECT_EQ(common::sqrt(1.0L + 4 * kTwoM63), 1.0L + 2 * kTwoM63);
}

TEST(Extended, RoundsTiesToEven)
{
    // 1 + 2^-64 is exactly half an ulp above 1: to even is 1.
    EXPECT_EQ(common::add(1.0L, kTwoM63 / 2), 1.0L);
    // 1 + 3*2^-64 lies half-way between 1 + 2^-63 and 1 + 2^-62: to even is 1 + 2^-62.
    EXPECT_EQ(common::add(1.0L + kTwoM63, kTwoM63 / 2), 1.0L + 2 * kTwoM63);
}

// Operation is deferred in a std::function so its throw happens inside the test body, where it can
// be caught; name is only for printing.
struct FaultCase {
    const char* name;
    std::function<Extended()> operation;
    const char* message; // nullptr: must not throw
};

// Gives gtest the case name to print for a parameter instead of a dump of its bytes.
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class ExtendedFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ExtendedFaults, ThrowsTheLibraryMessage)
{
    const FaultCase& c = GetParam();
    if (c.message == nullptr) {
        EXPECT_NO_THROW(c.operation());
        return;
    }
    // If the operation returns, the test fails and shows the result converted to double; only
    // Failure is caught, so any other exception type escapes to gtest.
    try {
        const Extended result = c.operation();
        FAIL() << "no failure, result " << static_cast<double>(result);
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.message(), c.message);
    }
}

// Zero or NaN over zero is an invalid operation, and any other finite nonzero over zero, even the
// smallest denormal, a division by zero. Quotients beyond LDBL_MAX overflow, while LDBL_MIN /
// LDBL_MAX underflows and 1 / infinity gives zero, both without a fault.
INSTANTIATE_TEST_SUITE_P(
    Division, ExtendedFaults,
    ::testing::Values(FaultCase{"zero_by_zero", [] { return common::div(0.0L, 0.0L); }, common::kInvalidOp},
                      FaultCase{"negzero_by_zero", [] { return common::div(-0.0L, 0.0L); }, common::kInvalidOp},
                      FaultCase{"nan_by_zero", [] { return common::div(kNaN, 0.0L); }, common::kInvalidOp},
                      FaultCase{"one_by_zero", [] { return common::div(1.0L, 0.0L); }, common::kDivByZero},
                      FaultCase{"minus_one_by_negzero", [] { return common::div(-1.0L, -0.0L); }, common::kDivByZero},
                      FaultCase{"tiny_by_zero", [] { return common::div(LDBL_TRUE_MIN, 0.0L); }, common::kDivByZero},
                      FaultCase{"max_by_half", [] { return common::div(kMax, 0.5L); }, common::kOverflow},
                      FaultCase{"max_by_tiny", [] { return common::div(kMax, LDBL_MIN); }, common::kOverflow},
                      FaultCase{"tiny_by_max", [] { return common::div(LDBL_MIN, kMax); }, nullptr},
                      FaultCase{"one_by_inf", [] { return common::div(1.0L, kInf); }, nullptr}));

// Overflow is reported only when finite operands give a result beyond the extended range; a result
// that exceeds DBL_MAX but fits in long double is not a fault.
INSTANTIATE_TEST_SUITE_P(
    Overflow, ExtendedFaults,
    ::testing::Values(FaultCase{"add", [] { return common::add(kMax, kMax); }, common::kOverflow},
                      FaultCase{"sub", [] { return common::sub(-kMax, kMax); }, common::kOverflow},
                      FaultCase{"mul", [] { return common::mul(kMax, 2.0L); }, common::kOverflow},
                      FaultCase{"mul_negative", [] { return common::mul(-kMax, kMax); }, common::kOverflow},
                      // Above the double range but inside the extended one: no fault.
                      FaultCase{"beyond_double", [] { return common::mul(static_cast<Extended>(DBL_MAX), 1e10L); },
                                nullptr},
                      // An infinite operand is not an overflow.
                      FaultCase{"inf_plus_one", [] { return common::add(kInf, 1.0L); }, nullptr},
                      FaultCase{"inf_times_two", [] { return common::mul(kInf, 2.0L); }, nullptr}));

// sqrt(-0) is allowed while even the smallest negative denormal is not; a quiet NaN operand
// propagates without a throw.
INSTANTIATE_TEST_SUITE_P(
    Invalid, ExtendedFaults,
    ::testing::Values(FaultCase{"sqrt_negative", [] { return common::sqrt(-1.0L); }, common::kInvalidOp},
                      FaultCase{"sqrt_tiny_negative", [] { return common::sqrt(-LDBL_TRUE_MIN); }, common::kInvalidOp},
                      FaultCase{"sqrt_negzero", [] { return common::sqrt(-0.0L); }, nullptr},
                      FaultCase{"inf_minus_inf", [] { return common::sub(kInf, kInf); }, common::kInvalidOp},
                      FaultCase{"zero_times_inf", [] { return common::mul(0.0L, kInf); }, common::kInvalidOp},
                      FaultCase{"nan_passes", [] { return common::add(kNaN, 1.0L); }, nullptr}));

INSTANTIATE_TEST_SUITE_P(
    Silent, ExtendedFaults,
    ::testing::Values(FaultCase{"underflow_to_zero", [] { return common::mul(LDBL_MIN, LDBL_MIN); }, nullptr},
                      FaultCase{"denormal_result", [] { return common::div(LDBL_MIN, 4.0L); }, nullptr},
                      FaultCase{"denormal_sum", [] { return common::sub(LDBL_MIN, LDBL_TRUE_MIN); }, nullptr},
                      FaultCase{"inexact", [] { return common::div(1.0L, 3.0L); }, nullptr}));

// Results below LDBL_MIN come back rounded, not flushed to zero or reported.
TEST(Extended, UnderflowGivesTheRoundedValue)
{
    EXPECT_EQ(common::mul(LDBL_MIN, LDBL_MIN), 0.0L);
    EXPECT_EQ(common::div(LDBL_MIN, 4.0L), LDBL_MIN / 4);
    // LDBL_TRUE_MIN / 2 is exactly half way between 0 and the smallest denormal; the even choice
    // is 0.
    EXPECT_EQ(common::div(LDBL_TRUE_MIN, 2.0L), 0.0L); // exact tie, to even
    // 1.5 units of the smallest denormal lie half way between 1 and 2 units; the even choice is 2.
    EXPECT_EQ(common::div(3 * LDBL_TRUE_MIN, 2.0L), 2 * LDBL_TRUE_MIN);
}

TEST(Store, RoundsToNearestDouble)
{
    // One unit in the last place of 1.0 as a double, so oneUlpD / 2 is the tie point above 1.
    const Extended oneUlpD = 1.0L / 4503599627370496.0L; // 2^-52
    const struct {
        Extended in;
        double out;
    } cases[] = {
        {0.1L, 0.1},
        {1.0L + oneUlpD / 2, 1.0},                   // tie, to even
        {1.0L + 3 * oneUlpD / 2, 1.0 + 2 * 0x1p-52}, // tie, to even (up)
        {1.0L + oneUlpD / 2 + kTwoM63, 1.0 + 0x1p-52},
        {static_cast<Extended>(DBL_MAX), DBL_MAX},
        // Just under half an ulp above DBL_MAX still rounds down to it.
        {static_cast<Extended>(DBL_MAX) + 0x1p970L - 0x1p960L, DBL_MAX},
        {-static_cast<Extended>(DBL_MAX), -DBL_MAX},
        {1e-400L, 0.0}, // underflow passes silently
        {-1e-400L, -0.0},
        {static_cast<Extended>(DBL_TRUE_MIN), DBL_TRUE_MIN},
    };
    for (const auto& c : cases) {
        const double stored = common::store(c.in);
        EXPECT_EQ(stored, c.out) << static_cast<double>(c.in);
        // EXPECT_EQ treats -0.0 and 0.0 as equal, so the sign of an underflowed negative is
        // checked separately.
        EXPECT_EQ(std::signbit(stored), std::signbit(c.out));
    }
    // Infinity and NaN pass through store without a throw, unlike finite values beyond the double
    // range below.
    EXPECT_TRUE(std::isinf(common::store(kInf)));
    EXPECT_TRUE(std::isnan(common::store(kNaN)));
}

TEST(Store, BeyondDoubleRangeOverflows)
{
    // DBL_MAX + half an ulp is a tie that rounds to even, which is infinity.
    for (const Extended x : {static_cast<Extended>(DBL_MAX) + 0x1p970L, 1e309L, -1e309L, kMax, -kMax}) {
        try {
            common::store(x);
            FAIL() << "no overflow";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.message(), common::kOverflow);
        }
    }
}

struct IntegerCase {
    Extended in;
    std::int64_t round;
    std::int64_t trunc;
};

// Round takes ties to even (0.5 to 0, 2.5 to 2, 3.5 to 4, -1.5 to -2) and Trunc cuts toward zero.
TEST(RoundTrunc, ConvertWithinRange)
{
    const std::int64_t i64max = std::numeric_limits<std::int64_t>::max();
    const IntegerCase cases[] = {
        {0.0L, 0, 0},
        {-0.0L, 0, 0},
        {0.5L, 0, 0},
        {1.5L, 2, 1},
        {2.5L, 2, 2},
        {3.5L, 4, 3},
        {-0.5L, 0, 0},
        {-1.5L, -2, -1},
        {-2.5L, -2, -2},
        {2.5L + 2 * kTwoM63, 3, 2}, // one ulp above the tie
        {2.9L, 3, 2},
        {-2.9L, -3, -2},
        {LDBL_TRUE_MIN, 0, 0},
        // Exact in the extended format only: 2^62 + 0.5 needs 64 significant bits.
        {4611686018427387904.5L, 4611686018427387904LL, 4611686018427387904LL},
        {4611686018427387905.5L, 4611686018427387906LL, 4611686018427387905LL},
        {kTwo63 - 1, i64max, i64max},
        {-(kTwo63 - 1), -i64max, -i64max},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(common::Round(c.in), c.round) << static_cast<double>(c.in);
        EXPECT_EQ(common::Trunc(c.in), c.trunc) << static_cast<double>(c.in);
    }
    // 2^63 - 0.5 truncates to INT64_MAX but rounds (to even) to 2^63, which does not fit.
    EXPECT_EQ(common::Trunc(kTwo63 - 0.5L), i64max);
    // The conversion fails with a Failure, not a wrapped integer, when the rounded value would be
    // 2^63.
    EXPECT_THROW(common::Round(kTwo63 - 0.5L), Failure);
    // Its negative rounds to -2^63, which does fit.
    EXPECT_EQ(common::Round(-(kTwo63 - 0.5L)), std::numeric_limits<std::int64_t>::min());
}

TEST(RoundTrunc, RejectNaNInfinityAndMagnitude2To63)
{
    // Every value here is NaN, infinite or at least 2^63 in magnitude (1e19 exceeds about
    // 9.22e18). Both conversions throw kInvalidOp here, not kOverflow.
    for (const Extended x : {kNaN, kInf, -kInf, kTwo63, -kTwo63, kTwo63 + 2, kMax, -kMax, 1e19L}) {
        // Both functions share one signature, so they can be looped over as function pointers.
        for (auto* convert : {&common::Round, &common::Trunc}) {
            try {
                convert(x);
                FAIL() << "accepted " << static_cast<double>(x);
            } catch (const Failure& failure) {
                EXPECT_EQ(failure.message(), common::kInvalidOp);
            }
        }
    }
}

} // namespace
