#pragma once
// The string grid's rules, without the widget: a document lives in a Sheet as cell
// texts, and the grid widget only shows and edits it.
//
// Cells are addressed [column, row] from 0. A cell never written reads as empty.
// Any cell may be written, also outside the current size; it shows once the sheet
// grows to include it. Shrinking discards every cell outside the new size.
#include <functional>
#include <string>
#include <vector>

namespace common {

class Sheet {
public:
    Sheet(int colCount, int rowCount, int fixedCols, int fixedRows);

    const std::string& cell(int col, int row) const;
    void setCell(int col, int row, std::string text);

    int colCount() const { return colCount_; }
    int rowCount() const { return rowCount_; }
    // A value below 1 gives 1. A value not above the fixed count first lowers the
    // fixed count to value - 1 and puts the current cell on the first non-fixed cell
    // (without the select event). A shrink that leaves the current cell outside moves
    // it to the last remaining column or row, firing the select event first.
    void setColCount(int count);
    void setRowCount(int count);

    int fixedCols() const { return fixedCols_; }
    int fixedRows() const { return fixedRows_; }
    // Must stay below the column (row) count. Raising it moves a current cell that
    // became fixed to the first non-fixed cell, without the select event.
    void setFixedCols(int count);
    void setFixedRows(int count);

    // The current cell: always a non-fixed cell.
    int col() const { return col_; }
    int row() const { return row_; }
    // Moves the current cell as the user does (mouse, keys): fires the select event
    // for the new place, then moves. A fixed or outside target is ignored.
    void selectCell(int col, int row);

    // Fired before the current cell moves, with its new column and row.
    std::function<void(int col, int row)> onSelectCell;
    // Fired after any change of texts, size, fixed counts or current cell, so that a
    // view can repaint. Cheap to fire often.
    std::function<void()> onChanged;
    // Counts the changes of texts, size and fixed counts (not the moves of the
    // current cell): whoever remembers a value can tell whether anyone else changed
    // the sheet since.
    unsigned long long contentVersion() const { return version_; }

    // Removes a row (a column): every row below it (column right of it) moves up
    // (left) by one with all its cells, and the last row (column) is left empty. The
    // size is unchanged: the caller shrinks the sheet when its layout says so.
    void removeRow(int row);
    void removeColumn(int col);
    // Moves every row from `row` on down by one (the last row's cells go past the
    // end and are discarded) and leaves row `row` empty. The size is unchanged.
    void insertRow(int row);
    // Empties every cell, keeping size and fixed counts.
    void clear();

private:
    void changed()
    {
        ++version_;
        if (onChanged)
            onChanged();
    }
    void moveInside();

    // rows_[r][c]; a row may be shorter than colCount_, and rows_ shorter than rowCount_.
    std::vector<std::vector<std::string>> rows_;
    int colCount_;
    int rowCount_;
    int fixedCols_;
    int fixedRows_;
    int col_;
    int row_;
    unsigned long long version_ = 0;
};

} // namespace common
