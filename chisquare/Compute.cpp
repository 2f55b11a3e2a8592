#include "chisquare/Compute.h"

#include "common/CountCell.h"
#include "common/Extended.h"
#include "common/FloatToStr.h"
#include "common/Integers.h"
#include "common/Sheet.h"

#include <cstdint>
#include <string>
#include <vector>

namespace chisquare {

namespace {

using common::Extended;

// A cleaned count that StrToInt refuses (beyond 2147483647). That failure belongs
// to the first pair that reads the cell, not to the cleaning: kUnreadable marks it,
// and the pair reads the text again to fail with its message.
constexpr std::int32_t kUnreadable = -1;

// The counts of the lower triangle, column by column, so that the pairs of one
// rhyme read their cross counts in a row instead of one sheet row each.
class Counts {
public:
    explicit Counts(std::int32_t n) : start_(static_cast<std::size_t>(n) + 1)
    {
        std::size_t offset = 0;
        for (int c = 1; c <= n; ++c) {
            start_[c] = offset;
            offset += static_cast<std::size_t>(n - c + 1);
        }
        values_.resize(offset);
    }
    std::int32_t& at(int c, int r) { return values_[start_[c] + static_cast<std::size_t>(r - c)]; }
    const std::int32_t* column(int c) const { return values_.data() + start_[c]; }

private:
    std::vector<std::size_t> start_;
    std::vector<std::int32_t> values_;
};

// Every count cell keeps only its digits, and its value is noted.
void cleanCounts(common::Sheet& sheet, std::int32_t nYun, Counts& counts)
{
    for (int r = 1; r <= nYun; ++r)
        for (int c = 1; c <= r; ++c)
            counts.at(c, r) = common::cleanCount(sheet, c, r).value_or(kUnreadable);
}

} // namespace

std::string pairFigure(std::int32_t a, std::int32_t b, std::int32_t x)
{
    using common::add;
    using common::div;
    using common::mul;
    using common::store;
    using common::sub;

    // Integer sums fail rather than wrap.
    const std::int32_t e = common::addInt32(common::addInt32(a, b), x);
    if (e == 0)
        return {};
    const std::int32_t twoAX = common::addInt32(common::addInt32(a, a), x);
    const std::int32_t twoBX = common::addInt32(common::addInt32(b, b), x);
    const std::int32_t twoE = common::addInt32(e, e);

    const Extended pA = div(twoAX, twoE);
    const double eA = store(mul(mul(e, pA), pA));
    const Extended pB = div(twoBX, twoE);
    const double eB = store(mul(mul(e, pB), pB));
    const double eX = store(mul(mul(twoE, pA), pB));

    const Extended dA = sub(a, eA);
    const Extended dB = sub(b, eB);
    const Extended dX = sub(x, eX);
    const double chi = store(add(add(div(mul(dA, dA), eA), div(mul(dB, dB), eB)),
                                 div(mul(dX, dX), eX)));

    const std::int64_t k = common::Round(mul(chi, 1000));
    return common::FloatToStr(div(static_cast<Extended>(k), 1000));
}

void computeSheet(common::Sheet& sheet, std::int32_t nYun)
{
    if (nYun < 1)
        return;
    Counts counts(nYun);
    cleanCounts(sheet, nYun, counts);
    for (int i = 1; i < nYun; ++i) {
        const std::int32_t* column = counts.column(i);
        const std::int32_t a = column[0];
        for (int j = i + 1; j <= nYun; ++j) {
            const std::int32_t x = column[j - i];
            const std::int32_t b = counts.column(j)[0];
            if (a == kUnreadable || x == kUnreadable || b == kUnreadable) {
                // Read in this order, so that of several counts out of range the
                // first one read names itself in the message.
                common::StrToInt(sheet.cell(i, i));
                common::StrToInt(sheet.cell(i, j));
                common::StrToInt(sheet.cell(j, j));
            }
            sheet.setCell(j, i, pairFigure(a, b, x));
        }
    }
}

} // namespace chisquare
