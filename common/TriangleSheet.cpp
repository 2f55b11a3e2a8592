#include "common/TriangleSheet.h"

#include "common/Controls.h"
#include "common/Sheet.h"
#include "common/TextFile.h"

namespace common {

void TriangleSheet::clearToSmallest(Sheet& sheet) const
{
    // Empty first, then shrink: a shrink that moves the current cell names an empty
    // row in the delete caption, never a category of the old sheet.
    sheet.clear();
    sheet.setColCount(minCols());
    sheet.setRowCount(kMinRows);
}

void TriangleSheet::shrinkToSmallest(Sheet& sheet) const
{
    sheet.setColCount(minCols());
    sheet.setRowCount(kMinRows);
    for (int r = 0; r < kMinRows; ++r)
        for (int c = 0; c < minCols(); ++c)
            sheet.setCell(c, r, "");
}

void TriangleSheet::addCategory(Sheet& sheet, std::int32_t& n, EditBox& edit) const
{
    const std::string name = edit.text();
    if (name.empty()) {
        edit.setFocus();
        return;
    }
    ++n;
    // The first category fits the smallest sheet; what the user typed into its
    // diagonal cell becomes its count.
    if (sheet.colCount() < column(n) + 1)
        sheet.setColCount(column(n) + 1);
    if (sheet.rowCount() < n + 1)
        sheet.setRowCount(n + 1);
    sheet.setCell(column(n), 0, name);
    sheet.setCell(0, n, name);
    edit.setText("");
    edit.setFocus();
}

void TriangleSheet::deleteCategory(Sheet& sheet, std::int32_t& n) const
{
    const int r = sheet.row();
    if (r == 0 || r > n)
        return;
    if (n == 1) {
        // The sheet never drops below its smallest size: the last category leaves
        // its name cell and row 1 empty, the other header cells as they were and the
        // current cell where it was.
        sheet.setCell(column(1), 0, "");
        for (int c = 0; c < minCols(); ++c)
            sheet.setCell(c, 1, "");
        n = 0;
        return;
    }
    // Rows first, so that a shrink moving the current cell up already finds the
    // moved names in column 0 for the caption; then the columns.
    sheet.removeRow(r);
    sheet.setRowCount(sheet.rowCount() - 1);
    sheet.removeColumn(column(r));
    sheet.setColCount(sheet.colCount() - 1);
    --n;
}

std::size_t TriangleSheet::countCellCount(std::int32_t n)
{
    const std::size_t size = n > 0 ? static_cast<std::size_t>(n) : 0;
    return size * (size + 1) / 2;
}

void TriangleSheet::appendCounts(const Sheet& sheet, std::int32_t n, std::vector<std::string>& lines) const
{
    for (int r = 1; r <= n; ++r)
        for (int q = 1; q <= r; ++q)
            lines.push_back(sheet.cell(column(q), r));
}

void TriangleSheet::readCounts(Sheet& sheet, std::int32_t n, LineReader& lines) const
{
    for (int r = 1; r <= n; ++r)
        for (int q = 1; q <= r; ++q)
            sheet.setCell(column(q), r, lines.next());
}

} // namespace common
