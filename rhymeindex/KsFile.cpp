// Reading and writing the ".ks" file (the layout is in KsFile.h).
#include "rhymeindex/Document.h"

#include "common/CountLine.h"
#include "common/DocumentFile.h"
#include "common/Failure.h"
#include "common/Integers.h"
#include "common/NameLines.h"
#include "common/TextFile.h"

#include <cstddef>
#include <utility>

namespace rhymeindex {

// Writes the lines in exactly the order readKs and rebuild consume them. The pair count
// pairColumn(n, n) is n(n+1)/2: n = 3 gives 6, so with m = 2 and one group the file has 2 + 5 + 6
// + 6 + 1 + 6 = 26 lines.
std::vector<std::string> Document::fileLines() const
{
    const Document& doc = *this;
    const int n = doc.nBzy;
    const int m = doc.nFbzy;
    const int pairs = static_cast<int>(pairColumn(n, n));
    std::vector<std::string> lines;
    // The reserve covers the N, M and G lines, the names, both count blocks and every group's pair
    // columns; a negative group counter adds nothing.
    lines.reserve(3 + static_cast<std::size_t>(n + m) + pairs + static_cast<std::size_t>(m) * n
                  + static_cast<std::size_t>(doc.nGroup > 0 ? doc.nGroup : 0) * pairs);
    lines.push_back(common::IntToStr(n));
    lines.push_back(common::IntToStr(m));
    for (int r = 1; r <= n + m; ++r)
        lines.push_back(doc.sGrid.cell(0, r));
    // Counts as they stand: raw if typed since the last computation.
    for (int r = 1; r <= n; ++r)
        for (int q = 1; q <= r; ++q)
            lines.push_back(doc.sGrid.cell(q + 1, r));
    for (int k = 1; k <= m; ++k)
        for (int q = 1; q <= n; ++q)
            lines.push_back(doc.sGrid.cell(q + 1, n + k));
    lines.push_back(common::IntToStr(doc.nGroup));
    for (int g = 1; g <= doc.nGroup; ++g)
        for (int p = 1; p <= pairs; ++p)
            lines.push_back(doc.sg.cell(p, g));
    return lines;
}

namespace {

// Builds the refusal message shared by every limit readKs checks, naming what went over, the limit
// and its unit.
std::string tooManyMessage(const char* what, std::int64_t limit, const char* unit)
{
    return std::string("文件中的") + what + "超过 " + common::IntToStr(limit) + " " + unit + "，无法载入";
}

} // namespace

KsContents readKs(common::LineReader& reader)
{
    // Each count line must hold an integer; countFromLine reports a bad one with the expected
    // meaning given here.
    const std::int32_t n = common::countFromLine(reader.next(), "应为本辙韵数");
    const std::int32_t m = common::countFromLine(reader.next(), "应为非本辙韵数");
    common::NameLines bzy = common::readNameLines(reader, n, kMaxBzy, tooManyMessage("本辙韵", kMaxBzy, "个"));
    common::NameLines fbzy = common::readNameLines(reader, m, kMaxFbzy, tooManyMessage("非本辙韵", kMaxFbzy, "个"));

    // The count lines follow the rhymes the names really add, which is what puts
    // the line of G where the load will look for it.
    const std::int64_t pairs = pairColumn(bzy.nonEmpty, bzy.nonEmpty);
    const std::int64_t countLines = pairs + static_cast<std::int64_t>(fbzy.nonEmpty) * bzy.nonEmpty;
    std::vector<std::string> counts(static_cast<std::size_t>(countLines));
    for (auto& line : counts) {
        if (reader.atEnd())
            break; // the rest read as empty
        line = reader.next();
    }
    const std::int32_t groups = common::countFromLine(reader.next(), "应为数据组数");
    if (groups > kMaxGroups)
        throw common::Failure(tooManyMessage("数据组", kMaxGroups, "个"));
    // groups is at most kMaxGroups here and pairs at most pairColumn(1000, 1000) = 500500, so the
    // 64-bit product cannot overflow; both limits are checked before rebuild touches the document.
    if (groups > 0 && pairs * groups > kMaxGroupCells)
        throw common::Failure(tooManyMessage("分组数据", kMaxGroupCells, "格"));
    // The reader itself is handed on, so the group values are read only after the sheets have been
    // rebuilt.
    return KsContents{std::move(bzy), std::move(fbzy), std::move(counts), groups, &reader};
}

void Document::save(common::FileChooser& dialogs)
{
    common::saveThroughDialog(*this, dialogs);
}

void Document::load(common::FileChooser& dialogs)
{
    common::loadThroughDialog(*this, dialogs);
}

void Document::rebuild(FileContents contents)
{
    newDocument();

    // The sheets are rebuilt the way the user builds them: name into the edit box, add.
    common::addNameLines(contents.bzy, editBox(), [this] { addInGroupRhyme(); });
    common::addNameLines(contents.fbzy, editBox(), [this] { addOutOfGroupRhyme(); });

    // counts is taken in the same order fileLines wrote it: the in-group block row by row, then
    // the out-of-group block.
    std::size_t line = 0;
    for (int r = 1; r <= nBzy; ++r)
        for (int q = 1; q <= r; ++q)
            sGrid.setCell(q + 1, r, std::move(contents.counts[line++]));
    for (int k = 1; k <= nFbzy; ++k)
        for (int q = 1; q <= nBzy; ++q)
            sGrid.setCell(q + 1, nBzy + k, std::move(contents.counts[line++]));

    common::LineReader& values = *contents.values;
    const int pairs = static_cast<int>(pairColumn(nBzy, nBzy));
    for (std::int32_t g = 1; g <= contents.groups; ++g) {
        addGroup();
        // If the file ends early, the group row is still added, and its remaining cells and those
        // of later groups stay as addGroup made them.
        for (int p = 1; p <= pairs && !values.atEnd(); ++p)
            sg.setCell(p, g, values.next());
    }
}

} // namespace rhymeindex
