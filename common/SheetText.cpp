/*
 * Renders a rectangle of a Sheet's cells as delimited text or as an HTML table. appendRow writes
 * one row's fields in the chosen format, quoting through appendQuoted for Csv and QuotedTsv.
 * rowText, sheetText and writeSheet differ only in which rows they take and how each row ends.
 */
#include "common/SheetText.h"

#include "common/Sheet.h"

#include <ostream>

namespace common {

namespace {

// A field holding one of `special` goes in quotes, its quotes doubled.
void appendQuoted(std::string& line, const std::string& text, const char* special)
{
    // A field with none of the special characters goes in bare; in Csv, a"b becomes "a""b".
    if (text.find_first_of(special) == std::string::npos) {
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

void appendRow(std::string& line, const Sheet& sheet, int row, int left, int right, TextFormat format)
{
    for (int c = left; c <= right; ++c) {
        if (format == TextFormat::Csv) {
            if (c > left)
                line += ',';
            appendQuoted(line, sheet.cell(c, row), ",\"\r\n");
        } else if (format == TextFormat::QuotedTsv) {
            if (c > left)
                line += '\t';
            appendQuoted(line, sheet.cell(c, row), "\t\"\r\n");
        } else {
            // Cell texts come from line files and never hold a line break; a tab
            // typed into a name is passed through as it is.
            if (c > left)
                line += '\t';
            line += sheet.cell(c, row);
        }
    }
}

} // namespace

CellRange wholeSheet(const Sheet& sheet)
{
    // A sheet of 3 columns and 4 rows gives left 0, top 0, right 2 and bottom 3, headers included.
    return {0, 0, sheet.colCount() - 1, sheet.rowCount() - 1};
}

std::string rowText(const Sheet& sheet, int row, int left, int right, TextFormat format)
{
    std::string line;
    appendRow(line, sheet, row, left, right, format);
    return line;
}

std::string sheetText(const Sheet& sheet, const CellRange& range, TextFormat format, std::string_view rowEnd)
{
    std::string text;
    for (int r = range.top; r <= range.bottom; ++r) {
        appendRow(text, sheet, r, range.left, range.right, format);
        text += rowEnd;
    }
    return text;
}

std::string sheetHtml(const Sheet& sheet, const CellRange& range)
{
    std::string html = "<table border=\"1\" cellspacing=\"0\">\n";
    for (int r = range.top; r <= range.bottom; ++r) {
        html += "<tr>";
        for (int c = range.left; c <= range.right; ++c) {
            // A cell is a header when its column or its row is fixed, so the corner cells count
            // too.
            const bool header = c < sheet.fixedCols() || r < sheet.fixedRows();
            html += header ? "<th>" : "<td>";
            // Escaping works byte by byte. The bytes of a multibyte UTF-8 character are never one
            // of these four, so they pass unchanged.
            for (const char ch : sheet.cell(c, r)) {
                switch (ch) {
                case '&': html += "&amp;"; break;
                case '<': html += "&lt;"; break;
                case '>': html += "&gt;"; break;
                case '"': html += "&quot;"; break;
                default: html += ch;
                }
            }
            html += header ? "</th>" : "</td>";
        }
        html += "</tr>\n";
    }
    html += "</table>\n";
    return html;
}

void writeSheet(const Sheet& sheet, TextFormat format, std::ostream& out)
{
    // A row at a time: a 1000-rhyme sheet has a million cells.
    std::string line;
    for (int r = 0; r < sheet.rowCount(); ++r) {
        // One line buffer is reused for every row and streamed out before the next row is built.
        line.clear();
        appendRow(line, sheet, r, 0, sheet.colCount() - 1, format);
        line += '\n';
        out << line;
    }
}

} // namespace common
