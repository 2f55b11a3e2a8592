/*
 * Keeps a grid's cell texts in rows that grow only as far as a non-empty text needs, together with
 * its size, its fixed header counts and its current cell. Every change of texts, size or fixed
 * counts goes through changed(), which bumps the content version and fires onChanged. A move of
 * the current cell fires onChanged without a new version.
 */
#include "common/Sheet.h"

#include <algorithm>

namespace common {

namespace {
// cell() returns a reference, so every unstored cell refers to this one empty string.
const std::string kEmpty;
}

// The clamps read colCount_ and rowCount_, which are declared, and so initialised, before the
// fixed counts. Sheet(0, 5, 3, 1) gives 1 column, 0 fixed columns and current cell [0, 1].
Sheet::Sheet(int colCount, int rowCount, int fixedCols, int fixedRows)
    : colCount_(std::max(1, colCount)), rowCount_(std::max(1, rowCount)),
      fixedCols_(std::clamp(fixedCols, 0, colCount_ - 1)),
      fixedRows_(std::clamp(fixedRows, 0, rowCount_ - 1)), col_(fixedCols_), row_(fixedRows_)
{
}

const std::string& Sheet::cell(int col, int row) const
{
    if (row < 0 || col < 0 || static_cast<std::size_t>(row) >= rows_.size())
        return kEmpty;
    const auto& cells = rows_[row];
    return static_cast<std::size_t>(col) < cells.size() ? cells[col] : kEmpty;
}

void Sheet::setCell(int col, int row, std::string text)
{
    if (col < 0 || row < 0)
        return;
    if (static_cast<std::size_t>(row) >= rows_.size()) {
        // Writing an empty text beyond storage returns without calling changed(), so the content
        // version stays put.
        if (text.empty())
            return; // an empty cell needs no storage
        rows_.resize(row + 1);
    }
    auto& cells = rows_[row];
    if (static_cast<std::size_t>(col) >= cells.size()) {
        if (text.empty())
            return;
        cells.resize(col + 1);
    }
    cells[col] = std::move(text);
    changed();
}

void Sheet::setColCount(int count)
{
    count = std::max(1, count);
    if (count <= fixedCols_) {
        fixedCols_ = count - 1;
        col_ = fixedCols_;
        row_ = fixedRows_;
    }
    if (count < colCount_) {
        for (auto& cells : rows_)
            if (cells.size() > static_cast<std::size_t>(count))
                cells.resize(count);
    }
    colCount_ = count;
    // With 1 fixed column, current column 4 and a new count of 3, the select event gets column 2
    // before col_ changes.
    if (col_ >= colCount_) {
        const int newCol = colCount_ - 1;
        if (onSelectCell)
            onSelectCell(newCol, row_);
        col_ = newCol;
    }
    changed();
}

void Sheet::setRowCount(int count)
{
    count = std::max(1, count);
    if (count <= fixedRows_) {
        fixedRows_ = count - 1;
        col_ = fixedCols_;
        row_ = fixedRows_;
    }
    if (rows_.size() > static_cast<std::size_t>(count))
        rows_.resize(count);
    rowCount_ = count;
    if (row_ >= rowCount_) {
        const int newRow = rowCount_ - 1;
        if (onSelectCell)
            onSelectCell(col_, newRow);
        row_ = newRow;
    }
    changed();
}

void Sheet::setFixedCols(int count)
{
    fixedCols_ = std::clamp(count, 0, colCount_ - 1);
    if (col_ < fixedCols_)
        col_ = fixedCols_;
    changed();
}

void Sheet::setFixedRows(int count)
{
    fixedRows_ = std::clamp(count, 0, rowCount_ - 1);
    if (row_ < fixedRows_)
        row_ = fixedRows_;
    changed();
}

void Sheet::selectCell(int col, int row)
{
    if (col < fixedCols_ || row < fixedRows_ || col >= colCount_ || row >= rowCount_)
        return;
    if (col == col_ && row == row_)
        return;
    if (onSelectCell)
        onSelectCell(col, row);
    col_ = col;
    row_ = row;
    // A move changes no content.
    if (onChanged)
        onChanged();
}

void Sheet::removeRow(int row)
{
    if (row < 0 || row >= rowCount_)
        return;
    // Rows past rows_ are empty already; erasing a stored row shifts the stored rows below it up
    // by one.
    if (static_cast<std::size_t>(row) < rows_.size())
        rows_.erase(rows_.begin() + row);
    changed();
}

void Sheet::removeColumn(int col)
{
    if (col < 0 || col >= colCount_)
        return;
    for (auto& cells : rows_)
        if (static_cast<std::size_t>(col) < cells.size())
            cells.erase(cells.begin() + col);
    changed();
}

void Sheet::insertRow(int row)
{
    if (row < 0 || row >= rowCount_)
        return;
    // A row at or past the end of storage needs nothing moved. Otherwise the trim drops the row
    // pushed beyond rowCount_.
    if (static_cast<std::size_t>(row) < rows_.size()) {
        rows_.insert(rows_.begin() + row, std::vector<std::string>{});
        if (rows_.size() > static_cast<std::size_t>(rowCount_))
            rows_.resize(rowCount_);
    }
    changed();
}

void Sheet::clear()
{
    rows_.clear();
    changed();
}

} // namespace common
