// KESTRUN3's file from the counts: every category a rhyme.
#include "chisquare/Document.h"
#include "common/Integers.h"
#include "rhymetable/CategoryOrder.h"
#include "rhymetable/ToolFile.h"
#include "rhymetable/TriangleLines.h"

namespace rhymetable {

ToolFile chisquareFile(const RhymeTable& table, const PairCounts& counts, const CountOptions& options)
{
    // Every category is included, so the order is the user's names followed by all the rest. The
    // limit check comes before anything is written, so an over-long list fails naming where its
    // first excess category appears.
    const std::vector<std::int32_t> rhymes =
        categoryOrder(table, options.order, std::vector<bool>(table.categories.names.size(), true));
    checkCategoryLimit(table, rhymes, chisquare::Document::kMaxRhymes, "韵");

    ToolFile file;
    // The rhyme count comes first, then the names and the triangle of counts, both in this same
    // order.
    file.lines.push_back(common::IntToStr(static_cast<std::int64_t>(rhymes.size())));
    for (const std::int32_t c : rhymes)
        file.lines.push_back(table.categories.names[static_cast<std::size_t>(c)]);
    appendTriangle(counts, rhymes, file.lines);
    file.report = countReport(table, counts);
    return file;
}

} // namespace rhymetable
