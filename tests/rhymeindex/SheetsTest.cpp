// The two sheets' shape: create, New, adding and deleting rhymes, the delete caption.
#include "RhymeTestSupport.h"

#include <gtest/gtest.h>

using rhymetest::cells;
using rhymetest::Doc;
using rhymetest::Rows;

// A new document starts with no rhymes. sGrid keeps two fixed columns, a name column and a column
// 1 whose row 0 later holds the grand total, plus one fixed header row. sg has only the header row
// and the "合计" row.
TEST(RhymeIndexSheets, CreateGivesEmptySheetsAndTheSumLabel)
{
    Doc doc;
    const auto& d = doc.d;
    EXPECT_EQ(d.nBzy, 0);
    EXPECT_EQ(d.nFbzy, 0);
    EXPECT_EQ(d.nGroup, 0);
    EXPECT_EQ(cells(d.sGrid), (Rows{{"", "", ""}, {"", "", ""}}));
    EXPECT_EQ(d.sGrid.fixedCols(), 2);
    EXPECT_EQ(d.sGrid.fixedRows(), 1);
    EXPECT_EQ(cells(d.sg), (Rows{{""}, {"合计"}}));
    EXPECT_EQ(d.sg.fixedCols(), 0);
    EXPECT_EQ(d.sg.fixedRows(), 1);
    // The delete button caption carries no name until a cell in a named row is selected.
    EXPECT_TRUE(doc.bDelete.enabled);
    EXPECT_EQ(doc.bDelete.caption, "删除");
}

// Each in-group rhyme adds a row and a column to sGrid, whose rhyme columns start at index 2, and
// its pair columns to sg. sg gains its fixed number column once pair columns exist. After each add
// the edit box is emptied and focused, so focusCount is 3.
TEST(RhymeIndexSheets, AddingInGroupRhymesBuildsThePairColumnsInOrder)
{
    Doc doc;
    doc.bzy({"东", "冬", "钟"});
    const auto& d = doc.d;
    EXPECT_EQ(d.nBzy, 3);
    EXPECT_EQ(cells(d.sGrid), (Rows{{"", "", "东", "冬", "钟"},
                                    {"东", "", "", "", ""},
                                    {"冬", "", "", "", ""},
                                    {"钟", "", "", "", ""}}));
    // Three rhymes give 3·4/2 = 6 pair columns, ordered by the later rhyme first and then each
    // earlier rhyme up to itself.
    EXPECT_EQ(cells(d.sg), (Rows{{"", "东,东", "冬,东", "冬,冬", "钟,东", "钟,冬", "钟,钟"},
                                 {"合计", "", "", "", "", "", ""}}));
    EXPECT_EQ(d.sg.fixedCols(), 1);
    EXPECT_EQ(doc.eYun.value, "");
    EXPECT_EQ(doc.eYun.focusCount, 3);
}

// Names are not split or deduplicated: two "a,b" rhymes give the same header "a,b,a,b" for all
// three pair columns.
TEST(RhymeIndexSheets, NamesAreTakenAsTypedRepeatsAndCommasIncluded)
{
    Doc doc;
    doc.bzy({"a,b", "a,b"});
    EXPECT_EQ(doc.d.nBzy, 2);
    EXPECT_EQ(doc.d.sg.cell(1, 0), "a,b,a,b");
    EXPECT_EQ(doc.d.sg.cell(2, 0), "a,b,a,b");
    EXPECT_EQ(doc.d.sg.cell(3, 0), "a,b,a,b");
    EXPECT_EQ(doc.d.sg.colCount(), 4);
}

