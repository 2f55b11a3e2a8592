/*
 * Tests StringGrid over a common::Sheet. Keys and clicks move the current cell only through the
 * sheet's select event, which the fixture records in selects. Typing writes each keystroke
 * straight into the sheet. The editor closes on Enter, Up, Down, Tab or a loss of focus. Each
 * painted cell is handed to onDrawCell with its brush, state and rectangle. The Grid fixture must
 * show and activate its window before any key reaches a focused widget. The GridPaint tests build
 * their own 1000 x 1000 sheet to show that only cells on show are painted and that a burst of
 * changes is painted once.
 */
#include "common/ui/PainterCanvas.h"
#include "common/ui/StringGrid.h"
#include "common/ui/WindowKeys.h"

#include "common/Sheet.h"
#include "support/WindowTestSupport.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

using kesui::CellState;
using kesui::StringGrid;
using wintest::clickCell;

namespace {

// A window with a grid over a 5 x 5 sheet (one header row and column), a button
// after it in the tab order and a default button, as the tools' windows have them.
class Grid : public ::testing::Test {
protected:
    // The window has to be active before key clicks land on the focus widget; a failed wait ends
    // SetUp and fails the test.
    void SetUp() override
    {
        window.resize(420, 300);
        grid = new StringGrid(sheet, &window);
        grid->setGeometry(10, 10, 300, 200);
        grid->setDefaultColWidth(50);
        grid->setDefaultRowHeight(18);
        next = new QPushButton("next", &window);
        next->setGeometry(320, 10, 80, 25);
        defaultButton = new QPushButton("default", &window);
        defaultButton->setGeometry(320, 40, 80, 25);
        // The window keys get a default button that Enter could click, so the Enter test can show
        // the grid keeps that key for itself; the tab order grid, next, default is what Tab relies
        // on.
        keys = kesui::installWindowKeys(&window, defaultButton, nullptr);
        keys->setTabOrder({grid, next, defaultButton});
        sheet.onSelectCell = [this](int col, int row) { selects.emplace_back(col, row); };
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        grid->setFocus();
    }

    // Sends to whatever holds the focus, so once the editor is open the keys reach the editor
    // rather than the grid. The cast lets the case tables keep their keys as plain ints.
    void key(int k, Qt::KeyboardModifiers mods = {})
    {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(k), mods);
    }

    // With one header row and column, the data cells run from 1 to 4 each way, and the current
    // cell starts at [1, 1].
    common::Sheet sheet{5, 5, 1, 1};
    QWidget window;
    StringGrid* grid = nullptr;
    QPushButton* next = nullptr;
    QPushButton* defaultButton = nullptr;
    kesui::WindowKeys* keys = nullptr;
    // One entry per select event, in order, so a test can check both how many moves there were and
    // where each went.
    std::vector<std::pair<int, int>> selects;
};

// The first key replaces "old" instead of appending to it. Every later keystroke is written at
// once, so two backspaces after "12" leave the cell empty.
TEST_F(Grid, TypingOpensTheEditorAndWritesEveryKeystroke)
{
    sheet.setCell(1, 1, "old");
    QTest::keyClick(grid, Qt::Key_1);
    ASSERT_TRUE(grid->isEditing());
    EXPECT_EQ(sheet.cell(1, 1), "1") << "the typed character replaces the cell";
    QTest::keyClick(grid->editor(), Qt::Key_2);
    EXPECT_EQ(sheet.cell(1, 1), "12");
    QTest::keyClick(grid->editor(), Qt::Key_Backspace);
    QTest::keyClick(grid->editor(), Qt::Key_Backspace);
    EXPECT_EQ(sheet.cell(1, 1), "");
}

// Return opens the editor on the cell's text and keypad Enter closes it, with the focus back on
// the grid. A click count of 0 shows that neither key reached the default button.
TEST_F(Grid, EnterOpensAndClosesTheEditorAndNeverReachesTheDefaultButton)
{
    QSignalSpy defaultClicks(defaultButton, &QPushButton::clicked);
    sheet.setCell(1, 1, "abc");
    key(Qt::Key_Return);
    ASSERT_TRUE(grid->isEditing());
    EXPECT_EQ(grid->editor()->text(), "abc");
    EXPECT_EQ(sheet.cell(1, 1), "abc") << "opening alone writes nothing";
    QTest::keyClick(grid->editor(), Qt::Key_D);
    EXPECT_EQ(sheet.cell(1, 1), "abcd");
    key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(grid->isEditing());
    EXPECT_TRUE(grid->hasFocus());
    key(Qt::Key_F2);
    EXPECT_TRUE(grid->isEditing());
    EXPECT_EQ(defaultClicks.count(), 0);
}

