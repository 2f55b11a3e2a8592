#include "chisquare/Document.h"

#include "chisquare/Compute.h"
#include "chisquare/Triangle.h"

namespace chisquare {

Document::Document(common::EditBox& eYun, common::DeleteButton& bDelete)
    : eYun_(eYun), bDelete_(bDelete)
{
    common::attachDeleteButton(bDelete_, sGrid);
}

void Document::newDocument()
{
    kTriangle.clearToSmallest(sGrid);
    nYun = 0;
    saveFileName.clear();
}

void Document::addRhyme()
{
    kTriangle.addCategory(sGrid, nYun, eYun_);
}

void Document::deleteRhyme()
{
    // The last rhyme leaves an empty 2 x 2 sheet behind.
    kTriangle.deleteCategory(sGrid, nYun);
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
