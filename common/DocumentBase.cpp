/*
 * Connects sGrid's select event to the delete button, and hands the commands over from the
 * headless controls to the attached widgets.
 */
#include "common/DocumentBase.h"

namespace common {

DocumentBase::DocumentBase(int cols, int rows, int fixedCols, int fixedRows)
    : sGrid(cols, rows, fixedCols, fixedRows)
{
    sGrid.onSelectCell = [this](int col, int row) { selectCell(col, row); };
}

void DocumentBase::attachControls(EditBox& editBox, DeleteButton& deleteButton)
{
    // This reads through the current pointer before it is repointed, so the widget receives the
    // text in use.
    editBox.setText(editBox_->text());
    deleteButton.setEnabled(headless.bDelete.enabled);
    deleteButton.setCaption(headless.bDelete.caption);
    editBox_ = &editBox;
    deleteButton_ = &deleteButton;
}

void DocumentBase::selectCell(int /*col*/, int row)
{
    showRowInDeleteButton(*deleteButton_, sGrid, row);
}

} // namespace common
