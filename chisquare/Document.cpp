#include "chisquare/Document.h"

#include "chisquare/Compute.h"
#include "chisquare/Triangle.h"
#include "common/DocumentFile.h"
#include "common/NameLines.h"

#include <utility>

namespace chisquare {

static_assert(common::ToolDocument<Document>);

Document::Document() : DocumentBase(2, 2, 1, 1) {}

void Document::newDocument()
{
    kTriangle.clearToSmallest(sGrid);
    nYun = 0;
    saveFileName.clear();
    showCurrentRow();
}

void Document::addRhyme()
{
    kTriangle.addCategory(sGrid, nYun, editBox());
    showCurrentRow();
}

void Document::deleteRhyme()
{
    // The last rhyme leaves an empty 2 x 2 sheet behind.
    const std::int32_t before = nYun;
    kTriangle.deleteCategory(sGrid, nYun);
    if (nYun != before)
        showCurrentRow();
}

void Document::compute()
{
    computeSheet(sGrid, nYun, numberFormat);
}

void Document::save(common::FileChooser& dialogs)
{
    common::saveThroughDialog(*this, dialogs);
}

void Document::load(common::FileChooser& dialogs)
{
    common::loadThroughDialog(*this, dialogs);
}

void Document::rebuild(FileContents contents)
{
    kTriangle.shrinkToSmallest(sGrid);
    nYun = 0;
    // The sheet is rebuilt the way the user builds it: name into the edit box, add.
    common::addNameLines(contents.names, editBox(), [this] { addRhyme(); });
    kTriangle.readCounts(sGrid, nYun, *contents.counts);
}

// Names centred, figures (upper triangle) right-aligned on light cyan, counts
// right-aligned on the colour the grid chose; the look goes by column and row alone.
common::CellMeaning Document::cellMeaning(int /*sheet*/, int col, int row) const
{
    using common::CellRole;
    if (col == 0 && row == 0)
        return {CellRole::Corner, common::kCentred};
    if (col == 0 || row == 0)
        return {col + row <= nYun ? CellRole::Name : CellRole::Unused, common::kCentred};
    if (col > row)
        return {col <= nYun ? CellRole::Figure : CellRole::Unused, common::kRightCyan};
    return {row <= nYun ? CellRole::Count : CellRole::Unused, common::kRight};
}

} // namespace chisquare
