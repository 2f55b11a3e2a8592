#include "zheindex/Document.h"

#include "common/Integers.h"
#include "zheindex/Compute.h"
#include "zheindex/Triangle.h"

namespace zheindex {

Document::Document(common::EditBox& eYun, common::DeleteButton& bDelete)
    : eYun_(eYun), bDelete_(bDelete)
{
    common::attachDeleteButton(bDelete_, sGrid);
}

void Document::newDocument()
{
    kTriangle.clearToSmallest(sGrid);
    nZhe = 0;
    nZzs = 0;
    saveFileName.clear();
}

void Document::addZhe()
{
    // Digits are names too: the total count comes in through enterTotal only.
    kTriangle.addCategory(sGrid, nZhe, eYun_);
}

void Document::deleteZhe()
{
    // The last zhe leaves an empty 3 x 2 sheet behind, with [1, 0] and nZzs kept.
    // Nothing is recomputed: the totals keep a removed zhe's counts until the next
    // "计算".
    kTriangle.deleteCategory(sGrid, nZhe);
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
