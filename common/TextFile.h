#pragma once
// Text line files: one value per line. A file is read whole into memory, decoded
// (GB18030, or UTF-8 when it is plainly that: TextDecoding.h) and split by the
// tool's line-end rule; writing ends every line with CR LF, in GB18030, and replaces
// the target only when the whole file is written.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace common {

enum class LineEnd {
    LF, // the chi-square tool: a line ends at LF; a CR before it, or alone, is dropped
    CR, // the index tools: a line ends at CR; an LF right after it is skipped, an LF alone stays
};

// Hands out the lines of a file's text. A byte 26 (Ctrl-Z) ends the data; reading
// past the end gives empty text, however often.
class LineReader {
public:
    LineReader(std::string text, LineEnd lineEnd);
    std::string next();
    // The same line as next(), as a view that holds until the next call: a large
    // file's lines are read without copying each.
    std::string_view nextView();
    // True once every line of the data has been handed out.
    bool atEnd() const { return pos_ >= end_; }

    // Where the line last handed out came from, for a message about it: its number,
    // counted from 1 (0 before the first), or, when it lay past the end of the data,
    // the number of the first line the data lacks.
    std::size_t lineNumber() const { return pastEnd_ ? lines_ + 1 : lines_; }
    // True when the line last handed out lay past the end of the data.
    bool pastEnd() const { return pastEnd_; }
    // True when there is no data at all: no bytes, or a Ctrl-Z first.
    bool noData() const { return end_ == 0; }

private:
    std::string text_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    std::size_t lines_ = 0; // lines of the data handed out
    bool pastEnd_ = false;
    LineEnd lineEnd_;
    bool hasCr_ = false;   // whether the data holds a CR at all
    std::string stripped_; // the last line handed out, where CRs had to be dropped from it
};

// Reads and decodes a whole file. Throws Failure with "File not found",
// "File access denied", "Invalid filename" or "I/O error <errno>".
LineReader readTextFile(const std::string& path, LineEnd lineEnd);

// The lines of a file's bytes, decoded as readTextFile does.
LineReader decodeLines(std::string bytes, LineEnd lineEnd);

// Writes the lines, each ended by CR LF, encoded as GB18030, into a temporary file
// beside the target, and renames it over the target once it is complete and closed.
// On any failure the temporary file is removed, the target is untouched, and a
// Failure carries "File access denied", "Invalid filename", "Disk full" or
// "I/O error <errno>".
void writeTextFile(const std::string& path, const std::vector<std::string>& lines);

enum class FileOp { Read, Write };
// The user-facing message of a system error number met while reading or writing.
std::string fileErrorMessage(int error, FileOp op);

} // namespace common
