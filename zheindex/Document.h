#pragma once
// kestrun2's document: the zhe sheet sGrid, the counters nZhe and nZzs and the save
// dialog's file name, with every command the window's buttons run. The window hands
// in its edit box, delete button and dialogs through the small interfaces of
// common/Controls.h, so the commands run the same under a test or the batch command.
//
// Layout, for zhe k and zhe q < r:
//   [1, 0]      the total character count as text (nZzs holds its value)
//   [k + 1, 0]  and [0, k] the name of zhe k
//   [1, k]      the total of zhe k (written by the computation)
//   [k + 1, k]  the pairs within zhe k (the diagonal)
//   [q + 1, r]  the pairs between zhe q and zhe r (lower triangle)
//   [r + 1, q]  the index of the pair (upper triangle, written by the computation)
// With nZhe >= 1 the sheet is nZhe + 2 columns by nZhe + 1 rows, never below 3 x 2.
#include "common/Controls.h"
#include "common/Sheet.h"

#include <cstdint>
#include <string>

namespace zheindex {

class Document {
public:
    // The most zhe a file may bring in. A study compares tens of rhyme groups; the
    // limit keeps a damaged or foreign file from asking for a sheet of millions of
    // cells. A load refuses a bigger file before it changes anything.
    static constexpr std::int32_t kMaxZhe = 2000;

    // Create: nZhe 0, nZzs 0, an empty 3 x 2 sheet with two header columns and one
    // header row; the delete button enabled, reading "删除".
    Document(common::EditBox& eYun, common::DeleteButton& bDelete);
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    void newDocument();                 // "新建"
    void addZhe();                      // "增加辙": the name is the edit box's text
    void deleteZhe();                   // "删除": the zhe of the current row
    void enterTotal();                  // the total character count from the edit box; throws common::Failure
    void selectCell(int col, int row);  // the grid's select event: the delete caption
    void compute();                     // "计算"; throws common::Failure
    void save(common::FileChooser& dialogs); // "存盘"; throws common::Failure
    void load(common::FileChooser& dialogs); // "取盘"; throws common::Failure

    common::Sheet sGrid{3, 2, 2, 1};
    std::int32_t nZhe = 0;
    std::int32_t nZzs = 0;
    // The save dialog's file name: the document's current file name.
    std::string saveFileName;

private:
    common::EditBox& eYun_;
    common::DeleteButton& bDelete_;
};

} // namespace zheindex
