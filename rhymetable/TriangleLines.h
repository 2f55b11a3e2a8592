#pragma once
// The count lines of a triangular sheet (KESTRUN3's and kestrun2's files): row by
// row, in each row r the pairs of category q with category r for q = 1..r, the last
// of them the pairs within r.
#include "rhymetable/PairCounts.h"
#include "rhymetable/ToolFile.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rhymetable {

inline void appendTriangle(const PairCounts& counts, const std::vector<std::int32_t>& categories,
                           std::vector<std::string>& lines)
{
    for (std::size_t r = 0; r < categories.size(); ++r)
        for (std::size_t q = 0; q <= r; ++q)
            lines.push_back(countCell(counts.pairsOf(categories[q], categories[r])));
}

} // namespace rhymetable
