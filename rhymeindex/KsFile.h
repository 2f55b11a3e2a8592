#pragma once
// The ".ks" file, one value per line:
//   N (in-group rhymes), M (out-of-group rhymes), the N + M names,
//   the in-group counts row by row ([q+1, r] for r = 1..N, q = 1..r),
//   the out-of-group counts ([q+1, N+k] for k = 1..M, q = 1..N),
//   G (data groups), then for each group the values of its N(N+1)/2 pair columns.
// Totals, indexes, headers, group numbers and sums are not kept: a load rebuilds the
// document with the editing commands and computes them again.
#include "common/NameLines.h"
#include "common/TextFile.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rhymeindex {

// The largest documents a load accepts (the window itself grows without bound):
// beyond these a file is refused before the document changes, rather than building
// sheets no grid can show and no memory can hold.
inline constexpr std::int32_t kMaxBzy = 1000;
inline constexpr std::int32_t kMaxFbzy = 1000;
inline constexpr std::int32_t kMaxGroups = 100000;
// Each group cell is a string of its own: four million of them load in a few
// seconds and some hundred megabytes, four times the largest real corpus we know.
inline constexpr std::int64_t kMaxGroupCells = 4000000; // pair columns x data groups

// A file read and checked before the document is touched: everything that can go
// wrong with the file itself goes wrong in readKs.
struct KsContents {
    common::NameLines bzy;
    common::NameLines fbzy;
    std::vector<std::string> counts; // in-group, then out-of-group counts
    std::int32_t groups = 0;
    // The file's lines, positioned on the first group value; they outlive the load.
    common::LineReader* values;
};

// Reads a file's lines (CR line ends) up to its group values. Throws common::Failure
// for a count line that is not an integer or a file beyond the limits above.
KsContents readKs(common::LineReader& lines);

} // namespace rhymeindex
