/*
 * Exercises block edits on a Sheet and their undo. pasteTable writes a parsed table from a start
 * cell, clipped to the current size and kept out of the fixed rows and columns. clearRange empties
 * a range. Both return an EditStep that holds the cells' previous text. EditHistory records each
 * step together with the sheet's contentVersion taken before the edit, so it can tell whether
 * anything else changed the sheet in between. namedSheet gives every cell its own coordinates as
 * text, so each expectation shows which cells changed.
 */
#include "common/SheetEdits.h"

#include "common/Sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using common::CellRange;
using common::TableRows;

// A 4 x 4 sheet with one header row and column, cells named by place ("c1r2").
common::Sheet namedSheet()
{
    // Row 0 and column 0 are fixed, acting as headers that none of these edits may write.
    common::Sheet sheet(4, 4, 1, 1);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            sheet.setCell(c, r, "c" + std::to_string(c) + "r" + std::to_string(r));
    return sheet;
}

// Reads row r across every column, the fixed one included, so whole rows can be compared.
std::vector<std::string> row(const common::Sheet& sheet, int r)
{
    std::vector<std::string> cells;
    for (int c = 0; c < sheet.colCount(); ++c)
        cells.push_back(sheet.cell(c, r));
    return cells;
}

TEST(SheetEdits, PasteWritesCellByCellAndLeavesOutWhatFallsOutside)
{
    const struct {
        const char* name;
        int col, row;
        TableRows table;
        // written and leftOut count single cells. Pasting {1,2,3} and {4} at column 2, row 3
        // writes 1 and 2. It drops 3, which falls in column 4, and 4, which falls in row 4, so
        // both counts are 2.
        std::size_t written, leftOut;
        std::vector<std::string> row2, row3;
    } cases[] = {
        {"inside", 1, 2, {{"1", "2"}, {"3", "4"}}, 4, 0,
         {"c0r2", "1", "2", "c3r2"}, {"c0r3", "3", "4", "c3r3"}},
        {"past the last column and row", 2, 3, {{"1", "2", "3"}, {"4"}}, 2, 2,
         {"c0r2", "c1r2", "c2r2", "c3r2"}, {"c0r3", "c1r3", "1", "2"}},
        {"a ragged block", 1, 2, {{"1"}, {"2", "3", "4"}}, 4, 0,
         {"c0r2", "1", "c2r2", "c3r2"}, {"c0r3", "2", "3", "4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        common::Sheet sheet = namedSheet();
        // The range given is just the start cell, so these cases take the ordinary paste rather
        // than the fill of one cell over a range.
        const common::PasteOutcome outcome =
            common::pasteTable(sheet, c.table, c.col, c.row, CellRange{c.col, c.row, c.col, c.row});
        EXPECT_EQ(outcome.written, c.written);
        EXPECT_EQ(outcome.leftOut, c.leftOut);
        EXPECT_EQ(row(sheet, 2), c.row2);
        EXPECT_EQ(row(sheet, 3), c.row3);
        EXPECT_EQ(sheet.colCount(), 4) << "a paste never adds columns";
        EXPECT_EQ(sheet.rowCount(), 4) << "a paste never adds rows";
    }
}

TEST(SheetEdits, PasteNeverWritesAHeader)
{
    common::Sheet sheet = namedSheet();
    // Started on the header row, as a range beginning at a header would.
    const common::PasteOutcome outcome = common::pasteTable(sheet, {{"x", "y"}, {"z", "w"}}, 0, 0, {0, 0, 0, 0});
    // From (0,0) the 2 x 2 block puts x and y on the header row and z in the header column. Only w
    // lands on a free cell, at (1,1), giving one written and three left out.
    EXPECT_EQ(outcome.written, 1u);
    EXPECT_EQ(outcome.leftOut, 3u);
    EXPECT_EQ(row(sheet, 0), (std::vector<std::string>{"c0r0", "c1r0", "c2r0", "c3r0"}));
    EXPECT_EQ(sheet.cell(1, 1), "w");
    EXPECT_EQ(sheet.cell(0, 1), "c0r1");
}

TEST(SheetEdits, OneCopiedCellFillsASelectedRange)
{
    common::Sheet sheet = namedSheet();
    // One copied cell with a range over columns 1 to 2 and rows 1 to 3 writes "0" into 2 x 3 = 6
    // cells.
    const common::PasteOutcome outcome = common::pasteTable(sheet, {{"0"}}, 1, 1, CellRange{1, 1, 2, 3});
    EXPECT_EQ(outcome.written, 6u);
    EXPECT_EQ(outcome.leftOut, 0u);
    EXPECT_EQ(row(sheet, 1), (std::vector<std::string>{"c0r1", "0", "0", "c3r1"}));
    EXPECT_EQ(row(sheet, 3), (std::vector<std::string>{"c0r3", "0", "0", "c3r3"}));
    // One cell onto one cell is an ordinary paste.
    common::pasteTable(sheet, {{"9"}}, 3, 3, CellRange{3, 3, 3, 3});
    EXPECT_EQ(sheet.cell(3, 3), "9");
}

TEST(SheetEdits, ClearEmptiesOnlyTheCellsOfTheRange)
{
    common::Sheet sheet = namedSheet();
    // The range starts in the header row and column. Only the free cells (1,1) and (2,1) are
    // emptied, and the step lists exactly those two, first (1,1) with its earlier text.
    const common::EditStep step = common::clearRange(sheet, CellRange{0, 0, 2, 1});
    EXPECT_EQ(row(sheet, 0), (std::vector<std::string>{"c0r0", "c1r0", "c2r0", "c3r0"}));
    EXPECT_EQ(row(sheet, 1), (std::vector<std::string>{"c0r1", "", "", "c3r1"}));
    ASSERT_EQ(step.cells.size(), 2u);
    EXPECT_EQ(step.cells[0].before, "c1r1");
}

TEST(SheetEdits, UndoAndRedoStepThroughPastesAndClears)
{
    common::Sheet sheet = namedSheet();
    common::EditHistory history;
    // The version is read before the edit runs. record then receives both the step and that
    // earlier version, which is how the history can notice a change it did not make.
    auto before = sheet.contentVersion();
    history.record(sheet, common::pasteTable(sheet, {{"1", "2"}}, 1, 1, {1, 1, 1, 1}).step, before);
    before = sheet.contentVersion();
    history.record(sheet, common::clearRange(sheet, {1, 1, 3, 1}), before);
    EXPECT_EQ(row(sheet, 1), (std::vector<std::string>{"c0r1", "", "", ""}));

    ASSERT_TRUE(history.undo(sheet));
    EXPECT_EQ(row(sheet, 1), (std::vector<std::string>{"c0r1", "1", "2", "c3r1"}));
    ASSERT_TRUE(history.undo(sheet));
    EXPECT_EQ(row(sheet, 1), (std::vector<std::string>{"c0r1", "c1r1", "c2r1", "c3r1"}));
    EXPECT_FALSE(history.undo(sheet));
    ASSERT_TRUE(history.redo(sheet));
    EXPECT_EQ(row(sheet, 1), (std::vector<std::string>{"c0r1", "1", "2", "c3r1"}));
    // A new step drops what could have been redone.
    before = sheet.contentVersion();
    history.record(sheet, common::pasteTable(sheet, {{"5"}}, 3, 3, {3, 3, 3, 3}).step, before);
    EXPECT_FALSE(history.redo(sheet));
    // The undo list now holds the first paste, which was redone, and the paste of "5". The undone
    // clear is gone for good.
    EXPECT_EQ(history.undoCount(), 2u);
}

// A change that no step made (a computation, a rhyme added) starts a fresh history:
// undoing across it would undo what the command did.
TEST(SheetEdits, AnyOtherChangeEndsTheHistory)
{
    const struct {
        const char* name;
        void (*change)(common::Sheet&);
        const char* pasted; // the pasted cell afterwards: no undo may bring "c1r1" back
    } cases[] = {
        {"a cell written", [](common::Sheet& s) { s.setCell(2, 2, "computed"); }, "1"},
        {"a row added", [](common::Sheet& s) { s.setRowCount(5); }, "1"},
        {"emptied", [](common::Sheet& s) { s.clear(); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        common::Sheet sheet = namedSheet();
        common::EditHistory history;
        const auto before = sheet.contentVersion();
        history.record(sheet, common::pasteTable(sheet, {{"1"}}, 1, 1, {1, 1, 1, 1}).step, before);
        c.change(sheet);
        // After the outside change undo refuses, and the pasted text stays. For "emptied" that
        // text is the empty string clear left.
        EXPECT_FALSE(history.undo(sheet));
        EXPECT_EQ(sheet.cell(1, 1), c.pasted);
    }
    // A move of the current cell changes nothing.
    common::Sheet sheet = namedSheet();
    common::EditHistory history;
    const auto before = sheet.contentVersion();
    history.record(sheet, common::pasteTable(sheet, {{"1"}}, 1, 1, {1, 1, 1, 1}).step, before);
    // Selecting a cell is not a content change, so the recorded paste stays undoable.
    sheet.selectCell(3, 3);
    EXPECT_TRUE(history.undo(sheet));
    EXPECT_EQ(sheet.cell(1, 1), "c1r1");
}

TEST(SheetEdits, TheHistoryKeepsItsLimit)
{
    common::Sheet sheet = namedSheet();
    // A limit of 3 steps with five pastes of "0" to "4" keeps only the last three. Undoing all of
    // them restores the text before the paste of "2", which is "1".
    common::EditHistory history(3);
    for (int i = 0; i < 5; ++i) {
        const auto before = sheet.contentVersion();
        history.record(sheet, common::pasteTable(sheet, {{std::to_string(i)}}, 1, 1, {1, 1, 1, 1}).step, before);
    }
    EXPECT_EQ(history.undoCount(), 3u);
    while (history.undo(sheet)) {
    }
    // The two oldest steps are beyond recall.
    EXPECT_EQ(sheet.cell(1, 1), "1");
}

} // namespace
