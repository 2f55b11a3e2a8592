/*
 * Tests for reading a rhyme table: field splitting, locating the word, category and segment
 * columns by header name, and the table's results. Those results are rows, categories, segments
 * and groups, plus the refusals raised as common::Failure. Each parse takes GB18030 bytes made
 * from UTF-8 text, plus a file name that every refusal message starts with. Column numbers in the
 * table and in the messages count from 1, and line numbers count comment and blank lines too.
 */
#include "common/Failure.h"
#include "common/Gb18030.h"
#include "rhymetable/RhymeTable.h"
#include "rhymetable/TableFields.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using rhymetable::parseRhymeTable;
using rhymetable::RhymeTable;

// Lists each row's category name in row order, writing "-" for a row whose category field was
// empty (kNoCategory).
std::vector<std::string> categoriesOfRows(const RhymeTable& table)
{
    std::vector<std::string> result;
    for (const auto& row : table.rows)
        result.push_back(row.category == rhymetable::kNoCategory ? "-" : table.categories.names[row.category]);
    return result;
}

TEST(RhymeTableFields, SplitsTabsCommasAndQuotedFields)
{
    struct Case {
        std::string line;
        rhymetable::Separator separator;
        std::vector<std::string> fields;
    };
    const std::vector<Case> cases{
        {"a\tb, c\t", rhymetable::Separator::Tab, {"a", "b, c", ""}},
        {" a , b,c", rhymetable::Separator::Comma, {"a", "b", "c"}},
        {"\"a,b\",\"say \"\"hi\"\"\",c", rhymetable::Separator::Comma, {"a,b", "say \"hi\"", "c"}},
        {"\"\",x", rhymetable::Separator::Comma, {"", "x"}},
        {"\"x\"y ,\"\"\"\" , \"z\"", rhymetable::Separator::Comma, {"xy", "\"", "z"}},
        {"\"a\tb\"\t\"c\"", rhymetable::Separator::Tab, {"\"a", "b\"", "\"c\""}}, // quotes only with commas
    };
    // Both buffers are reused across all cases; the views are copied into strings at once, before
    // the next call replaces them.
    std::vector<std::string_view> fields;
    std::string unquoted;
    for (const Case& c : cases) {
        // A return of 0 means the line split without error.
        EXPECT_EQ(rhymetable::splitFields(c.line, c.separator, fields, unquoted), 0) << c.line;
        EXPECT_EQ(std::vector<std::string>(fields.begin(), fields.end()), c.fields) << c.line;
    }
    // An unclosed quote makes the call return the 1-based column where that quote opens: here 2,
    // as in the "引号没有结束" message.
    EXPECT_EQ(rhymetable::splitFields("a,\"b,c", rhymetable::Separator::Comma, fields, unquoted), 2);
}

TEST(RhymeTableRead, FindsTheColumnsByNameInAnyOrderAndSkipsCommentsAndBlankLines)
{
    // English names in any letter case, an extra column between, comma-separated
    // because the header has no tab, quoted fields, a comment and blank lines.
    const RhymeTable table = parseRhymeTable(common::utf8ToGb18030("# 注释\n"
                                                                   "\n"
                                                                   "Word,note,CATEGORY,Segment\n"
                                                                   "风,\"x,y\",东,S1\n"
                                                                   "  # 又一行注释\n"
                                                                   "空,,,S1\n"
                                                                   "\t \n"
                                                                   "冬,z,\"冬\",S2\n"),
                                             "t.csv");
    // The columns are 1-based: "note" is column 2 and is ignored, so word, category and segment
    // are 1, 3 and 4.
    EXPECT_EQ(table.wordColumn, 1);
    EXPECT_EQ(table.categoryColumn, 3);
    EXPECT_EQ(table.segmentColumn, 4);
    EXPECT_FALSE(table.hasGroups());
    ASSERT_EQ(table.rows.size(), 3u);
    EXPECT_EQ(categoriesOfRows(table), (std::vector<std::string>{"东", "-", "冬"}));
    EXPECT_EQ(table.word(table.rows[1]), "空");
    EXPECT_EQ(table.rows[0].line, 4);
    EXPECT_EQ(table.rows[2].line, 8);
    EXPECT_EQ(table.segments.names, (std::vector<std::string>{"S1", "S2"}));
    EXPECT_EQ(table.categories.firstLines, (std::vector<std::int32_t>{4, 8}));
}

