#pragma once
// The totals and the zhe separation-merging index of every pair of zhe.
#include "common/NumberFormat.h"

#include <cstdint>
#include <string>

namespace common {
class Sheet;
}

namespace zheindex {

// Runs the three steps over the whole sheet, each before the next:
//  1. every count cell [j, r], 2 <= j <= r + 1 <= nZhe + 1, keeps only its digits;
//  2. the total of zhe r, its row [2, r] .. [r + 1, r] plus its column
//     [r + 1, r] .. [r + 1, nZhe] (the diagonal counted twice), goes to [1, r];
//  3. for zhe b < d the index g x (nZzs - 1) / e / f, rounded to one decimal, goes
//     to [d + 1, b]; g = [b + 1, d], e and f the two totals; 0 when e or f is 0.
// Throws common::Failure where a count is not a 32-bit number or a total leaves the
// 32-bit range ("Integer overflow"): by then every count is cleaned and the earlier
// totals are written; the rest keep their texts.
void computeSheet(common::Sheet& sheet, std::int32_t nZhe, std::int32_t nZzs, const common::NumberFormat& format);

// The text of one index from its count g, the total character count and the two
// totals e and f.
std::string zheIndexText(std::int32_t g, std::int32_t nZzs, std::int32_t e, std::int32_t f,
                         const common::NumberFormat& format = {});

} // namespace zheindex
