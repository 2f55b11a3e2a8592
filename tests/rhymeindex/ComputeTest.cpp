// "计算" on the overall sheet: cleaning, totals, the grand total and the index.
#include "RhymeTestSupport.h"

#include "common/Failure.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <vector>

using rhymetest::cells;
using rhymetest::Doc;
using rhymetest::Rows;

namespace {

// 东, 冬 and 钟 in the group, 阳 outside it, with a count in every cell.
void buildDongDongZhongYang(Doc& doc)
{
    // In-group rhymes take rows 1 to 3 and name columns 2 to 4, so a count sits at [column of the
    // earlier rhyme, row of the later]; 阳 follows on row 4 with one count per in-group rhyme.
    doc.bzy({"东", "冬", "钟"}).fbzy({"阳"});
    doc.grid({{2, 1, "12"},
              {2, 2, "9"}, {3, 2, "15"},
              {2, 3, "2"}, {3, 3, "7"}, {4, 3, "20"},
              {2, 4, "4"}, {3, 4, "1"}, {4, 4, "3"}});
}

// Column 1 holds each rhyme's total, an in-group rhyme's diagonal count taken twice: 东 is 2·12 + 9
// + 2 + 4 = 39, while 阳 is just 4 + 1 + 3 = 8. The corner 138 is 39 + 47 + 52, the in-group totals
// alone; the cells above the diagonal hold the index.
const Rows kDongDongZhongYangComputed = {{"", "138", "东", "冬", "钟"},
                                          {"东", "39", "12", "49", "11"},
                                          {"冬", "47", "9", "15", "33"},
                                          {"钟", "52", "2", "7", "20"},
                                          {"阳", "8", "4", "1", "3"}};

} // namespace

TEST(RhymeIndexCompute, DongDongZhongYangGivesTheWholeSheet)
{
    Doc doc;
    buildDongDongZhongYang(doc);
    doc.d.compute();
    EXPECT_EQ(cells(doc.d.sGrid), kDongDongZhongYangComputed);
}

TEST(RhymeIndexCompute, RunningTwiceGivesTheSameSheetAndReplacesTypedIndexes)
{
    Doc doc;
    buildDongDongZhongYang(doc);
    // Both cells lie above the diagonal, so compute overwrites what was typed there, and the
    // second run must find nothing left to change.
    doc.grid({{3, 1, "999"}, {4, 2, "abc"}});
    doc.d.compute();
    doc.d.compute();
    EXPECT_EQ(cells(doc.d.sGrid), kDongDongZhongYangComputed);
}

