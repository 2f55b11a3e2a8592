// "计算": cleans the count cells of sGrid, writes every rhyme's total, the grand total
// of the in-group rhymes and, for every pair of in-group rhymes, the separation-merging
// index: the observed share of cross pairs over the share the two totals lead one to
// expect, times 100, truncated.
#include "rhymeindex/Document.h"

#include "common/CountColumns.h"
#include "common/Extended.h"
#include "common/Integers.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace rhymeindex {

void Document::compute()
{
    const int n = nBzy;
    const int m = nFbzy;
    // Every count is cleaned and read once: the index loop reads the diagonal n - 1
    // times and nothing writes the counts meanwhile. A count out of range fails, with
    // StrToInt's own message, where the sums first reach it.
    common::CountColumns counts(n, n + m);
    const auto count = [&](int row, int q) { return counts.read(q, row, sGrid, q + 1, row); };

    for (int r = 1; r <= n; ++r)
        for (int q = 1; q <= r; ++q)
            counts.clean(sGrid, q + 1, r, q, r);
    for (int k = 1; k <= m; ++k)
        for (int q = 1; q <= n; ++q)
            counts.clean(sGrid, q + 1, n + k, q, n + k);

    // An in-group total: the row part [2, r] .. [r+1, r] and the column part
    // [r+1, r] .. [r+1, n+m], the diagonal counted in both (a pair within a rhyme
    // brings two of its characters).
    std::vector<std::int32_t> totals(static_cast<std::size_t>(n) + 1, 0);
    for (int r = 1; r <= n; ++r) {
        std::int32_t sum = 0;
        for (int q = 1; q <= r; ++q)
            sum = common::addInt32(sum, count(r, q));
        for (int row = r; row <= n + m; ++row)
            sum = common::addInt32(sum, count(row, r));
        totals[r] = sum;
        sGrid.setCell(1, r, common::IntToStr(sum));
    }
    // Out-of-group rhymes are known only through their pairs with in-group rhymes.
    for (int k = 1; k <= m; ++k) {
        std::int32_t sum = 0;
        for (int q = 1; q <= n; ++q)
            sum = common::addInt32(sum, count(n + k, q));
        sGrid.setCell(1, n + k, common::IntToStr(sum));
    }
    std::int32_t grand = 0;
    for (int r = 1; r <= n; ++r)
        grand = common::addInt32(grand, totals[r]);
    sGrid.setCell(1, 0, common::IntToStr(grand));

    using common::Extended;
    std::vector<std::int32_t> diagonal(static_cast<std::size_t>(n) + 1, 0);
    for (int r = 1; r <= n; ++r)
        diagonal[r] = count(r, r);
    for (int r = 1; r < n; ++r) {
        const std::int32_t f = totals[r];
        for (int i = r + 1; i <= n; ++i) {
            const std::int32_t g = totals[i];
            const std::int32_t h = common::addInt32(f, g);
            // Expected share of cross pairs. 2·F·G needs up to 63 bits: formed in
            // 64-bit integers, and exact in the 64-bit significand as well.
            double e = 0;
            if (h >= 1) {
                const Extended product = static_cast<Extended>(2 * static_cast<std::int64_t>(f) * g);
                e = common::store(common::div(common::div(product, h), common::sub(h, 1)));
            }
            const std::int32_t x = count(i, r);
            const std::int32_t s = common::addInt32(common::addInt32(diagonal[r], diagonal[i]), x);
            const double o = s == 0 ? 0.0 : common::store(common::div(x, s));
            // O ÷ E and × 100 in extended, then truncated towards zero.
            const std::int64_t index = e == 0.0 ? 0 : common::Trunc(common::mul(common::div(o, e), 100));
            sGrid.setCell(i + 1, r, common::IntToStr(index));
        }
    }
}

} // namespace rhymeindex
