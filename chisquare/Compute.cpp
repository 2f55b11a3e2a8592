#include "chisquare/Compute.h"

#include "common/CountColumns.h"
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

// The figure of a pair as k thousandths, written once over either set of operations
// (common/Extended.h): the checked set fails as the run-time library does, the plain
// one gives the same values without the checks.
template <class Ops>
std::int64_t thousandths(std::int32_t a, std::int32_t b, std::int32_t x, std::int32_t e,
                         std::int32_t twoAX, std::int32_t twoBX, std::int32_t twoE)
{
    const Extended pA = Ops::div(twoAX, twoE);
    const double eA = Ops::store(Ops::mul(Ops::mul(e, pA), pA));
    const Extended pB = Ops::div(twoBX, twoE);
    const double eB = Ops::store(Ops::mul(Ops::mul(e, pB), pB));
    const double eX = Ops::store(Ops::mul(Ops::mul(twoE, pA), pB));

    const Extended dA = Ops::sub(a, eA);
    const Extended dB = Ops::sub(b, eB);
    const Extended dX = Ops::sub(x, eX);
    const double chi = Ops::store(Ops::add(Ops::add(Ops::div(Ops::mul(dA, dA), eA),
                                                    Ops::div(Ops::mul(dB, dB), eB)),
                                           Ops::div(Ops::mul(dX, dX), eX)));
    return Ops::round(Ops::mul(chi, 1000));
}

std::string figure(std::int32_t a, std::int32_t b, std::int32_t x, bool alwaysChecked, const common::NumberFormat& format)
{
    // Integer sums fail rather than wrap.
    const std::int32_t e = common::addInt32(common::addInt32(a, b), x);
    if (e == 0)
        return {};
    const std::int32_t twoAX = common::addInt32(common::addInt32(a, a), x);
    const std::int32_t twoBX = common::addInt32(common::addInt32(b, b), x);
    const std::int32_t twoE = common::addInt32(e, e);

    // With counts that are not negative the only fault is 0 / 0: EA is 0 exactly when
    // A and X are, EB when B and X are, and EX when either is. Every other pair keeps
    // its values far from overflow (chi stays below 3e), so it needs no checks.
    const bool cannotFault =
        !alwaysChecked && a >= 0 && b >= 0 && (x > 0 || (x == 0 && a > 0 && b > 0));
    const std::int64_t k = cannotFault
        ? thousandths<common::PlainOps>(a, b, x, e, twoAX, twoBX, twoE)
        : thousandths<common::CheckedOps>(a, b, x, e, twoAX, twoBX, twoE);
    return common::DecimalToStr(k, 3, format);
}

} // namespace

std::string pairFigure(std::int32_t a, std::int32_t b, std::int32_t x, const common::NumberFormat& format)
{
    return figure(a, b, x, false, format);
}

std::string pairFigureChecked(std::int32_t a, std::int32_t b, std::int32_t x, const common::NumberFormat& format)
{
    return figure(a, b, x, true, format);
}

void computeSheet(common::Sheet& sheet, std::int32_t nYun, const common::NumberFormat& format)
{
    if (nYun < 1)
        return;
    common::CountColumns counts(nYun, nYun);
    for (int r = 1; r <= nYun; ++r)
        for (int c = 1; c <= r; ++c)
            counts.clean(sheet, c, r, c, r);
    for (int i = 1; i < nYun; ++i) {
        const std::int32_t* column = counts.column(i);
        const std::int32_t a = column[0];
        for (int j = i + 1; j <= nYun; ++j) {
            const std::int32_t x = column[j - i];
            const std::int32_t b = counts.column(j)[0];
            if (a == common::CountColumns::kUnreadable || x == common::CountColumns::kUnreadable
                || b == common::CountColumns::kUnreadable) {
                // Read in this order, so that of several counts out of range the
                // first one read names itself in the message.
                common::StrToInt(sheet.cell(i, i));
                common::StrToInt(sheet.cell(i, j));
                common::StrToInt(sheet.cell(j, j));
            }
            sheet.setCell(j, i, pairFigure(a, b, x, format));
        }
    }
}

} // namespace chisquare