TEST(RhymeIndexCompute, IndexOfTwoRhymes)
{
    struct Case {
        const char* what;
        const char *east, *cross, *winter; // 东-东, 冬-东, 冬-冬
        const char *outEast, *outWinter;   // an out-of-group rhyme's pairs, or none
        const char *totalEast, *totalWinter, *index;
    };
    // 东's total lands in [1, 1], 冬's in [1, 2] and their index in [3, 1]; the optional 阳 on row 3
    // adds its pairs to both totals. In the first case 东 totals 2·0 + 1 = 1 and 冬 1 + 2·2 = 5.
    const Case cases[] = {
        // E and O both one third: in doubles throughout this would give 99.
        {"index 100", "0", "1", "2", nullptr, nullptr, "1", "5", "100"},
        // E is the double next to 0.4, a little above it: just below 250, truncated.
        {"index 249", "0", "1", "0", "0", "3", "1", "4", "249"},
        // 2·F·G = 3200000000 lies beyond 32 bits: E = 0.50000625..., O = 0.5.
        {"totals of 40000", "10000", "20000", "10000", nullptr, nullptr, "40000", "40000", "99"},
        // No pair within or between them (S = 0): O is 0, not 0 / 0.
        {"no pairs of their own", "0", "0", "0", "3", "3", "3", "3", "0"},
        // Both totals 0 (H < 1): E is 0, not 0 / 0.
        {"empty counts", "", "", "", nullptr, nullptr, "0", "0", "0"},
        // One total 0 (E = 0) with the other 2 or more.
        {"one total 0", "0", "0", "1", nullptr, nullptr, "0", "2", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Doc doc;
        doc.bzy({"东", "冬"});
        if (c.outEast)
            doc.fbzy({"阳"}).grid({{2, 3, c.outEast}, {3, 3, c.outWinter}});
        doc.grid({{2, 1, c.east}, {2, 2, c.cross}, {3, 2, c.winter}});
        doc.d.compute();
        EXPECT_EQ(doc.d.sGrid.cell(1, 1), c.totalEast);
        EXPECT_EQ(doc.d.sGrid.cell(1, 2), c.totalWinter);
        EXPECT_EQ(doc.d.sGrid.cell(3, 1), c.index);
    }
}

TEST(RhymeIndexCompute, CountsAreCleanedToTheirDigits)
{
    Doc doc;
    doc.bzy({"东", "冬"}).fbzy({"阳"});
    // Cleaning keeps the digits: "3.5" becomes 35, "-4" 4 and " 7 " 7, while "１２" and the empty
    // cell become 0. So 东 totals 2·35 + 4 + 0 = 74 and 冬 4 + 2·0 + 7 = 11.
    doc.grid({{2, 1, "3.5"}, {2, 2, "-4"}, {3, 2, "１２"}, {2, 3, ""}, {3, 3, " 7 "}});
    doc.d.compute();
    EXPECT_EQ(cells(doc.d.sGrid), (Rows{{"", "85", "东", "冬"},
                                        {"东", "74", "35", "44"},
                                        {"冬", "11", "4", "0"},
                                        {"阳", "7", "0", "7"}}));
}

TEST(RhymeIndexCompute, WithoutInGroupRhymesOnlyZeroTotalsAreWritten)
{
    Doc doc;
    doc.fbzy({"阳", "唐"});
    // The "x" in [2, 1] is left as typed, while every total reads 0.
    doc.grid({{2, 1, "x"}});
    doc.d.compute();
    EXPECT_EQ(cells(doc.d.sGrid), (Rows{{"", "0", ""}, {"阳", "0", "x"}, {"唐", "0", ""}}));

    Doc empty;
    empty.d.compute();
    EXPECT_EQ(cells(empty.d.sGrid), (Rows{{"", "0", ""}, {"", "", ""}}));
}

TEST(RhymeIndexCompute, OneInGroupRhymeGetsItsTotalsAndNoIndex)
{
    Doc doc;
    doc.bzy({"东"}).fbzy({"阳"});
    // 东 totals 2·2 + 5 = 9 and 阳 5; a single in-group rhyme has no pair above the diagonal to
    // index.
    doc.grid({{2, 1, "2"}, {2, 2, "5"}});
    doc.d.compute();
    EXPECT_EQ(cells(doc.d.sGrid), (Rows{{"", "9", "东"}, {"东", "9", "2"}, {"阳", "5", "5"}}));
}

TEST(RhymeIndexCompute, FailuresStopWhereTheyOccurAndKeepWhatWasWritten)
{
    using Cells = std::vector<std::tuple<int, int, const char*>>;
    struct Case {
        const char* what;
        std::function<void(Doc&)> build;
        const char* message;
        Cells expected; // cells after the failure
    };
    // Read together, the cases show the order of writing: totals row by row, in-group before
    // out-of-group, then the grand total, then the index. A failure leaves every later cell "old".
    // The first case writes 东's total 2·1 + 3 = 5, then fails on 冬's count, which has already lost
    // its "元".
    const Case cases[] = {
        {"count beyond 32 bits",
         [](Doc& doc) {
             doc.bzy({"东", "冬"}).grid({{2, 1, "1"}, {2, 2, "3"}, {3, 2, "2147483648元"}});
         },
         "'2147483648' is not a valid integer value",
         {{3, 2, "2147483648"}, {1, 1, "5"}, {1, 2, "old"}, {1, 0, "old"}, {3, 1, "old"}}},
        {"totals of 1 and 0",
         [](Doc& doc) {
             // 东 totals 0, 冬 2 and 钟 1: the index of 东 with 冬 is written as 0, but 东 with 钟,
             // totals 0 and 1, fails before [4, 1] and [4, 2].
             doc.bzy({"东", "冬", "钟"}).fbzy({"阳"}).grid({{3, 2, "1"}, {4, 4, "1"}});
         },
         "Invalid floating point operation",
         {{1, 1, "0"}, {1, 2, "2"}, {1, 3, "1"}, {1, 4, "1"}, {1, 0, "3"},
          {3, 1, "0"}, {4, 1, "old"}, {4, 2, "old"}}},
        {"an in-group total beyond 32 bits",
         [](Doc& doc) { doc.bzy({"东"}).fbzy({"阳"}).grid({{2, 1, "2000000000"}, {2, 2, "1"}}); },
         "Integer overflow",
         {{2, 1, "2000000000"}, {2, 2, "1"}, {1, 1, "old"}, {1, 2, "old"}}},
        {"an out-of-group total beyond 32 bits",
         [](Doc& doc) {
             doc.bzy({"东", "冬"}).fbzy({"阳"}).grid({{2, 3, "2000000000"}, {3, 3, "2000000000"}});
         },
         "Integer overflow",
         {{1, 1, "2000000000"}, {1, 2, "2000000000"}, {1, 3, "old"}, {1, 0, "old"}}},
        {"the grand total beyond 32 bits",
         [](Doc& doc) { doc.bzy({"东", "冬"}).grid({{2, 1, "600000000"}, {3, 2, "600000000"}}); },
         "Integer overflow",
         {{1, 1, "1200000000"}, {1, 2, "1200000000"}, {1, 0, "old"}, {3, 1, "old"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Doc doc;
        c.build(doc);
        // Every result cell starts as "old", to show which ones the command reached.
        for (int r = 0; r <= doc.d.nBzy + doc.d.nFbzy; ++r)
            doc.d.sGrid.setCell(1, r, "old");
        // [i + 1, r] with i > r is the index of in-group rhymes r and i.
        for (int r = 1; r <= doc.d.nBzy; ++r)
            for (int i = r + 1; i <= doc.d.nBzy; ++i)
                doc.d.sGrid.setCell(i + 1, r, "old");
        try {
            doc.d.compute();
            ADD_FAILURE() << "no failure";
        } catch (const common::Failure& failure) {
            EXPECT_EQ(failure.message(), c.message);
        }
        for (const auto& [col, row, text] : c.expected)
            EXPECT_EQ(doc.d.sGrid.cell(col, row), text) << "[" << col << ", " << row << "]";
    }
}
