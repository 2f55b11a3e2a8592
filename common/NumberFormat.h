#pragma once
// How figures are written for the user: today only the decimal separator of the
// user's regional settings. A value handed to whatever writes figures, never a
// process-wide setting, so two formats can live side by side (a window and a test,
// a CSV export and the screen).
#include <string>

namespace common {

struct NumberFormat {
    // "." unless the user's settings say otherwise; may be longer than one byte.
    std::string decimalSeparator = ".";

    // The format of the user's regional settings, read without touching the
    // process-wide locale; "." when none is set. Read it once at start.
    static NumberFormat system();

    friend bool operator==(const NumberFormat&, const NumberFormat&) = default;
};

} // namespace common
