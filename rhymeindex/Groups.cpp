// The data groups: the rows of sg between its header row and the sum row "合计".
#include "rhymeindex/Document.h"

#include "common/Integers.h"

namespace rhymeindex {

void Document::addGroup()
{
    // The new group goes just above the sum row, which moves down with its label and
    // its sums unchanged.
    const int sumRow = sg.rowCount() - 1;
    sg.setRowCount(sumRow + 2);
    sg.insertRow(sumRow);
    ++nGroup;
    sg.setCell(0, nGroup, common::IntToStr(nGroup));
}

void Document::deleteGroup()
{
    const int r = sg.row();
    if (r == 0 || r == sg.rowCount() - 1)
        return; // the header or the sum row: no group there
    sg.removeRow(r);
    sg.setRowCount(sg.rowCount() - 1);
    --nGroup;
    // The groups after it move up one; all are numbered again by their place.
    for (int g = 1; g <= nGroup; ++g)
        sg.setCell(0, g, common::IntToStr(g));
}

void Document::sumGroups()
{
    if (nGroup <= 0 || sg.colCount() <= 1)
        return;
    const int sumRow = nGroup + 1;
    for (int k = 1; k < sg.colCount(); ++k) {
        std::int32_t total = 0;
        for (int g = 1; g <= nGroup; ++g) {
            const std::string& text = sg.cell(k, g);
            bool digits = !text.empty();
            for (const char c : text)
                digits = digits && c >= '0' && c <= '9';
            if (!digits)
                sg.setCell(k, g, common::KeepDigits(text));
            total = common::addInt32(total, common::StrToInt(sg.cell(k, g)));
        }
        sg.setCell(k, sumRow, common::IntToStr(total));
    }
}

} // namespace rhymeindex
