#pragma once
// The chi-square tool's document: the sheet sGrid, the counter nYun and the save
// dialog's file name, with every command the window's buttons run. The window hands
// in its edit box, delete button and dialogs through the small interfaces of
// common/Controls.h, so the commands run the same under a test or the batch command.
//
// Layout, for rhymes i < j: [i, 0] and [0, i] the name of rhyme i, [i, i] its pairs
// within, [i, j] the pairs across (lower triangle), [j, i] the pair's figure.
#include "common/Controls.h"
#include "common/Sheet.h"

#include <cstdint>
#include <string>

namespace chisquare {

class Document {
public:
    // The most rhymes a file may bring in. A rhyme dictionary has a few hundred
    // (206 in the fullest); the limit keeps a damaged or foreign file from asking
    // for a sheet of millions of cells. A load refuses a bigger file before it
    // changes anything.
    static constexpr std::int32_t kMaxRhymes = 2000;

    // Create: nYun 0, an empty 2 x 2 sheet with one header row and column.
    Document(common::EditBox& eYun, common::DeleteButton& bDelete);
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    void newDocument();            // "新建"
    void addRhyme();               // "增加韵名": the name is the edit box's text
    void deleteRhyme();            // "删除": the rhyme of the current row
    void selectCell(int col, int row); // the grid's select event: the delete caption
    void compute();                // "计算"; throws common::Failure
    void save(common::FileChooser& dialogs); // "存盘"; throws common::Failure
    void load(common::FileChooser& dialogs); // "取盘"; throws common::Failure

    common::Sheet sGrid{2, 2, 1, 1};
    std::int32_t nYun = 0;
    // The save dialog's file name: the document's current file name.
    std::string saveFileName;

private:
    common::EditBox& eYun_;
    common::DeleteButton& bDelete_;
};

} // namespace chisquare
