/*
 * Tests the common integer helpers against fixed tables of inputs and expected results. StrToInt
 * runs through parameterized suites: accepted decimal and hexadecimal texts with their int32
 * values, and rejected texts, each of which must throw a Failure quoting the whole text. IntToStr,
 * KeepDigits, isDigitsOnly and digitsValue are checked against each other and against StrToInt, so
 * the fast path and the full parse stay in step. addInt32 goes through expectArithmetic, which
 * decides from an exact 64-bit result whether the call must return that value or throw an overflow
 * Failure.
 */
#include "common/Failure.h"
#include "common/Integers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

using common::Failure;

// Pairs an input text with the int32 that StrToInt must return for it.
struct IntCase {
    const char* text;
    std::int32_t value;
};

class StrToIntAccepts : public ::testing::TestWithParam<IntCase> {};

TEST_P(StrToIntAccepts, ReadsValue)
{
    const IntCase& c = GetParam();
    EXPECT_EQ(common::StrToInt(c.text), c.value) << "text '" << c.text << "'";
}

// Decimal texts may carry one sign, any number of leading zeros and leading spaces; "-0" gives 0,
// and both ends of the int32 range are readable.
INSTANTIATE_TEST_SUITE_P(
    Decimal, StrToIntAccepts,
    ::testing::Values(IntCase{"0", 0}, IntCase{"7", 7}, IntCase{"12345", 12345}, IntCase{"+12", 12},
                      IntCase{"-12", -12}, IntCase{"-0", 0}, IntCase{"+0", 0},
                      IntCase{"2147483647", 2147483647}, IntCase{"+2147483647", 2147483647},
                      IntCase{"-2147483648", std::numeric_limits<std::int32_t>::min()},
                      IntCase{"0000000000012", 12}, IntCase{"-00000000002147483648", std::numeric_limits<std::int32_t>::min()},
                      IntCase{"   42", 42}, IntCase{" -3", -3}, IntCase{"  +0007", 7}));

// Hexadecimal texts take the prefix $, x, X, 0x or 0X with digits in either case; values above
// 0x7FFFFFFF wrap to the 32-bit pattern, so "$FFFFFFFF" gives -1 and "0x80000000" gives the int32
// minimum, and surplus leading zeros are still accepted.
INSTANTIATE_TEST_SUITE_P(
    Hexadecimal, StrToIntAccepts,
    ::testing::Values(IntCase{"$0", 0}, IntCase{"$1F", 31}, IntCase{"$1f", 31}, IntCase{"x10", 16},
                      IntCase{"X10", 16}, IntCase{"0x10", 16}, IntCase{"0XaB", 171},
                      IntCase{"$7FFFFFFF", 2147483647}, IntCase{"$FFFFFFFF", -1},
                      IntCase{"0x80000000", std::numeric_limits<std::int32_t>::min()},
                      IntCase{"$000000001", 1}, IntCase{"0x00000000FFFFFFFE", -2}, IntCase{"  $10", 16},
                      IntCase{"0x0", 0}, IntCase{"$DeadBeef", static_cast<std::int32_t>(0xDEADBEEFu)}));

class StrToIntRejects : public ::testing::TestWithParam<const char*> {};

TEST_P(StrToIntRejects, ThrowsWithWholeText)
{
    // Copied into a std::string so the expected message can be built by concatenation; the FAIL
    // below runs only if StrToInt returns instead of throwing.
    const std::string text = GetParam();
    try {
        common::StrToInt(text);
        FAIL() << "accepted '" << text << "'";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.message(), "'" + text + "' is not a valid integer value");
    }
}

