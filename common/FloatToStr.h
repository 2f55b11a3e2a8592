#pragma once
// Number display: general format with 15 significant digits.
#include "common/NumberFormat.h"

#include <cstdint>
#include <string>

namespace common {

// The value rounded to 15 significant digits of its exact decimal expansion, a 16th
// digit of 5 or more rounding away from zero; trailing zeros dropped. Fixed notation
// for a rounded magnitude from 0.0001 up to below 10^15, otherwise d[.ddd]E[-]x.
// Zero (of either sign) shows as "0". The separator is the format's.
std::string FloatToStr(long double value, const NumberFormat& format = {});

// What FloatToStr writes for k / 10^decimals computed in the extended format
// (decimals 1 to 4), without the general conversion: the extended quotient lies
// within 2^-64 of the decimal, far inside half a unit of its 15th digit, so for
// |k| < 10^15 the text is the decimal itself. Larger k go the general way.
std::string DecimalToStr(std::int64_t k, int decimals, const NumberFormat& format = {});

} // namespace common
