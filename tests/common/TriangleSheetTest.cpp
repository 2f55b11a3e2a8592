// The triangular sheet shared by the chi-square sheet (one header column) and the
// zhe sheet (two): every case runs on both, with the expected rows of each.
#include "common/Controls.h"
#include "common/Sheet.h"
#include "common/TextFile.h"
#include "common/TriangleSheet.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::string>;

// Every row of the sheet, its cells joined by "|".
Rows rows(const common::Sheet& sheet)
{
    Rows all;
    for (int r = 0; r < sheet.rowCount(); ++r) {
        std::string line;
        for (int c = 0; c < sheet.colCount(); ++c)
            line += (c ? "|" : "") + sheet.cell(c, r);
        all.push_back(line);
    }
    return all;
}

struct Shape {
    const char* name;
    int headerCols;
    Rows empty;            // the smallest sheet
    Rows threeWithCounts;  // 甲 乙 丙 added, counts "q.r" and upper cells "u" written
    Rows afterDeleting2;   // 乙 deleted from that
    Rows lastGone;         // 甲 alone, [0, 0] = "角", the other header cells "h", then deleted
};

void PrintTo(const Shape& shape, std::ostream* out)
{
    *out << shape.name;
}

const Shape kShapes[] = {
    {"OneHeaderColumn", 1,
     {"|", "|"},
     {"|甲|乙|丙", "甲|1.1|u|u", "乙|1.2|2.2|u", "丙|1.3|2.3|3.3"},
     {"|甲|丙", "甲|1.1|u", "丙|1.3|3.3"},
     {"角|", "|"}},
    {"TwoHeaderColumns", 2,
     {"||", "||"},
     {"|h|甲|乙|丙", "甲|h|1.1|u|u", "乙|h|1.2|2.2|u", "丙|h|1.3|2.3|3.3"},
     {"|h|甲|丙", "甲|h|1.1|u", "丙|h|1.3|3.3"},
     {"角|h|", "||"}},
};

class TriangleSheetShape : public ::testing::TestWithParam<Shape> {
protected:
    TriangleSheetShape()
        : triangle(GetParam().headerCols),
          sheet(triangle.minCols(), common::TriangleSheet::kMinRows, GetParam().headerCols, 1)
    {
    }

    void add(std::initializer_list<const char*> names)
    {
        for (const char* name : names) {
            edit.setText(name);
            triangle.addCategory(sheet, n, edit);
        }
    }

    // Counts "q.r" in [column(q), r], "u" above the diagonal, "h" in the header
    // columns after the names.
    void fill()
    {
        for (int r = 1; r <= n; ++r) {
            for (int c = 1; c < GetParam().headerCols; ++c)
                sheet.setCell(c, r, "h");
            for (int q = 1; q <= n; ++q)
                sheet.setCell(triangle.column(q), r,
                              q <= r ? std::to_string(q) + "." + std::to_string(r) : "u");
        }
        for (int c = 1; c < GetParam().headerCols; ++c)
            sheet.setCell(c, 0, "h");
    }

    common::TriangleSheet triangle;
    common::Sheet sheet;
    common::HeadlessEditBox edit;
    std::int32_t n = 0;
};

TEST_P(TriangleSheetShape, AddsIntoTheSmallestSheetThenGrows)
{
    EXPECT_EQ(rows(sheet), GetParam().empty);
    add({"甲", "乙", "丙"});
    fill();
    EXPECT_EQ(rows(sheet), GetParam().threeWithCounts);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(edit.value, "");
    EXPECT_EQ(edit.focusCount, 3);
}

TEST_P(TriangleSheetShape, EmptyNameOnlyFocuses)
{
    add({"甲", ""});
    EXPECT_EQ(n, 1);
    EXPECT_EQ(edit.focusCount, 2);
    EXPECT_EQ(sheet.colCount(), triangle.minCols());
}

