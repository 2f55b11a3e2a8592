#pragma once
// The counting report: what the counting met besides its counts (rows without a
// category, segments of one word, pairs the tool's document leaves out) and, per
// category, its occurrences and pairs; with a plain-text rendering.
#include "rhymetable/PairCounts.h"
#include "rhymetable/RhymeTable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rhymetable {

struct ReportedRow {
    std::int32_t line = 0;
    std::string segment;
    std::string word;
};

struct LeftOutPair {
    std::string first;
    std::string second;
    std::int64_t pairs = 0;
};

struct CategoryFigures {
    std::string name;
    std::int64_t occurrences = 0;
    std::int64_t within = 0; // pairs within the category
    std::int64_t across = 0; // pairs with every other category together
};

struct CountReport {
    std::string fileName;
    Pairing pairing = Pairing::Adjacent;
    std::int64_t rows = 0;
    std::int64_t segments = 0;
    std::int64_t countedPairs = 0;
    std::int64_t pairsWithoutCategory = 0;
    std::vector<ReportedRow> rowsWithoutCategory;
    std::vector<ReportedRow> oneWordSegments; // the segment's one row
    // Pairs the tool's document has no cell for (kestrun: two out-of-group categories).
    std::vector<LeftOutPair> leftOut;
    std::vector<CategoryFigures> categories; // in the order of first appearance
    // kestrun2's total character count, when the document is kestrun2's.
    std::optional<std::int64_t> totalCharacters;
};

CountReport countReport(const RhymeTable& table, const PairCounts& counts);

// The report as lines of text, each ended by LF.
std::string reportText(const CountReport& report);

} // namespace rhymetable
