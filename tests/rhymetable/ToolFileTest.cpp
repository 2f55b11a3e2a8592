#include "common/DocumentFile.h"
#include "common/Failure.h"
#include "common/Gb18030.h"
#include "common/Integers.h"
#include "common/Sheet.h"
#include "rhymetable/HandTable.h"
#include "rhymetable/ToolFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using rhymetable::CountOptions;
using rhymetable::Pairing;
using Lines = std::vector<std::string>;

struct Counted {
    rhymetable::RhymeTable table;
    rhymetable::PairCounts counts;
};

Counted countHandTable(Pairing pairing)
{
    auto table = rhymetable::parseRhymeTable(testsupport::handTable(), "hand.tsv");
    auto counts = rhymetable::countPairs(table, pairing);
    return {std::move(table), std::move(counts)};
}

std::string failureOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const common::Failure& failure) {
        return failure.message();
    }
    return "(no failure)";
}

TEST(RhymeTableBuild, WritesTheChiSquareFileOfTheHandTable)
{
    const Counted adjacent = countHandTable(Pairing::Adjacent);
    EXPECT_EQ(rhymetable::chisquareFile(adjacent.table, adjacent.counts, {}).lines,
              (Lines{"4", "东", "冬", "钟", "江", //
                     "2",                         // 东东
                     "1", "1",                    // 东冬, 冬冬
                     "1", "0", "0",               // 东钟, 冬钟, 钟钟
                     "0", "1", "0", "0"}));       // 东江, 冬江, 钟江, 江江

    // Every two words, and 钟 and 江 put first by the user.
    const Counted all = countHandTable(Pairing::All);
    CountOptions options;
    options.order = {"钟", "江"};
    EXPECT_EQ(rhymetable::chisquareFile(all.table, all.counts, options).lines,
              (Lines{"4", "钟", "江", "东", "冬", //
                     "0",                         // 钟钟
                     "0", "0",                    // 钟江, 江江
                     "2", "0", "2",               // 钟东, 江东, 东东
                     "0", "2", "2", "1"}));       // 钟冬, 江冬, 东冬, 冬冬
}

TEST(RhymeTableBuild, TheZheTotalIsTwiceTheCountedPairs)
{
    const Counted adjacent = countHandTable(Pairing::Adjacent);
    const rhymetable::ToolFile file = rhymetable::zheindexFile(adjacent.table, adjacent.counts, {});
    // 6 pairs: the zhe totals 东 2·2+1+1 = 6, 冬 1+2·1+1 = 4, 钟 1, 江 1 add up to 12,
    // whereas the table has 10 rows.
    EXPECT_EQ(file.lines, (Lines{"4", "12", "东", "冬", "钟", "江", "2", "1", "1", "1", "0", "0", "0", "1", "0", "0"}));
    EXPECT_EQ(file.report.totalCharacters, 12);

    zheindex::Document doc;
    rhymetable::buildDocument(doc, file.lines);
    std::int64_t totals = 0;
    for (int k = 1; k <= doc.nZhe; ++k)
        totals += common::StrToInt(doc.sGrid.cell(1, k));
    EXPECT_EQ(totals, doc.nZzs);
    EXPECT_EQ(doc.fileLines(), file.lines);
}

TEST(RhymeTableBuild, KestrunTakesTheInGroupRhymesTheirPartnersAndTheGroups)
{
    // In-group 东 and 钟; 冬 rhymes with 东 and becomes out-of-group; 江 rhymes only with
    // 冬, so it stays out, and 冬冬 and 冬江, pairs of no in-group rhyme, are reported.
    const Counted adjacent = countHandTable(Pairing::Adjacent);
    CountOptions options;
    options.inGroup = {"东", "钟"};
    const rhymetable::ToolFile file = rhymetable::rhymeindexFile(adjacent.table, adjacent.counts, options);
    EXPECT_EQ(file.lines, (Lines{"2", "1", "东", "钟", "冬", //
                                 "2", "1", "0",             // 东东; 东钟, 钟钟
                                 "1", "0",                  // 冬 with 东, 钟
                                 "2",                       // groups 甲, 乙
                                 "1", "0", "0",             // 甲: 东东; 钟东, 钟钟
                                 "1", "1", "0"}));          // 乙
    ASSERT_EQ(file.report.leftOut.size(), 2u);
    EXPECT_EQ(file.report.leftOut[0].first, "冬");
    EXPECT_EQ(file.report.leftOut[0].second, "冬");
    EXPECT_EQ(file.report.leftOut[1].second, "江");
    EXPECT_EQ(file.report.leftOut[1].pairs, 1);
    EXPECT_NE(rhymetable::reportText(file.report).find("未计入的韵字对（两韵都不是本辙韵）：\n  冬（自押） 1 对\n  冬—江 1 对\n"),
              std::string::npos);

    rhymeindex::Document doc;
    rhymetable::buildDocument(doc, file.lines);
    EXPECT_EQ(doc.nGroup, 2);
    EXPECT_EQ(doc.sg.cell(1, 3), "2"); // the groups' 东东 summed in "合计"
    EXPECT_EQ(doc.sGrid.cell(2, 1), "2");
    EXPECT_EQ(doc.fileLines(), file.lines);
}