struct MoveCase {
    const char* name;
    int key;
    Qt::KeyboardModifiers mods;
    // Every case starts from [2, 2].
    int col, row; // where the current cell goes from [2, 2]
};

class GridMove : public Grid, public ::testing::WithParamInterface<MoveCase> {};

// Each key must give exactly one select event, and the sheet's current cell must agree with it.
TEST_P(GridMove, KeyMovesTheCurrentCellThroughTheSelectEvent)
{
    const MoveCase& c = GetParam();
    sheet.selectCell(2, 2);
    selects.clear();
    key(c.key, c.mods);
    ASSERT_EQ(selects.size(), 1u);
    EXPECT_EQ(selects[0], std::make_pair(c.col, c.row));
    EXPECT_EQ(sheet.col(), c.col);
    EXPECT_EQ(sheet.row(), c.row);
}

// Home and Ctrl+Home stop at column 1 and row 1 because header cells never become current. The
// 200-pixel view holds the whole sheet, so one page down reaches row 4 and one page up reaches row
// 1.
INSTANTIATE_TEST_SUITE_P(Keys, GridMove,
                         ::testing::Values(MoveCase{"Right", Qt::Key_Right, {}, 3, 2},
                                           MoveCase{"Left", Qt::Key_Left, {}, 1, 2},
                                           MoveCase{"Up", Qt::Key_Up, {}, 2, 1},
                                           MoveCase{"Down", Qt::Key_Down, {}, 2, 3},
                                           MoveCase{"Home", Qt::Key_Home, {}, 1, 2},
                                           MoveCase{"End", Qt::Key_End, {}, 4, 2},
                                           MoveCase{"CtrlHome", Qt::Key_Home, Qt::ControlModifier, 1, 1},
                                           MoveCase{"CtrlEnd", Qt::Key_End, Qt::ControlModifier, 4, 4},
                                           MoveCase{"PageDown", Qt::Key_PageDown, {}, 2, 4},
                                           MoveCase{"PageUp", Qt::Key_PageUp, {}, 2, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// From [1, 1], Left and Up would lead into the headers, and the clicks hit header cells. None of
// them may fire a select event.
TEST_F(Grid, HeaderCellsNeverBecomeCurrent)
{
    key(Qt::Key_Left);
    key(Qt::Key_Up);
    clickCell(*grid, 0, 2);
    clickCell(*grid, 2, 0);
    clickCell(*grid, 0, 0);
    EXPECT_TRUE(selects.empty());
    EXPECT_EQ(sheet.col(), 1);
    EXPECT_EQ(sheet.row(), 1);
    clickCell(*grid, 3, 2);
    ASSERT_EQ(selects.size(), 1u);
    EXPECT_EQ(selects[0], std::make_pair(3, 2));
}

// Shift+arrows grow the selection from [1, 1] while the current cell stays put. The selection is
// in cell coordinates with both ends included, so one step right and one down give columns 1–2 and
// rows 1–2.
TEST_F(Grid, ShiftAndDragSelectARangeWithoutMovingTheCurrentCell)
{
    key(Qt::Key_Right, Qt::ShiftModifier);
    key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_TRUE(selects.empty());
    common::Rect sel = grid->selection();
    EXPECT_EQ(sel.left, 1);
    EXPECT_EQ(sel.top, 1);
    EXPECT_EQ(sel.right, 2);
    EXPECT_EQ(sel.bottom, 2);

    clickCell(*grid, 4, 3, Qt::ShiftModifier);
    sel = grid->selection();
    EXPECT_EQ(sel.right, 4);
    EXPECT_EQ(sel.bottom, 3);

    // The move goes from [1, 1] to [2, 1], and the selection shrinks to that one cell.
    key(Qt::Key_Right); // a plain move collapses the range
    sel = grid->selection();
    EXPECT_EQ(sel.left, 2);
    EXPECT_EQ(sel.right, 2);
    EXPECT_EQ(sel.top, 1);
    EXPECT_EQ(sel.bottom, 1);

    // Pressing on [3, 3] makes it current. Dragging to [1, 2] spans columns 1–3 and rows 2–3,
    // while the current cell stays where the press was.
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, wintest::cellCentre(*grid, 3, 3));
    QTest::mouseMove(grid->viewport(), wintest::cellCentre(*grid, 1, 2));
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, wintest::cellCentre(*grid, 1, 2));
    EXPECT_EQ(sheet.col(), 3);
    EXPECT_EQ(sheet.row(), 3);
    sel = grid->selection();
    EXPECT_EQ(sel.left, 1);
    EXPECT_EQ(sel.top, 2);
    EXPECT_EQ(sel.right, 3);
    EXPECT_EQ(sel.bottom, 3);
}

TEST_F(Grid, ArrowsUpAndDownInTheEditorCloseItAndMove)
{
    QTest::keyClick(grid, Qt::Key_7);
    ASSERT_TRUE(grid->isEditing());
    // Down writes "7" to [1, 1] and closes the editor before moving to row 2. The next key then
    // opens a fresh editor on [1, 2].
    key(Qt::Key_Down);
    EXPECT_FALSE(grid->isEditing());
    EXPECT_EQ(sheet.cell(1, 1), "7");
    EXPECT_EQ(sheet.row(), 2);
    key(Qt::Key_8);
    key(Qt::Key_Up);
    EXPECT_EQ(sheet.cell(1, 2), "8");
    EXPECT_EQ(sheet.row(), 1);
    // Left and Right stay inside the editor's text.
    key(Qt::Key_Return);
    key(Qt::Key_Left);
    EXPECT_TRUE(grid->isEditing());
    EXPECT_EQ(sheet.col(), 1);
}

// Cutting the sheet to three columns removes the current cell [4, 4]. The sheet moves it to [2,
// 4], the last column left, with a single select event. The grid must close an editor that points
// at a cell that no longer exists.
TEST_F(Grid, AShrinkMovesTheCurrentCellAndTheGridFollows)
{
    clickCell(*grid, 4, 4);
    QTest::keyClick(grid, Qt::Key_5);
    ASSERT_TRUE(grid->isEditing());
    selects.clear();
    sheet.setColCount(3);
    ASSERT_EQ(selects.size(), 1u);
    EXPECT_EQ(selects[0], std::make_pair(2, 4));
    EXPECT_FALSE(grid->isEditing()) << "the edited cell is gone";
    QTest::keyClick(grid, Qt::Key_6);
    EXPECT_EQ(sheet.cell(2, 4), "6") << "typing goes to the cell the shrink made current";
    key(Qt::Key_Return);
    key(Qt::Key_Left);
    EXPECT_EQ(sheet.col(), 1);
}

// Tab leaves the grid even while the editor holds the focus; the editor's text is kept and the
// editor closes.
TEST_F(Grid, TabLeavesTheGridAlsoFromTheEditor)
{
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next);

    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_3);
    ASSERT_TRUE(grid->isEditing());
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next);
    EXPECT_FALSE(grid->isEditing());
    EXPECT_EQ(sheet.cell(1, 1), "3");
}

