#pragma once
// Counts: signed 32-bit integers read from and written to cell text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace common {

// Reads a count: leading blanks (space only), then an optional sign and decimal
// digits within the 32-bit range, or with no sign a hexadecimal 32-bit pattern after
// "$", "x", "X", "0x" or "0X". Anything else throws
// Failure("'<text>' is not a valid integer value").
std::int32_t StrToInt(std::string_view text);

// Decimal text, "-" before a negative number.
std::string IntToStr(std::int64_t value);

// The ASCII digits of a cell text, in order; "0" when there are none.
std::string KeepDigits(std::string_view text);

// True for a text of ASCII digits and nothing else, not empty: a count that
// KeepDigits would leave as it is. A sheet computed once is mostly such cells, and
// the computations test every count, so this stays inline.
inline bool isDigitsOnly(std::string_view text)
{
    if (text.empty())
        return false;
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// The value StrToInt gives a text for which isDigitsOnly holds, or nothing where
// StrToInt refuses it (beyond 2147483647). The computations read every cleaned
// count this way and leave the refusal, with StrToInt's own message, to the place
// that first uses the count.
inline std::optional<std::int32_t> digitsValue(std::string_view digits)
{
    std::int64_t value = 0;
    for (const char c : digits) {
        value = value * 10 + (c - '0');
        if (value > INT32_MAX)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

// 32-bit sums that never wrap: a result outside the signed 32-bit range throws
// Failure("Integer overflow").
std::int32_t addInt32(std::int32_t a, std::int32_t b);

} // namespace common
