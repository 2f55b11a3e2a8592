// The spreadsheet habits of the grid, with real keys and the real clipboard.
#include "common/ui/StringGrid.h"

#include "common/Sheet.h"
#include "support/WindowTestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using kesui::StringGrid;

namespace {

// A 4 x 4 sheet with one header row and column, its cells named by place, in a
// grid that has the focus.
class GridClipboard : public ::testing::Test {
protected:
    // Each cell holds its own place, e.g. (2, 3) holds "c2r3", including the header row and
    // column. Copied, pasted or cleared text therefore shows where it came from.
    void SetUp() override
    {
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                sheet.setCell(c, r, "c" + std::to_string(c) + "r" + std::to_string(r));
        window.resize(320, 200);
        // The grid is a child of `window`, so Qt deletes it with the window and the fixture never
        // does.
        grid = new StringGrid(sheet, &window);
        grid->setGeometry(0, 0, 300, 180);
        grid->setDefaultColWidth(50);
        grid->setDefaultRowHeight(18);
        // Notices are collected in order, so a test can check how many were raised and their
        // wording.
        grid->onNotice = [this](const std::string& text) { notices.push_back(text); };
        window.show();
        // The window must be active before any key is sent, or the focus widget that keys go to
        // may not be the grid.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        grid->setFocus();
    }

    void key(int k, Qt::KeyboardModifiers mods = {})
    {
        // Keys go to whatever widget has the focus, so once the cell editor opens, typed keys
        // reach it rather than the grid.
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(k), mods);
    }

    // Clicks [col, row], then selects on to [toCol, toRow] with Shift+arrows.
    void select(int col, int row, int toCol, int toRow)
    {
        wintest::clickCell(*grid, col, row);
        for (int c = col; c < toCol; ++c)
            key(Qt::Key_Right, Qt::ShiftModifier);
        for (int r = row; r < toRow; ++r)
            key(Qt::Key_Down, Qt::ShiftModifier);
    }

    static std::string clipboardText() { return QApplication::clipboard()->text().toStdString(); }
    static void setClipboard(const std::string& text) { QApplication::clipboard()->setText(QString::fromStdString(text)); }

    // The row is read across all sheet columns, header column 0 included, so tests can check that
    // the header stays untouched.
    std::vector<std::string> row(int r) const
    {
        std::vector<std::string> cells;
        for (int c = 0; c < sheet.colCount(); ++c)
            cells.push_back(sheet.cell(c, r));
        return cells;
    }

    common::Sheet sheet{4, 4, 1, 1};
    QWidget window;
    StringGrid* grid = nullptr;
    std::vector<std::string> notices;
};

// Both shortcuts are tried, and the clipboard is cleared each time so text from the first round
// cannot pass the second.
TEST_F(GridClipboard, CopiesTheSelectionAsTextAndAsATable)
{
    const struct {
        const char* name;
        int key;
        Qt::KeyboardModifiers mods;
    } keys[] = {{"Ctrl+C", Qt::Key_C, Qt::ControlModifier}, {"Ctrl+Insert", Qt::Key_Insert, Qt::ControlModifier}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.name);
        QApplication::clipboard()->clear();
        select(1, 2, 2, 3);
        key(k.key, k.mods);
        // Plain text is columns separated by tabs and rows ended by CR LF; the same cells also go
        // out as an HTML table.
        EXPECT_EQ(clipboardText(), "c1r2\tc2r2\r\nc1r3\tc2r3\r\n");
        const QMimeData* data = QApplication::clipboard()->mimeData();
        ASSERT_TRUE(data->hasHtml());
        EXPECT_EQ(data->html().toStdString(), "<meta charset=\"utf-8\">\n<table border=\"1\" cellspacing=\"0\">\n"
                                              "<tr><td>c1r2</td><td>c2r2</td></tr>\n"
                                              "<tr><td>c1r3</td><td>c2r3</td></tr>\n</table>\n");
    }
    // Without a range, the current cell.
    sheet.selectCell(3, 1);
    key(Qt::Key_C, Qt::ControlModifier);
    // With no range, the current cell alone is copied as a one-line text.
    EXPECT_EQ(clipboardText(), "c3r1\r\n");
}

TEST_F(GridClipboard, CopiesTheWholeSheetWithItsHeaders)
{
    // Ctrl+Shift+C copies every cell, headers included, and the header row appears as <th> cells
    // in the HTML.
    key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    std::string expected;
    for (int r = 0; r < 4; ++r)
        expected += "c0r" + std::to_string(r) + "\tc1r" + std::to_string(r) + "\tc2r" + std::to_string(r) + "\tc3r"
                    + std::to_string(r) + "\r\n";
    EXPECT_EQ(clipboardText(), expected);
    EXPECT_NE(QApplication::clipboard()->mimeData()->html().indexOf("<th>c1r0</th>"), -1);
}

TEST_F(GridClipboard, SelectAllTakesEveryCellButTheHeaders)
{
    for (const bool byMouse : {false, true}) {
        SCOPED_TRACE(byMouse ? "the top-left header cell" : "Ctrl+A");
        // Each pass starts from a single selected cell, so the second pass cannot succeed on what
        // the first pass left.
        sheet.selectCell(2, 2);
        if (byMouse)
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(10, 5));
        else
            key(Qt::Key_A, Qt::ControlModifier);
        // Either way the selection spans columns 1–3 and rows 1–3, leaving out header row 0 and
        // header column 0.
        const common::Rect s = grid->selection();
        EXPECT_EQ(s.left, 1);
        EXPECT_EQ(s.top, 1);
        EXPECT_EQ(s.right, 3);
        EXPECT_EQ(s.bottom, 3);
    }
}

