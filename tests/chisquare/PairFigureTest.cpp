// pairFigure leaves out the fault checks where a pair cannot fault; these hold it to
// the fully checked computation, text for text and failure for failure.
#include "chisquare/Compute.h"
#include "common/Failure.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <string>

namespace {

template <typename F>
std::string outcome(F figure, std::int32_t a, std::int32_t b, std::int32_t x)
{
    try {
        return figure(a, b, x, common::NumberFormat{});
    } catch (const common::Failure& failure) {
        return "failure: " + failure.message();
    }
}

void expectSamePair(std::int32_t a, std::int32_t b, std::int32_t x)
{
    EXPECT_EQ(outcome(chisquare::pairFigure, a, b, x), outcome(chisquare::pairFigureChecked, a, b, x))
        << "A " << a << " B " << b << " X " << x;
}

TEST(ChiSquarePairFigure, UncheckedAndCheckedAgreeOnEverySmallPair)
{
    for (std::int32_t a = 0; a <= 30; ++a)
        for (std::int32_t b = 0; b <= 30; ++b)
            for (std::int32_t x = 0; x <= 30; ++x)
                expectSamePair(a, b, x);
}

TEST(ChiSquarePairFigure, UncheckedAndCheckedAgreeOnLargeAndExtremePairs)
{
    std::mt19937 random(7);
    for (const std::int32_t top : {1000, 1000000, 300000000, INT32_MAX}) {
        std::uniform_int_distribution<std::int32_t> count(0, top);
        for (int i = 0; i < 20000; ++i)
            expectSamePair(count(random), count(random), count(random));
    }
    // Around the edge of the integer sums, one-sided pairs, and negative counts
    // (which cleaning never leaves, but the function takes).
    for (const std::int32_t big : {1073741822, 1073741823, 1073741824, INT32_MAX})
        for (const std::int32_t small : {0, 1, 2, -1}) {
            expectSamePair(big, small, 0);
            expectSamePair(small, big, 0);
            expectSamePair(small, 0, big);
            expectSamePair(big / 2, big / 2, small);
        }
}

} // namespace
