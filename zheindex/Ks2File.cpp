#include "zheindex/Ks2File.h"

#include "common/CountLine.h"
#include "common/Integers.h"
#include "common/Sheet.h"
#include "zheindex/Triangle.h"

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

Ks2Contents readKs2(common::LineReader& reader, std::int32_t maxZhe)
{
    // Two count lines before the names, the zhe and the total.
    const std::int32_t n = common::countFromLine(reader.next(), "应为辙数");
    std::string totalLine = reader.next();
    const std::int32_t nZzs = common::countFromLine(totalLine, "应为总字次");
    common::NameLines names = common::readNameLines(reader, n, maxZhe, tooManyZheMessage(maxZhe));
    return Ks2Contents{nZzs, std::move(totalLine), std::move(names), &reader};
}

} // namespace zheindex
