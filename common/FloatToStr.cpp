#include "common/FloatToStr.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#if defined(__unix__) || defined(__APPLE__)
#include <langinfo.h>
#include <locale.h>
#define KES_HAVE_NEWLOCALE 1
#else
#include <clocale>
#endif

namespace common {

namespace {



constexpr std::uint64_t kPow10[20] = {
    1ull,
    10ull,
    100ull,
    1000ull,
    10000ull,
    100000ull,
    1000000ull,
    10000000ull,
    100000000ull,
    1000000000ull,
    10000000000ull,
    100000000000ull,
    1000000000000ull,
    10000000000000ull,
    100000000000000ull,
    1000000000000000ull,
    10000000000000000ull,
    100000000000000000ull,
    1000000000000000000ull,
    10000000000000000000ull,
};

constexpr std::uint64_t k10e15 = kPow10[15];
constexpr std::uint64_t k10e16 = kPow10[16];

// The value as significand * 2^exponent, the significand the explicit 64 bits of the
// x87 format (so denormals need no special handling beyond the exponent).
static_assert(std::numeric_limits<long double>::digits == 64 && sizeof(long double) >= 10);
struct Binary {
    std::uint64_t significand;
    int exponent;
};

// floor(log10(2^n)) for |n| below 20000; the callers correct an estimate that is one
// too low, so the last bit of the constant does not matter.
inline int floorLog10Pow2(int n)
{
    return static_cast<int>((static_cast<std::int64_t>(n) * 1292913986LL) >> 32);
}

// ---- Slow path: an unsigned integer of 32-bit limbs, least significant first. ----

class BigUnsigned {
public:
    explicit BigUnsigned(std::uint64_t value)
    {
        limbs_.push_back(static_cast<std::uint32_t>(value));
        limbs_.push_back(static_cast<std::uint32_t>(value >> 32));
        trim();
    }

    void multiply(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (auto& limb : limbs_) {
            const std::uint64_t product = static_cast<std::uint64_t>(limb) * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0)
            limbs_.push_back(static_cast<std::uint32_t>(carry));
    }

    // Floor division; successive floor divisions equal one floor division by the
    // product of the divisors, so a power of ten can be taken in pieces.
    void divide(std::uint32_t divisor)
    {
        std::uint64_t remainder = 0;
        for (std::size_t i = limbs_.size(); i-- > 0;) {
            const std::uint64_t current = (remainder << 32) | limbs_[i];
            limbs_[i] = static_cast<std::uint32_t>(current / divisor);
            remainder = current % divisor;
        }
        trim();
    }

    void multiplyPow10(int count)
    {
        for (; count >= 9; count -= 9)
            multiply(1000000000u);
        if (count > 0)
            multiply(static_cast<std::uint32_t>(kPow10[count]));
    }

    void dividePow10(int count)
    {
        for (; count >= 9; count -= 9)
            divide(1000000000u);
        if (count > 0)
            divide(static_cast<std::uint32_t>(kPow10[count]));
    }

    void shiftLeft(int bits)
    {
        const std::size_t whole = static_cast<std::size_t>(bits) / 32;
        const int part = bits % 32;
        if (part != 0) {
            std::uint32_t carry = 0;
            for (auto& limb : limbs_) {
                const std::uint32_t next = limb >> (32 - part);
                limb = (limb << part) | carry;
                carry = next;
            }
            if (carry != 0)
                limbs_.push_back(carry);
        }
        limbs_.insert(limbs_.begin(), whole, 0u);
    }

    void shiftRight(int bits)
    {
        const std::size_t whole = static_cast<std::size_t>(bits) / 32;
        if (whole >= limbs_.size()) {
            limbs_.assign(1, 0u);
            return;
        }
        limbs_.erase(limbs_.begin(), limbs_.begin() + static_cast<std::ptrdiff_t>(whole));
        const int part = bits % 32;
        if (part != 0) {
            for (std::size_t i = 0; i < limbs_.size(); ++i) {
                const std::uint32_t high = i + 1 < limbs_.size() ? limbs_[i + 1] : 0u;
                limbs_[i] = (limbs_[i] >> part) | (high << (32 - part));
            }
        }
        trim();
    }

    // The value when it fits in 64 bits, otherwise UINT64_MAX (larger than any
    // digit block the caller accepts).
    std::uint64_t toUint64() const
    {
        if (limbs_.size() > 2)
            return UINT64_MAX;
        std::uint64_t value = limbs_[0];
        if (limbs_.size() == 2)
            value |= static_cast<std::uint64_t>(limbs_[1]) << 32;
        return value;
    }

private:
    void trim()
    {
        while (limbs_.size() > 1 && limbs_.back() == 0)
            limbs_.pop_back();
    }

