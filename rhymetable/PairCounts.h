#pragma once
// The rhyming pairs of a rhyme-word table, counted. Within a segment the pairs are
// its adjacent words (n words, n - 1 pairs) or, by choice, every two of its words
// (n(n - 1)/2 pairs). A pair of two words of one category counts for that category
// within itself, a pair across two categories for the two together. Counts are
// 64-bit here; a tool's sheet takes them only as far as 2147483647.
#include "rhymetable/RhymeTable.h"

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace rhymetable {

enum class Pairing { Adjacent, All };

// Two categories, the smaller number first (equal for a category within itself).
inline std::uint64_t pairKey(std::int32_t a, std::int32_t b)
{
    if (a > b)
        std::swap(a, b);
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32) | static_cast<std::uint32_t>(b);
}

struct PairCounts {
    Pairing pairing = Pairing::Adjacent;
    // Rows per category (RhymeTable::categories).
    std::vector<std::int64_t> occurrences;
    // Pairs by pairKey; a pair never met is absent.
    std::unordered_map<std::uint64_t, std::int64_t> pairs;
    // With a group column, the same for each data group (RhymeTable::groups).
    std::vector<std::unordered_map<std::uint64_t, std::int64_t>> groupPairs;
    // Pairs of two words with a category each: the sum of `pairs`.
    std::int64_t countedPairs = 0;
    // Pairs with a word without a category, left out of every count.
    std::int64_t pairsWithoutCategory = 0;
    // Segments of one word, which give no pair (segment numbers).
    std::vector<std::int32_t> oneWordSegments;
    // Rows without a category (indexes into RhymeTable::rows).
    std::vector<std::int32_t> rowsWithoutCategory;

    std::int64_t pairsOf(std::int32_t a, std::int32_t b) const
    {
        const auto it = pairs.find(pairKey(a, b));
        return it == pairs.end() ? 0 : it->second;
    }
    std::int64_t groupPairsOf(std::int32_t group, std::int32_t a, std::int32_t b) const
    {
        const auto& counts = groupPairs[static_cast<std::size_t>(group)];
        const auto it = counts.find(pairKey(a, b));
        return it == counts.end() ? 0 : it->second;
    }
};

PairCounts countPairs(const RhymeTable& table, Pairing pairing);

} // namespace rhymetable
