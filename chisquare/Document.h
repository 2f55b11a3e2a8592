#pragma once
// The chi-square tool's document: the sheet sGrid, the counter nYun and the save
// dialog's file name, with every command the window's buttons run. It satisfies the
// tool contract (common/ToolContract.h).
//
// Layout, for rhymes i < j: [i, 0] and [0, i] the name of rhyme i, [i, i] its pairs
// within, [i, j] the pairs across (lower triangle), [j, i] the pair's figure.
#include "chisquare/Ks3File.h"
#include "common/CellMeaning.h"
#include "common/Controls.h"
#include "common/DocumentBase.h"
#include "common/ToolContract.h"

#include <cstdint>
#include <string>
#include <vector>

namespace chisquare {

class Document : public common::DocumentBase {
public:
    static constexpr common::ToolInfo kTool{"KESTRUN3", "ks3", ".ks3",
                                            "Kestrun数据 (卡方计算)|*.ks3|所有文件|*.*", "卡方计算数据",
                                            common::LineEnd::LF};

    // The most rhymes a file may bring in. A rhyme dictionary has a few hundred
    // (206 in the fullest); the limit keeps a damaged or foreign file from asking
    // for a sheet of millions of cells. A load refuses a bigger file before it
    // changes anything.
    static constexpr std::int32_t kMaxRhymes = 2000;

    // Create: nYun 0, an empty 2 x 2 sheet with one header row and column.
    Document();

    void newDocument();            // "新建"
    void addRhyme();               // "增加韵名": the name is the edit box's text
    void deleteRhyme();            // "删除": the rhyme of the current row
    void compute();                // "计算"; throws common::Failure
    void save(common::FileChooser& dialogs); // "存盘"; throws common::Failure
    void load(common::FileChooser& dialogs); // "取盘"; throws common::Failure

    // The tool contract.
    using FileContents = Ks3Contents;
    static FileContents readFile(common::LineReader& lines) { return readKs3(lines, kMaxRhymes); }
    void rebuild(FileContents contents);
    void finishLoad() { compute(); }
    std::vector<std::string> fileLines() const { return ks3Lines(sGrid, nYun); }
    std::int32_t saveNameCount() const { return nYun; }
    std::vector<const common::Sheet*> sheets() const { return {&sGrid}; }
    std::vector<std::int32_t> counters() const { return {nYun}; }
    common::CellMeaning cellMeaning(int sheet, int col, int row) const;

    std::int32_t nYun = 0;
};

} // namespace chisquare