    std::vector<std::uint32_t> limbs_;
};

// floor(significand * 2^exponent * 10^scale), exactly.
std::uint64_t scaledFloor(Binary b, int scale)
{
    BigUnsigned n(b.significand);
    // Every multiplication before every division keeps the result exact.
    if (scale > 0)
        n.multiplyPow10(scale);
    if (b.exponent > 0)
        n.shiftLeft(b.exponent);
    if (b.exponent < 0)
        n.shiftRight(-b.exponent);
    if (scale < 0)
        n.dividePow10(-scale);
    return n.toUint64();
}

// The first 16 significant digits (truncated) of any finite non-zero value, and the
// decimal exponent of the first one.
void leadingDigitsSlow(Binary b, int estimate, std::uint64_t& digits, int& exponent)
{
    int p = estimate;
    for (;;) {
        std::uint64_t d = scaledFloor(b, 15 - p);
        if (d < k10e15) {
            --p;
            continue;
        }
        while (d >= k10e16) {
            d /= 10;
            ++p;
        }
        digits = d;
        exponent = p;
        return;
    }
}

// The common range, roughly 1e-5 to 1e15: with the scale 0..19 the product of the
// significand and 10^scale fits in 128 bits and a single shift divides it exactly.
inline bool leadingDigitsFast(Binary b, int estimate, std::uint64_t& digits, int& exponent)
{
    if (b.exponent >= 0 || b.exponent <= -128)
        return false;
    int p = estimate;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int scale = 15 - p;
        if (scale < 0 || scale > 19)
            return false;
        const unsigned __int128 product = static_cast<unsigned __int128>(b.significand) * kPow10[scale];
        const unsigned __int128 shifted = product >> -b.exponent;
        if (shifted >= k10e15) {
            // The estimate may be one too low: then there are 17 digits, well within
            // 64 bits, and floor(floor(y) / 10) == floor(y / 10) keeps them exact.
            if (shifted < k10e16) {
                digits = static_cast<std::uint64_t>(shifted);
                exponent = p;
                return true;
            }
            if (shifted >= kPow10[17])
                return false;
            digits = static_cast<std::uint64_t>(shifted) / 10;
            exponent = p + 1;
            return true;
        }
        --p;
    }
    return false;
}

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The digits of value, ending just before `end`, two at a time; returns where they
// start.
inline char* writeDigitsBackwards(std::uint64_t value, char* end)
{
    while (value >= 100) {
        end -= 2;
        std::memcpy(end, kDigitPairs + 2 * (value % 100), 2);
        value /= 100;
    }
    if (value >= 10) {
        end -= 2;
        std::memcpy(end, kDigitPairs + 2 * value, 2);
    } else {
        *--end = static_cast<char>('0' + value);
    }
    return end;
}

} // namespace

