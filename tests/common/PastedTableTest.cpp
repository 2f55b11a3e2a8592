#include "common/PastedTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

using common::TableRows;

TEST(PastedTable, RowsAndFieldsAsSpreadsheetsWriteThem)
{
    const struct {
        const char* name;
        std::string text;
        TableRows rows;
    } cases[] = {
        {"nothing", "", {}},
        {"one cell", "7", {{"7"}}},
        {"one cell and its line end", "7\r\n", {{"7"}}},
        {"empty lines at the end", "7\r\n\r\n\n", {{"7"}}},
        {"CR LF rows", "1\t2\r\n3\t4\r\n", {{"1", "2"}, {"3", "4"}}},
        {"LF rows", "1\t2\n3\t4", {{"1", "2"}, {"3", "4"}}},
        {"CR rows", "1\t2\r3\t4\r", {{"1", "2"}, {"3", "4"}}},
        {"empty cells keep their places", "\t2\t\r\n", {{"", "2", ""}}},
        {"an empty row inside stays", "1\r\n\r\n2", {{"1"}, {""}, {"2"}}},
        {"a quoted tab and line break", "\"a\tb\r\nc\"\t9", {{"a\tb\r\nc", "9"}}},
        {"doubled quotes", "\"say \"\"x\"\"\"", {{"say \"x\""}}},
        {"a quote inside a field is text", "5\"6", {{"5\"6"}}},
        {"an unclosed quote runs to the end", "\"ab\tc", {{"ab\tc"}}},
        {"Chinese text", "东\t冬\n", {{"东", "冬"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(common::parsePastedTable(c.text), c.rows) << c.name;
}

// A block as a spreadsheet puts it on the clipboard: CR LF rows, a quoted cell with a
// tab inside, a cell with quotes, an empty cell and an empty line at the end.
TEST(PastedTable, ABlockFromASpreadsheet)
{
    std::ifstream in(std::string(KES_FIXTURES) + "/clipboard/spreadsheet_block.txt", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(text.empty());
    const TableRows expected = {{"12", "3\t4", "5"}, {"a \"b\"", "", "7"}};
    EXPECT_EQ(common::parsePastedTable(text), expected);
}

} // namespace