// Rejected shapes include empty or blank-only text, a lone sign or prefix, trailing or inner
// blanks, tabs and newlines even in front (only spaces are skipped), a sign before a hex prefix,
// full-width digits and other bases.
INSTANTIATE_TEST_SUITE_P(
    Malformed, StrToIntRejects,
    ::testing::Values("", " ", "   ", "+", "-", "$", "x", "0x", "  -", "12 ", "12a", "1.5", "1e3", "--1", "+-1",
                      "-+1", " - 1", "\t1", "1\t", "\n1", "+$10", "-$10", "-0x10", "+x1", "00x1", "$G", "0xZ",
                      "$1 ", "$ 1", "1 2", "\xEF\xBC\x91", "\xEF\xBC\x91\xEF\xBC\x92", "\xE5\x8D\x81", "abc",
                      "0b101", "$-1", "xx1"));

// Decimal values past either int32 end fail, and so does hex needing more than 32 significant bits
// once leading zeros are dropped, as "$0000100000000", which is 2^32.
INSTANTIATE_TEST_SUITE_P(
    OutOfRange, StrToIntRejects,
    ::testing::Values("2147483648", "+2147483648", "-2147483649", "99999999999", "-99999999999",
                      "18446744073709551616", "99999999999999999999999999", "$100000000", "0x1FFFFFFFF",
                      "$0000100000000"));

TEST(StrToInt, ReportsTextIncludingLeadingBlanksAndEmbeddedNul)
{
    // The message quotes the text exactly as it came, leading blanks included.
    try {
        common::StrToInt("  12x");
        FAIL();
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.message(), "'  12x' is not a valid integer value");
    }
    // A string_view may carry a NUL: it ends nothing, it is a bad character.
    EXPECT_THROW(common::StrToInt(std::string_view("12\0", 3)), Failure);
}