std::string FloatToStr(long double value, const NumberFormat& format)
{
    Binary b;
    bool negative;
    {
        // Classify from the bits: cheaper than the x87 compares on the hot path.
        unsigned char bytes[sizeof(long double)];
        std::memcpy(bytes, &value, sizeof bytes);
        std::memcpy(&b.significand, bytes, 8);
        std::uint16_t signAndExponent;
        std::memcpy(&signAndExponent, bytes + 8, 2);
        negative = (signAndExponent & 0x8000) != 0;
        const int biased = signAndExponent & 0x7fff;
        if (biased == 0x7fff) {
            if (std::isnan(value))
                return "NAN";
            return negative ? "-INF" : "INF";
        }
        if (b.significand == 0) // zero of either sign (and the pseudo-zero patterns)
            return "0";
        b.exponent = (biased == 0 ? 1 : biased) - 16383 - 63;
    }

    const int bitLength = 64 - __builtin_clzll(b.significand);
    // 2^(bitLength + exponent - 1) <= |value|, so this never overestimates.
    const int estimate = floorLog10Pow2(bitLength + b.exponent - 1);

    std::uint64_t digits16;
    int p;
    if (!leadingDigitsFast(b, estimate, digits16, p)) [[unlikely]]
        leadingDigitsSlow(b, estimate, digits16, p);

    // Fifteen digits, the sixteenth deciding: 5 or more rounds away from zero.
    std::uint64_t digits15 = digits16 / 10;
    if (digits16 % 10 >= 5) {
        ++digits15;
        if (digits15 == k10e15) {
            digits15 = kPow10[14];
            ++p;
        }
    }
    // Trailing zeros dropped first, in halving steps (8, 4, 2, 1 cover the at most 14
    // zeros), so that the usual short ratios write only a few digits.
    int count = 15;
    if (digits15 % 100000000 == 0) {
        digits15 /= 100000000;
        count -= 8;
    }
    if (digits15 % 10000 == 0) {
        digits15 /= 10000;
        count -= 4;
    }
    if (digits15 % 100 == 0) {
        digits15 /= 100;
        count -= 2;
    }
    if (digits15 % 10 == 0) {
        digits15 /= 10;
        count -= 1;
    }
    char digitText[32];
    writeDigitsBackwards(digits15, digitText + count);

    const std::string& separator = format.decimalSeparator;
    // Longest text: sign, "0", separator, 3 zeros, 15 digits (fixed) or sign, digit,
    // separator, 14 digits, "E-", 4 digits. The pieces are copied in fixed 16-byte
    // blocks (no call to memcpy for a handful of bytes), so the buffer keeps 48 bytes
    // of room besides the separator; what lands past the end is never read.
    constexpr std::size_t kRoom = 48;
    char stackBuffer[kRoom + 16];
    std::string heapBuffer;
    char* out = stackBuffer;
    if (separator.size() > sizeof stackBuffer - kRoom) [[unlikely]] {
        heapBuffer.resize(separator.size() + kRoom);
        out = heapBuffer.data();
    }
    char* const start = out;
    if (negative)
        *out++ = '-';
    auto putSeparator = [&] {
        if (separator.size() == 1) { // the usual case
            *out++ = separator[0];
            return;
        }
        std::memcpy(out, separator.data(), separator.size());
        out += separator.size();
    };
    // digitText has 32 bytes, so a block from any of its first 16 stays inside it.
    auto putDigits = [&](int from, int n) {
        std::memcpy(out, digitText + from, 16);
        out += n;
    };
    static constexpr char kZeros[16] = {'0', '0', '0', '0', '0', '0', '0', '0',
                                        '0', '0', '0', '0', '0', '0', '0', '0'};
    auto putZeros = [&](int n) {
        std::memcpy(out, kZeros, 16);
        out += n;
    };

    if (p >= -4 && p < 15) {
        if (p >= 0) {
            const int integerDigits = p + 1;
            if (count <= integerDigits) {
                putDigits(0, count);
                putZeros(integerDigits - count);
            } else {
                putDigits(0, integerDigits);
                putSeparator();
                putDigits(integerDigits, count - integerDigits);
            }
        } else {
            *out++ = '0';
            putSeparator();
            putZeros(-p - 1);
            putDigits(0, count);
        }
    } else {
        *out++ = digitText[0];
        if (count > 1) {
            putSeparator();
            putDigits(1, count - 1);
        }
        *out++ = 'E';
        if (p < 0)
            *out++ = '-';
        char exponentText[8];
        char* const exponentEnd = exponentText + sizeof exponentText;
        const char* first = writeDigitsBackwards(static_cast<std::uint64_t>(p < 0 ? -p : p), exponentEnd);
        std::memcpy(out, first, static_cast<std::size_t>(exponentEnd - first));
        out += exponentEnd - first;
    }
    return std::string(start, out);
}

NumberFormat NumberFormat::system()
{
#ifdef KES_HAVE_NEWLOCALE
    // A private locale object: the process-wide locale (and with it every other
    // thread's number parsing) stays as it is.
    const locale_t numeric = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (numeric == static_cast<locale_t>(0))
        return {};
    const char* radix = nl_langinfo_l(RADIXCHAR, numeric);
    NumberFormat format;
    if (radix != nullptr && *radix != '\0')
        format.decimalSeparator = radix;
    freelocale(numeric);
    return format;
#else
    const std::lconv* conventions = std::localeconv();
    if (conventions == nullptr || conventions->decimal_point == nullptr || *conventions->decimal_point == '\0')
        return {};
    return NumberFormat{conventions->decimal_point};
#endif
}

} // namespace common

namespace common {

std::string DecimalToStr(std::int64_t k, int decimals, const NumberFormat& format)
{
    constexpr std::int64_t kFifteenDigits = 1'000'000'000'000'000;
    static constexpr std::int64_t kScale[] = {1, 10, 100, 1000, 10000};
    if (decimals < 1 || decimals > 4 || k <= -kFifteenDigits || k >= kFifteenDigits)
        return FloatToStr(static_cast<long double>(k) / kScale[decimals < 1 || decimals > 4 ? 0 : decimals], format);
    const std::int64_t scale = kScale[decimals];
    const std::uint64_t magnitude = k < 0 ? static_cast<std::uint64_t>(-k) : static_cast<std::uint64_t>(k);
    std::uint64_t whole = magnitude / static_cast<std::uint64_t>(scale);
    std::uint64_t fraction = magnitude % static_cast<std::uint64_t>(scale);

    // Built backwards in a buffer: a figure fits a string's inline storage.
    char buffer[24];
    char* const end = buffer + sizeof buffer;
    char* begin = end;
    do {
        *--begin = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    if (k < 0)
        *--begin = '-';
    std::string text(begin, end);
    if (fraction != 0) {
        int length = decimals;
        while (fraction % 10 == 0) {
            fraction /= 10;
            --length;
        }
        char digits[4];
        for (int i = length - 1; i >= 0; --i) {
            digits[i] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        text += format.decimalSeparator;
        text.append(digits, static_cast<std::size_t>(length));
    }
    return text;
}

} // namespace common
