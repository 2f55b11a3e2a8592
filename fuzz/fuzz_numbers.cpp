// The number rules against slow references written from their contracts:
// StrToInt (and IntToStr back), KeepDigits on the whole input as text, and
// FloatToStr on the first ten bytes read as an x87 extended value, checked against
// glibc's exact decimal expansion.
#include "FuzzSupport.h"

#include "common/FloatToStr.h"

#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

using namespace fuzzsupport;

namespace {

// ---- StrToInt ----------------------------------------------------------------

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    return (c | 0x20) - 'a' + 10;
}

std::string_view withoutLeadingZeros(std::string_view digits)
{
    while (!digits.empty() && digits.front() == '0')
        digits.remove_prefix(1);
    return digits;
}

// Read straight from the rule, digit strings compared as text rather than
// accumulated, so no intermediate can wrap.
std::optional<std::int32_t> referenceStrToInt(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    std::string_view rest = text.substr(i);
    if (rest.empty())
        return std::nullopt;

    std::optional<std::string_view> hex;
    if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X'))
        hex = rest.substr(2);
    else if (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X')
        hex = rest.substr(1);
    if (hex) {
        if (hex->empty())
            return std::nullopt;
        for (const char c : *hex)
            if (!isHexDigit(c))
                return std::nullopt;
        const std::string_view significant = withoutLeadingZeros(*hex);
        if (significant.size() > 8)
            return std::nullopt;
        std::uint32_t pattern = 0;
        for (const char c : significant)
            pattern = pattern * 16 + static_cast<std::uint32_t>(hexValue(c));
        return static_cast<std::int32_t>(pattern);
    }

    bool negative = false;
    if (rest[0] == '+' || rest[0] == '-') {
        negative = rest[0] == '-';
        rest.remove_prefix(1);
    }
    if (rest.empty())
        return std::nullopt;
    for (const char c : rest)
        if (c < '0' || c > '9')
            return std::nullopt;
    const std::string_view significant = withoutLeadingZeros(rest);
    const std::string_view limit = negative ? "2147483648" : "2147483647";
    if (significant.size() > limit.size() || (significant.size() == limit.size() && significant > limit))
        return std::nullopt;
    std::int64_t magnitude = 0;
    for (const char c : significant)
        magnitude = magnitude * 10 + (c - '0');
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

void checkStrToInt(std::string_view text)
{
    const std::optional<std::int32_t> expected = referenceStrToInt(text);
    std::optional<std::int32_t> actual;
    std::string message;
    try {
        actual = common::StrToInt(text);
    } catch (const common::Failure& failure) {
        message = failure.message();
    }
    if (expected) {
        check(actual.has_value(), "StrToInt(" + quoted(std::string(text)) + ") failed with " + quoted(message)
                                      + ", expected " + std::to_string(*expected));
        check(*actual == *expected, "StrToInt(" + quoted(std::string(text)) + ") = " + std::to_string(*actual)
                                        + ", expected " + std::to_string(*expected));
        // A count written back and read again is the same count.
        check(common::StrToInt(common::IntToStr(*actual)) == *actual, "IntToStr/StrToInt of " + std::to_string(*actual));
    } else {
        check(!actual.has_value(), "StrToInt(" + quoted(std::string(text)) + ") accepted as " +
                                       (actual ? std::to_string(*actual) : std::string()));
        check(message == "'" + std::string(text) + "' is not a valid integer value",
              "StrToInt(" + quoted(std::string(text)) + ") message " + quoted(message));
    }
}

// ---- KeepDigits ----------------------------------------------------------------

void checkKeepDigits(std::string_view text)
{
    std::string expected;
    for (const char c : text)
        if (c >= '0' && c <= '9')
            expected += c;
    if (expected.empty())
        expected = "0";
    const std::string actual = common::KeepDigits(text);
    check(actual == expected, "KeepDigits(" + quoted(std::string(text)) + ") = " + quoted(actual));
}

// ---- IntToStr ------------------------------------------------------------------

void checkIntToStr(const std::uint8_t* data, std::size_t size)
{
    if (size < 8)
        return;
    std::int64_t value;
    std::memcpy(&value, data, sizeof value);
    check(common::IntToStr(value) == std::to_string(value), "IntToStr(" + std::to_string(value) + ")");
}

// ---- FloatToStr ----------------------------------------------------------------

long double fromBytes(const std::uint8_t* bytes)
{
    long double value = 0;
    std::memcpy(&value, bytes, 10);
    return value;
}

// The same bytes made a valid x87 encoding: the explicit integer bit set exactly when
// the exponent is not zero (a pseudo-denormal becomes the equal normal value). The
// other encodings (unnormals, pseudo-infinities, pseudo-NaNs) are no numbers the
// arithmetic can produce, and glibc and the x87 disagree about them.
long double canonical(const std::uint8_t* raw)
{
    std::uint8_t bytes[10];
    std::memcpy(bytes, raw, 10);
    std::uint64_t significand;
    std::memcpy(&significand, bytes, 8);
    std::uint16_t signAndExponent;
    std::memcpy(&signAndExponent, bytes + 8, 2);
    const bool integerBit = (significand >> 63) != 0;
    if ((signAndExponent & 0x7fff) == 0 && integerBit)
        signAndExponent |= 1;
    else if ((signAndExponent & 0x7fff) != 0)
        significand |= std::uint64_t{1} << 63;
    std::memcpy(bytes, &significand, 8);
    std::memcpy(bytes + 8, &signAndExponent, 2);
    return fromBytes(bytes);
}

// glibc prints the exact decimal expansion to any precision asked. The first 16
// significant digits, truncated, and the decimal exponent of the first.
void exactLeadingDigits(long double magnitude, std::string& digits16, int& exponent)
{
    std::vector<char> buffer(128);
    std::snprintf(buffer.data(), buffer.size(), "%.60Le", magnitude);
    std::string text(buffer.data());
    // A carry from the 61st digit reaches the 16th only through digits that were all
    // nines and now read as zeros: then ask for the whole expansion (an 80-bit value
    // has fewer than 17000 significant digits).
    if (text.find_first_not_of('0', 17) == text.find('e')) {
        buffer.resize(17100);
        std::snprintf(buffer.data(), buffer.size(), "%.17000Le", magnitude);
        text = buffer.data();
    }
    digits16 = text.substr(0, 1) + text.substr(2, 15);
    exponent = std::atoi(text.c_str() + text.find('e') + 1);
}

std::string referenceFloatToStr(long double value, const std::string& separator)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0)
        return "0";
    std::string digits16;
    int p = 0;
    exactLeadingDigits(std::fabs(value), digits16, p);

    std::uint64_t d15 = std::stoull(digits16.substr(0, 15));
    if (digits16[15] >= '5') {
        ++d15;
        if (d15 == 1000000000000000ull) {
            d15 = 100000000000000ull;
            ++p;
        }
    }
    std::string digits = std::to_string(d15);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out = std::signbit(value) ? "-" : "";
    if (p >= -4 && p <= 14) {
        if (p >= 0) {
            const std::size_t whole = static_cast<std::size_t>(p) + 1;
            if (digits.size() <= whole) {
                out += digits + std::string(whole - digits.size(), '0');
            } else {
                out += digits.substr(0, whole) + separator + digits.substr(whole);
            }
        } else {
            out += "0" + separator + std::string(static_cast<std::size_t>(-p - 1), '0') + digits;
        }
    } else {
        out += digits.substr(0, 1);
        if (digits.size() > 1)
            out += separator + digits.substr(1);
        out += "E";
        if (p < 0)
            out += "-";
        out += std::to_string(p < 0 ? -p : p);
    }
    return out;
}