TEST_F(Grid, AnInputMethodCommitOpensTheEditorAndIsWritten)
{
    // The first commit reaches the grid and opens the editor. The second is sent to the focus
    // widget, which is now the editor, and is appended.
    wintest::commitText(grid, QStringLiteral("东"));
    ASSERT_TRUE(grid->isEditing());
    EXPECT_EQ(sheet.cell(1, 1), "东");
    wintest::commitText(QApplication::focusWidget(), QStringLiteral("冬"));
    EXPECT_EQ(sheet.cell(1, 1), "东冬");
}

TEST_F(Grid, TheEditorClosesWhenTheFocusGoesElsewhere)
{
    QTest::keyClick(grid, Qt::Key_4);
    ASSERT_TRUE(grid->isEditing());
    next->setFocus();
    EXPECT_FALSE(grid->isEditing());
    EXPECT_EQ(sheet.cell(1, 1), "4");
}

// ---- painting -----------------------------------------------------------------------

struct Seen {
    common::Color brush;
    CellState state;
    common::Rect rect;
};

// Installs the hook for one synchronous repaint and then removes it. Without the removal, a later
// paint would write through the reference to seen after this function has returned.
std::map<std::pair<int, int>, Seen> paintOnce(StringGrid& grid)
{
    std::map<std::pair<int, int>, Seen> seen;
    grid.onDrawCell = [&](common::Canvas& canvas, int col, int row, common::Rect rect, CellState state) {
        seen[{col, row}] = Seen{canvas.brushColor(), state, rect};
    };
    grid.viewport()->repaint();
    grid.onDrawCell = nullptr;
    return seen;
}

