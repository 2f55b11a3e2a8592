/*
 * Checks how a Sheet, a range of it or a row becomes text. writeSheet streams the whole sheet,
 * sheetText gives a range in TSV, CSV or QuotedTsv with a chosen row end, rowText gives one row,
 * and sheetHtml gives an HTML table. Every row is written to its full width, so empty cells still
 * produce their separators.
 */
#include "common/SheetText.h"

#include "common/Sheet.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Three columns, two rows; a quote in one cell and a line break in another, which
// CSV must quote and TSV passes through.
common::Sheet quotedSheet()
{
    common::Sheet sheet(3, 2, 1, 1);
    sheet.setCell(1, 1, "a\"b");
    sheet.setCell(2, 0, "x\ny");
    return sheet;
}

TEST(SheetText, WritesEveryRowToTheFullWidth)
{
    const common::Sheet sheet = quotedSheet();
    std::ostringstream tsv;
    common::writeSheet(sheet, common::TextFormat::Tsv, tsv);
    // TSV passes the line break and quote through unchanged, so the cell "x\ny" splits its row in
    // the output. CSV wraps that cell in quotes and doubles an inner quote. Each row, the last
    // included, ends with "\n".
    EXPECT_EQ(tsv.str(), "\t\tx\ny\n\ta\"b\t\n");
    std::ostringstream csv;
    common::writeSheet(sheet, common::TextFormat::Csv, csv);
    EXPECT_EQ(csv.str(), ",,\"x\ny\"\n,\"a\"\"b\",\n");
}

TEST(SheetText, ARangeWithItsOwnRowEnd)
{
    common::Sheet sheet(4, 3, 1, 1);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            sheet.setCell(c, r, std::string(1, static_cast<char>('a' + r)) + std::to_string(c));
    sheet.setCell(2, 2, "1,5");
    // Range {1,1,2,2} covers columns 1 to 2 and rows 1 to 2. CSV quotes only the cell holding a
    // comma, and every row, the last included, gets the given row end.
    EXPECT_EQ(common::sheetText(sheet, {1, 1, 2, 2}, common::TextFormat::Tsv, "\r\n"), "b1\tb2\r\nc1\t1,5\r\n");
    EXPECT_EQ(common::sheetText(sheet, {1, 1, 2, 2}, common::TextFormat::Csv, "\n"), "b1,b2\nc1,\"1,5\"\n");
    // One cell: no separator at all.
    EXPECT_EQ(common::sheetText(sheet, {3, 0, 3, 0}, common::TextFormat::Tsv, "\r\n"), "a3\r\n");
    // rowText takes the row, the first and the last column, and adds no row end.
    EXPECT_EQ(common::rowText(sheet, 2, 0, 3, common::TextFormat::Tsv), "c0\tc1\t1,5\tc3");
    // The whole sheet equals what writeSheet prints.
    std::ostringstream all;
    common::writeSheet(sheet, common::TextFormat::Csv, all);
    EXPECT_EQ(common::sheetText(sheet, common::wholeSheet(sheet), common::TextFormat::Csv, "\n"), all.str());
}

TEST(SheetText, QuotedTsvAsSpreadsheetsCopy)
{
    common::Sheet sheet(3, 1, 0, 0);
    sheet.setCell(0, 0, "a\tb");
    sheet.setCell(1, 0, "say \"x\"");
    sheet.setCell(2, 0, "1,5");
    // QuotedTsv quotes a cell holding a tab or a quote and doubles its quotes, but leaves "1,5"
    // bare because a comma separates nothing in TSV.
    EXPECT_EQ(common::sheetText(sheet, common::wholeSheet(sheet), common::TextFormat::QuotedTsv, "\r\n"),
              "\"a\tb\"\t\"say \"\"x\"\"\"\t1,5\r\n");
}

TEST(SheetText, AnHtmlTableWithHeadersAndEscapes)
{
    common::Sheet sheet(3, 2, 1, 1);
    sheet.setCell(1, 0, "东");
    sheet.setCell(0, 1, "a<b");
    sheet.setCell(1, 1, "6.806");
    sheet.setCell(2, 1, "x&\"y\"");
    // Cells in the fixed row or column become th and the rest td, with <, & and " escaped. A range
    // holding one free cell gives a single td.
    EXPECT_EQ(common::sheetHtml(sheet, common::wholeSheet(sheet)),
              "<table border=\"1\" cellspacing=\"0\">\n"
              "<tr><th></th><th>东</th><th></th></tr>\n"
              "<tr><th>a&lt;b</th><td>6.806</td><td>x&amp;&quot;y&quot;</td></tr>\n"
              "</table>\n");
    EXPECT_EQ(common::sheetHtml(sheet, {1, 1, 1, 1}), "<table border=\"1\" cellspacing=\"0\">\n<tr><td>6.806</td></tr>\n</table>\n");
}

} // namespace
