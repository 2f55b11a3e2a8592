/*
 * Tests how the chi-square sheet grows, shrinks and names its delete button as rhymes are added
 * and deleted through the fixture's in-memory edit box and button. Each test builds its sheet with
 * addNames, which types a name and calls addRhyme, then reads the grid as cell(column, row): row 0
 * and column 0 hold the names, cells with column <= row hold counts and cells with column > row
 * hold figures. The delete caption follows the rhyme of the current row.
 */
#include "DocumentFixture.h"

#include <vector>

namespace {

using ChiSquareEditing = ChiSquareDocument;

// Even with no rhyme the sheet is two by two, one fixed row and column around a single count cell,
// and the delete button starts enabled with its bare caption.
TEST_F(ChiSquareEditing, StartsAsTheEmptySheet)
{
    EXPECT_EQ(doc.nYun, 0);
    EXPECT_EQ(doc.sGrid.colCount(), 2);
    EXPECT_EQ(doc.sGrid.rowCount(), 2);
    EXPECT_EQ(doc.sGrid.fixedCols(), 1);
    EXPECT_EQ(doc.sGrid.fixedRows(), 1);
    EXPECT_TRUE(bDelete.enabled);
    EXPECT_EQ(bDelete.caption, "删除");
}

// Each add after the first grows both dimensions by one, so three names give four by four; every
// add clears the edit box and focuses it once.
TEST_F(ChiSquareEditing, AddingThreeNamesGrowsTheSheetAndNamesBothHeaders)
{
    addNames({"东", "冬", "钟"});
    EXPECT_EQ(doc.nYun, 3);
    EXPECT_EQ(doc.sGrid.colCount(), 4);
    EXPECT_EQ(doc.sGrid.rowCount(), 4);
    EXPECT_EQ(names(), "东|冬|钟|");
    EXPECT_EQ(eYun.value, "");
    EXPECT_EQ(eYun.focusCount, 3);
}

// The first name goes into the existing two by two sheet instead of growing it, so a count typed
// into [1, 1] beforehand survives.
TEST_F(ChiSquareEditing, FirstAddKeepsTheTwoByTwoSizeAndWhatWasTypedInTheCountCell)
{
    doc.sGrid.setCell(1, 1, "7");
    addNames({"东"});
    EXPECT_EQ(doc.sGrid.colCount(), 2);
    EXPECT_EQ(doc.sGrid.rowCount(), 2);
    EXPECT_EQ(doc.sGrid.cell(1, 0), "东");
    EXPECT_EQ(doc.sGrid.cell(0, 1), "东");
    EXPECT_EQ(doc.sGrid.cell(1, 1), "7");
}

// An empty text adds no rhyme but still focuses the box, so the two calls give two focuses in all.
TEST_F(ChiSquareEditing, AnEmptyEditBoxOnlyTakesTheFocus)
{
    addNames({"东"});
    addNames({""});
    EXPECT_EQ(doc.nYun, 1);
    EXPECT_EQ(doc.sGrid.colCount(), 2);
    EXPECT_EQ(eYun.focusCount, 2);
}

// Names are neither trimmed nor deduplicated: a blank-only name and a repeated name each become a
// rhyme.
TEST_F(ChiSquareEditing, NamesAreTakenAsTyped)
{
    addNames({" 东 ", "  ", " 东 "});
    EXPECT_EQ(doc.nYun, 3);
    EXPECT_EQ(names(), " 东 |  | 东 |");
}

// With no rhyme the delete leaves even a typed [1, 1] alone and keeps the bare caption.
TEST_F(ChiSquareEditing, DeleteOnTheEmptySheetDoesNothing)
{
    doc.sGrid.setCell(1, 1, "x");
    doc.deleteRhyme();
    EXPECT_EQ(doc.nYun, 0);
    EXPECT_EQ(doc.sGrid.cell(1, 1), "x");
    EXPECT_EQ(bDelete.caption, "删除");
}

TEST_F(ChiSquareEditing, DeletingAMiddleRhymeMovesNamesCountsAndFiguresWithTheirRhymes)
{
    addNames({"东", "冬", "钟"});
    // Every cell gets a text naming its place, so a wrong move shows.
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            doc.sGrid.setCell(c, r, std::to_string(c) + "," + std::to_string(r));
    // Row 2 holds 冬, the middle rhyme, which is the one deleted.
    doc.sGrid.selectCell(1, 2);
    doc.deleteRhyme();

    // Places above the deleted index shift down by one: 东 with 钟 goes from [1, 3] to [1, 2], and
    // their figure from [3, 1] to [2, 1].
    EXPECT_EQ(doc.nYun, 2);
    EXPECT_EQ(doc.sGrid.colCount(), 3);
    EXPECT_EQ(doc.sGrid.rowCount(), 3);
    EXPECT_EQ(names(), "东|钟|");
    EXPECT_EQ(doc.sGrid.cell(1, 1), "1,1"); // 东's diagonal
    EXPECT_EQ(doc.sGrid.cell(1, 2), "1,3"); // 东 with 钟
    EXPECT_EQ(doc.sGrid.cell(2, 2), "3,3"); // 钟's diagonal
    EXPECT_EQ(doc.sGrid.cell(2, 1), "3,1"); // the figure of 东 and 钟
    EXPECT_EQ(doc.sGrid.cell(3, 3), "");
}

TEST_F(ChiSquareEditing, DeletingTheLastRhymeInItsRowMovesUpAndNamesThePreviousOne)
{
    addNames({"东", "冬", "钟"});
    // The caption quotes the name of the current row's rhyme, here 钟 in row 3.
    doc.sGrid.selectCell(3, 3);
    EXPECT_EQ(bDelete.caption, "删除\"钟\"");
    doc.deleteRhyme();
    // Row 3 is gone after the delete, so the current cell steps back to [2, 2], where 冬 now
    // stands.
    EXPECT_EQ(doc.sGrid.row(), 2);
    EXPECT_EQ(doc.sGrid.col(), 2);
    EXPECT_EQ(bDelete.caption, "删除\"冬\"");
    EXPECT_TRUE(bDelete.enabled);
}

// The current cell stays, and the caption names the rhyme that moved into its row:
// the one the next click deletes.
TEST_F(ChiSquareEditing, WhenTheCurrentCellStaysTheCaptionNamesTheRhymeNowInItsRow)
{
    addNames({"东", "冬", "钟"});
    // Row 1 holds 东; after the delete 冬 moves up into row 1 while the current cell keeps its
    // column 2, still inside the shrunken sheet.
    doc.sGrid.selectCell(2, 1);
    EXPECT_EQ(bDelete.caption, "删除\"东\"");
    doc.deleteRhyme();
    EXPECT_EQ(doc.sGrid.col(), 2);
    EXPECT_EQ(doc.sGrid.row(), 1);
    EXPECT_EQ(bDelete.caption, "删除\"冬\"");
    EXPECT_EQ(names(), "冬|钟|");
    doc.deleteRhyme(); // deletes 冬, now in row 1
    EXPECT_EQ(names(), "钟|");
    EXPECT_EQ(doc.nYun, 1);
}

TEST_F(ChiSquareEditing, ACurrentCellInTheLastColumnFollowsTheShrinkAndRenamesTheCaption)
{
    addNames({"东", "冬", "钟"});
    doc.sGrid.selectCell(3, 1);
    doc.deleteRhyme(); // deletes 东; the column shrink moves the cell to [2, 1]
    EXPECT_EQ(doc.sGrid.col(), 2);
    // The caption is renewed for 冬, the rhyme that moved into row 1.
    EXPECT_EQ(bDelete.caption, "删除\"冬\"");
}

TEST_F(ChiSquareEditing, DeletingTheOnlyRhymeLeavesTheEmptySheet)
{
    addNames({"东"});
    doc.sGrid.setCell(1, 1, "5");
    doc.sGrid.selectCell(1, 1);
    // A stale caption set by hand, so the test shows that deleteRhyme renews it.
    bDelete.caption = "删除\"东\"";
    // Deleting the last rhyme returns to the starting two by two sheet with every cell blanked,
    // unlike the first add, which kept [1, 1]; the caption then quotes the empty row-1 name.
    doc.deleteRhyme();
    EXPECT_EQ(doc.nYun, 0);
    EXPECT_EQ(doc.sGrid.colCount(), 2);
    EXPECT_EQ(doc.sGrid.rowCount(), 2);
    EXPECT_EQ(doc.sGrid.fixedCols(), 1);
    EXPECT_EQ(doc.sGrid.fixedRows(), 1);
    for (auto [c, r] : std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {0, 1}, {1, 1}})
        EXPECT_EQ(doc.sGrid.cell(c, r), "") << c << "," << r;
    EXPECT_EQ(doc.sGrid.col(), 1);
    EXPECT_EQ(doc.sGrid.row(), 1);
    EXPECT_EQ(bDelete.caption, "删除\"\"");

