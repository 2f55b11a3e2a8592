// kestrun's file from the counts: the in-group rhymes the user names, the categories
// that rhyme with them as out-of-group rhymes, and one data group per group value.
#include "common/Failure.h"
#include "common/Integers.h"
#include "rhymeindex/Document.h"
#include "rhymetable/CategoryOrder.h"
#include "rhymetable/TablePlace.h"
#include "rhymetable/ToolFile.h"

#include <algorithm>

namespace rhymetable {

namespace {

std::string tooMany(const char* what, std::int64_t limit, const char* unit)
{
    return std::string(what) + "超过了最多 " + common::IntToStr(limit) + " " + unit + "的限制";
}

} // namespace

// Both halves of each key index isInGroup, so every category number in counts.pairs must be below
// the table's category count.
ToolFile rhymeindexFile(const RhymeTable& table, const PairCounts& counts, const CountOptions& options)
{
    const std::size_t categories = table.categories.names.size();
    if (options.inGroup.empty())
        throw common::Failure("没有给出本辙韵");
    std::vector<std::int32_t> inGroup;
    std::vector<bool> isInGroup(categories, false);
    for (const std::string& name : options.inGroup) {
        const std::int32_t c = categoryNamed(table, name, "本辙韵");
        // A category named twice is rejected rather than given two rows of cells.
        if (isInGroup[static_cast<std::size_t>(c)])
            throw common::Failure("本辙韵里的“" + name + "”出现了两次");
        isInGroup[static_cast<std::size_t>(c)] = true;
        inGroup.push_back(c);
    }
    if (static_cast<std::int64_t>(inGroup.size()) > rhymeindex::kMaxBzy)
        throw common::Failure(tooMany("本辙韵", rhymeindex::kMaxBzy, "个"));

    // Out-of-group: every other category with a pair with an in-group one. Pairs of
    // two out-of-group categories have no cell: they are reported.
    std::vector<bool> isOutOfGroup(categories, false);
    std::vector<std::pair<std::uint64_t, std::int64_t>> leftOut;
    // pairKey puts the smaller category in the high 32 bits. A pair with exactly one in-group side
    // makes the other side out-of-group. A pair of two in-group categories is kept for the
    // triangle below. A pair with no in-group side, including one out-of-group category within
    // itself, has no cell and is collected for the report.
    for (const auto& [key, n] : counts.pairs) {
        const auto a = static_cast<std::size_t>(key >> 32);
        const auto b = static_cast<std::size_t>(key & 0xFFFFFFFFu);
        if (isInGroup[a] && !isInGroup[b])
            isOutOfGroup[b] = true;
        else if (isInGroup[b] && !isInGroup[a])
            isOutOfGroup[a] = true;
        else if (!isInGroup[a] && !isInGroup[b])
            leftOut.emplace_back(key, n);
    }
    const std::vector<std::int32_t> outOfGroup = categoryOrder(table, options.order, isOutOfGroup);
    checkCategoryLimit(table, outOfGroup, rhymeindex::kMaxFbzy, "非本辙韵");

    const std::int64_t pairColumns = rhymeindex::pairColumn(static_cast<std::int64_t>(inGroup.size()),
                                                            static_cast<std::int64_t>(inGroup.size()));
    const std::int32_t groups = table.groups.size();
    if (groups > rhymeindex::kMaxGroups)
        throw common::Failure(placeMessage(table.fileName, table.groups.firstLines[rhymeindex::kMaxGroups],
                                           table.groupColumn, tooMany("数据组", rhymeindex::kMaxGroups, "个")));
    if (groups > 0 && pairColumns * groups > rhymeindex::kMaxGroupCells) {
        // This is the index of the first group whose pair columns no longer fit. With a limit of
        // 1000 cells and 30 pair columns, groups 0 to 32 use 990 cells, so group 33 is cited.
        const auto first = static_cast<std::size_t>(rhymeindex::kMaxGroupCells / pairColumns);
        throw common::Failure(placeMessage(table.fileName, table.groups.firstLines[first], table.groupColumn,
                                           tooMany("分组数据", rhymeindex::kMaxGroupCells, "格")));
    }

    ToolFile file;
    std::vector<std::string>& lines = file.lines;
    // The document's order: the in-group count, the out-of-group count, the names (in-group first,
    // in the order given), the lower triangle of in-group pairs row by row, then each out-of-group
    // category against every in-group one.
    lines.push_back(common::IntToStr(static_cast<std::int64_t>(inGroup.size())));
    lines.push_back(common::IntToStr(static_cast<std::int64_t>(outOfGroup.size())));
    for (const std::int32_t c : inGroup)
        lines.push_back(table.categories.names[static_cast<std::size_t>(c)]);
    for (const std::int32_t c : outOfGroup)
        lines.push_back(table.categories.names[static_cast<std::size_t>(c)]);
    for (std::size_t r = 0; r < inGroup.size(); ++r)
        for (std::size_t q = 0; q <= r; ++q)
            lines.push_back(countCell(counts.pairsOf(inGroup[q], inGroup[r])));
    for (const std::int32_t k : outOfGroup)
        for (const std::int32_t q : inGroup)
            lines.push_back(countCell(counts.pairsOf(k, q)));
    lines.push_back(common::IntToStr(groups));
    // Each group's pair columns: pair (a, q), q <= a, at a(a - 1)/2 + q.
    for (std::int32_t g = 0; g < groups; ++g)
        for (std::size_t a = 0; a < inGroup.size(); ++a)
            for (std::size_t q = 0; q <= a; ++q)
                lines.push_back(countCell(counts.groupPairsOf(g, inGroup[a], inGroup[q])));

    file.report = countReport(table, counts);
    // Sorting by key lists the pairs by their smaller category number, then the larger. Their
    // names come from the key's two halves.
    std::sort(leftOut.begin(), leftOut.end());
    for (const auto& [key, n] : leftOut)
        file.report.leftOut.push_back({table.categories.names[static_cast<std::size_t>(key >> 32)],
                                       table.categories.names[static_cast<std::size_t>(key & 0xFFFFFFFFu)], n});
    return file;
}

} // namespace rhymetable