// A block from a spreadsheet, pasted at the selection's top-left cell: what falls
// past the last column is left out, and the window is told.
TEST_F(GridClipboard, PastesABlockFromASpreadsheet)
{
    // The fixture is read in binary mode, so its line endings reach the clipboard unchanged.
    std::ifstream in(std::string(KES_FIXTURES) + "/clipboard/spreadsheet_block.txt", std::ios::binary);
    setClipboard(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    sheet.selectCell(2, 2);
    key(Qt::Key_V, Qt::ControlModifier);
    // Pasted at (2, 2), only columns 2 and 3 fit. Four cells are written and two are dropped, as
    // the single notice reports.
    EXPECT_EQ(row(2), (std::vector<std::string>{"c0r2", "c1r2", "12", "3\t4"}));
    EXPECT_EQ(row(3), (std::vector<std::string>{"c0r3", "c1r3", "a \"b\"", ""}));
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], "已粘贴 4 格；2 格落在表格之外或表头上，没有粘贴");

    // Shift+Insert pastes too; a block that fits says nothing.
    setClipboard("7\t8\r\n");
    sheet.selectCell(1, 1);
    key(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(row(1), (std::vector<std::string>{"c0r1", "7", "8", "c3r1"}));
    // The fitting block adds no second notice.
    EXPECT_EQ(notices.size(), 1u);
}

TEST_F(GridClipboard, OneValueFillsTheSelectedRange)
{
    // A single value pasted onto the 2 x 2 range from select(1, 1, 2, 2) fills all four cells and
    // leaves row 3 alone.
    setClipboard("0\r\n");
    select(1, 1, 2, 2);
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(row(1), (std::vector<std::string>{"c0r1", "0", "0", "c3r1"}));
    EXPECT_EQ(row(2), (std::vector<std::string>{"c0r2", "0", "0", "c3r2"}));
    EXPECT_EQ(row(3), (std::vector<std::string>{"c0r3", "c1r3", "c2r3", "c3r3"}));
}

TEST_F(GridClipboard, DeleteClearsAndBackspaceStartsTheCellAfresh)
{
    // Delete empties columns 2–3 of rows 1–2, and header column 0 keeps its text.
    select(2, 1, 3, 2);
    key(Qt::Key_Delete);
    EXPECT_EQ(row(1), (std::vector<std::string>{"c0r1", "c1r1", "", ""}));
    EXPECT_EQ(row(2), (std::vector<std::string>{"c0r2", "c1r2", "", ""}));
    EXPECT_EQ(sheet.cell(0, 1), "c0r1");

    sheet.selectCell(1, 3);
    // Backspace opens the editor empty and clears the cell at once; Return then commits the typed
    // "42".
    key(Qt::Key_Backspace);
    ASSERT_TRUE(grid->isEditing());
    EXPECT_EQ(grid->editor()->text(), "");
    EXPECT_EQ(sheet.cell(1, 3), "");
    wintest::typeKeys("42");
    key(Qt::Key_Return);
    EXPECT_EQ(sheet.cell(1, 3), "42");
}

// Three edits give three undo steps, undone newest first. The two cells of the paste come back in
// one step.
TEST_F(GridClipboard, UndoAndRedoTypingPastingAndClearing)
{
    // Typed: one step for the whole text.
    sheet.selectCell(1, 1);
    wintest::typeKeys("15");
    key(Qt::Key_Return);
    // Pasted.
    setClipboard("x\ty\r\n");
    sheet.selectCell(2, 2);
    key(Qt::Key_V, Qt::ControlModifier);
    // Cleared.
    sheet.selectCell(3, 3);
    key(Qt::Key_Delete);
    ASSERT_EQ(sheet.cell(1, 1), "15");
    ASSERT_EQ(sheet.cell(3, 2), "y");
    ASSERT_EQ(sheet.cell(3, 3), "");

    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(sheet.cell(3, 3), "c3r3");
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(sheet.cell(2, 2), "c2r2");
    EXPECT_EQ(sheet.cell(3, 2), "c3r2");
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(sheet.cell(1, 1), "c1r1");

    // Ctrl+Y and Ctrl+Shift+Z both redo, in the order the steps were undone.
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(sheet.cell(1, 1), "15");
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(sheet.cell(3, 2), "y");
}

// Giving up an edit (the window's first Esc) puts the text back and keeps the history.
TEST_F(GridClipboard, AGivenUpEditRestoresTheCellAndKeepsTheHistory)
{
    sheet.selectCell(1, 1);
    wintest::typeKeys("15");
    key(Qt::Key_Return);
    sheet.selectCell(2, 2);
    wintest::typeKeys("9");
    ASSERT_EQ(sheet.cell(2, 2), "9");
    // Cancelling the edit puts back "c2r2". The undo that follows still reverts (1, 1), so the
    // cancelled edit added no step of its own.
    grid->cancelEditor();
    EXPECT_FALSE(grid->isEditing());
    EXPECT_EQ(sheet.cell(2, 2), "c2r2");
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(sheet.cell(1, 1), "c1r1");
}

// A command that changes the sheet (计算 writes its figures) starts a fresh history.
TEST_F(GridClipboard, ACommandStartsAFreshHistory)
{
    sheet.selectCell(1, 1);
    wintest::typeKeys("15");
    key(Qt::Key_Return);
    // A change made straight through the sheet, not through the grid, clears the history: undo
    // leaves (1, 1) at "15", and undo() reports that nothing was left.
    sheet.setCell(3, 1, "6.806"); // as a computation writes a figure
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(sheet.cell(1, 1), "15");
    EXPECT_EQ(sheet.cell(3, 1), "6.806");
    EXPECT_FALSE(grid->undo());
}

} // namespace