TEST(RhymeTableRead, GivesEachSegmentTheGroupOfItsRowsAndListsCategoriesWithOccurrences)
{
    // The group may stand on one row of a segment only; groups and categories come in
    // the order of their first appearance.
    const RhymeTable table = parseRhymeTable(common::utf8ToGb18030("韵段\t韵字\t韵\t组\n"
                                                                   "S1\t风\t东\t\n"
                                                                   "S2\t钟\t钟\t乙\n"
                                                                   "S1\t空\t东\t甲\n"
                                                                   "S1\t冬\t冬\t甲\n"),
                                             "t.tsv");
    EXPECT_EQ(table.groups.names, (std::vector<std::string>{"乙", "甲"}));
    // The entries are indexed by segment in order of first appearance. S1 gets group 1 (甲), taken
    // from its third and fourth rows although its first row leaves the group empty, and S2 gets
    // group 0 (乙).
    EXPECT_EQ(table.segmentGroups, (std::vector<std::int32_t>{1, 0}));
    const auto occurrences = rhymetable::categoryOccurrences(table);
    // 东 stands on two rows, while 钟 and 冬 stand on one each, in order of first appearance.
    ASSERT_EQ(occurrences.size(), 3u);
    EXPECT_EQ(occurrences[0].name, "东");
    EXPECT_EQ(occurrences[0].occurrences, 2);
    EXPECT_EQ(occurrences[1].name, "钟");
    EXPECT_EQ(occurrences[2].occurrences, 1);
}

TEST(RhymeTableRead, RefusesBadInputNamingTheFileTheLineAndTheColumn)
{
    struct Case {
        const char* what;
        std::string utf8;
        std::string message;
    };
    const std::vector<Case> cases{
        {"no category column", "韵段\t韵字\t注\nS1\t风\t东\n", "x.tsv，第 1 行：表头里没有“韵”（category）列"},
        {"no segment column", "# 只有注释\nword,category\n", "x.tsv，第 2 行：表头里没有“韵段”（segment）列"},
        {"a column named twice", "韵段\t韵字\t韵\tcategory\n", "x.tsv，第 1 行，第 4 列：表头里“韵”（category）列出现了两次（另一次在第 3 列）"},
        {"nothing but comments", "# 注\n\n", "x.tsv：没有表头行，也没有韵字"},
        {"too few columns", "韵段\t韵字\t注\t韵\nS1\t风\t东\nS1\t空\n",
         "x.tsv，第 2 行，第 4 列：这一行只有 3 列，缺了“韵”（category）列"},
        {"empty segment", "韵段\t韵字\t韵\nS1\t风\t东\n\t空\t东\n", "x.tsv，第 3 行，第 1 列：韵段为空"},
        {"empty word", "韵段\t韵字\t韵\nS1\t \t东\n", "x.tsv，第 2 行，第 2 列：韵字为空"},
        {"unclosed quote", "韵段,韵字,韵\nS1,\"风,东\n", "x.tsv，第 2 行，第 2 列：引号没有结束"},
        {"two groups for a segment", "韵段\t韵字\t韵\t组\nS1\t风\t东\t甲\nS1\t空\t东\t乙\n",
         "x.tsv，第 3 行，第 4 列：韵段“S1”已属于组“甲”，这里却是“乙”"},
        {"a segment without a group", "韵段\t韵字\t韵\t组\nS1\t风\t东\t甲\nS2\t空\t东\n",
         "x.tsv，第 3 行，第 4 列：韵段“S2”没有组"},
    };
    // Every case must throw; a parse that returns is reported with the case's label.
    for (const Case& c : cases) {
        try {
            parseRhymeTable(common::utf8ToGb18030(c.utf8), "x.tsv");
            ADD_FAILURE() << c.what << ": no failure";
        } catch (const common::Failure& failure) {
            EXPECT_EQ(failure.message(), c.message) << c.what;
        }
    }
}

TEST(RhymeTableRead, RefusesALineThatDoesNotDecode)
{
    // 0x81 0x09 is no GB18030 character (nor UTF-8): the third line's second column.
    const std::string bytes = common::utf8ToGb18030("韵段\t韵字\t韵\nS1\t风\t东\n") + "S1\t\x81\t" +
                              common::utf8ToGb18030("东\n");
    try {
        parseRhymeTable(bytes, "x.tsv");
        ADD_FAILURE() << "no failure";
    } catch (const common::Failure& failure) {
        EXPECT_EQ(failure.message(), "x.tsv，第 3 行，第 2 列：有无法解读的字节（韵字表应为 UTF-8 或 GB18030 编码）");
    }
}

TEST(RhymeTableRead, AFileThatCannotBeReadIsNamed)
{
    testsupport::TempFolder folder;
    try {
        rhymetable::readRhymeTable(folder.file("missing.tsv"));
        ADD_FAILURE() << "no failure";
    } catch (const common::Failure& failure) {
        // The message names only the file's base name, not the full path in the temporary folder.
        EXPECT_EQ(failure.message(), "missing.tsv：File not found");
    }
}

} // namespace
