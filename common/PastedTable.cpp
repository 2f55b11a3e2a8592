#include "common/PastedTable.h"

namespace common {

TableRows parsePastedTable(std::string_view text)
{
    TableRows rows;
    std::vector<std::string> row;
    std::string field;
    bool rowOpen = false; // something of the current row has been read
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto endField = [&] {
        row.push_back(std::move(field));
        field.clear();
    };
    auto endRow = [&] {
        endField();
        rows.push_back(std::move(row));
        row.clear();
        rowOpen = false;
    };
    while (i < n) {
        const char c = text[i];
        if (c == '"' && field.empty()) {
            // A quoted field: up to the quote that is not doubled.
            rowOpen = true;
            ++i;
            while (i < n) {
                if (text[i] == '"') {
                    if (i + 1 < n && text[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text[i++];
            }
            continue;
        }
        if (c == '\t') {
            rowOpen = true;
            endField();
            ++i;
        } else if (c == '\r' || c == '\n') {
            endRow();
            i += (c == '\r' && i + 1 < n && text[i + 1] == '\n') ? 2 : 1;
        } else {
            rowOpen = true;
            field += c;
            ++i;
        }
    }
    if (rowOpen)
        endRow();
    // Empty lines at the end are line ends, not rows of empty cells to paste.
    while (!rows.empty() && rows.back().size() == 1 && rows.back()[0].empty())
        rows.pop_back();
    return rows;
}

} // namespace common
