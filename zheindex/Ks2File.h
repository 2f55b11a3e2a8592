#pragma once
// The ".ks2" file: line 1 the number of zhe n, line 2 the total character count,
// then the n names, then the count cells row by row ([2, 1]; [2, 2], [3, 2]; ...).
// Totals and indexes are not kept: a load computes them again.
#include "common/NameLines.h"
#include "common/TextFile.h"

#include <cstdint>
#include <string>
#include <vector>

namespace common {
class Sheet;
}

namespace zheindex {

// The lines a save writes for the first nZhe zhe of the sheet.
std::vector<std::string> ks2Lines(const common::Sheet& sheet, std::int32_t nZhe, std::int32_t nZzs);

// A file read and checked, before the document is touched.
struct Ks2Contents {
    std::int32_t nZzs = 0;
    // Line 2 as it stands in the file, blanks and all: [1, 0] shows it.
    std::string totalLine;
    // At most line 1's count of name lines.
    common::NameLines names;
    // The file's lines, positioned on the first count line; they outlive the load.
    common::LineReader* counts;
};

// Reads the two count lines and the names of a file's lines (CR line ends). Throws
// common::Failure for a line 1 or 2 that is not an integer or more than maxZhe
// non-empty names.
Ks2Contents readKs2(common::LineReader& lines, std::int32_t maxZhe);

// The message for a file with too many zhe.
std::string tooManyZheMessage(std::int32_t maxZhe);

} // namespace zheindex
