#pragma once
// A block of cells as a spreadsheet puts it on the clipboard: tab-separated fields,
// rows ended by CR LF, LF or CR, a field in quotes when it holds a tab, a quote or
// a line break (its quotes doubled inside).
#include <string>
#include <string_view>
#include <vector>

namespace common {

using TableRows = std::vector<std::vector<std::string>>;

// The rows of the text. A line end at the very end ends the last row, and empty
// lines after the last row add none; an empty text has no rows. A quote opens a quoted field only at the
// start of a field, as spreadsheets read it; an unclosed quote runs to the end.
TableRows parsePastedTable(std::string_view text);

} // namespace common