TEST(RhymeTableBuild, RefusesOptionsThatNameNoCategoryOfTheTable)
{
    const Counted c = countHandTable(Pairing::Adjacent);
    CountOptions unknownInGroup;
    unknownInGroup.inGroup = {"东", "支"};
    CountOptions twice;
    twice.inGroup = {"东", "东"};
    CountOptions badOrder;
    badOrder.order = {"支"};
    EXPECT_EQ(failureOf([&] { rhymetable::rhymeindexFile(c.table, c.counts, unknownInGroup); }),
              "本辙韵里的“支”不是韵字表 hand.tsv 中的韵");
    EXPECT_EQ(failureOf([&] { rhymetable::rhymeindexFile(c.table, c.counts, twice); }), "本辙韵里的“东”出现了两次");
    EXPECT_EQ(failureOf([&] { rhymetable::rhymeindexFile(c.table, c.counts, {}); }), "没有给出本辙韵");
    EXPECT_EQ(failureOf([&] { rhymetable::chisquareFile(c.table, c.counts, badOrder); }),
              "顺序里的“支”不是韵字表 hand.tsv 中的韵");
}

TEST(RhymeTableBuild, ACountBeyondThirtyTwoBitsStopsWithIntegerOverflow)
{
    Counted c = countHandTable(Pairing::Adjacent);
    c.counts.pairs[rhymetable::pairKey(0, 0)] = 2147483647; // still a count
    EXPECT_EQ(rhymetable::chisquareFile(c.table, c.counts, {}).lines[5], "2147483647");
    c.counts.pairs[rhymetable::pairKey(0, 1)] = 2147483648LL;
    EXPECT_EQ(failureOf([&] { rhymetable::chisquareFile(c.table, c.counts, {}); }), "Integer overflow");

    // kestrun2's total, twice the pairs, leaves the range before any one count does.
    Counted z = countHandTable(Pairing::Adjacent);
    z.counts.countedPairs = 1073741824;
    EXPECT_EQ(failureOf([&] { rhymetable::zheindexFile(z.table, z.counts, {}); }), "Integer overflow");

    Counted g = countHandTable(Pairing::Adjacent);
    g.counts.groupPairs[1][rhymetable::pairKey(0, 0)] = 2147483648LL;
    CountOptions options;
    options.inGroup = {"东"};
    EXPECT_EQ(failureOf([&] { rhymetable::rhymeindexFile(g.table, g.counts, options); }), "Integer overflow");
}

TEST(RhymeTableBuild, MoreCategoriesThanTheToolHoldsNamesWhereTheFirstTooManyStands)
{
    // One segment of 2100 words, each of a category of its own: c2001 stands on line
    // 2002. (So many categories are counted in hash tables, not the dense triangle.)
    std::string text = "segment\tword\tcategory\n";
    for (int i = 1; i <= 2100; ++i)
        text += "S\tw\tc" + std::to_string(i) + "\n";
    const auto table = rhymetable::parseRhymeTable(text, "big.tsv");
    const auto counts = rhymetable::countPairs(table, Pairing::Adjacent);
    EXPECT_EQ(failureOf([&] { rhymetable::chisquareFile(table, counts, {}); }),
              "big.tsv，第 2002 行，第 3 列：“c2001”是第 2001 个韵，超过了最多 2000 个韵的限制");
    EXPECT_EQ(failureOf([&] { rhymetable::zheindexFile(table, counts, {}); }),
              "big.tsv，第 2002 行，第 3 列：“c2001”是第 2001 个辙，超过了最多 2000 个辙的限制");
    // c1..c2000 around in-group c1001: only c1000 and c1002 rhyme with it.
    CountOptions options;
    options.inGroup = {"c1001"};
    EXPECT_EQ(rhymetable::rhymeindexFile(table, counts, options).lines[1], "2");
}

TEST(RhymeTableBuild, TheBuiltDocumentIsTheOneItsFileLoadsInto)
{
    // The table's document and the document a load of its saved bytes gives: the same
    // sheets, the same lines.
    const auto table = rhymetable::parseRhymeTable(common::utf8ToGb18030("韵段,韵字,韵\n"
                                                                         "S1,风,东\nS1,空,东\nS1,中,东\nS1,冬,冬\n"
                                                                         "S2,农,冬\nS2,宗,冬\nS2,同,东\nS2,松,冬\n"),
                                                   "two.csv");
    const rhymetable::ToolFile file =
        rhymetable::chisquareFile(table, rhymetable::countPairs(table, Pairing::All), {});
    EXPECT_EQ(file.lines, (Lines{"2", "东", "冬", "3", "6", "3"}));
    chisquare::Document built;
    rhymetable::buildDocument(built, file.lines);
    std::string bytes;
    for (const std::string& line : built.fileLines())
        bytes += common::utf8ToGb18030(line) + "\r\n";
    chisquare::Document loaded;
    common::loadBytes(loaded, bytes, "hand.ks3");
    EXPECT_EQ(built.nYun, 2);
    for (int r = 0; r <= 2; ++r)
        for (int col = 0; col <= 2; ++col)
            EXPECT_EQ(built.sGrid.cell(col, r), loaded.sGrid.cell(col, r)) << col << "," << r;
    EXPECT_FALSE(built.sGrid.cell(2, 1).empty()); // the figure was computed
}

} // namespace
