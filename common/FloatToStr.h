#pragma once
// Number display: general format with 15 significant digits.
#include <cstdint>
#include <string>

namespace common {

// The value rounded to 15 significant digits of its exact decimal expansion, a 16th
// digit of 5 or more rounding away from zero; trailing zeros dropped. Fixed notation
// for a rounded magnitude from 0.0001 up to below 10^15, otherwise d[.ddd]E[-]x.
// Zero (of either sign) shows as "0". Uses the decimal separator set below.
std::string FloatToStr(long double value);

// What FloatToStr writes for k / 10^decimals computed in the extended format
// (decimals 1 to 4), without the general conversion: the extended quotient lies
// within 2^-64 of the decimal, far inside half a unit of its 15th digit, so for
// |k| < 10^15 the text is the decimal itself. Larger k go the general way.
std::string DecimalToStr(std::int64_t k, int decimals);

// The decimal separator FloatToStr writes; "." until set. Set once at start.
void setDecimalSeparator(std::string separator);
const std::string& decimalSeparator();

// The decimal separator of the user's regional settings, read without touching the
// process-wide locale; "." when none is set.
std::string systemDecimalSeparator();

} // namespace common
