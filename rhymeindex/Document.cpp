#include "rhymeindex/Document.h"

#include <algorithm>

namespace rhymeindex {

Document::Document(common::EditBox& eYun, common::DeleteButton& bDelete)
    : eYun_(eYun), bDelete_(bDelete)
{
    // The delete button follows sGrid's rows; sg has none to delete through it.
    common::attachDeleteButton(bDelete_, sGrid);
    sg.setCell(0, 1, "合计");
}

void Document::newDocument()
{
    // Empty first, then shrink: a shrink that moves the current cell names an empty
    // row in the delete caption, never a rhyme of the old sheet.
    sGrid.clear();
    sGrid.setColCount(3);
    sGrid.setRowCount(2);
    nBzy = 0;
    nFbzy = 0;
    // One column: the pair columns go, and with them sg's fixed column.
    sg.clear();
    sg.setColCount(1);
    sg.setRowCount(2);
    sg.setCell(0, 1, "合计");
    nGroup = 0;
    saveFileName.clear();
}

void Document::addInGroupRhyme()
{
    const std::string name = eYun_.text();
    if (name.empty()) {
        eYun_.setFocus();
        return;
    }
    ++nBzy;
    const int a = nBzy;
    if (sGrid.colCount() < a + 2)
        sGrid.setColCount(a + 2);
    if (sGrid.rowCount() < a + nFbzy + 1)
        sGrid.setRowCount(a + nFbzy + 1);
    sGrid.setCell(a + 1, 0, name);
    // The new rhyme's row goes between the in-group and the out-of-group rows; the
    // out-of-group rows move down with all their counts.
    if (nFbzy > 0)
        sGrid.insertRow(a);
    sGrid.setCell(0, a, name);

    // The pair columns of the new rhyme with every in-group rhyme up to itself.
    for (int q = 1; q <= a; ++q) {
        const int p = sg.colCount();
        sg.setColCount(p + 1);
        sg.setCell(p, 0, name + "," + sGrid.cell(0, q));
        sg.setFixedCols(1);
    }
    eYun_.setText("");
    eYun_.setFocus();
}

void Document::addOutOfGroupRhyme()
{
    const std::string name = eYun_.text();
    if (name.empty()) {
        eYun_.setFocus();
        return;
    }
    ++nFbzy;
    if (sGrid.rowCount() < nBzy + nFbzy + 1)
        sGrid.setRowCount(nBzy + nFbzy + 1);
    sGrid.setCell(0, nBzy + nFbzy, name);
    eYun_.setText("");
    eYun_.setFocus();
}

void Document::deleteRhyme()
{
    const int r = sGrid.row();
    if (r == 0 || r > nBzy + nFbzy)
        return;
    sGrid.removeRow(r);
    if (r <= nBzy) {
        sGrid.removeColumn(r + 1);
        // Highest column first, so that the columns still to go keep their places:
        // the pairs (a, r) for a = nBzy down to r, then (r, q) for q = r - 1 down to 1.
        for (int a = nBzy; a >= r; --a)
            sg.removeColumn(static_cast<int>(pairColumn(a, r)));
        for (int q = r - 1; q >= 1; --q)
            sg.removeColumn(static_cast<int>(pairColumn(r, q)));
        --nBzy;
        // Shrinking to one column also drops sg's fixed column.
        sg.setColCount(static_cast<int>(pairColumn(nBzy, nBzy)) + 1);
    } else {
        --nFbzy;
    }
    // Rows before columns: a shrink that moves the current cell up finds the moved
    // names already in place for the caption.
    sGrid.setRowCount(std::max(2, nBzy + nFbzy + 1));
    sGrid.setColCount(std::max(3, nBzy + 2));
}

void Document::selectCell(int /*col*/, int row)
{
    common::showRowInDeleteButton(bDelete_, sGrid, row);
}

} // namespace rhymeindex