// The new in-group row goes in at row nBzy + 1 = 2. The out-of-group rows 阳 and 唐 move to rows 3
// and 4 together with their column 1 and column 2 cells, and the new column 3 starts empty.
TEST(RhymeIndexSheets, AddingInGroupMovesOutOfGroupRowsDownWithAllTheirCells)
{
    Doc doc;
    doc.bzy({"东"}).fbzy({"阳", "唐"});
    doc.grid({{2, 1, "12"}, {1, 2, "8"}, {2, 2, "4"}, {1, 3, "9"}, {2, 3, "7"}});
    doc.bzy({"冬"});
    const auto& d = doc.d;
    EXPECT_EQ(d.nBzy, 2);
    EXPECT_EQ(d.nFbzy, 2);
    EXPECT_EQ(cells(d.sGrid), (Rows{{"", "", "东", "冬"},
                                    {"东", "", "12", ""},
                                    {"冬", "", "", ""},
                                    {"阳", "8", "4", ""},
                                    {"唐", "9", "7", ""}}));
    EXPECT_EQ(cells(d.sg), (Rows{{"", "东,东", "冬,东", "冬,冬"}, {"合计", "", "", ""}}));
}

// An empty name adds nothing to either sheet or counter, yet focus still returns to the edit box.
TEST(RhymeIndexSheets, AnEmptyNameChangesNothingButTheFocus)
{
    for (const bool inGroup : {true, false}) {
        SCOPED_TRACE(inGroup ? "in-group" : "out-of-group");
        Doc doc;
        doc.bzy({"东"}).fbzy({"阳"});
        const Rows grid = cells(doc.d.sGrid);
        const Rows sg = cells(doc.d.sg);
        const int focus = doc.eYun.focusCount;
        doc.eYun.setText("");
        inGroup ? doc.d.addInGroupRhyme() : doc.d.addOutOfGroupRhyme();
        EXPECT_EQ(cells(doc.d.sGrid), grid);
        EXPECT_EQ(cells(doc.d.sg), sg);
        EXPECT_EQ(doc.d.nBzy, 1);
        EXPECT_EQ(doc.d.nFbzy, 1);
        EXPECT_EQ(doc.eYun.focusCount, focus + 1);
    }
}

// newDocument rebuilds both sheets in their created shape, zeroes the three counters and clears
// saveFileName, but leaves the edit box text.
TEST(RhymeIndexSheets, NewEmptiesBothSheetsButNotTheEditBox)
{
    Doc doc;
    doc.bzy({"东", "冬"}).fbzy({"阳"}).groups({{"1", "2", "3"}});
    doc.grid({{1, 0, "99"}, {2, 1, "5"}});
    doc.d.saveFileName = "东冬.ks";
    doc.eYun.setText("typed");
    doc.d.newDocument();
    const auto& d = doc.d;
    EXPECT_EQ(cells(d.sGrid), (Rows{{"", "", ""}, {"", "", ""}}));
    EXPECT_EQ(d.sGrid.fixedCols(), 2);
    EXPECT_EQ(cells(d.sg), (Rows{{""}, {"合计"}}));
    EXPECT_EQ(d.sg.fixedCols(), 0);
    EXPECT_EQ(d.nBzy, 0);
    EXPECT_EQ(d.nFbzy, 0);
    EXPECT_EQ(d.nGroup, 0);
    EXPECT_EQ(d.saveFileName, "");
    EXPECT_EQ(doc.eYun.value, "typed");
}

// 东, 冬, 钟 in-group and 阳 out-of-group, every cell marked with what it holds.
static void buildThreeAndOne(Doc& doc)
{
    // Column 1 holds t1..t4 and G in its header cell. Cells on or below the diagonal hold 1..9,
    // and cells above it are marked iXY by row and column. 阳's row holds 7, 8, 9.
    doc.bzy({"东", "冬", "钟"}).fbzy({"阳"});
    doc.grid({{1, 0, "G"},
              {1, 1, "t1"}, {2, 1, "1"}, {3, 1, "i12"}, {4, 1, "i13"},
              {1, 2, "t2"}, {2, 2, "2"}, {3, 2, "3"}, {4, 2, "i23"},
              {1, 3, "t3"}, {2, 3, "4"}, {3, 3, "5"}, {4, 3, "6"},
              {1, 4, "t4"}, {2, 4, "7"}, {3, 4, "8"}, {4, 4, "9"}});
    doc.groups({{"g1", "g2", "g3", "g4", "g5", "g6"}});
    // With one group the sum row is row 2.
    for (int p = 1; p <= 6; ++p)
        doc.d.sg.setCell(p, 2, "s" + std::to_string(p));
}

