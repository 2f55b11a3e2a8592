#include "chisquare/Ks3File.h"

#include "chisquare/Triangle.h"
#include "common/CountLine.h"
#include "common/Integers.h"
#include "common/Sheet.h"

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

Ks3Contents readKs3(common::LineReader& reader, std::int32_t maxRhymes)
{
    // Line 1 is the only count line before the names.
    const std::int32_t n = common::countFromLine(reader.next(), "应为韵数");
    common::NameLines names = common::readNameLines(reader, n, maxRhymes, tooManyRhymesMessage(maxRhymes));
    return Ks3Contents{std::move(names), &reader};
}

} // namespace chisquare
