#include "common/Controls.h"

#include "common/Sheet.h"

namespace common {

void showRowInDeleteButton(DeleteButton& button, const Sheet& sheet, int row)
{
    if (row == 0) {
        button.setEnabled(false);
        button.setCaption("删除");
        return;
    }
    button.setEnabled(true);
    std::string caption = "删除\"";
    caption.append(sheet.cell(0, row)).append(1, '"');
    button.setCaption(caption);
}

void attachDeleteButton(DeleteButton& button, Sheet& sheet)
{
    sheet.onSelectCell = [&button, &sheet](int /*col*/, int row) { showRowInDeleteButton(button, sheet, row); };
    button.setEnabled(true);
    button.setCaption("删除");
}

} // namespace common