    // A second delete on the emptied sheet keeps the count at zero.
    doc.deleteRhyme();
    EXPECT_EQ(doc.nYun, 0);
}

TEST_F(ChiSquareEditing, NewEmptiesTheCellsBeforeTheShrinkMovesTheCurrentCell)
{
    addNames({"东", "冬", "钟"});
    doc.sGrid.setCell(3, 3, "4");
    doc.sGrid.selectCell(3, 3);
    doc.saveFileName = "东冬钟.ks3";
    eYun.value = "typed";
    // newDocument blanks the cells before shrinking, clears the save name but leaves the edit
    // box's text.
    doc.newDocument();

    EXPECT_EQ(doc.nYun, 0);
    EXPECT_EQ(doc.sGrid.colCount(), 2);
    EXPECT_EQ(doc.sGrid.rowCount(), 2);
    EXPECT_EQ(doc.sGrid.col(), 1);
    EXPECT_EQ(doc.sGrid.row(), 1);
    EXPECT_EQ(doc.sGrid.cell(1, 0), "");
    EXPECT_EQ(doc.sGrid.cell(0, 1), "");
    EXPECT_EQ(bDelete.caption, "删除\"\"");
    EXPECT_EQ(doc.saveFileName, "");
    EXPECT_EQ(eYun.value, "typed");

    // Nothing of the old sheet comes back when it grows again.
    addNames({"江", "阳", "唐"});
    EXPECT_EQ(doc.sGrid.cell(3, 3), "");
}

TEST_F(ChiSquareEditing, TheHeaderRowDisablesTheDeleteButton)
{
    addNames({"东"});
    // A cell in header row 0 disables the button and drops the name from its caption; a count cell
    // in row 1 enables it again with 东's name.
    doc.selectCell(1, 0);
    EXPECT_FALSE(bDelete.enabled);
    EXPECT_EQ(bDelete.caption, "删除");
    doc.selectCell(1, 1);
    EXPECT_TRUE(bDelete.enabled);
    EXPECT_EQ(bDelete.caption, "删除\"东\"");
}

} // namespace
