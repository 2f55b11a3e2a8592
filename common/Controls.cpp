/*
 * Builds the delete button's caption from the current row and applies it, disabling the button on
 * the header row.
 */
#include "common/Controls.h"

#include "common/Sheet.h"

namespace common {

std::string deleteCaption(const Sheet& sheet, int row)
{
    if (row == 0)
        return "删除";
    std::string caption = "删除\"";
    caption.append(sheet.cell(0, row)).append(1, '"');
    return caption;
}

void showRowInDeleteButton(DeleteButton& button, const Sheet& sheet, int row)
{
    button.setEnabled(row != 0);
    button.setCaption(deleteCaption(sheet, row));
}

} // namespace common