// Deleting 冬 removes its sGrid row and column 3. In sg it removes every pair column naming 冬 (冬,东;
// 冬,冬; 钟,冬), leaving g1, g4 and g6.
TEST(RhymeIndexSheets, DeletingAnInGroupRhymeMovesEveryCellOfBothSheets)
{
    Doc doc;
    buildThreeAndOne(doc);
    // Selecting a cell renames the button after the name in column 0 of the current row.
    doc.d.sGrid.selectCell(2, 2);
    EXPECT_EQ(doc.bDelete.caption, "删除\"冬\"");
    doc.d.deleteRhyme();
    const auto& d = doc.d;
    EXPECT_EQ(d.nBzy, 2);
    EXPECT_EQ(d.nFbzy, 1);
    EXPECT_EQ(cells(d.sGrid), (Rows{{"", "G", "东", "钟"},
                                    {"东", "t1", "1", "i13"},
                                    {"钟", "t3", "4", "6"},
                                    {"阳", "t4", "7", "9"}}));
    EXPECT_EQ(cells(d.sg), (Rows{{"", "东,东", "钟,东", "钟,钟"},
                                 {"1", "g1", "g4", "g6"},
                                 {"合计", "s1", "s4", "s6"}}));
    // The current cell stayed put; the caption names 钟, now in its row.
    EXPECT_EQ(doc.bDelete.caption, "删除\"钟\"");
    EXPECT_EQ(d.sGrid.row(), 2);
}

