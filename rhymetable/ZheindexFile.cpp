// kestrun2's file from the counts: every category a zhe. A zhe's total counts the
// rhyme-character occurrences in counted pairs (twice its pairs within, once each
// pair across), so the total character count the index compares against is the sum
// of those totals, twice the counted pairs: the population whose random pairing the
// index takes as its expectation. The plain number of rows also counts words whose
// pairs were not counted (a one-word segment, a word without a category) and would
// make every index too large.
#include "common/Integers.h"
#include "rhymetable/CategoryOrder.h"
#include "rhymetable/ToolFile.h"
#include "rhymetable/TriangleLines.h"
#include "zheindex/Document.h"

namespace rhymetable {

ToolFile zheindexFile(const RhymeTable& table, const PairCounts& counts, const CountOptions& options)
{
    const std::vector<std::int32_t> zhe =
        categoryOrder(table, options.order, std::vector<bool>(table.categories.names.size(), true));
    checkCategoryLimit(table, zhe, zheindex::Document::kMaxZhe, "辙");

    ToolFile file;
    file.lines.push_back(common::IntToStr(static_cast<std::int64_t>(zhe.size())));
    file.lines.push_back(countCell(2 * counts.countedPairs));
    for (const std::int32_t c : zhe)
        file.lines.push_back(table.categories.names[static_cast<std::size_t>(c)]);
    appendTriangle(counts, zhe, file.lines);
    file.report = countReport(table, counts);
    file.report.totalCharacters = 2 * counts.countedPairs;
    return file;
}

} // namespace rhymetable
