#include "zheindex/Ks2File.h"

#include "common/Integers.h"
#include "common/SaveName.h"
#include "common/Sheet.h"
#include "zheindex/Document.h"
#include "zheindex/Triangle.h"

#include <optional>
#include <utility>

namespace zheindex {

std::vector<std::string> ks2Lines(const common::Sheet& sheet, std::int32_t nZhe, std::int32_t nZzs)
{
    std::vector<std::string> lines;
    lines.reserve(2 + static_cast<std::size_t>(nZhe > 0 ? nZhe : 0) + common::TriangleSheet::countCellCount(nZhe));
    lines.push_back(common::IntToStr(nZhe));
    // The counter, not [1, 0]: a total loaded as " 300" is saved as 300.
    lines.push_back(common::IntToStr(nZzs));
    for (int r = 1; r <= nZhe; ++r)
        lines.push_back(sheet.cell(0, r));
    // Counts as they stand: raw if typed since the last computation.
    kTriangle.appendCounts(sheet, nZhe, lines);
    return lines;
}

std::string tooManyZheMessage(std::int32_t maxZhe)
{
    return "文件中的辙超过 " + common::IntToStr(maxZhe) + " 个，无法载入";
}

Ks2Contents readKs2(const std::string& path, std::int32_t maxZhe)
{
    // CR line ends; two count lines before the names, the zhe and the total.
    common::LineReader reader = common::readTextFile(path, common::LineEnd::CR);
    const std::int32_t n = common::StrToInt(reader.next());
    std::string totalLine = reader.next();
    const std::int32_t nZzs = common::StrToInt(totalLine);
    common::NameLines names = common::readNameLines(reader, n, maxZhe, tooManyZheMessage(maxZhe));
    return Ks2Contents{nZzs, std::move(totalLine), std::move(names), std::move(reader)};
}

void Document::save(common::FileChooser& dialogs)
{
    common::saveThroughDialog(dialogs, saveFileName, sGrid, nZhe, ".ks2", [this] { return ks2Lines(sGrid, nZhe, nZzs); });
}

void Document::load(common::FileChooser& dialogs)
{
    const std::optional<std::string> path = dialogs.chooseOpenFile();
    if (!path)
        return;
    // Everything that can go wrong with the file itself goes wrong here, while the
    // document is still as the user left it.
    Ks2Contents contents = readKs2(*path, kMaxZhe);

    kTriangle.shrinkToSmallest(sGrid);
    nZhe = 0;
    nZzs = contents.nZzs;
    saveFileName = *path;
    sGrid.setCell(1, 0, std::move(contents.totalLine));

    // The sheet is rebuilt the way the user builds it: name into the edit box, add.
    common::addNameLines(contents.names, eYun_, [this] { addZhe(); });
    // Only the zhe actually added get count lines; lines past them are not read.
    kTriangle.readCounts(sGrid, nZhe, contents.counts);

    // A failing computation keeps the loaded sheet: the user sees which count failed.
    compute();
}

} // namespace zheindex