TEST_P(TriangleSheetShape, DeletingARowTakesItsRowAndItsColumn)
{
    add({"甲", "乙", "丙"});
    fill();
    sheet.selectCell(triangle.column(1), 2);
    triangle.deleteCategory(sheet, n);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(rows(sheet), GetParam().afterDeleting2);
}

TEST_P(TriangleSheetShape, RowsBelowTheCategoriesDeleteNothing)
{
    add({"甲", "乙"});
    fill();
    // A row below the categories exists only when the user grew the sheet; the
    // test grows it by hand.
    sheet.setRowCount(4);
    const Rows before = rows(sheet);
    sheet.selectCell(triangle.column(1), 3);
    triangle.deleteCategory(sheet, n);
    EXPECT_EQ(rows(sheet), before);
    EXPECT_EQ(n, 2);
}

TEST_P(TriangleSheetShape, LastCategoryLeavesTheSmallestSheetWithItsOtherHeaders)
{
    add({"甲"});
    fill();
    sheet.setCell(0, 0, "角");
    sheet.selectCell(triangle.column(1), 1);
    triangle.deleteCategory(sheet, n);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(rows(sheet), GetParam().lastGone);
    EXPECT_EQ(sheet.col(), triangle.column(1));
    EXPECT_EQ(sheet.row(), 1);
}

TEST_P(TriangleSheetShape, ClearingEmptiesBeforeTheShrinkMovesTheCurrentCell)
{
    add({"甲", "乙", "丙"});
    fill();
    sheet.selectCell(triangle.column(3), 3);
    std::vector<std::string> namesSeen;
    sheet.onSelectCell = [&](int, int row) { namesSeen.push_back(sheet.cell(0, row)); };
    triangle.clearToSmallest(sheet);
    EXPECT_EQ(rows(sheet), GetParam().empty);
    ASSERT_FALSE(namesSeen.empty());
    for (const std::string& name : namesSeen)
        EXPECT_EQ(name, "");
}

TEST_P(TriangleSheetShape, ShrinkingEmptiesEveryCellLeft)
{
    add({"甲", "乙", "丙"});
    fill();
    sheet.setCell(0, 0, "角");
    triangle.shrinkToSmallest(sheet);
    EXPECT_EQ(rows(sheet), GetParam().empty);
}

TEST_P(TriangleSheetShape, CountsGoRowByRowFromTheFirstCategoryColumn)
{
    add({"甲", "乙", "丙"});
    fill();
    std::vector<std::string> lines{"before"};
    triangle.appendCounts(sheet, n, lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"before", "1.1", "1.2", "2.2", "1.3", "2.3", "3.3"}));
    EXPECT_EQ(common::TriangleSheet::countCellCount(n), lines.size() - 1);

    // Read back into an emptied triangle; a file that ends early leaves the rest empty.
    for (int r = 1; r <= n; ++r)
        for (int q = 1; q <= r; ++q)
            sheet.setCell(triangle.column(q), r, "x");
    common::LineReader reader("a\nb\nc\nd\n", common::LineEnd::LF);
    triangle.readCounts(sheet, n, reader);
    EXPECT_EQ(sheet.cell(triangle.column(1), 1), "a");
    EXPECT_EQ(sheet.cell(triangle.column(1), 2), "b");
    EXPECT_EQ(sheet.cell(triangle.column(2), 2), "c");
    EXPECT_EQ(sheet.cell(triangle.column(1), 3), "d");
    EXPECT_EQ(sheet.cell(triangle.column(2), 3), "");
    EXPECT_EQ(sheet.cell(triangle.column(3), 3), "");
    EXPECT_EQ(sheet.cell(triangle.column(2), 1), "u");
}

INSTANTIATE_TEST_SUITE_P(Shapes, TriangleSheetShape, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

TEST(TriangleSheet, CountCellsOfNoCategoryAreNone)
{
    EXPECT_EQ(common::TriangleSheet::countCellCount(0), 0u);
    EXPECT_EQ(common::TriangleSheet::countCellCount(-3), 0u);
    EXPECT_EQ(common::TriangleSheet::countCellCount(2000), 2001000u);
}

} // namespace
