#pragma once
// kestrun2's document: the zhe sheet sGrid, the counters nZhe and nZzs and the save
// dialog's file name, with every command the window's buttons run. It satisfies the
// tool contract (common/ToolContract.h).
//
// Layout, for zhe k and zhe q < r:
//   [1, 0]      the total character count as text (nZzs holds its value)
//   [k + 1, 0]  and [0, k] the name of zhe k
//   [1, k]      the total of zhe k (written by the computation)
//   [k + 1, k]  the pairs within zhe k (the diagonal)
//   [q + 1, r]  the pairs between zhe q and zhe r (lower triangle)
//   [r + 1, q]  the index of the pair (upper triangle, written by the computation)
// With nZhe >= 1 the sheet is nZhe + 2 columns by nZhe + 1 rows, never below 3 x 2.
#include "common/CellMeaning.h"
#include "common/Controls.h"
#include "common/DocumentBase.h"
#include "common/ToolContract.h"
#include "zheindex/Ks2File.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zheindex {

class Document : public common::DocumentBase {
public:
    static constexpr common::ToolInfo kTool{"kestrun2", "ks2", ".ks2",
                                            "Kestrun数据 (辙离合指数)|*.ks2|所有文件|*.*", "辙离合指数数据",
                                            common::LineEnd::CR};

    // The most zhe a file may bring in. A study compares tens of rhyme groups; the
    // limit keeps a damaged or foreign file from asking for a sheet of millions of
    // cells. A load refuses a bigger file before it changes anything.
    static constexpr std::int32_t kMaxZhe = 2000;

    // Create: nZhe 0, nZzs 0, an empty 3 x 2 sheet with two header columns and one
    // header row; the delete button enabled, reading "删除".
    Document();

    void newDocument();                 // "新建"
    void addZhe();                      // "增加辙": the name is the edit box's text
    void deleteZhe();                   // "删除": the zhe of the current row
    void enterTotal();                  // the total character count from the edit box; throws common::Failure
    void compute();                     // "计算"; throws common::Failure
    void save(common::FileChooser& dialogs); // "存盘"; throws common::Failure
    void load(common::FileChooser& dialogs); // "取盘"; throws common::Failure

    // The tool contract.
    using FileContents = Ks2Contents;
    static FileContents readFile(common::LineReader& lines) { return readKs2(lines, kMaxZhe); }
    void rebuild(FileContents contents);
    void finishLoad() { compute(); }
    std::vector<std::string> fileLines() const { return ks2Lines(sGrid, nZhe, nZzs); }
    std::int32_t saveNameCount() const { return nZhe; }
    std::vector<const common::Sheet*> sheets() const { return {&sGrid}; }
    std::vector<std::int32_t> counters() const { return {nZhe, nZzs}; }
    common::CellMeaning cellMeaning(int sheet, int col, int row) const;

    std::int32_t nZhe = 0;
    std::int32_t nZzs = 0;
};

} // namespace zheindex
