#include "zheindex/Document.h"

#include "common/Integers.h"
#include "zheindex/Compute.h"

namespace zheindex {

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
    // row in the delete caption, never a zhe of the old sheet.
    sGrid.clear();
    sGrid.setColCount(3);
    sGrid.setRowCount(2);
    nZhe = 0;
    nZzs = 0;
    saveFileName.clear();
}

void Document::addZhe()
{
    const std::string name = eYun_.text();
    if (name.empty()) {
        eYun_.setFocus();
        return;
    }
    // The name is taken as typed: blanks, digits and repeats are the user's business.
    ++nZhe;
    // The first zhe fits the 3 x 2 sheet; what the user typed into [2, 1] becomes
    // its diagonal count.
    if (sGrid.colCount() < nZhe + 2)
        sGrid.setColCount(nZhe + 2);
    if (sGrid.rowCount() < nZhe + 1)
        sGrid.setRowCount(nZhe + 1);
    sGrid.setCell(nZhe + 1, 0, name);
    sGrid.setCell(0, nZhe, name);
    eYun_.setText("");
    eYun_.setFocus();
}

void Document::deleteZhe()
{
    const int r = sGrid.row();
    if (r == 0 || r > nZhe)
        return;
    if (nZhe == 1) {
        // The sheet never drops below 3 x 2: the last zhe leaves the empty sheet
        // behind, with the current cell where it was and [1, 0] and nZzs kept.
        sGrid.setCell(2, 0, "");
        sGrid.setCell(0, 1, "");
        sGrid.setCell(1, 1, "");
        sGrid.setCell(2, 1, "");
        nZhe = 0;
        return;
    }
    // Rows first, so that a shrink moving the current cell up already finds the
    // moved names in column 0 for the caption; then the columns. Nothing is
    // recomputed: the totals keep the removed zhe's counts until the next "计算".
    sGrid.removeRow(r);
    sGrid.setRowCount(sGrid.rowCount() - 1);
    sGrid.removeColumn(r + 1);
    sGrid.setColCount(sGrid.colCount() - 1);
    --nZhe;
}

void Document::enterTotal()
{
    // [1, 0] shows the digits even when they make no 32-bit number; nZzs then keeps
    // its value. The edit box keeps its text, so a name typed there can still be
    // added next.
    sGrid.setCell(1, 0, common::KeepDigits(eYun_.text()));
    nZzs = common::StrToInt(sGrid.cell(1, 0));
}

void Document::selectCell(int /*col*/, int row)
{
    common::showRowInDeleteButton(bDelete_, sGrid, row);
}

void Document::compute()
{
    computeSheet(sGrid, nZhe, nZzs);
}

} // namespace zheindex
