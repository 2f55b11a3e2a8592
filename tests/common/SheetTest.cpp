/*
 * Pins down Sheet's grid rules. Sizes are at least one, and fixed column and row counts stay below
 * the size. Cells written outside the current size are kept until a shrink discards them. The
 * current cell stays out of the fixed area. The tests also check the two callbacks: onSelectCell
 * fires before the current cell moves, and onChanged fires once for each content or size change.
 * SelectLog replaces onSelectCell so that every event's column and row is recorded.
 */
#include "common/Sheet.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using common::Sheet;

namespace {

// Records every select event with the cell it names.
struct SelectLog {
    explicit SelectLog(Sheet& sheet)
    {
        // The handler captures this, so the log must stay alive and in place as long as the sheet
        // may fire it.
        sheet.onSelectCell = [this](int c, int r) { events.emplace_back(c, r); };
    }
    std::vector<std::pair<int, int>> events;
};

} // namespace

TEST(Sheet, SizesAreAtLeastOneAndFixedCountsStayBelowThem)
{
    // A zero or negative width or height becomes 1.
    Sheet sheet(0, -3, 0, 0);
    EXPECT_EQ(sheet.colCount(), 1);
    EXPECT_EQ(sheet.rowCount(), 1);

    Sheet grid(3, 2, 2, 1);
    // The current cell starts at the first free column and row: (2,1) for two fixed columns and
    // one fixed row.
    EXPECT_EQ(grid.col(), 2);
    EXPECT_EQ(grid.row(), 1);
    grid.setFixedCols(5); // never the whole width
    EXPECT_EQ(grid.fixedCols(), 2);
}

TEST(Sheet, WritesOutsideTheSizeShowWhenTheSheetGrows)
{
    Sheet sheet(2, 2, 1, 1);
    // A write beyond the 2 x 2 size is accepted and reads back even before the sheet grows.
    sheet.setCell(4, 3, "东");
    EXPECT_EQ(sheet.cell(4, 3), "东");
    sheet.setColCount(5);
    sheet.setRowCount(4);
    EXPECT_EQ(sheet.cell(4, 3), "东");
    EXPECT_EQ(sheet.cell(3, 3), "");
    // A negative index reads as an empty cell.
    EXPECT_EQ(sheet.cell(-1, 0), "");
}

TEST(Sheet, ShrinkingDiscardsTheCellsOutside)
{
    Sheet sheet(4, 4, 1, 1);
    sheet.setCell(3, 1, "a");
    sheet.setCell(1, 3, "b");
    sheet.setCell(1, 1, "keep");
    // Shrinking to 2 x 2 and growing back shows that cells outside 2 x 2 were dropped, while (1,1)
    // inside kept its text.
    sheet.setColCount(2);
    sheet.setRowCount(2);
    sheet.setColCount(4);
    sheet.setRowCount(4);
    EXPECT_EQ(sheet.cell(3, 1), "");
    EXPECT_EQ(sheet.cell(1, 3), "");
    EXPECT_EQ(sheet.cell(1, 1), "keep");
}

TEST(Sheet, ShrinkMovesTheCurrentCellInsideAndFiresSelectFirst)
{
    Sheet sheet(4, 4, 1, 1);
    SelectLog log(sheet);
    sheet.selectCell(3, 3);
    // The handler sees the old current cell: the event comes before the move.
    std::vector<std::pair<int, int>> currentAtEvent;
    sheet.onSelectCell = [&](int c, int r) {
        log.events.emplace_back(c, r);
        currentAtEvent.emplace_back(sheet.col(), sheet.row());
    };
    sheet.setRowCount(3);
    sheet.setColCount(2);
    // The first (3,3) comes from selectCell. Each shrink event then names the cell being moved to,
    // while col() and row() still give the old one: (3,3) when the row moves to 2, and (3,2) when
    // the column moves to 1.
    EXPECT_EQ(log.events, (std::vector<std::pair<int, int>>{{3, 3}, {3, 2}, {1, 2}}));
    EXPECT_EQ(currentAtEvent, (std::vector<std::pair<int, int>>{{3, 3}, {3, 2}}));
    EXPECT_EQ(sheet.col(), 1);
    EXPECT_EQ(sheet.row(), 2);
}

