/*
 * Tests common::FloatToStr, which writes a long double with at most 15 significant digits, and
 * DecimalToStr, which must write what FloatToStr writes for the quotient. Hand-picked values are
 * checked first, then thousands of generated bit patterns are compared with referenceFloatToStr,
 * an exact decimal expansion built on the Decimal class. The rules the cases fix are these: the
 * 16th digit rounds half away from zero, fixed notation holds for decimal exponents -4 to 14 and E
 * notation otherwise, trailing zeros are dropped, and NAN, INF, -INF and an unsigned 0 are written
 * for special values. The decimal separator comes from NumberFormat, whose system() reads the
 * locale without changing the process locale.
 */
#include "common/FloatToStr.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#if defined(__unix__) || defined(__APPLE__)
#include <locale.h>
#endif

namespace {

// ---------------------------------------------------------------------------
// An independent reference: the exact decimal expansion in base 10^9 limbs
// (m * 5^k shifted k places for negative binary exponents, m * 2^k otherwise),
// written out as a digit string and rounded as text.

class Decimal {
public:
    // Limbs hold base 10^9 digits, least significant first; the do-while gives zero one limb, so
    // digits() always has a leading limb to read.
    explicit Decimal(std::uint64_t v)
    {
        do {
            limbs_.push_back(static_cast<std::uint32_t>(v % kBase));
            v /= kBase;
        } while (v != 0);
    }
    // A limb is below 10^9 and the factor below 2^32, so each product plus carry fits in 64 bits;
    // leftover carry adds new top limbs.
    void multiply(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (auto& limb : limbs_) {
            const std::uint64_t t = static_cast<std::uint64_t>(limb) * factor + carry;
            limb = static_cast<std::uint32_t>(t % kBase);
            carry = t / kBase;
        }
        while (carry != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
            carry /= kBase;
        }
    }
    // The top limb is written without leading zeros, every lower limb padded to nine digits, so
    // 10^9 gives "1" followed by "000000000".
    std::string digits() const
    {
        std::string s = std::to_string(limbs_.back());
        for (std::size_t i = limbs_.size() - 1; i-- > 0;) {
            const std::string part = std::to_string(limbs_[i]);
            s += std::string(9 - part.size(), '0') + part;
        }
        return s;
    }

private:
    static constexpr std::uint64_t kBase = 1000000000;
    std::vector<std::uint32_t> limbs_;
};

// x is exactly m * 2^binaryExponent with m an integer, so its full decimal expansion is a digit
// string followed by fractionDigits places. That string is cut at 16 digits and the 16th digit
// rounds the first 15 by text, half away from zero, since the sign is added only at the end.
std::string referenceFloatToStr(long double x, const std::string& sep)
{
    if (std::isnan(x))
        return "NAN";
    if (std::isinf(x))
        return x < 0 ? "-INF" : "INF";
    if (x == 0)
        return "0";
    int e = 0;
    // frexp gives f in [0.5, 1), and scaling by 2^64 makes it an integer exactly, because the
    // significand has 64 bits.
    const long double f = std::frexp(std::fabs(x), &e); // f in [0.5, 1), works for denormals
    const auto m = static_cast<std::uint64_t>(std::ldexp(f, 64));
    int binaryExponent = e - 64;
    // Strip factors of two so the numbers stay small; the value is unchanged.
    std::uint64_t mm = m;
    // x is nonzero here, so m has a set bit and the loop ends.
    while ((mm & 1) == 0) {
        mm >>= 1;
        ++binaryExponent;
    }
    Decimal n(mm);
    long fractionDigits = 0;
    // Powers of two are applied 2^29 at a time so each factor stays below 2^32, as multiply
    // requires.
    if (binaryExponent >= 0) {
        int k = binaryExponent;
        for (; k >= 29; k -= 29)
            n.multiply(1u << 29);
        n.multiply(1u << k);
    } else {
        // m * 2^-k equals m * 5^k / 10^k, so multiplying by 5^k and marking k fraction digits
        // gives the exact value; 5^13 is the largest power of five below 2^32.
        int k = -binaryExponent;
        fractionDigits = k;
        for (; k >= 13; k -= 13)
            n.multiply(1220703125u); // 5^13
        // The remaining k is below 13, so 5^k fits in 32 bits.
        std::uint32_t rest = 1;
        while (k-- > 0)
            rest *= 5;
        n.multiply(rest);
    }
    const std::string all = n.digits();
    // p is the decimal exponent of the leading digit. For 0.0625 = 2^-4, all is "625" with 4
    // fraction digits, so p = 3 - 4 - 1 = -2, meaning 6.25E-2.
    long p = static_cast<long>(all.size()) - fractionDigits - 1;
    std::string d16 = all.substr(0, 16);
    d16.resize(16, '0');
    std::string d15 = d16.substr(0, 15);
    // A 16th digit of 5 or more rounds up with no look at later digits, which is half away from
    // zero on the magnitude.
    if (d16[15] >= '5') {
        int i = 14;
        while (i >= 0 && d15[i] == '9')
            d15[i--] = '0';
        if (i >= 0) {
            ++d15[i];
        } else {
            d15 = "1" + std::string(14, '0');
            ++p;
        }
    }
    while (d15.size() > 1 && d15.back() == '0')
        d15.pop_back();
    std::string out = x < 0 ? "-" : "";
    // Fixed notation for -4 <= p < 15: 0.0001 (p = -4) stays fixed, 0.00001 (p = -5) and 1E15 do
    // not.
    if (p >= -4 && p < 15) {
        if (p >= 0) {
            const std::size_t intDigits = static_cast<std::size_t>(p) + 1;
            std::string intPart = d15.substr(0, std::min(intDigits, d15.size()));
            // Fewer significant digits than integer places are padded with zeros: 1E14 has d15 "1"
            // and p = 14, so it writes fifteen digits.
            intPart.resize(intDigits, '0');
            out += intPart;
            if (d15.size() > intDigits)
                out += sep + d15.substr(intDigits);
        } else {
            // A negative p puts -p - 1 zeros after the separator: for 0.0625, one zero before
            // "625".
            out += "0" + sep + std::string(static_cast<std::size_t>(-p - 1), '0') + d15;
        }
    } else {
        out += d15.substr(0, 1);
        if (d15.size() > 1)
            out += sep + d15.substr(1);
        // to_string writes a minus sign only for a negative exponent, giving "1E15" but "1E-5".
        out += "E" + std::to_string(p);
    }
    return out;
}

// Builds an 80-bit extended value from its parts: bytes 0 to 7 take the significand in host byte
// order, bytes 8 and 9 the sign and exponent, and any padding bytes stay zero.
long double fromBits(std::uint64_t significand, unsigned signAndExponent)
{
    long double x = 0;
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &significand, 8);
    const auto se = static_cast<std::uint16_t>(signAndExponent);
    std::memcpy(bytes + 8, &se, 2);
    std::memcpy(&x, bytes, sizeof x);
    return x;
}

