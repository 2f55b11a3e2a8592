#include "common/Integers.h"

#include "common/Failure.h"

#include <limits>

namespace common {

namespace {

// The failure path is the only place that allocates: a computation reads millions
// of counts and nearly all of them are well formed.
[[noreturn]] [[gnu::noinline]] [[gnu::cold]] void throwNotInteger(std::string_view text)
{
    std::string message;
    message.reserve(text.size() + 32);
    message += '\'';
    message += text;
    message += "' is not a valid integer value";
    throw Failure(message);
}

inline int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    const char lower = static_cast<char>(c | 0x20);
    if (lower >= 'a' && lower <= 'f')
        return lower - 'a' + 10;
    return -1;
}

} // namespace

std::int32_t StrToInt(std::string_view text)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p != end && *p == ' ')
        ++p;
    if (p == end)
        throwNotInteger(text);

    // Hexadecimal: "$", "x", "X", "0x" or "0X" with no sign, read as a 32-bit pattern.
    bool hex = false;
    if (*p == '$' || *p == 'x' || *p == 'X') {
        hex = true;
        ++p;
    } else if (*p == '0' && end - p >= 2 && (p[1] == 'x' || p[1] == 'X')) {
        hex = true;
        p += 2;
    }
    if (hex) {
        if (p == end)
            throwNotInteger(text);
        std::uint32_t value = 0;
        int significant = 0;
        for (; p != end; ++p) {
            const int digit = hexValue(*p);
            if (digit < 0)
                throwNotInteger(text);
            if (significant != 0 || digit != 0) {
                if (++significant > 8)
                    throwNotInteger(text);
            }
            value = (value << 4) | static_cast<std::uint32_t>(digit);
        }
        return static_cast<std::int32_t>(value);
    }

    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        ++p;
        if (p == end)
            throwNotInteger(text);
    }
    // The magnitude may reach 2^31 for a negative count; stopping there keeps the
    // 64-bit accumulator from ever wrapping however many digits follow.
    const std::uint64_t limit = negative ? std::uint64_t{1} << 31 : (std::uint64_t{1} << 31) - 1;
    std::uint64_t magnitude = 0;
    for (; p != end; ++p) {
        const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
        if (digit > 9)
            throwNotInteger(text);
        magnitude = magnitude * 10 + digit;
        if (magnitude > limit)
            throwNotInteger(text);
    }
    return negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude))
                    : static_cast<std::int32_t>(magnitude);
}

std::string IntToStr(std::int64_t value)
{
    char buffer[24];
    char* p = buffer + sizeof buffer;
    // Work on the unsigned magnitude so that INT64_MIN needs no special case.
    std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    do {
        *--p = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        *--p = '-';
    return std::string(p, buffer + sizeof buffer);
}

std::string KeepDigits(std::string_view text)
{
    std::string digits;
    // Bytes of multi-byte UTF-8 characters are all >= 0x80, so a byte test never
    // mistakes part of a Chinese character (or a full-width digit) for a digit.
    for (const char c : text) {
        if (c >= '0' && c <= '9')
            digits += c;
    }
    if (digits.empty())
        digits.push_back('0');
    return digits;
}

std::int32_t addInt32(std::int32_t a, std::int32_t b)
{
    std::int32_t result;
    if (__builtin_add_overflow(a, b, &result))
        throw Failure(kIntOverflow);
    return result;
}

} // namespace common