TEST(IntToStr, WritesDecimal)
{
    const struct {
        std::int64_t value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {7, "7"},
        {-7, "-7"},
        {10, "10"},
        {-100, "-100"},
        {2147483648LL, "2147483648"},
        {std::numeric_limits<std::int64_t>::max(), "9223372036854775807"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
    };
    // IntToStr takes int64, so the int64 extremes are covered as well as values beyond int32.
    for (const auto& c : cases)
        EXPECT_EQ(common::IntToStr(c.value), c.text);
}

TEST(IntToStr, RoundTripsThroughStrToInt)
{
    // The minimum is written as -2147483647 - 1 because the literal 2147483648 does not fit in
    // int, and the narrowed negation would be rejected in this braced list.
    for (const std::int32_t v : {0, 1, -1, 9, 10, -10, 99999, 2147483647, -2147483647 - 1})
        EXPECT_EQ(common::StrToInt(common::IntToStr(v)), v);
}

TEST(KeepDigits, KeepsOnlyAsciiDigits)
{
    const struct {
        const char* text;
        const char* digits;
    } cases[] = {
        {"", "0"},
        {"abc", "0"},
        {"   ", "0"},
        {"007", "007"},
        {"-12.5", "125"},
        {" 1 2 3 ", "123"},
        {"+3e4", "34"},
        {"\xE7\xAC\xAC" "12" "\xE9\xA6\x96", "12"},         // 第12首
        {"\xEF\xBC\x91\xEF\xBC\x92", "0"},                  // full-width １２
        {"\xEF\xBC\x91" "3\xEF\xBC\x92", "3"},              // full-width digits around an ASCII one
        {"\xE5\x8D\xB7\xE4\xB8\x89-4", "4"},                // 卷三-4
        {"0", "0"},
        {"a0b", "0"},
    };
    // Every byte outside '0' to '9' is dropped, including the bytes of multi-byte digits, and a
    // result with no digits becomes "0"; for example "-12.5" gives "125".
    for (const auto& c : cases)
        EXPECT_EQ(common::KeepDigits(c.text), c.digits) << "text '" << c.text << "'";
}

// The computations' fast path: a cell that KeepDigits would leave as it is, and its
// value without the parse. Both must agree with KeepDigits and StrToInt exactly, or
// a computed sheet would differ from one computed cell by cell.
TEST(DigitsOnly, MatchesWhatKeepDigitsLeavesAlone)
{
    const struct {
        const char* text;
        bool digitsOnly;
    } cases[] = {
        {"", false},  // KeepDigits makes "0" of it
        {"0", true},
        {"007", true},
        {"2147483648", true},
        {"99999999999999999999", true},
        {" 1", false},
        {"1 ", false},
        {"+1", false},
        {"-1", false},
        {"1.5", false},
        {"/", false},  // just below '0'
        {":", false},  // just above '9'
        {"\xEF\xBC\x91", false},  // full-width 1
        {"3\xEF\xBC\x92", false},
    };
    for (const auto& c : cases) {
        // isDigitsOnly must be true exactly when KeepDigits leaves the text unchanged; the empty
        // text is false because KeepDigits turns it into "0".
        EXPECT_EQ(common::isDigitsOnly(c.text), c.digitsOnly) << "text '" << c.text << "'";
        EXPECT_EQ(common::KeepDigits(c.text) == c.text, c.digitsOnly) << "text '" << c.text << "'";
    }
}

TEST(DigitsValue, GivesStrToIntsValueOrNothingWhereItRefuses)
{
    const char* const cases[] = {
        "0", "7", "0000000000012", "2147483647", "02147483647", "000000000000000000002147483647",
        "2147483648", "2147483650", "4294967296", "9999999999", "18446744073709551616",
        "99999999999999999999999999999999",
    };
    // Where StrToInt accepts the text, digitsValue must return the same value; where StrToInt
    // throws on overflow, digitsValue must return nullopt. "02147483647" fits, while "2147483648"
    // does not.
    for (const char* text : cases) {
        const std::optional<std::int32_t> value = common::digitsValue(text);
        try {
            const std::int32_t parsed = common::StrToInt(text);
            ASSERT_TRUE(value.has_value()) << "text '" << text << "'";
            EXPECT_EQ(*value, parsed) << "text '" << text << "'";
        } catch (const Failure&) {
            EXPECT_FALSE(value.has_value()) << "text '" << text << "' gave " << *value;
        }
    }
    EXPECT_EQ(common::digitsValue("2147483647"), 2147483647);
    EXPECT_EQ(common::digitsValue("2147483648"), std::nullopt);
}

struct ArithmeticCase {
    std::int32_t a;
    std::int32_t b;
    // For example, kMax + 1 is 2147483648, which lies above kMax and so must produce an overflow
    // Failure.
    std::int64_t exact; // outside the int32 range means overflow
};

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// Takes the operation as a function pointer so the same check can serve any int32 operation with
// this signature.
void expectArithmetic(std::int32_t (*op)(std::int32_t, std::int32_t), const ArithmeticCase& c)
{
    // The case is chosen from the exact result: inside the int32 range the call must return it,
    // and outside that range the call must throw "Integer overflow".
    const bool fits = c.exact >= kMin && c.exact <= kMax;
    if (fits) {
        EXPECT_EQ(op(c.a, c.b), c.exact) << c.a << ", " << c.b;
        return;
    }
    try {
        op(c.a, c.b);
        FAIL() << "no overflow for " << c.a << ", " << c.b;
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.message(), "Integer overflow");
    }
}

TEST(Int32Arithmetic, AddIsExactOrOverflows)
{
    // Mixed-sign extremes such as kMin + kMax = -1 stay in range, while kMax + kMax and kMin +
    // kMin overflow.
    const ArithmeticCase cases[] = {
        {1, 2, 3},
        {-5, 3, -2},
        {kMax, 0, kMax},
        {kMax - 1, 1, kMax},
        {kMax, 1, std::int64_t{kMax} + 1},
        {kMin, -1, std::int64_t{kMin} - 1},
        {kMin, kMax, -1},
        {kMax, kMax, 2 * std::int64_t{kMax}},
        {kMin, kMin, 2 * std::int64_t{kMin}},
    };
    for (const auto& c : cases)
        expectArithmetic(common::addInt32, c);
}

} // namespace
