// Building the zhe sheet by hand: add, delete, New, the total character count and
// the delete button's caption.
#include "DocumentFixture.h"

#include "common/Failure.h"
#include "common/Sheet.h"

#include <vector>

namespace {

using ZheIndexEditing = ZheIndexDocument;

// The empty sheet is 3 x 2 with two fixed columns and one fixed row, so [2, 1] is its only cell
// outside the fixed rows and columns and is the current cell; the delete button is enabled and its
// caption names nothing.
TEST_F(ZheIndexEditing, StartsAsTheEmptyThreeByTwoSheet)
{
    EXPECT_EQ(rows(), (Rows{"||", "||"}));
    EXPECT_EQ(doc.sGrid.fixedCols(), 2);
    EXPECT_EQ(doc.sGrid.fixedRows(), 1);
    EXPECT_EQ(doc.sGrid.col(), 2);
    EXPECT_EQ(doc.sGrid.row(), 1);
    EXPECT_EQ(doc.nZhe, 0);
    EXPECT_EQ(doc.nZzs, 0);
    EXPECT_TRUE(bDelete.enabled);
    EXPECT_EQ(bDelete.caption, "删除");
}

TEST_F(ZheIndexEditing, FirstAddFitsTheEmptySheetAndLaterAddsGrowIt)
{
    // The first add reuses the empty sheet's single name row and column, writing the name to [2,
    // 0] and [0, 1]; each later add grows the sheet by one row and one column.
    addNames({"甲"});
    EXPECT_EQ(rows(), (Rows{"||甲", "甲||"}));

    addNames({"乙", "丙"});
    EXPECT_EQ(rows(), (Rows{"||甲|乙|丙", "甲||||", "乙||||", "丙||||"}));
    EXPECT_EQ(doc.nZhe, 3);
    EXPECT_EQ(eYun.value, "");
    // Each add empties the edit box and focuses it once, so three adds give 3.
    EXPECT_EQ(eYun.focusCount, 3);
}

TEST_F(ZheIndexEditing, EmptyNameOnlyFocusesTheEditBox)
{
    addNames({"甲"});
    // An empty name adds nothing but still focuses the box: 1 from 甲 plus 1 from the empty add
    // gives 2.
    addNames({""});
    EXPECT_EQ(rows(), (Rows{"||甲", "甲||"}));
    EXPECT_EQ(doc.nZhe, 1);
    EXPECT_EQ(eYun.focusCount, 2);
}

TEST_F(ZheIndexEditing, NameIsTakenAsTypedAndKeepsATextTypedIntoTheEmptySheet)
{
    doc.sGrid.setCell(2, 1, "7");
    // Names are neither trimmed nor checked for duplicates, and the first add keeps the 7 already
    // in [2, 1] because it fills the existing row.
    addNames({" 1 ", " 1 "});
    EXPECT_EQ(rows(), (Rows{"|| 1 | 1 ", " 1 ||7|", " 1 |||"}));
}

TEST_F(ZheIndexEditing, DeleteOnTheEmptySheetDoesNothing)
{
    doc.sGrid.setCell(2, 1, "x");
    doc.deleteZhe();
    EXPECT_EQ(rows(), (Rows{"||", "||x"}));
    EXPECT_EQ(doc.nZhe, 0);
}

// Deleting 乙 removes its row 2 and its column 3; the rows below move up and the columns to its
// right move left.
TEST_F(ZheIndexEditing, DeleteInTheMiddleMovesNamesCountsTotalsAndIndexes)
{
    buildJiaYiBing();
    doc.compute();
    doc.sGrid.selectCell(2, 2);
    ASSERT_EQ(bDelete.caption, "删除\"乙\"");

    doc.deleteZhe();

    // Nothing is recomputed: 甲's total still counts its pairs with 乙.
    EXPECT_EQ(rows(), (Rows{"|300|甲|丙", "甲|78|30|1.1", "丙|65|18|22"}));
    EXPECT_EQ(doc.nZhe, 2);
    EXPECT_EQ(doc.nZzs, 300);
    // The current cell did not move; the caption names 丙, now in its row, which the
    // next click deletes.
    EXPECT_EQ(bDelete.caption, "删除\"丙\"");
    doc.deleteZhe();
    EXPECT_EQ(rows(), (Rows{"|300|甲", "甲|78|30"}));
}

// Removing the last row and column, which hold the current cell, moves the current cell up and
// left from [4, 3] to [3, 2], and the caption follows it to 乙.
TEST_F(ZheIndexEditing, DeleteOfTheLastZheMovesTheCurrentCellAndCaptionUp)
{
    buildJiaYiBing();
    doc.sGrid.selectCell(4, 3);
    ASSERT_EQ(bDelete.caption, "删除\"丙\"");

    doc.deleteZhe();

    EXPECT_EQ(doc.sGrid.col(), 3);
    EXPECT_EQ(doc.sGrid.row(), 2);
    EXPECT_EQ(bDelete.caption, "删除\"乙\"");
    EXPECT_EQ(rows(), (Rows{"|300|甲|乙", "甲||30|", "乙||0|25"}));
}

TEST_F(ZheIndexEditing, DeleteFromTheLastColumnNamesTheZheThatMovedIntoTheRow)
{
    // Only the column shrink moves the current cell; the rows have moved by then.
    buildJiaYiBing();
    doc.sGrid.selectCell(4, 2);
    ASSERT_EQ(bDelete.caption, "删除\"乙\"");

    // Rows have already shifted, so row 2 now holds 丙; the column shrink only moves the current
    // column from 4 to 3.
    doc.deleteZhe();

    EXPECT_EQ(doc.sGrid.col(), 3);
    EXPECT_EQ(doc.sGrid.row(), 2);
    EXPECT_EQ(bDelete.caption, "删除\"丙\"");
}

// Deleting the only zhe returns the sheet to the 3 x 2 layout while [1, 0] keeps 300 and nZzs
// keeps its value.
TEST_F(ZheIndexEditing, DeleteOfTheOnlyZheLeavesTheEmptySheetWithTheTotalCount)
{
    addNames({"甲"});
    enterTotal("300");
    setCounts({"5"});
    doc.compute();
    ASSERT_EQ(rows(), (Rows{"|300|甲", "甲|10|5"}));
    doc.selectCell(2, 1); // the caption the window shows for the current row
    ASSERT_EQ(bDelete.caption, "删除\"甲\"");

    doc.deleteZhe();

    EXPECT_EQ(rows(), (Rows{"|300|", "||"}));
    EXPECT_EQ(doc.nZhe, 0);
    EXPECT_EQ(doc.nZzs, 300);
    EXPECT_EQ(doc.sGrid.col(), 2);
    EXPECT_EQ(doc.sGrid.row(), 1);
    EXPECT_EQ(doc.sGrid.fixedCols(), 2);
    EXPECT_EQ(doc.sGrid.fixedRows(), 1);
    // No zhe is left in the row: the caption names its empty name.
    EXPECT_EQ(bDelete.caption, "删除\"\"");

    // A second delete on the emptied sheet changes nothing.
    doc.deleteZhe();
    EXPECT_EQ(rows(), (Rows{"|300|", "||"}));
}

// newDocument clears the sheet, the counters and the file name, but leaves the text in the edit
// box.
TEST_F(ZheIndexEditing, NewEmptiesBeforeShrinkingSoTheCaptionNamesNothing)
{
    buildJiaYiBing();
    doc.saveFileName = "甲乙丙.ks2";
    eYun.setText("typed");
    doc.sGrid.selectCell(4, 3);

    doc.newDocument();

    EXPECT_EQ(rows(), (Rows{"||", "||"}));
    EXPECT_EQ(doc.sGrid.col(), 2);
    EXPECT_EQ(doc.sGrid.row(), 1);
    EXPECT_EQ(bDelete.caption, "删除\"\"");
    EXPECT_EQ(doc.nZhe, 0);
    EXPECT_EQ(doc.nZzs, 0);
    EXPECT_EQ(doc.saveFileName, "");
    EXPECT_EQ(eYun.value, "typed");
    EXPECT_EQ(doc.sGrid.fixedCols(), 2);
    EXPECT_EQ(doc.sGrid.fixedRows(), 1);
}

// The caption follows the selected row; selecting the fixed row 0 gives the bare caption and
// disables the button.
TEST_F(ZheIndexEditing, CaptionFollowsTheCurrentRow)
{
    addNames({"甲", "乙"});
    doc.sGrid.selectCell(3, 2);
    EXPECT_EQ(bDelete.caption, "删除\"乙\"");
    EXPECT_TRUE(bDelete.enabled);
    doc.selectCell(2, 0);
    EXPECT_EQ(bDelete.caption, "删除");
    EXPECT_FALSE(bDelete.enabled);
}

struct TotalCase {
    const char* typed;
    const char* shown;
    int value;
};

// Only ASCII digits are kept, in order; signs, commas, letters and full-width digits are dropped.
// The cell shows the kept digits, leading zeros included, while nZzs gets their value, so 0300
// gives 300; the edit box keeps its text and is not focused.
TEST_F(ZheIndexEditing, TotalCountKeepsTheDigitsOfTheEditBox)
{
    const TotalCase cases[] = {
        {"12,345 字次", "12345", 12345},
        {"abc", "0", 0},
        {"-5", "5", 5},
        {"１２３", "0", 0}, // full-width digits are not digits
        {"0300", "0300", 300},
        {"2147483647", "2147483647", 2147483647},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        eYun.focusCount = 0;
        enterTotal(c.typed);
        EXPECT_EQ(doc.sGrid.cell(1, 0), c.shown);
        EXPECT_EQ(doc.nZzs, c.value);
        EXPECT_EQ(eYun.value, c.typed);
        EXPECT_EQ(eYun.focusCount, 0);
    }
}

TEST_F(ZheIndexEditing, TotalCountTooBigShowsItsDigitsAndKeepsTheCounter)
{
    // The counter is set to 300 first, so the failed entry below can be seen to leave it
    // unchanged.
    enterTotal("300");
    try {
        enterTotal("总 2,147,483,648");
        FAIL() << "no failure";
    } catch (const common::Failure& f) {
        EXPECT_EQ(f.message(), "'2147483648' is not a valid integer value");
    }
    // The digits reach the cell before the parse fails, so the cell shows 2147483648 while nZzs
    // stays 300.
    EXPECT_EQ(doc.sGrid.cell(1, 0), "2147483648");
    EXPECT_EQ(doc.nZzs, 300);
}

TEST_F(ZheIndexEditing, TextOfTheTotalCountCanBeAddedAsAZheNext)
{
    // enterTotal leaves 300 in the edit box, so the next addZhe takes it as a name.
    enterTotal("300");
    doc.addZhe();
    EXPECT_EQ(rows(), (Rows{"|300|300", "300||"}));
    EXPECT_EQ(doc.nZzs, 300);
}

} // namespace