TEST_F(Grid, TheDrawHookGetsTheCellsColour)
{
    // Each state is recognised by its colour, so the ASSERT_NE checks make sure the palette tells
    // them apart.
    const common::Color button = kesui::fromQColor(grid->palette().color(QPalette::Button));
    const common::Color highlight = kesui::fromQColor(grid->palette().color(QPalette::Highlight));
    const common::Color base = kesui::fromQColor(grid->palette().color(QPalette::Base));
    ASSERT_NE(highlight, base);
    ASSERT_NE(button, base);

    // [1, 1] stays current and focused; Shift+Right adds [2, 1] to the selection.
    key(Qt::Key_Right, Qt::ShiftModifier); // [1, 1] current and focused, [2, 1] selected
    auto seen = paintOnce(*grid);
    struct Expect {
        int col, row;
        common::Color brush;
        bool fixed, selected, focused;
    };
    for (const Expect& e : {Expect{0, 0, button, true, false, false}, Expect{3, 0, button, true, false, false},
                            Expect{0, 2, button, true, false, false}, Expect{1, 1, base, false, true, true},
                            Expect{2, 1, highlight, false, true, false}, Expect{3, 3, base, false, false, false}}) {
        SCOPED_TRACE(testing::Message() << "[" << e.col << ", " << e.row << "]");
        ASSERT_EQ(seen.count(std::make_pair(e.col, e.row)), 1u);
        const Seen& s = seen[std::make_pair(e.col, e.row)];
        EXPECT_EQ(s.brush, e.brush);
        EXPECT_EQ(s.state.fixed, e.fixed);
        EXPECT_EQ(s.state.selected, e.selected);
        EXPECT_EQ(s.state.focused, e.focused);
    }
    // Cell rectangles exclude the lines: 50 x 18 cells, one pixel apart.
    const common::Rect cell21 = seen[{2, 1}].rect;
    // Each column takes 51 pixels, a cell plus its line. Column 2 starts at 2 × 51 = 102 and right
    // = 102 + 50 = 152. Row 1 starts at 19 and ends at 19 + 18 = 37.
    EXPECT_EQ(cell21.left, 102);
    EXPECT_EQ(cell21.right, 152);
    EXPECT_EQ(cell21.top, 19);
    EXPECT_EQ(cell21.bottom, 37);

    // Without the focus the current cell shows as selected.
    next->setFocus();
    seen = paintOnce(*grid);
    // With the focus gone, the current cell is painted in the highlight colour and its state is
    // not focused.
    const Seen current = seen[{1, 1}];
    EXPECT_EQ(current.brush, highlight);
    EXPECT_FALSE(current.state.focused);

    // The cell under an open editor is left to the editor.
    grid->setFocus();
    key(Qt::Key_Left);
    QTest::keyClick(grid, Qt::Key_9);
    seen = paintOnce(*grid);
    // Left returns to [1, 1] and "9" opens the editor there. The grid then skips that cell and
    // leaves it to the editor.
    EXPECT_EQ(seen.count(std::make_pair(1, 1)), 0u);
}

TEST_F(Grid, PaintsCellsHeadersAndLinesInTheirColours)
{
    sheet.setCell(2, 2, "x");
    // Tab moves the focus to the next button, so only the current cell is painted as highlighted.
    key(Qt::Key_Tab); // the grid without focus: only the current cell is highlighted
    const QImage image = grid->viewport()->grab().toImage();
    auto at = [&](int col, int row, int dx, int dy) {
        const auto rect = grid->cellRect(col, row);
        return QColor(image.pixel(rect->left + dx, rect->top + dy)).name();
    };
    const QPalette& pal = grid->palette();
    EXPECT_EQ(at(0, 0, 10, 9), pal.color(QPalette::Button).name());
    EXPECT_EQ(at(2, 0, 10, 9), pal.color(QPalette::Button).name());
    EXPECT_EQ(at(3, 3, 25, 9), pal.color(QPalette::Base).name());
    EXPECT_EQ(at(1, 1, 25, 9), pal.color(QPalette::Highlight).name());
    EXPECT_EQ(at(3, 3, 0, 0), pal.color(QPalette::Base).name()) << "cells begin right after the line";
    // left + 50 is the same value as rect.right, and its pixel is the grey line. This shows that a
    // rectangle's right edge falls on the line after the cell.
    EXPECT_EQ(at(3, 3, 50, 5), QColor(192, 192, 192).name()) << "the line after a cell";
    // A header's top-left pixel has the light colour and a pixel near its bottom right has the
    // dark colour.
    EXPECT_EQ(at(2, 0, 0, 0), pal.color(QPalette::Light).name()) << "a header's raised edge";
    EXPECT_EQ(at(2, 0, 49, 10), pal.color(QPalette::Dark).name());
    // The grid's own text sits at (Left + 2, Top + 2): some pixel there is not the
    // background.
    bool inked = false;
    // Scans a 10 × 14 patch of pixels from the text origin and stops at the first pixel that is
    // not the background.
    for (int dy = 2; dy < 16 && !inked; ++dy)
        for (int dx = 2; dx < 12 && !inked; ++dx)
            inked = at(2, 2, dx, dy) != pal.color(QPalette::Base).name();
    EXPECT_TRUE(inked);
}

