#include "zheindex/Ks2File.h"

#include "common/Failure.h"
#include "common/Integers.h"
#include "common/SaveName.h"
#include "common/Sheet.h"
#include "zheindex/Document.h"

#include <optional>
#include <utility>

namespace zheindex {

std::vector<std::string> ks2Lines(const common::Sheet& sheet, std::int32_t nZhe, std::int32_t nZzs)
{
    std::vector<std::string> lines;
    const std::size_t n = nZhe > 0 ? static_cast<std::size_t>(nZhe) : 0;
    lines.reserve(2 + n + n * (n + 1) / 2);
    lines.push_back(common::IntToStr(nZhe));
    // The counter, not [1, 0]: a total loaded as " 300" is saved as 300.
    lines.push_back(common::IntToStr(nZzs));
    for (int r = 1; r <= nZhe; ++r)
        lines.push_back(sheet.cell(0, r));
    // Counts as they stand: raw if typed since the last computation.
    for (int r = 1; r <= nZhe; ++r)
        for (int j = 2; j <= r + 1; ++j)
            lines.push_back(sheet.cell(j, r));
    return lines;
}

std::string tooManyZheMessage(std::int32_t maxZhe)
{
    return "文件中的辙超过 " + common::IntToStr(maxZhe) + " 个，无法载入";
}

Ks2Contents readKs2(const std::string& path, std::int32_t maxZhe)
{
    Ks2Contents contents{0, {}, {}, false, common::readTextFile(path, common::LineEnd::CR)};
    common::LineReader& reader = contents.counts;
    const std::int32_t n = common::StrToInt(reader.next());
    contents.totalLine = reader.next();
    contents.nZzs = common::StrToInt(contents.totalLine);
    // Once the data has ended every further name line would be empty and add
    // nothing, so a huge count in line 1 costs no more than the file's own lines.
    std::int32_t nonEmpty = 0;
    for (std::int32_t i = 0; i < n; ++i) {
        if (reader.atEnd()) {
            contents.namesCutShort = true;
            break;
        }
        contents.nameLines.push_back(reader.next());
        if (!contents.nameLines.back().empty() && ++nonEmpty > maxZhe)
            throw common::Failure(tooManyZheMessage(maxZhe));
    }
    return contents;
}

void Document::save(common::FileChooser& dialogs)
{
    // A name once proposed or chosen stays, even when the zhe change later.
    if (saveFileName.empty())
        saveFileName = common::proposedSaveName(sGrid, 1, nZhe, ".ks2");
    const std::optional<std::string> path = dialogs.chooseSaveFile(saveFileName);
    if (!path)
        return;
    saveFileName = *path;
    // writeTextFile replaces the old file only once the new one is complete.
    common::writeTextFile(*path, ks2Lines(sGrid, nZhe, nZzs));
}

void Document::load(common::FileChooser& dialogs)
{
    const std::optional<std::string> path = dialogs.chooseOpenFile();
    if (!path)
        return;
    // Everything that can go wrong with the file itself goes wrong here, while the
    // document is still as the user left it.
    Ks2Contents contents = readKs2(*path, kMaxZhe);

    sGrid.setColCount(3);
    sGrid.setRowCount(2);
    for (int r = 0; r <= 1; ++r)
        for (int c = 0; c <= 2; ++c)
            sGrid.setCell(c, r, "");
    nZhe = 0;
    nZzs = 0;
    saveFileName = *path;
    nZzs = contents.nZzs;
    sGrid.setCell(1, 0, std::move(contents.totalLine));

    // The sheet is rebuilt the way the user builds it: name into the edit box, add.
    for (std::string& name : contents.nameLines) {
        eYun_.setText(std::move(name));
        addZhe();
    }
    // The names the file lacks would each be an empty line: one empty add leaves
    // the edit box as all of them would.
    if (contents.namesCutShort) {
        eYun_.setText("");
        addZhe();
    }

    // Only the zhe actually added get count lines; lines past them are not read.
    common::LineReader& counts = contents.counts;
    for (int r = 1; r <= nZhe; ++r)
        for (int j = 2; j <= r + 1; ++j)
            sGrid.setCell(j, r, counts.next());

    // A failing computation keeps the loaded sheet: the user sees which count failed.
    compute();
}

} // namespace zheindex
