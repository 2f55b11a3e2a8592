#pragma once
// The ".ks3" file: line 1 the number of rhymes n, then the n names, then the count
// cells of the lower triangle row by row ([1, 1]; [1, 2], [2, 2]; ...). The figures
// are not kept: a load computes them again.
#include "common/NameLines.h"
#include "common/TextFile.h"

#include <cstdint>
#include <string>
#include <vector>

namespace common {
class Sheet;
}

namespace chisquare {

// The lines a save writes for the first nYun rhymes of the sheet.
std::vector<std::string> ks3Lines(const common::Sheet& sheet, std::int32_t nYun);

// A file read and checked, before the document is touched.
struct Ks3Contents {
    // At most line 1's count of name lines.
    common::NameLines names;
    // The file's lines, positioned on the first count line; they outlive the load.
    common::LineReader* counts;
};

// Reads line 1 and the names of a file's lines (LF line ends). Throws
// common::Failure for a line 1 that is not an integer or more than maxRhymes
// non-empty names.
Ks3Contents readKs3(common::LineReader& lines, std::int32_t maxRhymes);

// The message for a file with too many rhymes.
std::string tooManyRhymesMessage(std::int32_t maxRhymes);

} // namespace chisquare