TEST(GridPaint, OnlyTheCellsOnShowArePaintedAndHeadersStayWhenScrolled)
{
    common::Sheet sheet(1000, 1000, 1, 1);
    QWidget window;
    window.resize(420, 300);
    StringGrid grid(sheet, &window);
    grid.setGeometry(0, 0, 400, 280);
    grid.setDefaultColWidth(50);
    grid.setDefaultRowHeight(18);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    grid.setFocus();

    std::vector<std::pair<int, int>> painted;
    grid.onDrawCell = [&](common::Canvas&, int col, int row, common::Rect, CellState) {
        painted.emplace_back(col, row);
    };
    // Bounds the cells on show, at 51 × 19 pixels per cell, with one more each way for a cell cut
    // off at the edge.
    const int cols = grid.viewport()->width() / 51 + 1;
    const int rows = grid.viewport()->height() / 19 + 1;
    grid.viewport()->repaint();
    EXPECT_GT(painted.size(), 0u);
    EXPECT_LE(painted.size(), static_cast<std::size_t>(cols * rows));

    // Ctrl+End jumps to the last data cell, [999, 999], which scrolls the view to the far corner.
    QTest::keyClick(&grid, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(sheet.col(), 999);
    EXPECT_EQ(sheet.row(), 999);
    painted.clear();
    grid.viewport()->repaint();
    EXPECT_LE(painted.size(), static_cast<std::size_t>(cols * rows));
    auto saw = [&](int col, int row) {
        return std::find(painted.begin(), painted.end(), std::make_pair(col, row)) != painted.end();
    };
    EXPECT_TRUE(saw(999, 999));
    EXPECT_TRUE(saw(0, 0));
    EXPECT_TRUE(saw(0, 999)) << "the header column stays";
    EXPECT_TRUE(saw(999, 0)) << "the header row stays";
    // After the scroll [1, 1] is off screen and is not painted, while the fixed header cells are
    // still painted.
    EXPECT_FALSE(saw(1, 1));
    const auto header = grid.cellRect(0, 999);
    ASSERT_TRUE(header);
    // The fixed header column stays at pixel 0 however far the grid scrolls, and so does the
    // header row.
    EXPECT_EQ(header->left, 0);
    EXPECT_EQ(grid.cellRect(999, 0)->top, 0);
}

TEST(GridPaint, HalfAMillionChangesInOneCommandCostOneRepaint)
{
    common::Sheet sheet(1000, 1000, 1, 1);
    QWidget window;
    window.resize(420, 300);
    StringGrid grid(sheet, &window);
    grid.setGeometry(0, 0, 400, 280);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Flushes the paints left over from showing the window, so the counter sees only those caused
    // by the changes.
    QCoreApplication::processEvents();

    struct PaintCounter : QObject {
        int paints = 0;
        // Returning false only counts the event; the paint still goes on to the viewport.
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                ++paints;
            return false;
        }
    } counter;
    grid.viewport()->installEventFilter(&counter);
    // 999 rows × 500 columns is 499,500 setCell calls, and each one changes a cell.
    for (int r = 1; r < 1000; ++r)
        for (int c = 1; c <= 500; ++c)
            sheet.setCell(c, r, "1");
    // Events are processed twice before counting, so a count of one cannot be a paint that is
    // merely still pending.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 1);
    grid.viewport()->removeEventFilter(&counter);
}

} // namespace
