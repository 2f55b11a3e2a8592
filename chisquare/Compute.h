#pragma once
// The chi-square figure of every pair of rhymes, written into the upper triangle.
#include "common/NumberFormat.h"

#include <cstdint>
#include <string>

namespace common {
class Sheet;
}

namespace chisquare {

// Cleans the count cells [c, r], 1 <= c <= r <= nYun, to their digits, then for the
// pairs (1, 2), (1, 3), ..., (nYun - 1, nYun) writes the chi-square figure of
// A = [i, i], B = [j, j], X = [i, j] into [j, i] (empty when all three are 0).
// Throws common::Failure at the first pair that fails: the counts are all cleaned
// by then, earlier pairs have their figures, that pair and later ones keep theirs.
void computeSheet(common::Sheet& sheet, std::int32_t nYun, const common::NumberFormat& format);

// The text written for one pair: empty when A + B + X = 0, else the figure. Throws
// common::Failure as the computation fails on that pair.
std::string pairFigure(std::int32_t a, std::int32_t b, std::int32_t x, const common::NumberFormat& format = {});

// The same with every operation checked. pairFigure skips the checks for the pairs
// that cannot fault; the two must agree on every pair.
std::string pairFigureChecked(std::int32_t a, std::int32_t b, std::int32_t x,
                              const common::NumberFormat& format = {});

} // namespace chisquare
