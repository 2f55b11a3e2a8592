/*
 * Writes pasted tables and cleared ranges into a Sheet cell by cell and records each changed
 * cell's old and new text in an EditStep, which EditHistory keeps. The history remembers the
 * content version it last saw. Record, undo and redo compare that version with the sheet's and
 * drop every step once another change came in between.
 */
#include "common/SheetEdits.h"

#include "common/Sheet.h"

#include <algorithm>
#include <utility>

namespace common {

namespace {

bool writable(const Sheet& sheet, int col, int row)
{
    return col >= sheet.fixedCols() && row >= sheet.fixedRows() && col < sheet.colCount() && row < sheet.rowCount();
}

void write(Sheet& sheet, EditStep& step, int col, int row, const std::string& text)
{
    // before refers into the sheet's storage, so it is copied into the CellEdit ahead of setCell,
    // which overwrites it. An unchanged cell adds no edit.
    const std::string& before = sheet.cell(col, row);
    if (before == text)
        return;
    step.cells.push_back(CellEdit{col, row, before, text});
    sheet.setCell(col, row, text);
}

} // namespace

PasteOutcome pasteTable(Sheet& sheet, const TableRows& table, int col, int row, const CellRange& selection)
{
    PasteOutcome outcome;
    const bool oneCell = table.size() == 1 && table[0].size() == 1;
    const bool rangeSelected = selection.right > selection.left || selection.bottom > selection.top;
    if (oneCell && rangeSelected) {
        for (int r = selection.top; r <= selection.bottom; ++r)
            for (int c = selection.left; c <= selection.right; ++c) {
                if (!writable(sheet, c, r)) {
                    ++outcome.leftOut;
                    continue;
                }
                write(sheet, outcome.step, c, r, table[0][0]);
                ++outcome.written;
            }
        return outcome;
    }
    // Coordinates are summed in long long so that a start near the int limit cannot overflow, and
    // the int casts happen only for values below the counts. A 2-row, 3-column table at [5, 9] in
    // a sheet of 7 columns and 10 rows writes [5, 9] and [6, 9] and leaves out 4 cells.
    for (std::size_t i = 0; i < table.size(); ++i)
        for (std::size_t j = 0; j < table[i].size(); ++j) {
            const long long c = col + static_cast<long long>(j);
            const long long r = row + static_cast<long long>(i);
            if (c >= sheet.colCount() || r >= sheet.rowCount()
                || !writable(sheet, static_cast<int>(c), static_cast<int>(r))) {
                ++outcome.leftOut;
                continue;
            }
            write(sheet, outcome.step, static_cast<int>(c), static_cast<int>(r), table[i][j]);
            ++outcome.written;
        }
    return outcome;
}

EditStep clearRange(Sheet& sheet, const CellRange& range)
{
    EditStep step;
    const std::string empty;
    // The loops skip header rows and columns and stop at the sheet's last cell. Because write
    // skips cells that are already empty, the step holds only cells that held text.
    for (int r = std::max(range.top, sheet.fixedRows()); r <= std::min(range.bottom, sheet.rowCount() - 1); ++r)
        for (int c = std::max(range.left, sheet.fixedCols()); c <= std::min(range.right, sheet.colCount() - 1); ++c)
            write(sheet, step, c, r, empty);
    return step;
}

void EditHistory::checkCurrent(const Sheet& sheet)
{
    if (sheet.contentVersion() != version_)
        clear();
}

void EditHistory::record(const Sheet& sheet, EditStep step, unsigned long long versionBefore)
{
    if (step.empty())
        return;
    const unsigned long long after = sheet.contentVersion();
    // A mismatch means the sheet changed after the last recorded step, undo or redo, so the older
    // steps are dropped.
    if (versionBefore != version_)
        clear();
    done_.push_back(std::move(step));
    if (done_.size() > limit_)
        done_.pop_front();
    undone_.clear();
    version_ = after;
}

bool EditHistory::undo(Sheet& sheet)
{
    checkCurrent(sheet);
    if (done_.empty())
        return false;
    EditStep step = std::move(done_.back());
    done_.pop_back();
    // Restoring in reverse order leaves a cell written twice in one step with its earliest before
    // text.
    for (auto it = step.cells.rbegin(); it != step.cells.rend(); ++it)
        sheet.setCell(it->col, it->row, it->before);
    version_ = sheet.contentVersion();
    undone_.push_back(std::move(step));
    return true;
}

bool EditHistory::redo(Sheet& sheet)
{
    checkCurrent(sheet);
    if (undone_.empty())
        return false;
    EditStep step = std::move(undone_.back());
    undone_.pop_back();
    for (const CellEdit& edit : step.cells)
        sheet.setCell(edit.col, edit.row, edit.after);
    version_ = sheet.contentVersion();
    done_.push_back(std::move(step));
    return true;
}

void EditHistory::carryOver(unsigned long long version, const Sheet& sheet)
{
    if (version_ == version)
        version_ = sheet.contentVersion();
}

void EditHistory::clear()
{
    done_.clear();
    undone_.clear();
}

} // namespace common
