#pragma once
// Counts: signed 32-bit integers read from and written to cell text.
#include <cstdint>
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

// 32-bit sums that never wrap: a result outside the signed 32-bit range throws
// Failure("Integer overflow").
std::int32_t addInt32(std::int32_t a, std::int32_t b);
std::int32_t mulInt32(std::int32_t a, std::int32_t b);

} // namespace common
