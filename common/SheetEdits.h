#pragma once
// What a user does to a block of cells at once, as a spreadsheet does it: paste a
// table, fill a range with one value, clear a range; and the history that undoes
// and redoes such steps. Only cells that the user could type into are written:
// never a header cell, never a cell outside the sheet.
#include "common/PastedTable.h"
#include "common/SheetText.h"

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace common {

class Sheet;

// One cell's text before and after a step.
struct CellEdit {
    int col = 0, row = 0;
    std::string before, after;
};

// The cells one user action changed, in the order it wrote them.
struct EditStep {
    std::vector<CellEdit> cells;
    bool empty() const { return cells.empty(); }
};

struct PasteOutcome {
    EditStep step;
    std::size_t written = 0; // cells the table put into the sheet
    std::size_t leftOut = 0; // cells that fell outside the sheet or onto a header
};

// Writes the table into the sheet from [col, row] rightwards and downwards, one
// cell per cell; a one-cell table with a selection of more than one cell fills the
// selection instead. Every cell goes through Sheet::setCell, as typing does.
PasteOutcome pasteTable(Sheet& sheet, const TableRows& table, int col, int row, const CellRange& selection);

// Empties the non-header cells of the range that hold text.
EditStep clearRange(Sheet& sheet, const CellRange& range);

// The steps that can be undone and redone, at most `limit` of them. A step is
// recorded against the sheet's content version after it; any other change of the
// sheet since (a command that computes or rebuilds it) ends the history, since
// undoing across it would undo what the command did too.
class EditHistory {
public:
    explicit EditHistory(std::size_t limit = 200) : limit_(limit) {}

    // `versionBefore` is the sheet's content version before the step began.
    void record(const Sheet& sheet, EditStep step, unsigned long long versionBefore);
    // Both return false when there is nothing (left) to undo or redo.
    bool undo(Sheet& sheet);
    bool redo(Sheet& sheet);
    void clear();
    // The sheet changed since `version` but came back to the same content (a typed
    // text given up): the history goes on as if nothing had happened.
    void carryOver(unsigned long long version, const Sheet& sheet);
    std::size_t undoCount() const { return done_.size(); }

private:
    // Drops the history when someone else changed the sheet.
    void checkCurrent(const Sheet& sheet);

    std::size_t limit_;
    std::deque<EditStep> done_;
    std::vector<EditStep> undone_;
    unsigned long long version_ = 0;
};

} // namespace common