// ---------------------------------------------------------------------------

struct FormatCase {
    long double value;
    const char* text;
};

TEST(FloatToStr, ValuesTheToolsProduce)
{
    // Volatile operands force the divisions to run at run time in long double, giving the
    // quotients the tools compute.
    volatile long double thousand = 1000.0L, ten = 10.0L, three = 3.0L;
    const FormatCase cases[] = {
        {312 / thousand, "0.312"},
        {938 / thousand, "0.938"},
        {6806 / thousand, "6.806"},
        {8000 / thousand, "8"},
        {222 / thousand, "0.222"},
        {1 / thousand, "0.001"},
        {-999 / thousand, "-0.999"},
        {11 / ten, "1.1"},
        {-1 / ten, "-0.1"},
        {3 / ten, "0.3"},
        {1 / three, "0.333333333333333"},
        {2 / three, "0.666666666666667"},
        {-2 / three, "-0.666666666666667"},
        {0.0625L, "0.0625"},
        {-2.5L, "-2.5"},
        {0.125L, "0.125"},
        {1.0L, "1"},
        {-1.0L, "-1"},
        {10.0L, "10"},
        {123.0L, "123"},
        {1.5L, "1.5"},
        {static_cast<long double>(0.1), "0.1"},
        {static_cast<long double>(0.3), "0.3"},
        {100000000000000.0L, "100000000000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(common::FloatToStr(c.value), c.text);
}

TEST(FloatToStr, RoundsOnTheSixteenthDigit)
{
    const FormatCase cases[] = {
        {123456789012345.6L, "123456789012346"},
        // 16th digit exactly 5 with nothing after it: away from zero, not to even.
        {123456789012344.5L, "123456789012345"},
        {-123456789012344.5L, "-123456789012345"},
        {123456789012345.5L, "123456789012346"},
        {12345678901234.25L, "12345678901234.3"},
        {1234567890123455.0L, "1.23456789012346E15"},
        {1234567890123454.0L, "1.23456789012345E15"},
        // Carry through every digit raises the exponent, and can cross into E notation.
        {999999999999999.5L, "1E15"},
        {99999999999999.96875L, "100000000000000"}, // exact binary fraction
        {9.999999999999996L, "10"},
        {0.9999999999999996L, "1"},
        // The nearest extended value to 9.999999999999995 lies below it: no carry.
        {9.999999999999995L, "9.99999999999999"},
        {static_cast<long double>(0.00009999999999999995), "0.0001"},
        // The nearest extended value is 0.0000999999999999999499...: the 16th digit is 4.
        {0.00009999999999999995L, "9.99999999999999E-5"},
        {0.00009999999999999996L, "0.0001"},
        {999999999999999.4L, "999999999999999"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(common::FloatToStr(c.value), c.text);
}

// The boundaries fall at p = -4 and p = 15, matching the reference; the values up to LDBL_TRUE_MIN
// cover denormals of both formats.
TEST(FloatToStr, ChoosesNotationByDecimalExponent)
{
    const FormatCase cases[] = {
        {0.0001L, "0.0001"},
        {0.00012345L, "0.00012345"},
        {0.00001L, "1E-5"},
        {1e-5L, "1E-5"},
        {0.0000015L, "1.5E-6"},
        {-0.0000015L, "-1.5E-6"},
        {1e15L, "1E15"},
        {-1e15L, "-1E15"},
        {1.23456e20L, "1.23456E20"},
        {1e100L, "1E100"},
        {1e-100L, "1E-100"},
        {static_cast<long double>(4.9406564584124654e-324), "4.94065645841247E-324"},
        {static_cast<long double>(DBL_MAX), "1.79769313486232E308"},
        {LDBL_MAX, "1.18973149535723E4932"},
        {-LDBL_MAX, "-1.18973149535723E4932"},
        {LDBL_MIN, "3.36210314311209E-4932"},
        {LDBL_TRUE_MIN, "3.64519953188247E-4951"},
        {-LDBL_TRUE_MIN, "-3.64519953188247E-4951"},
        {18446744073709551615.0L, "1.84467440737096E19"}, // 2^64 - 1
    };
    for (const auto& c : cases)
        EXPECT_EQ(common::FloatToStr(c.value), c.text);
}

TEST(FloatToStr, SpecialValues)
{
    EXPECT_EQ(common::FloatToStr(0.0L), "0");
    // The sign of -0 and of a negative NaN is dropped; only -INF keeps its sign.
    EXPECT_EQ(common::FloatToStr(-0.0L), "0");
    EXPECT_EQ(common::FloatToStr(std::numeric_limits<long double>::quiet_NaN()), "NAN");
    EXPECT_EQ(common::FloatToStr(-std::numeric_limits<long double>::quiet_NaN()), "NAN");
    EXPECT_EQ(common::FloatToStr(std::numeric_limits<long double>::infinity()), "INF");
    EXPECT_EQ(common::FloatToStr(-std::numeric_limits<long double>::infinity()), "-INF");
}

TEST(FloatToStr, UsesTheSeparatorSet)
{
    const struct {
        const char* separator;
        long double value;
        const char* text;
    } cases[] = {
        {",", 0.312L, "0,312"},
        {",", -2.5L, "-2,5"},
        {",", 8.0L, "8"},
        {",", 0.0000015L, "1,5E-6"},
        {",", 1e20L, "1E20"},
        {",", 0.0001L, "0,0001"},
        {"\xD9\xAB", 6.806L, "6\xD9\xAB" "806"},                       // Arabic decimal separator, 2 bytes
        {"\xE3\x80\x82", -0.00012L, "-0\xE3\x80\x82" "00012"},           // 3-byte separator
        {"\xE3\x80\x82", 1.23456e-20L, "1\xE3\x80\x82" "23456E-20"},
        {"", 1.5L, "15"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(common::FloatToStr(c.value, common::NumberFormat{c.separator}), c.text)
            << "separator '" << c.separator << "'";
    // A separator far longer than any real one must not overrun anything.
    const std::string longSeparator(100, '#');
    const common::NumberFormat longFormat{longSeparator};
    EXPECT_EQ(common::FloatToStr(-0.000123456789012345L, longFormat), "-0" + longSeparator + "000123456789012345");
    EXPECT_EQ(common::FloatToStr(-1.23456789012345e-300L, longFormat), "-1" + longSeparator + "23456789012345E-300");
}

TEST(FloatToStr, DefaultSeparatorIsFullStop)
{
    EXPECT_EQ(common::NumberFormat{}.decimalSeparator, ".");
    EXPECT_EQ(common::FloatToStr(0.5L), "0.5");
}

// The reference itself, on values whose text is known, so that a fault in it cannot
// hide a fault in the code under test.
TEST(FloatToStr, ReferenceAgreesWithKnownTexts)
{
    EXPECT_EQ(referenceFloatToStr(LDBL_TRUE_MIN, "."), "3.64519953188247E-4951");
    EXPECT_EQ(referenceFloatToStr(LDBL_MAX, "."), "1.18973149535723E4932");
    EXPECT_EQ(referenceFloatToStr(999999999999999.5L, "."), "1E15");
    EXPECT_EQ(referenceFloatToStr(-0.0625L, "."), "-0.0625");
    EXPECT_EQ(referenceFloatToStr(123456789012344.5L, "."), "123456789012345");
}

// Every mismatch is counted, but only the first 20 are reported, so a broken formatter does not
// flood the log.
void expectMatchesReference(long double x, int& mismatches)
{
    const std::string expected = referenceFloatToStr(x, ".");
    const std::string actual = common::FloatToStr(x);
    if (actual != expected && ++mismatches <= 20)
        ADD_FAILURE() << "value " << std::hexfloat << x << ": got " << actual << ", expected " << expected;
}

TEST(FloatToStr, MatchesExactReferenceAcrossAllExponents)
{
    // A fixed seed makes the generated values the same on every run.
    std::mt19937_64 rng(20240611);
    int mismatches = 0;
    for (int i = 0; i < 3000; ++i) {
        const std::uint64_t bits = rng();
        const unsigned sign = (rng() & 1) << 15;
        // Every tenth value is a denormal: the significand is shifted right 1 to 63 places so its
        // top (integer) bit is clear, with exponent field 0.
        if (i % 10 == 0) {
            // Denormal: exponent field 0, integer bit clear.
            expectMatchesReference(fromBits(bits >> (1 + rng() % 63), sign), mismatches);
        } else {
            // Exponent fields 1 to 0x7ffe leave out denormals and infinity or NaN; the integer bit
            // is set as normal values require.
            const unsigned exponent = 1 + static_cast<unsigned>(rng() % 0x7ffe);
            expectMatchesReference(fromBits(bits | (1ull << 63), sign | exponent), mismatches);
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(FloatToStr, MatchesExactReferenceInTheCommonRange)
{
    std::mt19937_64 rng(7);
    int mismatches = 0;
    // Random significands with binary exponents from 2^-20 to 2^60: every digit count
    // of the fixed notation and both sides of both notation boundaries.
    for (int i = 0; i < 30000; ++i) {
        // 16383 is the exponent bias, so the leading bit lies between 2^-20 and 2^60.
        const unsigned exponent = 16383 - 20 + static_cast<unsigned>(rng() % 81);
        expectMatchesReference(fromBits(rng() | (1ull << 63), exponent), mismatches);
    }
    // Ratios the tools compute.
    for (int k = -20000; k <= 20000; k += 7) {
        volatile long double thousand = 1000.0L, ten = 10.0L;
        expectMatchesReference(k / thousand, mismatches);
        expectMatchesReference(k / ten, mismatches);
    }
    // Neighbours of powers of ten and of the values half-way between 15-digit
    // numbers, where the estimate of the decimal exponent and the carry are tested.
    for (int p = -30; p <= 30; ++p) {
        const long double power = std::pow(10.0L, static_cast<long double>(p));
        // Centres at a power of ten and about 5 units of the 16th digit on either side of it,
        // where rounding and the exponent both change.
        const long double centres[] = {power, power * (1 - 5e-16L), power * (1 + 5e-16L)};
        for (long double x : centres) {
            for (int step = 0; step < 40; ++step) {
                expectMatchesReference(x, mismatches);
                x = std::nextafter(x, 0.0L);
            }
            // One step back up; the 80 upward steps then recheck the 38 nearest values below the
            // centre and the centre itself, then 41 above it.
            x = std::nextafter(x, std::numeric_limits<long double>::infinity());
            for (int step = 0; step < 80; ++step) {
                x = std::nextafter(x, std::numeric_limits<long double>::infinity());
                expectMatchesReference(x, mismatches);
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

#if defined(__unix__) || defined(__APPLE__)
// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // The old value is copied into a string before setenv runs, so restoring it does not rely on
    // getenv's pointer afterwards.
    ScopedEnv(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        setenv(name, value, 1);
    }
    // A variable that was unset before is removed again rather than left empty.
    ~ScopedEnv()
    {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // The pointer is kept, not copied, so the name passed in must outlive the object; every call
    // here passes a string literal.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(SystemDecimalSeparator, ReadsTheUserSettingWithoutChangingTheProcessLocale)
{
    // LC_NUMERIC is recorded before and compared after, so system() must read the setting without
    // calling setlocale on the process.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    {
        ScopedEnv all("LC_ALL", "C");
        EXPECT_EQ(common::NumberFormat::system().decimalSeparator, ".");
    }
    {
        // A setting the system does not know falls back to the full stop.
        ScopedEnv all("LC_ALL", "xx_NOWHERE.bogus");
        EXPECT_EQ(common::NumberFormat::system().decimalSeparator, ".");
    }
    EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), before);
}

TEST(SystemDecimalSeparator, ReadsACommaLocale)
{
    const char* name = nullptr;
    // newlocale probes whether a locale is installed without touching the process locale;
    // freelocale releases the probe at once.
    for (const char* candidate : {"de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8", "de_DE.utf8"}) {
        if (locale_t loc = newlocale(LC_NUMERIC_MASK, candidate, static_cast<locale_t>(0))) {
            freelocale(loc);
            name = candidate;
            break;
        }
    }
    if (name == nullptr)
        GTEST_SKIP() << "no locale with a decimal comma installed";
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    ScopedEnv all("LC_ALL", name);
    EXPECT_EQ(common::NumberFormat::system().decimalSeparator, ",");
    EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), before);
}
#endif

} // namespace

// DecimalToStr(k, d) must equal FloatToStr of k / 10^d computed in long double, for d from 1 to 4;
// scales[0] is never used.
TEST(DecimalToStr, WritesWhatFloatToStrWritesForTheExtendedQuotient)
{
    const long double scales[] = {1, 10, 100, 1000, 10000};
    std::mt19937_64 random(11);
    std::uniform_int_distribution<std::int64_t> any(-999'999'999'999'999, 999'999'999'999'999);
    for (int decimals = 1; decimals <= 4; ++decimals) {
        const auto expectSame = [&](std::int64_t k) {
            EXPECT_EQ(common::DecimalToStr(k, decimals),
                      common::FloatToStr(static_cast<long double>(k) / scales[decimals]))
                << k << " / 10^" << decimals;
        };
        // Every k in a dense range around zero, then random values of up to 15 digits, then the
        // 16-digit and wider values listed below, including INT64_MAX and INT64_MIN + 1.
        for (std::int64_t k = -20000; k <= 200000; ++k)
            expectSame(k);
        for (int i = 0; i < 20000; ++i)
            expectSame(any(random));
        for (const std::int64_t k : std::initializer_list<std::int64_t>{999'999'999'999'999LL, 1'000'000'000'000'000LL, -1'000'000'000'000'000LL,
                                     1'234'567'890'123'456'789LL, INT64_MAX, INT64_MIN + 1})
            expectSame(k);
    }
}

TEST(DecimalToStr, UsesTheDecimalSeparator)
{
    const common::NumberFormat comma{","};
    EXPECT_EQ(common::DecimalToStr(6806, 3, comma), "6,806");
    EXPECT_EQ(common::DecimalToStr(8000, 3, comma), "8");
    // Beyond the fast path the general conversion takes the same format.
    EXPECT_EQ(common::DecimalToStr(12'345'678'901'234'567LL, 4, comma), "1234567890123,46");
}
