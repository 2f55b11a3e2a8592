#include "chisquare/Document.h"

#include "chisquare/Compute.h"

namespace chisquare {

Document::Document(common::EditBox& eYun, common::DeleteButton& bDelete)
    : eYun_(eYun), bDelete_(bDelete)
{
    // The delete caption follows every move of the current cell, also the moves a
    // shrink makes; the sheet fires the event before the cell moves.
    sGrid.onSelectCell = [this](int col, int row) { selectCell(col, row); };
    bDelete_.setEnabled(true);
    bDelete_.setCaption("删除");
}

void Document::newDocument()
{
    // Empty first, then shrink: a shrink that moves the current cell names an empty
    // row in the delete caption, never a rhyme of the old sheet.
    sGrid.clear();
    sGrid.setColCount(2);
    sGrid.setRowCount(2);
    nYun = 0;
    saveFileName.clear();
}

void Document::addRhyme()
{
    const std::string name = eYun_.text();
    if (name.empty()) {
        eYun_.setFocus();
        return;
    }
    // The name is taken as typed: blanks and repeats are the user's business.
    ++nYun;
    // The first rhyme fits the 2 x 2 sheet; what the user typed into [1, 1] becomes
    // its diagonal count.
    if (sGrid.colCount() < nYun + 1)
        sGrid.setColCount(nYun + 1);
    if (sGrid.rowCount() < nYun + 1)
        sGrid.setRowCount(nYun + 1);
    sGrid.setCell(nYun, 0, name);
    sGrid.setCell(0, nYun, name);
    eYun_.setText("");
    eYun_.setFocus();
}

void Document::deleteRhyme()
{
    const int r = sGrid.row();
    if (r == 0 || r > nYun)
        return;
    if (nYun == 1) {
        // The sheet never drops below 2 x 2: the last rhyme leaves an empty sheet
        // behind, with the current cell where it was.
        sGrid.setCell(1, 0, "");
        sGrid.setCell(0, 1, "");
        sGrid.setCell(1, 1, "");
        nYun = 0;
        return;
    }
    // Rows first, so that a shrink moving the current cell up already finds the
    // moved names in column 0 for the caption; then the columns.
    sGrid.removeRow(r);
    sGrid.setRowCount(sGrid.rowCount() - 1);
    sGrid.removeColumn(r);
    sGrid.setColCount(sGrid.colCount() - 1);
    --nYun;
}

void Document::selectCell(int /*col*/, int row)
{
    common::showRowInDeleteButton(bDelete_, sGrid, row);
}

void Document::compute()
{
    computeSheet(sGrid, nYun);
}

} // namespace chisquare
