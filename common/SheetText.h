#pragma once
// A sheet as text, for a listing, a file or the clipboard: one line per row, the
// cells' texts as they stand, separated by a tab (TSV) or a comma (CSV, quoted as
// RFC 4180 says), or an HTML table. The batch command and the windows write through
// here.
#include <iosfwd>
#include <string>
#include <string_view>

namespace common {

class Sheet;

enum class TextFormat {
    Tsv,       // texts as they are, a tab between two
    Csv,       // RFC 4180: a field with a comma, a quote or a line break in quotes
    QuotedTsv, // as spreadsheets copy: a field with a tab, a quote or a line break in quotes
};

// A rectangle of cells, both corners included.
struct CellRange {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The whole sheet, from row 0 and column 0.
CellRange wholeSheet(const Sheet& sheet);

// Row `row` of the range, without a line end.
std::string rowText(const Sheet& sheet, int row, int left, int right, TextFormat format);

// The range's rows, each ended by `rowEnd` ("\n" for a listing, "\r\n" for the
// clipboard).
std::string sheetText(const Sheet& sheet, const CellRange& range, TextFormat format, std::string_view rowEnd);

// The range as an HTML table for word processors: header cells as th, the others
// as td, texts escaped.
std::string sheetHtml(const Sheet& sheet, const CellRange& range);

// The whole sheet written a row at a time, each ended by "\n".
void writeSheet(const Sheet& sheet, TextFormat format, std::ostream& out);

} // namespace common
