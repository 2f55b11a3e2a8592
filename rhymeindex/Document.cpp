#include "rhymeindex/Document.h"

#include "common/DocumentFile.h"

#include <algorithm>

namespace rhymeindex {

static_assert(common::ToolDocument<Document>);

// The delete button follows sGrid's rows; sg has none to delete through it.
Document::Document() : DocumentBase(3, 2, 2, 1)
{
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
    showCurrentRow();
}

void Document::addInGroupRhyme()
{
    const std::string name = editBox().text();
    if (name.empty()) {
        editBox().setFocus();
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
    editBox().setText("");
    editBox().setFocus();
    showCurrentRow();
}

void Document::addOutOfGroupRhyme()
{
    const std::string name = editBox().text();
    if (name.empty()) {
        editBox().setFocus();
        return;
    }
    ++nFbzy;
    if (sGrid.rowCount() < nBzy + nFbzy + 1)
        sGrid.setRowCount(nBzy + nFbzy + 1);
    sGrid.setCell(0, nBzy + nFbzy, name);
    editBox().setText("");
    editBox().setFocus();
    showCurrentRow();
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
    showCurrentRow();
}

// sGrid: names centred; the indexes above the diagonal right-aligned on light cyan;
// the out-of-group counts on light yellow; totals and in-group counts right-aligned
// on the colour the grid chose. sg: group numbers, "合计" and the pair headers
// centred (column 0 also before it becomes a header column); the sum row
// right-aligned on light cyan; the group counts on the grid's colour.
common::CellMeaning Document::cellMeaning(int sheet, int col, int row) const
{
    using common::CellRole;
    if (sheet == 1) {
        const bool sumRow = row == sg.rowCount() - 1;
        if (col == 0 && row == 0)
            return {CellRole::Corner, common::kCentred};
        if (row == 0)
            return {col <= pairColumn(nBzy, nBzy) ? CellRole::PairHeader : CellRole::Unused, common::kCentred};
        if (col == 0)
            return {sumRow ? CellRole::SumLabel : row <= nGroup ? CellRole::GroupNumber : CellRole::Unused,
                    common::kCentred};
        if (sumRow)
            return {CellRole::GroupSum, common::kRightCyan};
        return {row <= nGroup ? CellRole::GroupCount : CellRole::Unused, common::kRight};
    }
    const int rhymes = nBzy + nFbzy;
    if (col == 0 && row == 0)
        return {CellRole::Corner, common::kCentred};
    if (col == 0)
        return {row <= rhymes ? CellRole::Name : CellRole::Unused, common::kCentred};
    if (row == 0 && col >= 2)
        return {col - 1 <= nBzy ? CellRole::Name : CellRole::Unused, common::kCentred};
    if (row == 0)
        return {CellRole::GrandTotal, common::kRight};
    if (col - row >= 2)
        return {col - 1 <= nBzy ? CellRole::Figure : CellRole::Unused, common::kRightCyan};
    if (col == 1)
        return {row <= rhymes ? CellRole::Total : CellRole::Unused, common::kRight};
    if (row > nBzy)
        return {row <= rhymes && col - 1 <= nBzy ? CellRole::OutOfGroupCount : CellRole::Unused,
                common::kRightYellow};
    return {CellRole::Count, common::kRight};
}

} // namespace rhymeindex
