#include "cli/Commands.h"
#include "common/Sheet.h"

#include <ostream>
#include <string>

namespace cli {

namespace {

// RFC 4180: a field holding a comma, a quote or a line break goes in quotes, its
// quotes doubled.
void appendCsvField(std::string& line, const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        line += text;
        return;
    }
    line += '"';
    for (const char c : text) {
        if (c == '"')
            line += '"';
        line += c;
    }
    line += '"';
}

} // namespace

void printSheet(const common::Sheet& sheet, SheetFormat format, std::ostream& out)
{
    // A row at a time: a 1000-rhyme sheet has a million cells.
    std::string line;
    for (int r = 0; r < sheet.rowCount(); ++r) {
        line.clear();
        for (int c = 0; c < sheet.colCount(); ++c) {
            if (format == SheetFormat::Csv) {
                if (c > 0)
                    line += ',';
                appendCsvField(line, sheet.cell(c, r));
            } else {
                // Cell texts come from line files and never hold a line break; a tab
                // typed into a name is passed through as it is.
                if (c > 0)
                    line += '\t';
                line += sheet.cell(c, r);
            }
        }
        line += '\n';
        out << line;
    }
}

} // namespace cli
