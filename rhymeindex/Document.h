#pragma once
// The rhyme index tool's document: the overall sheet sGrid, the group sheet sg, the
// counters nBzy, nFbzy and nGroup and the save dialog's file name, with every command
// the window's buttons run. The window hands in its edit box and delete button through
// the small interfaces of common/Controls.h, so the commands run the same under a test
// or the batch command.
//
// sGrid, for in-group rhymes q <= r (1..nBzy) and out-of-group rhymes k (1..nFbzy):
//   [q+1, 0] and [0, r] the names of the in-group rhymes, [0, nBzy+k] those of the
//   out-of-group rhymes, [1, r] each rhyme's total and [1, 0] the grand total;
//   [q+1, r] the pairs of r with q (lower part and diagonal, typed), [r+1, q] for q < r
//   the index of the pair (upper part), [q+1, nBzy+k] the pairs of k with q.
// sg: one column per pair (a, q), q <= a, at a(a-1)/2 + q, headed "a,q"; one row per
//   data group g, numbered in column 0; the last row, labelled "合计", the column sums.
#include "common/Controls.h"
#include "common/Sheet.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rhymeindex {

// The largest documents a load accepts (the window itself grows without bound):
// beyond these a file is refused before the document changes, rather than building
// sheets no grid can show and no memory can hold.
inline constexpr std::int32_t kMaxBzy = 1000;
inline constexpr std::int32_t kMaxFbzy = 1000;
inline constexpr std::int32_t kMaxGroups = 100000;
// Each group cell is a string of its own: four million of them load in a few
// seconds and some hundred megabytes, four times the largest real corpus we know.
inline constexpr std::int64_t kMaxGroupCells = 4000000; // pair columns x data groups

class Document {
public:
    // Create: counters 0, sGrid 3 x 2 with two header columns and one header row,
    // sg 1 x 2 with one header row and "合计" in [0, 1]. sGrid's select event drives
    // the delete button's caption.
    Document(common::EditBox& eYun, common::DeleteButton& bDelete);
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // Sheets (Document.cpp).
    void newDocument();      // "新建"
    void addInGroupRhyme();   // "增加本辙韵": the name is the edit box's text
    void addOutOfGroupRhyme();  // "增加非本辙韵"
    void deleteRhyme();   // "删除": the rhyme of sGrid's current row
    void selectCell(int col, int row); // the delete button's caption

    // Totals and indexes of sGrid (Compute.cpp); throws common::Failure.
    void compute();     // "计算"

    // Data groups (Groups.cpp).
    void addGroup(); // "增加数据组"
    void deleteGroup(); // "删除数据组": the group of sg's current row
    void sumGroups();    // "合计"; throws common::Failure

    // T test (TTest.cpp).
    // The list of in-group rhyme names, item k standing for rhyme k + 1.
    std::vector<std::string> rhymeList() const;
    // Runs the test on the selected items of that list (positions from 0). Not
    // exactly two selected: shows "应该选择两个韵" and returns nothing. Otherwise
    // shows the variance through `messages` and returns the new caption of lResult,
    // "t=<t>". Throws common::Failure; nothing is written to either sheet.
    std::optional<std::string> tTest(const std::vector<int>& selected,
                                           common::MessageSink& messages) const;

    // The .ks file (KsFile.cpp); both throw common::Failure.
    void save(common::FileChooser& dialogs); // "存盘"
    void load(common::FileChooser& dialogs); // "取盘"

    common::Sheet sGrid{3, 2, 2, 1};
    common::Sheet sg{1, 2, 0, 1};
    std::int32_t nBzy = 0;
    std::int32_t nFbzy = 0;
    std::int32_t nGroup = 0;
    // The save dialog's file name: the document's current file name.
    std::string saveFileName;

private:
    common::EditBox& eYun_;
    common::DeleteButton& bDelete_;
};

// The sg column of the pair of in-group rhymes a and q, q <= a.
inline std::int64_t pairColumn(std::int64_t a, std::int64_t q)
{
    return a * (a - 1) / 2 + q;
}

} // namespace rhymeindex
