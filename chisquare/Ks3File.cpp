#include "chisquare/Ks3File.h"

#include "chisquare/Document.h"
#include "chisquare/Triangle.h"
#include "common/Integers.h"
#include "common/SaveName.h"
#include "common/Sheet.h"

#include <optional>
#include <utility>

namespace chisquare {

std::vector<std::string> ks3Lines(const common::Sheet& sheet, std::int32_t nYun)
{
    std::vector<std::string> lines;
    lines.reserve(1 + static_cast<std::size_t>(nYun > 0 ? nYun : 0) + common::TriangleSheet::countCellCount(nYun));
    lines.push_back(common::IntToStr(nYun));
    for (int r = 1; r <= nYun; ++r)
        lines.push_back(sheet.cell(0, r));
    // Counts as they stand: raw if typed since the last computation.
    kTriangle.appendCounts(sheet, nYun, lines);
    return lines;
}

std::string tooManyRhymesMessage(std::int32_t maxRhymes)
{
    return "文件中的韵超过 " + common::IntToStr(maxRhymes) + " 个，无法载入";
}

Ks3Contents readKs3(const std::string& path, std::int32_t maxRhymes)
{
    // LF line ends; line 1 is the only count line before the names.
    common::LineReader reader = common::readTextFile(path, common::LineEnd::LF);
    const std::int32_t n = common::StrToInt(reader.next());
    common::NameLines names = common::readNameLines(reader, n, maxRhymes, tooManyRhymesMessage(maxRhymes));
    return Ks3Contents{std::move(names), std::move(reader)};
}

void Document::save(common::FileChooser& dialogs)
{
    common::saveThroughDialog(dialogs, saveFileName, sGrid, nYun, ".ks3", [this] { return ks3Lines(sGrid, nYun); });
}

void Document::load(common::FileChooser& dialogs)
{
    const std::optional<std::string> path = dialogs.chooseOpenFile();
    if (!path)
        return;
    // Everything that can go wrong with the file itself goes wrong here, while the
    // document is still as the user left it.
    Ks3Contents contents = readKs3(*path, kMaxRhymes);

    kTriangle.shrinkToSmallest(sGrid);
    nYun = 0;
    saveFileName = *path;

    // The sheet is rebuilt the way the user builds it: name into the edit box, add.
    common::addNameLines(contents.names, eYun_, [this] { addRhyme(); });
    kTriangle.readCounts(sGrid, nYun, contents.counts);

    // A failing computation keeps the loaded sheet: the user sees which pair failed.
    compute();
}

} // namespace chisquare
