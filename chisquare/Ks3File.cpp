#include "chisquare/Ks3File.h"

#include "chisquare/Document.h"
#include "common/Failure.h"
#include "common/Integers.h"
#include "common/SaveName.h"
#include "common/Sheet.h"

#include <optional>
#include <utility>

namespace chisquare {

std::vector<std::string> ks3Lines(const common::Sheet& sheet, std::int32_t nYun)
{
    std::vector<std::string> lines;
    const std::size_t n = nYun > 0 ? static_cast<std::size_t>(nYun) : 0;
    lines.reserve(1 + n + n * (n + 1) / 2);
    lines.push_back(common::IntToStr(nYun));
    for (int r = 1; r <= nYun; ++r)
        lines.push_back(sheet.cell(0, r));
    // Counts as they stand: raw if typed since the last computation.
    for (int r = 1; r <= nYun; ++r)
        for (int c = 1; c <= r; ++c)
            lines.push_back(sheet.cell(c, r));
    return lines;
}

std::string tooManyRhymesMessage(std::int32_t maxRhymes)
{
    return "文件中的韵超过 " + common::IntToStr(maxRhymes) + " 个，无法载入";
}

Ks3Contents readKs3(const std::string& path, std::int32_t maxRhymes)
{
    Ks3Contents contents{{}, false, common::readTextFile(path, common::LineEnd::LF)};
    common::LineReader& reader = contents.counts;
    const std::int32_t n = common::StrToInt(reader.next());
    // Once the data has ended every further name line would be empty and add
    // nothing, so a huge count in line 1 costs no more than the file's own lines.
    std::int32_t nonEmpty = 0;
    for (std::int32_t i = 0; i < n; ++i) {
        if (reader.atEnd()) {
            contents.namesCutShort = true;
            break;
        }
        contents.nameLines.push_back(reader.next());
        if (!contents.nameLines.back().empty() && ++nonEmpty > maxRhymes)
            throw common::Failure(tooManyRhymesMessage(maxRhymes));
    }
    return contents;
}

void Document::save(common::FileChooser& dialogs)
{
    // A name once proposed or chosen stays, even when the rhymes change later.
    if (saveFileName.empty())
        saveFileName = common::proposedSaveName(sGrid, 1, nYun, ".ks3");
    const std::optional<std::string> path = dialogs.chooseSaveFile(saveFileName);
    if (!path)
        return;
    saveFileName = *path;
    // writeTextFile replaces the old file only once the new one is complete.
    common::writeTextFile(*path, ks3Lines(sGrid, nYun));
}

void Document::load(common::FileChooser& dialogs)
{
    const std::optional<std::string> path = dialogs.chooseOpenFile();
    if (!path)
        return;
    // Everything that can go wrong with the file itself goes wrong here, while the
    // document is still as the user left it.
    Ks3Contents contents = readKs3(*path, kMaxRhymes);

    sGrid.setColCount(2);
    sGrid.setRowCount(2);
    sGrid.setCell(0, 0, "");
    sGrid.setCell(1, 0, "");
    sGrid.setCell(0, 1, "");
    sGrid.setCell(1, 1, "");
    nYun = 0;
    saveFileName = *path;

    // The sheet is rebuilt the way the user builds it: name into the edit box, add.
    for (std::string& name : contents.nameLines) {
        eYun_.setText(std::move(name));
        addRhyme();
    }
    // The names the file lacks would each be an empty line: one empty add leaves
    // the edit box as all of them would.
    if (contents.namesCutShort) {
        eYun_.setText("");
        addRhyme();
    }

    common::LineReader& counts = contents.counts;
    for (int r = 1; r <= nYun; ++r)
        for (int c = 1; c <= r; ++c)
            sGrid.setCell(c, r, counts.next());

    // A failing computation keeps the loaded sheet: the user sees which pair failed.
    compute();
}

} // namespace chisquare
