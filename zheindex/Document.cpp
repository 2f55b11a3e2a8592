#include "zheindex/Document.h"

#include "common/DocumentFile.h"
#include "common/Integers.h"
#include "common/NameLines.h"
#include "zheindex/Compute.h"
#include "zheindex/Triangle.h"

#include <utility>

namespace zheindex {

static_assert(common::ToolDocument<Document>);

Document::Document() : DocumentBase(3, 2, 2, 1) {}

void Document::newDocument()
{
    kTriangle.clearToSmallest(sGrid);
    nZhe = 0;
    nZzs = 0;
    saveFileName.clear();
    showCurrentRow();
}

void Document::addZhe()
{
    // Digits are names too: the total count comes in through enterTotal only.
    kTriangle.addCategory(sGrid, nZhe, editBox());
    showCurrentRow();
}

void Document::deleteZhe()
{
    // The last zhe leaves an empty 3 x 2 sheet behind, with [1, 0] and nZzs kept.
    // Nothing is recomputed: the totals keep a removed zhe's counts until the next
    // "计算".
    const std::int32_t before = nZhe;
    kTriangle.deleteCategory(sGrid, nZhe);
    if (nZhe != before)
        showCurrentRow();
}

void Document::enterTotal()
{
    // [1, 0] shows the digits even when they make no 32-bit number; nZzs then keeps
    // its value. The edit box keeps its text, so a name typed there can still be
    // added next.
    sGrid.setCell(1, 0, common::KeepDigits(editBox().text()));
    nZzs = common::StrToInt(sGrid.cell(1, 0));
}

void Document::compute()
{
    computeSheet(sGrid, nZhe, nZzs, numberFormat);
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
    nZhe = 0;
    nZzs = contents.nZzs;
    sGrid.setCell(1, 0, std::move(contents.totalLine));
    // The sheet is rebuilt the way the user builds it: name into the edit box, add.
    common::addNameLines(contents.names, editBox(), [this] { addZhe(); });
    // Only the zhe actually added get count lines; lines past them are not read.
    kTriangle.readCounts(sGrid, nZhe, *contents.counts);
}

// Names (column 0 with the corner, and row 0 from column 2) centred; the upper
// triangle, where the indexes go, right-aligned on light cyan whether filled or
// not; the total character count, the totals and the counts right-aligned on the
// colour the grid chose. The look goes by column and row alone.
common::CellMeaning Document::cellMeaning(int /*sheet*/, int col, int row) const
{
    using common::CellRole;
    if (col == 0 && row == 0)
        return {CellRole::Corner, common::kCentred};
    if (col == 0)
        return {row <= nZhe ? CellRole::Name : CellRole::Unused, common::kCentred};
    if (row == 0 && col >= 2)
        return {col - 1 <= nZhe ? CellRole::Name : CellRole::Unused, common::kCentred};
    if (row == 0)
        return {CellRole::CharacterTotal, common::kRight};
    if (col >= row + 2)
        return {col - 1 <= nZhe ? CellRole::Figure : CellRole::Unused, common::kRightCyan};
    if (col == 1)
        return {row <= nZhe ? CellRole::Total : CellRole::Unused, common::kRight};
    return {row <= nZhe ? CellRole::Count : CellRole::Unused, common::kRight};
}

} // namespace zheindex
