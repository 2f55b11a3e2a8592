// The T test: does one pair of in-group rhymes cross-rhyme alike in every data group?
// Each group's share of cross pairs against the share expected from the two rhymes'
// overall totals, as a one-sample t statistic.
#include "rhymeindex/Document.h"

#include "common/Extended.h"
#include "common/FloatToStr.h"
#include "common/Integers.h"

#include <algorithm>
#include <cstddef>

namespace rhymeindex {

std::vector<std::string> Document::rhymeList() const
{
    std::vector<std::string> names;
    names.reserve(nBzy > 0 ? static_cast<std::size_t>(nBzy) : 0);
    for (int i = 1; i <= nBzy; ++i)
        names.push_back(sGrid.cell(0, i));
    return names;
}

std::optional<std::string> Document::tTest(const std::vector<int>& selected,
                                                 common::MessageSink& messages) const
{
    // The list is read from the top, so i < j whatever order the items were clicked in.
    std::vector<int> items = selected;
    std::sort(items.begin(), items.end());
    items.erase(std::unique(items.begin(), items.end()), items.end());
    if (items.size() != 2) {
        messages.showMessage("应该选择两个韵");
        return std::nullopt;
    }
    const std::int64_t i = static_cast<std::int64_t>(items[0]) + 1;
    const std::int64_t j = static_cast<std::int64_t>(items[1]) + 1;

    using common::Extended;
    using common::add;
    using common::div;
    using common::mul;
    using common::store;
    using common::sub;

    const std::int32_t ti = common::StrToInt(sGrid.cell(1, static_cast<int>(i)));
    const std::int32_t tj = common::StrToInt(sGrid.cell(1, static_cast<int>(j)));
    const std::int32_t sum = common::addInt32(ti, tj);
    const std::int32_t sumLess1 = common::addInt32(sum, -1);
    // |2·Ti·Tj| <= 2^63: exact in the 64-bit significand, where a 64-bit integer
    // could overflow.
    const Extended product = static_cast<Extended>(2) * ti * tj;
    const double p = store(div(div(product, sum), sumLess1));

    const int kii = static_cast<int>(pairColumn(i, i));
    const int kjj = static_cast<int>(pairColumn(j, j));
    const int kji = static_cast<int>(pairColumn(j, i));

    // One share per data group, as many as there are: the sheet sets no limit, and
    // neither does the test.
    std::vector<double> shares;
    shares.reserve(nGroup > 0 ? static_cast<std::size_t>(nGroup) : 0);
    double shareSum = 0;
    for (int g = 1; g <= nGroup; ++g) {
        const std::int32_t x = common::StrToInt(sg.cell(kii, g));
        const std::int32_t y = common::StrToInt(sg.cell(kjj, g));
        const std::int32_t z = common::StrToInt(sg.cell(kji, g));
        const std::int32_t pairs = common::addInt32(common::addInt32(x, y), z);
        shares.push_back(store(div(z, pairs)));
        shareSum = store(add(shareSum, shares.back()));
    }
    const double mean = store(div(shareSum, nGroup));

    double squares = 0;
    for (const double share : shares) {
        const Extended deviation = sub(share, mean);
        squares = store(add(mul(deviation, deviation), squares));
    }
    const double variance = store(div(squares, static_cast<Extended>(nGroup) - 1));
    messages.showMessage(common::FloatToStr(variance, numberFormat));

    const double t = store(div(sub(mean, p), common::sqrt(div(variance, nGroup))));
    return "t=" + common::FloatToStr(t, numberFormat);
}

} // namespace rhymeindex
