// The computation: cleaning the counts, the totals and the index of every pair.
#include "DocumentFixture.h"

#include "common/Failure.h"
#include "zheindex/Compute.h"

#include <cstdint>
#include <vector>

namespace {

using ZheIndexCompute = ZheIndexDocument;

std::string failureOf(zheindex::Document& doc)
{
    try {
        doc.compute();
    } catch (const common::Failure& f) {
        return f.message();
    }
    return "no failure";
}

TEST_F(ZheIndexCompute, TheJiaYiBingSheetGivesItsTotalsAndIndexesAndStaysOnASecondRun)
{
    buildJiaYiBing();
    doc.compute();
    EXPECT_EQ(rows(), kJiaYiBingComputed);
    doc.compute();
    EXPECT_EQ(rows(), kJiaYiBingComputed);
}

// Quotients g x (T - 1) / e / f that are exactly num / den, so that only the
// stored double and the tie rule decide the last digit.
struct IndexCase {
    std::int32_t g, nZzs, e, f;
    std::int64_t num, den;
    const char* shown;
};

TEST(ZheIndexText, RoundsTheStoredQuotientToOneDecimalTiesToEven)
{
    const IndexCase cases[] = {
        {2, 51, 20, 20, 1, 4, "0.2"},    // 0.25 exactly: tie to even
        {2, 151, 20, 20, 3, 4, "0.8"},   // 0.75 exactly: tie to even
        {2, 31, 20, 20, 3, 20, "0.1"},   // the double of 0.15 lies below
        {3, 101, 40, 50, 3, 20, "0.1"},  // 0.15 again, by another road
        {2, 71, 20, 20, 7, 20, "0.3"},   // the double of 0.35 lies below
        {2, 91, 20, 20, 9, 20, "0.5"},   // the double of 0.45 lies above
        {2, 0, 2, 20, -1, 20, "-0.1"},   // -0.05: its double lies beyond
        {3, 0, 4, 5, -3, 20, "-0.1"},    // -0.15
        {1, 0, 5, 5, -1, 25, "0"},       // -0.04: rounds to zero, shown without sign
        {12, 101, 10, 10, 12, 1, "12"},  // a whole number has no decimal point
        {18, 300, 78, 65, 5382, 5070, "1.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // The case really is the quotient it claims to be.
        ASSERT_EQ(std::int64_t{c.g} * (c.nZzs - 1) * c.den, c.num * c.e * c.f);
        EXPECT_EQ(zheindex::zheIndexText(c.g, c.nZzs, c.e, c.f), c.shown);
    }
}

TEST(ZheIndexText, ZeroTotalGivesZeroWithoutDividing)
{
    EXPECT_EQ(zheindex::zheIndexText(0, 300, 0, 65), "0");
    EXPECT_EQ(zheindex::zheIndexText(0, 300, 78, 0), "0");
    EXPECT_EQ(zheindex::zheIndexText(0, 0, 0, 0), "0");
}

TEST_F(ZheIndexCompute, IndexOfATieThroughTheSheet)
{
    // Totals 40, 50 and 44 with g = 3 and nZzs 101: 3 x 100 / 40 / 50 = 0.15.
    addNames({"甲", "乙", "丙"});
    enterTotal("101");
    setCounts({"10", "3", "10", "17", "27", "0"});
    doc.compute();
    EXPECT_EQ(rows(), (Rows{"|101|甲|乙|丙", "甲|40|10|0.1|1", "乙|50|3|10|1.2", "丙|44|17|27|0"}));
}

TEST_F(ZheIndexCompute, WithoutATotalCountIndexesAreNegativeOrZero)
{
    // nZzs 0: T - 1 = -1. 甲-乙 is -3/4/5 = -0.15, 甲-丙 -1/4/1 = -0.25 (tie to even),
    // 乙-丙 has no pairs.
    addNames({"甲", "乙", "丙"});
    setCounts({"0", "3", "1", "1", "0", "0"});
    doc.compute();
    EXPECT_EQ(rows(), (Rows{"||甲|乙|丙", "甲|4|0|-0.1|-0.2", "乙|5|3|1|0", "丙|1|1|0|0"}));
}

TEST_F(ZheIndexCompute, LargeProductIsFormedExactly)
{
    // 30000 x 99999 = 2999970000 leaves the 32-bit range; wrapped it would give -1.4.
    addNames({"甲", "乙"});
    enterTotal("100000");
    setCounts({"0", "30000", "0"});
    doc.compute();
    EXPECT_EQ(rows(), (Rows{"|100000|甲|乙", "甲|30000|0|3.3", "乙|30000|30000|0"}));
}

struct CleanCase {
    const char* typed;
    const char* cleaned;
    const char* total;
};

TEST_F(ZheIndexCompute, OneZheCountIsCleanedAndCountedTwiceWithoutAnIndex)
{
    const CleanCase cases[] = {
        {"", "0", "0"},
        {"12a", "12", "24"},
        {"-5", "5", "10"},
        {"1.5", "15", "30"},
        {"1,234", "1234", "2468"},
        {"007", "007", "14"},
        {"１２", "0", "0"},   // full-width digits
        {"十二", "0", "0"},   // Chinese numerals
        {"1073741823", "1073741823", "2147483646"},
    };
    addNames({"甲"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        doc.sGrid.setCell(2, 1, c.typed);
        doc.compute();
        EXPECT_EQ(rows(), (Rows{"||甲", std::string("甲|") + c.total + "|" + c.cleaned}));
    }
}

TEST_F(ZheIndexCompute, ZheWithoutCountsHasTotalZeroAndZeroIndexes)
{
    addNames({"甲", "乙", "丙"});
    enterTotal("300");
    setCounts({"30", "", "", "18", "", "22"});
    doc.compute();
    EXPECT_EQ(rows(), (Rows{"|300|甲|乙|丙", "甲|78|30|0|1.1", "乙|0|0|0|0", "丙|62|18|0|22"}));
}

TEST_F(ZheIndexCompute, NothingHappensWithoutZhe)
{
    doc.sGrid.setCell(2, 1, "abc");
    doc.compute();
    EXPECT_EQ(rows(), (Rows{"||", "||abc"}));
}

TEST_F(ZheIndexCompute, CountOutOfRangeFailsAtTheFirstTotalThatReadsIt)
{
    // The bad count is 乙 with 丙, in column 3: first read for 乙's total.
    addNames({"甲", "乙", "丙"});
    setCounts({"12a", "1", "5", "1", "2147483648x", "2"});
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 4; ++c)
            if (c == 1 || c > r + 1)
                doc.sGrid.setCell(c, r, "old");

    EXPECT_EQ(failureOf(doc), "'2147483648' is not a valid integer value");

    // Every count cleaned, 甲's total (12 + 12 + 1 + 1) written, the rest as before.
    EXPECT_EQ(rows(), (Rows{"||甲|乙|丙", "甲|26|12|old|old", "乙|old|1|5|old", "丙|old|1|2147483648|2"}));
}

TEST_F(ZheIndexCompute, CountOutOfRangeFailsAlsoForASingleZhe)
{
    addNames({"甲"});
    setCounts({"9,999,999,999"});
    EXPECT_EQ(failureOf(doc), "'9999999999' is not a valid integer value");
    EXPECT_EQ(rows(), (Rows{"||甲", "甲||9999999999"}));
}

TEST_F(ZheIndexCompute, TotalBeyondThirtyTwoBitsIsAnIntegerOverflow)
{
    // Each count fits; 甲's total 2 x 1000000000 + 147483648 = 2^31 does not.
    addNames({"甲", "乙"});
    setCounts({"1000000000", "147483648", "1"});
    doc.sGrid.setCell(1, 1, "old");
    EXPECT_EQ(failureOf(doc), "Integer overflow");
    EXPECT_EQ(doc.sGrid.cell(1, 1), "old");

    // The diagonal counted twice is what tips a single zhe over.
    doc.sGrid.setCell(2, 2, "0");
    doc.sGrid.setCell(2, 1, "1073741824");
    EXPECT_EQ(failureOf(doc), "Integer overflow");
}

} // namespace
