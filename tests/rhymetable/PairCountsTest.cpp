/*
 * Checks rhyme-table counting on the hand-made table of HandTable.h: parseRhymeTable reads GB18030
 * bytes into rows and an ordered category list, countPairs counts category pairs within each rhyme
 * segment either between neighbouring words or between every two words, and countReport with
 * reportText turn the counts into the printed summary. Pair maps are keyed by two category indexes
 * packed into one 64-bit number, and named turns them back into names so expectations read as
 * rhymes.
 */
#include "common/Gb18030.h"
#include "rhymetable/CountReport.h"
#include "rhymetable/PairCounts.h"
#include "rhymetable/RhymeTable.h"
#include "rhymetable/HandTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using rhymetable::Pairing;

using NamedPairs = std::map<std::pair<std::string, std::string>, std::int64_t>;

// Pairs by category names, the earlier category (in the table) first.
NamedPairs named(const rhymetable::RhymeTable& table, const std::unordered_map<std::uint64_t, std::int64_t>& pairs)
{
    NamedPairs result;
    for (const auto& [key, n] : pairs)
        result[{table.categories.names[key >> 32], table.categories.names[key & 0xFFFFFFFFu]}] = n;
    return result;
}

TEST(RhymeTableCount, CountsTheHandTableByBothPairingRules)
{
    const auto table = rhymetable::parseRhymeTable(testsupport::handTable(), "hand.tsv");
    // Categories keep the order of their first appearance in the table.
    ASSERT_EQ(table.categories.names, (std::vector<std::string>{"东", "冬", "钟", "江"}));

    const auto adjacent = rhymetable::countPairs(table, Pairing::Adjacent);
    EXPECT_EQ(named(table, adjacent.pairs),
              (NamedPairs{{{"东", "东"}, 2}, {{"东", "冬"}, 1}, {{"东", "钟"}, 1}, {{"冬", "冬"}, 1}, {{"冬", "江"}, 1}}));
    // 2 + 1 + 1 + 1 + 1 = 6 adjacent pairs.
    EXPECT_EQ(adjacent.countedPairs, 6);
    ASSERT_EQ(adjacent.groupPairs.size(), 2u);
    EXPECT_EQ(named(table, adjacent.groupPairs[0]), (NamedPairs{{{"东", "东"}, 1}, {{"东", "冬"}, 1}}));
    EXPECT_EQ(named(table, adjacent.groupPairs[1]),
              (NamedPairs{{{"东", "东"}, 1}, {{"东", "钟"}, 1}, {{"冬", "冬"}, 1}, {{"冬", "江"}, 1}}));
    // Segments are numbered in order of appearance (S1, S2, J1, J2), so index 1 is S2.
    EXPECT_EQ(adjacent.oneWordSegments, (std::vector<std::int32_t>{1})); // S2
    // Word counts per category: 东 4 (风 空 红 同), 冬 3, 钟 2, 江 1.
    EXPECT_EQ(adjacent.occurrences, (std::vector<std::int64_t>{4, 3, 2, 1}));

    const auto all = rhymetable::countPairs(table, Pairing::All);
    EXPECT_EQ(named(table, all.pairs),
              (NamedPairs{{{"东", "东"}, 2}, {{"东", "冬"}, 2}, {{"东", "钟"}, 2}, {{"冬", "冬"}, 1}, {{"冬", "江"}, 2}}));
    // 2 + 2 + 2 + 1 + 2 = 9 pairs.
    EXPECT_EQ(all.countedPairs, 9);
    EXPECT_EQ(all.oneWordSegments, (std::vector<std::int32_t>{1}));
}

TEST(RhymeTableCount, LeavesOutThePairsOfAWordWithoutACategory)
{
    // S1: 东 ? 东 冬. Adjacent: 东? and ?东 left out, 东冬 counted. Every two: the
    // unknown word's 3 pairs left out, 东东 1 and 东冬 2 counted.
    const auto table = rhymetable::parseRhymeTable(common::utf8ToGb18030("韵段\t韵字\t韵\n"
                                                                         "S1\t风\t东\n"
                                                                         "S1\t某\t\n"
                                                                         "S1\t空\t东\n"
                                                                         "S1\t冬\t冬\n"),
                                                   "t.tsv");
    const auto adjacent = rhymetable::countPairs(table, Pairing::Adjacent);
    EXPECT_EQ(named(table, adjacent.pairs), (NamedPairs{{{"东", "冬"}, 1}}));
    EXPECT_EQ(adjacent.pairsWithoutCategory, 2);
    // Index 1 among the data rows: the word 某.
    EXPECT_EQ(adjacent.rowsWithoutCategory, (std::vector<std::int32_t>{1}));

    const auto all = rhymetable::countPairs(table, Pairing::All);
    EXPECT_EQ(named(table, all.pairs), (NamedPairs{{{"东", "东"}, 1}, {{"东", "冬"}, 2}}));
    EXPECT_EQ(all.pairsWithoutCategory, 3);
}

TEST(RhymeTableReport, ListsWhatTheCountingMetAndEachCategorysFigures)
{
    const auto table = rhymetable::parseRhymeTable(
        testsupport::handTable() + common::utf8ToGb18030("J1\t某\t\t乙\n"), "hand.tsv");
    const auto counts = rhymetable::countPairs(table, Pairing::Adjacent);
    const auto report = rhymetable::countReport(table, counts);
    EXPECT_EQ(rhymetable::reportText(report),
              "韵字表 hand.tsv：11 行韵字，4 个韵段；相邻的韵字相押，计入 6 对\n"
              "没有韵的行（1 行；与它们相押的 1 对未计入）：\n"
              "  第 12 行，韵段 J1，韵字 某\n"
              "只有一个韵字的韵段（1 个，不成对）：\n"
              "  韵段 S2，第 5 行，韵字 钟\n"
              "韵\t字次\t自押\t他押\n"
              "东\t4\t2\t2\n"
              "冬\t3\t1\t2\n"
              "钟\t2\t0\t1\n"
              "江\t1\t0\t1\n");
}

} // namespace
