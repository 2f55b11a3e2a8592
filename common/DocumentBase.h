#pragma once
// What every tool's document has besides its own sheets and counters: the sheet
// sGrid whose rows the delete button follows, the save dialog's file name, the
// number format its figures are written in, and the two controls its commands
// use. A document starts on headless controls of its own, so the batch command, a
// test or a benchmark needs nothing but the document; a window attaches its widgets.
#include "common/Controls.h"
#include "common/NumberFormat.h"
#include "common/Sheet.h"

#include <string>
#include <vector>

namespace common {

class DocumentBase {
public:
    DocumentBase(const DocumentBase&) = delete;
    DocumentBase& operator=(const DocumentBase&) = delete;

    // From now on the commands use these widgets; they take over the headless
    // controls' text, caption and state. Both must outlive the document's use.
    void attachControls(EditBox& editBox, DeleteButton& deleteButton);

    // sGrid's select event (the grid's handler sGridSelectCell): the delete button
    // names the row that becomes current. Wired once, when the document is made.
    void selectCell(int col, int row);
    // Shows sGrid's current row in the delete button again. Every command that
    // changes the names or moves the rows ends with it, so that the button names the
    // row a click would delete even when the current cell itself did not move.
    void showCurrentRow() { showRowInDeleteButton(*deleteButton_, sGrid, sGrid.row()); }

    EditBox& editBox() { return *editBox_; }
    DeleteButton& deleteButton() { return *deleteButton_; }

    // The controls in use while no window is attached.
    struct Headless {
        HeadlessEditBox eYun;
        HeadlessDeleteButton bDelete;
    };
    Headless headless;

    Sheet sGrid;
    // The save dialog's file name: the document's current file name.
    std::string saveFileName;
    // How figures are written: the window and the batch command hand in the user's.
    NumberFormat numberFormat;
    // The contents as the document was last made, renewed, loaded or saved
    // (UnsavedChanges.h); empty until someone marks it.
    std::vector<unsigned long long> unchangedStamp;

protected:
    // sGrid's size and header counts as the tool creates it.
    DocumentBase(int cols, int rows, int fixedCols, int fixedRows);
    ~DocumentBase() = default;

private:
    EditBox* editBox_ = &headless.eYun;
    DeleteButton* deleteButton_ = &headless.bDelete;
};

} // namespace common
