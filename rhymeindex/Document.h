#pragma once
// The rhyme index tool's document: the overall sheet sGrid, the group sheet sg, the
// counters nBzy, nFbzy and nGroup and the save dialog's file name, with every command
// the window's buttons run. It satisfies the tool contract (common/ToolContract.h).
//
// sGrid, for in-group rhymes q <= r (1..nBzy) and out-of-group rhymes k (1..nFbzy):
//   [q+1, 0] and [0, r] the names of the in-group rhymes, [0, nBzy+k] those of the
//   out-of-group rhymes, [1, r] each rhyme's total and [1, 0] the grand total;
//   [q+1, r] the pairs of r with q (lower part and diagonal, typed), [r+1, q] for q < r
//   the index of the pair (upper part), [q+1, nBzy+k] the pairs of k with q.
// sg: one column per pair (a, q), q <= a, at a(a-1)/2 + q, headed "a,q"; one row per
//   data group g, numbered in column 0; the last row, labelled "合计", the column sums.
#include "common/CellMeaning.h"
#include "common/Controls.h"
#include "common/DocumentBase.h"
#include "common/Sheet.h"
#include "common/ToolContract.h"
#include "rhymeindex/KsFile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rhymeindex {

class Document : public common::DocumentBase {
public:
    static constexpr common::ToolInfo kTool{"kestrun", "ks", ".ks", "Kestrun数据|*.ks|所有文件|*.*",
                                            "韵离合指数数据", common::LineEnd::CR};

    // Create: counters 0, sGrid 3 x 2 with two header columns and one header row,
    // sg 1 x 2 with one header row and "合计" in [0, 1]. sGrid's select event drives
    // the delete button's caption.
    Document();

    // Sheets (Document.cpp).
    void newDocument();      // "新建"
    void addInGroupRhyme();   // "增加本辙韵": the name is the edit box's text
    void addOutOfGroupRhyme();  // "增加非本辙韵"
    void deleteRhyme();   // "删除": the rhyme of sGrid's current row

    // Totals and indexes of sGrid (Compute.cpp); throws common::Failure.
    void compute();     // "计算"

    // Data groups (Groups.cpp).
    void addGroup(); // "增加数据组"
    void deleteGroup(); // "删除数据组": the group of sg's current row
    void sumGroups();    // "合计"; throws common::Failure

    // T test (TStatistic.cpp).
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

    // The tool contract. Sheet 0 is sGrid, sheet 1 sg.
    using FileContents = KsContents;
    static FileContents readFile(common::LineReader& lines) { return readKs(lines); }
    void rebuild(FileContents contents);
    // A failing computation keeps the loaded document and skips the group sum: the
    // user sees which cell stopped it.
    void finishLoad()
    {
        compute();
        sumGroups();
    }
    std::vector<std::string> fileLines() const;
    // The name proposed joins the in-group rhymes only.
    std::int32_t saveNameCount() const { return nBzy; }
    std::vector<const common::Sheet*> sheets() const { return {&sGrid, &sg}; }
    std::vector<std::int32_t> counters() const { return {nBzy, nFbzy, nGroup}; }
    common::CellMeaning cellMeaning(int sheet, int col, int row) const;

    common::Sheet sg{1, 2, 0, 1};
    std::int32_t nBzy = 0;
    std::int32_t nFbzy = 0;
    std::int32_t nGroup = 0;
};

// The sg column of the pair of in-group rhymes a and q, q <= a.
inline std::int64_t pairColumn(std::int64_t a, std::int64_t q)
{
    return a * (a - 1) / 2 + q;
}

} // namespace rhymeindex
