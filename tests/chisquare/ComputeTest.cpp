#include "DocumentFixture.h"

#include "common/Failure.h"

#include <string>

namespace {

using ChiSquareCompute = ChiSquareDocument;

std::string failureOf(chisquare::Document& doc)
{
    try {
        doc.compute();
    } catch (const common::Failure& failure) {
        return failure.message();
    }
    return "no failure";
}

// The counts of 东 with 东 (a), 冬 with 冬 (b) and 冬 with 东 (x), and the figure of
// the pair.
struct DongDongCounts {
    const char* a;
    const char* b;
    const char* x;
    const char* figure;
};

class ChiSquareDongDong : public ChiSquareDocument, public ::testing::WithParamInterface<DongDongCounts> {};

// The last two lie exactly halfway at chi * 1000 and round to the even neighbour;
// the last also needs the extended intermediates (doubles give 0.937).
TEST_P(ChiSquareDongDong, TheCountsGiveTheirFigureInTheUpperTriangle)
{
    const DongDongCounts& ex = GetParam();
    addNames({"东", "冬"});
    setCounts({ex.a, ex.x, ex.b});
    doc.compute();
    EXPECT_EQ(doc.sGrid.cell(2, 1), ex.figure);
    EXPECT_EQ(doc.sGrid.cell(1, 1), ex.a);
    EXPECT_EQ(doc.sGrid.cell(1, 2), ex.x);
    EXPECT_EQ(doc.sGrid.cell(2, 2), ex.b);
}

INSTANTIATE_TEST_SUITE_P(Pairs, ChiSquareDongDong,
                         ::testing::Values(DongDongCounts{"5", "3", "0", "8"},
                                           DongDongCounts{"10", "6", "4", "6.806"},
                                           DongDongCounts{"3", "3", "3", "1"},
                                           DongDongCounts{"1", "0", "1", "0.222"},
                                           DongDongCounts{"0", "3", "2", "0.312"},
                                           DongDongCounts{"0", "9", "6", "0.938"}));

TEST_F(ChiSquareCompute, AFailingPairStopsTheRestAndEarlierFiguresStay)
{
    addNames({"东", "冬", "钟"});
    setCounts({"5", "2", "0", "1", "0", "4"});
    doc.sGrid.setCell(3, 2, "old");
    EXPECT_EQ(failureOf(doc), "Invalid floating point operation");
    EXPECT_EQ(doc.sGrid.cell(2, 1), "0.194");
    EXPECT_EQ(doc.sGrid.cell(3, 1), "6.368");
    EXPECT_EQ(doc.sGrid.cell(3, 2), "old");
}

TEST_F(ChiSquareCompute, BothOneSidedPairsFail)
{
    // A = X = 0 with B > 0, and B = X = 0 with A > 0: each gives 0 / 0.
    for (auto counts : {std::initializer_list<const char*>{"0", "0", "4"},
                        std::initializer_list<const char*>{"4", "0", "0"}}) {
        doc.newDocument();
        addNames({"东", "冬"});
        setCounts(counts);
        EXPECT_EQ(failureOf(doc), "Invalid floating point operation");
        EXPECT_EQ(doc.sGrid.cell(2, 1), "");
    }
}

TEST_F(ChiSquareCompute, CleaningKeepsTheDigitsOfEveryCountCell)
{
    const std::pair<const char*, const char*> cases[] = {
        {"12对", "12"}, {"−5", "5"}, {"-5", "5"}, {"3.7", "37"}, {"1 2", "12"},
        {"", "0"},      {"abc", "0"}, {"１２", "0"}, {"+007", "007"},
    };
    // One rhyme per case, all on the diagonal, plus one lower-triangle cell; pairs
    // of the cleaned counts may fail, the cleaning is done before any pair.
    for (const auto& [typed, cleaned] : cases) {
        doc.newDocument();
        addNames({"东", "冬"});
        setCounts({typed, typed, "1"});
        failureOf(doc);
        EXPECT_EQ(doc.sGrid.cell(1, 1), cleaned) << typed;
        EXPECT_EQ(doc.sGrid.cell(1, 2), cleaned) << typed;
    }
}

TEST_F(ChiSquareCompute, APairOfZerosEmptiesItsCellAlsoAnOldFigure)
{
    addNames({"东", "冬", "钟"});
    setCounts({"", "", "", "3", "3", "3"}); // (1, 2) has no pairs at all
    doc.sGrid.setCell(2, 1, "8");
    doc.compute();
    EXPECT_EQ(doc.sGrid.cell(2, 1), "");
    EXPECT_NE(doc.sGrid.cell(3, 1), "");
    EXPECT_NE(doc.sGrid.cell(3, 2), "");
}

TEST_F(ChiSquareCompute, NoRhymeChangesNothingAndOneRhymeOnlyCleansItsCount)
{
    doc.sGrid.setCell(1, 1, "abc");
    doc.compute();
    EXPECT_EQ(doc.sGrid.cell(1, 1), "abc");

    addNames({"东"});
    doc.sGrid.setCell(1, 1, "99999999999对"); // beyond 32 bits, but no pair reads it
    doc.compute();
    EXPECT_EQ(doc.sGrid.cell(1, 1), "99999999999");
    EXPECT_EQ(doc.sGrid.colCount(), 2);
}

TEST_F(ChiSquareCompute, ACountBeyond32BitsFailsWithItsCleanedDigits)
{
    addNames({"东", "冬", "钟"});
    setCounts({"5", "0", "3", "1", "0", "2147483648对"});
    doc.sGrid.setCell(3, 1, "old1");
    doc.sGrid.setCell(3, 2, "old2");
    EXPECT_EQ(failureOf(doc), "'2147483648' is not a valid integer value");
    EXPECT_EQ(doc.sGrid.cell(2, 1), "8");
    EXPECT_EQ(doc.sGrid.cell(3, 1), "old1");
    EXPECT_EQ(doc.sGrid.cell(3, 2), "old2");
    EXPECT_EQ(doc.sGrid.cell(3, 3), "2147483648");
}

struct OverflowCase {
    const char* a;
    const char* b;
    const char* x;
    const char* sum; // which of the sums leaves 32 bits
};

TEST_F(ChiSquareCompute, IntegerSumsThatLeave32BitsFailAtTheirPair)
{
    // The first also shows that 2147483647 itself still reads as a count.
    const OverflowCase cases[] = {
        {"2147483647", "1", "0", "e"},
        {"1073741824", "1", "0", "2A + X"},
        {"1", "1073741824", "0", "2B + X"},
        {"536870912", "536870912", "1", "2e"},
    };
    for (const OverflowCase& c : cases) {
        doc.newDocument();
        addNames({"东", "冬"});
        setCounts({c.a, c.x, c.b});
        doc.sGrid.setCell(2, 1, "old");
        EXPECT_EQ(failureOf(doc), "Integer overflow") << c.sum;
        EXPECT_EQ(doc.sGrid.cell(2, 1), "old") << c.sum;
    }
}

TEST_F(ChiSquareCompute, AnOverflowKeepsTheFiguresOfEarlierPairs)
{
    addNames({"东", "冬", "钟"});
    setCounts({"5", "0", "3", "1", "0", "2147483647"});
    doc.sGrid.setCell(3, 1, "old1");
    doc.sGrid.setCell(3, 2, "old2");
    EXPECT_EQ(failureOf(doc), "Integer overflow");
    EXPECT_EQ(doc.sGrid.cell(2, 1), "8");
    EXPECT_EQ(doc.sGrid.cell(3, 1), "old1");
    EXPECT_EQ(doc.sGrid.cell(3, 2), "old2");
}

TEST_F(ChiSquareCompute, SumsJustInside32BitsGiveAFigure)
{
    // e = 1073741823: 2e = 2147483646 still fits.
    addNames({"东", "冬"});
    setCounts({"1073741822", "0", "1"});
    doc.compute();
    EXPECT_NE(doc.sGrid.cell(2, 1), "");
}

TEST_F(ChiSquareCompute, AFigureTypedIntoTheUpperTriangleIsReplaced)
{
    addNames({"东", "冬"});
    setCounts({"5", "0", "3"});
    doc.sGrid.setCell(2, 1, "typed");
    doc.compute();
    EXPECT_EQ(doc.sGrid.cell(2, 1), "8");
}

} // namespace