// Deleting 东 (row 1) drops the pair columns 东,东; 冬,东 and 钟,东, keeping g3, g5, g6. Deleting 钟 (row
// 3) drops the last three columns.
TEST(RhymeIndexSheets, DeletingTheFirstAndTheLastInGroupRhyme)
{
    struct Case {
        int row;
        Rows grid;
        Rows sg;
    };
    const Case cases[] = {
        {1,
         {{"", "G", "冬", "钟"}, {"冬", "t2", "3", "i23"}, {"钟", "t3", "5", "6"}, {"阳", "t4", "8", "9"}},
         {{"", "冬,冬", "钟,冬", "钟,钟"}, {"1", "g3", "g5", "g6"}, {"合计", "s3", "s5", "s6"}}},
        {3,
         {{"", "G", "东", "冬"}, {"东", "t1", "1", "i12"}, {"冬", "t2", "2", "3"}, {"阳", "t4", "7", "8"}},
         {{"", "东,东", "冬,东", "冬,冬"}, {"1", "g1", "g2", "g3"}, {"合计", "s1", "s2", "s3"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        Doc doc;
        buildThreeAndOne(doc);
        doc.d.sGrid.selectCell(2, c.row);
        doc.d.deleteRhyme();
        EXPECT_EQ(cells(doc.d.sGrid), c.grid);
        EXPECT_EQ(cells(doc.d.sg), c.sg);
    }
}

// When the deleted row was the last one, the current row moves up to 2. The caption then names 阳.
// sg stays unchanged because an out-of-group rhyme has no pair columns.
TEST(RhymeIndexSheets, DeletingTheLastRowMovesTheCurrentCellUpAndRenamesTheButton)
{
    Doc doc;
    doc.bzy({"东"}).fbzy({"阳", "唐"});
    doc.grid({{2, 2, "4"}, {2, 3, "7"}});
    const Rows sg = cells(doc.d.sg);
    doc.d.sGrid.selectCell(2, 3);
    doc.d.deleteRhyme();
    EXPECT_EQ(doc.d.nFbzy, 1);
    EXPECT_EQ(cells(doc.d.sGrid), (Rows{{"", "", "东"}, {"东", "", ""}, {"阳", "", "4"}}));
    EXPECT_EQ(cells(doc.d.sg), sg);
    EXPECT_EQ(doc.d.sGrid.row(), 2);
    EXPECT_EQ(doc.bDelete.caption, "删除\"阳\"");
    EXPECT_TRUE(doc.bDelete.enabled);
}

// Removing the last in-group rhyme removes every pair column, so sg goes back to no fixed columns.
// 阳 moves up to row 1.
TEST(RhymeIndexSheets, DeletingTheOnlyInGroupRhymeBeforeOutOfGroupRows)
{
    Doc doc;
    doc.bzy({"东"}).fbzy({"阳"});
    doc.grid({{2, 1, "3"}, {2, 2, "5"}});
    doc.d.sGrid.selectCell(2, 1);
    doc.d.deleteRhyme();
    EXPECT_EQ(doc.d.nBzy, 0);
    EXPECT_EQ(cells(doc.d.sGrid), (Rows{{"", "", ""}, {"阳", "", ""}}));
    EXPECT_EQ(cells(doc.d.sg), (Rows{{""}, {"合计"}}));
    EXPECT_EQ(doc.d.sg.fixedCols(), 0);
}

// No cell is selected here. The sheet keeps its created shape of three columns and two rows with
// the headers, and the grand total "6" in row 0 stays while row 1 is emptied.
TEST(RhymeIndexSheets, DeletingTheOnlyRhymeKeepsTheGrandTotalAndTheHeaders)
{
    Doc doc;
    doc.bzy({"东"});
    doc.grid({{1, 0, "6"}, {1, 1, "6"}, {2, 1, "3"}});
    doc.d.deleteRhyme();
    EXPECT_EQ(cells(doc.d.sGrid), (Rows{{"", "6", ""}, {"", "", ""}}));
    EXPECT_EQ(doc.d.sGrid.fixedCols(), 2);
    EXPECT_EQ(doc.d.sGrid.fixedRows(), 1);
    EXPECT_EQ(doc.d.nBzy, 0);
}

// With nBzy and nFbzy both 0, deleteRhyme leaves even a typed cell in place.
TEST(RhymeIndexSheets, DeleteOnASheetWithoutRhymesDoesNothing)
{
    Doc doc;
    doc.bzy({"东"}).fbzy({"阳"});
    doc.d.newDocument();
    doc.grid({{2, 1, "typed"}});
    doc.d.deleteRhyme();
    EXPECT_EQ(cells(doc.d.sGrid), (Rows{{"", "", ""}, {"", "", "typed"}}));
    EXPECT_EQ(doc.d.nBzy, 0);
    EXPECT_EQ(doc.d.nFbzy, 0);
}

namespace {

// An in-group rhyme added later goes above the out-of-group rows and pushes them
// down: the caption follows the row, which now holds the new rhyme.
TEST(RhymeIndexSheets, AddingAnInGroupRhymeRenamesTheCaptionOfTheRowItTakes)
{
    rhymetest::Doc doc;
    doc.bzy({"东"}).fbzy({"阳"});
    doc.d.sGrid.selectCell(2, 2);
    ASSERT_EQ(doc.bDelete.caption, "删除\"阳\"");
    // The new 冬 row is inserted at row 2 and pushes 阳 to row 3, while the current row index stays
    // 2.
    doc.bzy({"冬"});
    EXPECT_EQ(doc.d.sGrid.row(), 2);
    EXPECT_EQ(doc.d.sGrid.cell(0, 2), "冬");
    EXPECT_EQ(doc.bDelete.caption, "删除\"冬\"");
}

} // namespace