std::string hexBytes(const std::uint8_t* bytes)
{
    std::string out;
    char two[4];
    for (int i = 9; i >= 0; --i) {
        std::snprintf(two, sizeof two, "%02x", bytes[i]);
        out += two;
    }
    return out;
}

void checkFloatToStr(const std::uint8_t* data, std::size_t size)
{
    if (size < 10)
        return;
    // One byte more picks the separator: the usual one, a comma, a two-byte one and
    // one longer than FloatToStr's stack buffer.
    static const char* const kSeparators[] = {".", ",", "\xd9\xab", "<a separator over twenty bytes>"};
    const std::string separator = size > 10 ? kSeparators[data[10] % 4] : ".";
    const common::NumberFormat format{separator};

    const long double value = canonical(data);
    const std::string expected = referenceFloatToStr(value, separator);
    const std::string actual = common::FloatToStr(value, format);
    check(actual == expected, "FloatToStr(bytes " + hexBytes(data) + ") = " + quoted(actual) + ", expected " + quoted(expected));

    // The raw encoding may be one the hardware rejects: no rule to compare with, but
    // the sanitizers watch the call all the same.
    (void)common::FloatToStr(fromBytes(data), format);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkStrToInt(text);
    checkKeepDigits(text);
    checkIntToStr(data, size);
    checkFloatToStr(data, size);
    return 0;
}