TEST(Sheet, ShrinkThatKeepsTheCurrentCellFiresNothing)
{
    Sheet sheet(4, 4, 1, 1);
    SelectLog log(sheet);
    sheet.setRowCount(2);
    sheet.setColCount(2);
    EXPECT_TRUE(log.events.empty());
}

TEST(Sheet, ShrinkOntoTheFixedColumnsLowersThemWithoutSelect)
{
    Sheet sheet(3, 3, 2, 1);
    SelectLog log(sheet);
    sheet.selectCell(2, 2);
    log.events.clear();
    sheet.setColCount(2);
    EXPECT_EQ(sheet.fixedCols(), 1);
    // A shrink onto the fixed columns lowers the fixed count to 1. It puts the current cell at
    // (1,1), the first free column and row, and fires no select event.
    EXPECT_EQ(sheet.col(), 1);
    EXPECT_EQ(sheet.row(), 1);
    EXPECT_TRUE(log.events.empty());

    sheet.setColCount(1);
    EXPECT_EQ(sheet.fixedCols(), 0);
    sheet.setColCount(3); // growing does not raise the fixed count again
    EXPECT_EQ(sheet.fixedCols(), 0);
    // The fixed count comes back only when set again, and the current cell stays at column 1.
    sheet.setFixedCols(1);
    EXPECT_EQ(sheet.fixedCols(), 1);
    EXPECT_EQ(sheet.col(), 1);
}

TEST(Sheet, SelectIgnoresFixedAndOutsideCells)
{
    Sheet sheet(3, 3, 1, 1);
    SelectLog log(sheet);
    // (0,2) is in the fixed column, (2,0) in the fixed row, (3,1) is past three columns, and (1,1)
    // is already current, so none of them fires.
    sheet.selectCell(0, 2);
    sheet.selectCell(2, 0);
    sheet.selectCell(3, 1);
    sheet.selectCell(1, 1); // already current
    EXPECT_TRUE(log.events.empty());
    sheet.selectCell(2, 2);
    EXPECT_EQ(log.events, (std::vector<std::pair<int, int>>{{2, 2}}));
}

TEST(Sheet, RemoveRowAndColumnMoveTheRestAndEmptyTheLast)
{
    Sheet sheet(3, 3, 1, 1);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            sheet.setCell(c, r, std::to_string(c) + std::to_string(r));
    // removeRow(1) moves row 2 up and empties the last row, keeping three rows. removeColumn(0)
    // then shifts every column left, the fixed one included: "10" lands at (0,0) and "22" at
    // (1,1).
    sheet.removeRow(1);
    sheet.removeColumn(0);
    EXPECT_EQ(sheet.rowCount(), 3);
    EXPECT_EQ(sheet.cell(0, 0), "10");
    EXPECT_EQ(sheet.cell(1, 1), "22");
    EXPECT_EQ(sheet.cell(0, 1), "12");
    EXPECT_EQ(sheet.cell(2, 1), "");
    EXPECT_EQ(sheet.cell(1, 2), "");
}

TEST(Sheet, InsertRowMovesRowsDownAndDropsTheLast)
{
    Sheet sheet(2, 4, 1, 1);
    for (int r = 0; r < 4; ++r)
        sheet.setCell(0, r, "r" + std::to_string(r));
    // The row count stays 4, so r3 is pushed out, as growing to five rows shows.
    sheet.insertRow(1);
    EXPECT_EQ(sheet.rowCount(), 4);
    EXPECT_EQ(sheet.cell(0, 0), "r0");
    EXPECT_EQ(sheet.cell(0, 1), "");
    EXPECT_EQ(sheet.cell(0, 2), "r1");
    EXPECT_EQ(sheet.cell(0, 3), "r2");
    sheet.setRowCount(5);
    EXPECT_EQ(sheet.cell(0, 4), ""); // r3 went past the end
}

TEST(Sheet, ChangesAreReported)
{
    Sheet sheet(2, 2, 1, 1);
    int changes = 0;
    sheet.onChanged = [&] { ++changes; };
    sheet.setCell(1, 1, "x");
    sheet.setColCount(3);
    sheet.clear();
    // One change each for the write, the resize and clear.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(sheet.cell(1, 1), "");
}
