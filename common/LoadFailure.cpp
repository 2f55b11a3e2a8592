/*
 * Builds the text shown under a load failure: the file's bare name, then where the reader stood,
 * then, on a new line, what the line should have held.
 */
#include "common/LoadFailure.h"

#include "common/TextFile.h"

namespace common {

std::string fileNameOf(std::string_view path)
{
    // Only '/' counts as a separator; with none, the whole path is the name.
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string lineFailureDetail(std::string_view fileName, const LineReader& lines, std::string_view expected)
{
    std::string where;
    if (lines.noData())
        where = "文件是空的"; // and nothing more: what should be there is everything
    else if (lines.pastEnd())
        where = "文件在第 " + std::to_string(lines.lineNumber()) + " 行提前结束";
    else if (lines.lineNumber() > 0)
        where = "第 " + std::to_string(lines.lineNumber()) + " 行";
    std::string detail(fileName);
    if (!detail.empty() && !where.empty())
        detail += "，";
    detail += where;
    // An empty file gets no expectation line, since everything in it is missing.
    if (!expected.empty() && !lines.noData()) {
        if (!detail.empty())
            detail += '\n';
        detail += expected;
    }
    return detail;
}

} // namespace common
