// "计算": cleans the count cells of sGrid, writes every rhyme's total, the grand total
// of the in-group rhymes and, for every pair of in-group rhymes, the separation-merging
// index: the observed share of cross pairs over the share the two totals lead one to
// expect, times 100, truncated.
#include "rhymeindex/Document.h"

#include "common/CountCell.h"
#include "common/Extended.h"
#include "common/Integers.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace rhymeindex {

namespace {

constexpr std::int64_t kNotInt32 = -1;

// The cleaned counts, read once. The index loop reads the same cells again and again
// (every diagonal cell n - 1 times); nothing writes them meanwhile, so one reading gives
// the same numbers. A count that StrToInt refuses is kept as kNotInt32 and refused,
// with StrToInt's own message, where the sums first reach it. Column by column, so
// that the pairs of one rhyme with all later ones lie side by side.
class Counts {
public:
    Counts(const common::Sheet& sheet, int nBzy, int nFbzy)
        : sheet_(sheet), rows_(static_cast<std::size_t>(nBzy) + nFbzy),
          values_(static_cast<std::size_t>(nBzy) * rows_, kNotInt32)
    {
    }
    void set(int row, int q, std::int64_t value) { values_[index(row, q)] = value; }
    // The count of rhyme `row` (a row of sGrid) with in-group rhyme q.
    std::int32_t operator()(int row, int q) const
    {
        const std::int64_t value = values_[index(row, q)];
        if (value == kNotInt32)
            return common::StrToInt(sheet_.cell(q + 1, row)); // throws its message
        return static_cast<std::int32_t>(value);
    }

private:
    std::size_t index(int row, int q) const
    {
        return static_cast<std::size_t>(q - 1) * rows_ + static_cast<std::size_t>(row - 1);
    }
    const common::Sheet& sheet_;
    std::size_t rows_;
    std::vector<std::int64_t> values_;
};

// Reduces the cell to its digits (an empty or digit-free cell to "0") and notes its value.
void clean(common::Sheet& sheet, Counts& counts, int row, int q)
{
    counts.set(row, q, common::cleanCount(sheet, q + 1, row).value_or(kNotInt32));
}

} // namespace

void Document::compute()
{
    const int n = nBzy;
    const int m = nFbzy;
    Counts counts(sGrid, n, m);

    for (int r = 1; r <= n; ++r)
        for (int q = 1; q <= r; ++q)
            clean(sGrid, counts, r, q);
    for (int k = 1; k <= m; ++k)
        for (int q = 1; q <= n; ++q)
            clean(sGrid, counts, n + k, q);

    // An in-group total: the row part [2, r] .. [r+1, r] and the column part
    // [r+1, r] .. [r+1, n+m], the diagonal counted in both (a pair within a rhyme
    // brings two of its characters).
    std::vector<std::int32_t> totals(static_cast<std::size_t>(n) + 1, 0);
    for (int r = 1; r <= n; ++r) {
        std::int32_t sum = 0;
        for (int q = 1; q <= r; ++q)
            sum = common::addInt32(sum, counts(r, q));
        for (int row = r; row <= n + m; ++row)
            sum = common::addInt32(sum, counts(row, r));
        totals[r] = sum;
        sGrid.setCell(1, r, common::IntToStr(sum));
    }
    // Out-of-group rhymes are known only through their pairs with in-group rhymes.
    for (int k = 1; k <= m; ++k) {
        std::int32_t sum = 0;
        for (int q = 1; q <= n; ++q)
            sum = common::addInt32(sum, counts(n + k, q));
        sGrid.setCell(1, n + k, common::IntToStr(sum));
    }
    std::int32_t grand = 0;
    for (int r = 1; r <= n; ++r)
        grand = common::addInt32(grand, totals[r]);
    sGrid.setCell(1, 0, common::IntToStr(grand));

    using common::Extended;
    std::vector<std::int32_t> diagonal(static_cast<std::size_t>(n) + 1, 0);
    for (int r = 1; r <= n; ++r)
        diagonal[r] = counts(r, r);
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
            const std::int32_t x = counts(i, r);
            const std::int32_t s = common::addInt32(common::addInt32(diagonal[r], diagonal[i]), x);
            const double o = s == 0 ? 0.0 : common::store(common::div(x, s));
            // O ÷ E and × 100 in extended, then truncated towards zero.
            const std::int64_t index = e == 0.0 ? 0 : common::Trunc(common::mul(common::div(o, e), 100));
            sGrid.setCell(i + 1, r, common::IntToStr(index));
        }
    }
}

} // namespace rhymeindex
