#include "zheindex/Compute.h"

#include "common/CountCell.h"
#include "common/CountColumns.h"
#include "common/Extended.h"
#include "common/FloatToStr.h"
#include "common/Integers.h"
#include "common/Sheet.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace zheindex {

namespace {

using common::Extended;

// Every count cell keeps only its digits. The values are read later, in the order
// in which a count out of range must fail.
void cleanCounts(common::Sheet& sheet, std::int32_t nZhe)
{
    for (int r = 1; r <= nZhe; ++r)
        for (int j = 2; j <= r + 1; ++j)
            common::cleanCount(sheet, j, r);
}

// The index before its display: Round(x x 10) for x = g x (T - 1) / e / f stored.
std::int64_t indexTenths(std::int32_t g, std::int32_t nZzs, std::int32_t e, std::int32_t f)
{
    double x = 0;
    if (e != 0 && f != 0) {
        // Exact in 64 bits: 30000 x 99999 already leaves the 32-bit range. Every
        // 64-bit integer fits the extended significand, so the conversion is exact.
        const std::int64_t product = static_cast<std::int64_t>(g) * (static_cast<std::int64_t>(nZzs) - 1);
        x = common::store(common::div(common::div(static_cast<Extended>(product), e), f));
    }
    // The stored double times 10 is exact in the extended format, so the tie rule
    // sees the double's own value: 0.15 (stored a little below) rounds down.
    return common::Round(common::mul(x, 10));
}

} // namespace

std::string zheIndexText(std::int32_t g, std::int32_t nZzs, std::int32_t e, std::int32_t f,
                         const common::NumberFormat& format)
{
    return common::DecimalToStr(indexTenths(g, nZzs, e, f), 1, format);
}

void computeSheet(common::Sheet& sheet, std::int32_t nZhe, std::int32_t nZzs, const common::NumberFormat& format)
{
    if (nZhe <= 0)
        return;
    cleanCounts(sheet, nZhe);

    // The totals read every count twice (once in its row, once in its column) and the
    // indexes once more; a count is first read for the total of the lower-numbered of
    // its two zhe, and that is where a count out of range must fail: each is read
    // from its cell there, once.
    common::CountColumns counts(nZhe, nZhe);
    std::vector<std::int32_t> totals(static_cast<std::size_t>(nZhe) + 1);
    for (int r = 1; r <= nZhe; ++r) {
        std::int32_t total = 0;
        // Row r: its counts with zhe 1 .. r - 1, read already for their totals, then
        // its diagonal, read here for the first time.
        for (int q = 1; q < r; ++q)
            total = common::addInt32(total, counts.at(q, r));
        counts.at(r, r) = common::StrToInt(sheet.cell(r + 1, r));
        total = common::addInt32(total, counts.at(r, r));
        // Column r + 1 from the diagonal down: the diagonal once more, then its
        // counts with zhe r + 1 .. nZhe, read here for the first time.
        total = common::addInt32(total, counts.at(r, r));
        for (int d = r + 1; d <= nZhe; ++d) {
            counts.at(r, d) = common::StrToInt(sheet.cell(r + 1, d));
            total = common::addInt32(total, counts.at(r, d));
        }
        totals[r] = total;
        sheet.setCell(1, r, common::IntToStr(total));
    }

    // Column 1 and the lower triangle are not written below, so the totals and the
    // counts just read are still what the cells say.
    for (int b = 1; b < nZhe; ++b)
        for (int d = b + 1; d <= nZhe; ++d)
            sheet.setCell(d + 1, b,
                          common::DecimalToStr(indexTenths(counts.at(b, d), nZzs, totals[b], totals[d]), 1, format));
}

} // namespace zheindex
