// Column widths: dragged on the header line, fitted by a double-click there, and
// followed by everything that places cells (painting, hit testing, scrolling, the
// editor), without the sheet ever hearing of it.
#include "ui/GridWindow.h"

#include "common/Gb18030.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QScrollBar>

#include <algorithm>
#include <string>

using gridtest::GridWindow;
using kesui::StringGrid;

namespace {

// The line after a column in the header row, and a point beside it.
QPoint headerLine(const StringGrid& grid, int col, int dx = 0)
{
    return QPoint(grid.cellRect(col, 0)->right + dx, 9);
}

void dragHeaderLine(StringGrid& grid, int col, int grabDx, int dx)
{
    const QPoint from = headerLine(grid, col, grabDx);
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(grid.viewport(), from + QPoint(dx / 2, 0));
    QTest::mouseMove(grid.viewport(), from + QPoint(dx, 0));
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, from + QPoint(dx, 0));
}

// Thirty columns and sixty rows: more than the view shows either way.
class TallGridWindow : public GridWindow {
protected:
    TallGridWindow() : GridWindow(30, 60) {}
};

struct DragCase {
    const char* name;
    int col;
    int grabDx; // where the line is grabbed, from the line
    int dx;     // how far the mouse goes
    int width;  // the column's width then
};

class HeaderDrag : public GridWindow, public ::testing::WithParamInterface<DragCase> {};

TEST_P(HeaderDrag, ChangesTheWidthAndMovesTheLaterColumnsOnly)
{
    const DragCase& c = GetParam();
    sheet.setCell(2, 1, "12");
    wintest::clickCell(*grid, 1, 1);
    selects.clear();
    const unsigned long long version = sheet.contentVersion();
    const int leftBefore = grid->cellRect(c.col, 1)->left;

    dragHeaderLine(*grid, c.col, c.grabDx, c.dx);

    EXPECT_EQ(grid->colWidth(c.col), c.width);
    for (int col = 0; col < sheet.colCount(); ++col) {
        SCOPED_TRACE(testing::Message() << "column " << col);
        const auto rect = grid->cellRect(col, 1);
        ASSERT_TRUE(rect);
        EXPECT_EQ(rect->right - rect->left, grid->colWidth(col));
        if (col == c.col) {
            EXPECT_EQ(rect->left, leftBefore) << "the dragged column stays put";
        } else {
            EXPECT_EQ(grid->colWidth(col), 50);
        }
        if (col > 0) {
            EXPECT_EQ(rect->left, grid->cellRect(col - 1, 1)->right + 1) << "one line after the column before";
        }
    }
    // A view of the sheet only: no text, no current cell, no select event.
    EXPECT_EQ(sheet.contentVersion(), version);
    EXPECT_EQ(sheet.cell(2, 1), "12");
    EXPECT_TRUE(selects.empty());
    EXPECT_EQ(sheet.col(), 1);
    EXPECT_EQ(sheet.row(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, HeaderDrag,
    ::testing::Values(DragCase{"Widen", 2, 0, 30, 80}, DragCase{"Narrow", 2, 0, -20, 30},
                      DragCase{"GrabbedJustBeforeTheLine", 2, -3, 10, 60},
                      DragCase{"GrabbedJustAfterTheLine", 1, 3, 10, 60},
                      DragCase{"NeverNarrowerThanTheMinimum", 2, 0, -200, StringGrid::kMinColWidth},
                      DragCase{"TheHeaderColumn", 0, 0, 20, 70}),
    [](const auto& info) { return std::string(info.param.name); });

// A column as wide as the mouse may take it would put its line out of reach.
TEST_F(GridWindow, TheLineStaysOnShowWhereverTheMouseGoes)
{
    const int view = grid->viewport()->width();
    dragHeaderLine(*grid, 2, 0, 1000);
    const int line = grid->cellRect(2, 0)->right;
    EXPECT_LT(line, view);
    EXPECT_GE(line, view - 3);
    dragHeaderLine(*grid, 2, 0, -100);
    EXPECT_EQ(grid->colWidth(2), line - grid->cellRect(2, 0)->left - 100);

    dragHeaderLine(*grid, 0, 0, 1000);
    EXPECT_LT(grid->cellRect(0, 0)->right, view);
}

TEST_F(TallGridWindow, AFittedColumnIsNeverWiderThanTheView)
{
    const int view = grid->viewport()->width();
    sheet.setCell(5, 3, std::string(200, '8'));
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, headerLine(*grid, 5));
    EXPECT_LT(grid->colWidth(5), view);
    // Scrolled to, the column shows whole with its line in reach.
    wintest::clickCell(*grid, 1, 1);
    grid->scrollTo(5, 1);
    const common::Rect r = *grid->cellRect(5, 1);
    EXPECT_EQ(r.left, grid->cellRect(0, 1)->right + 1);
    EXPECT_LT(r.right, view);
}

TEST_F(GridWindow, ThePressAwayFromAHeaderLineResizesNothing)
{
    for (const QPoint at : {headerLine(*grid, 2, -6), headerLine(*grid, 2, 6),
                            QPoint(grid->cellRect(2, 2)->right, wintest::cellCentre(*grid, 2, 2).y())}) {
        SCOPED_TRACE(testing::Message() << at.x() << ", " << at.y());
        QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseMove(grid->viewport(), at + QPoint(30, 0));
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, at + QPoint(30, 0));
        for (int col = 0; col < sheet.colCount(); ++col)
            EXPECT_EQ(grid->colWidth(col), 50) << col;
    }
}

TEST_F(GridWindow, TheSplitCursorShowsOverAHeaderLineOnly)
{
    QTest::mouseMove(grid->viewport(), headerLine(*grid, 2, 1));
    EXPECT_EQ(grid->viewport()->cursor().shape(), Qt::SplitHCursor);
    QTest::mouseMove(grid->viewport(), wintest::cellCentre(*grid, 2, 0));
    EXPECT_NE(grid->viewport()->cursor().shape(), Qt::SplitHCursor);
    QTest::mouseMove(grid->viewport(), headerLine(*grid, 0));
    EXPECT_EQ(grid->viewport()->cursor().shape(), Qt::SplitHCursor);
    // The same line below the header row is only a line between cells.
    QTest::mouseMove(grid->viewport(), QPoint(grid->cellRect(2, 2)->right, wintest::cellCentre(*grid, 2, 2).y()));
    EXPECT_NE(grid->viewport()->cursor().shape(), Qt::SplitHCursor);
}

TEST_F(GridWindow, HitTestingFollowsTheWidths)
{
    dragHeaderLine(*grid, 2, 0, 30); // column 2 is 80 wide
    const common::Rect r2 = *grid->cellRect(2, 2);
    const int y = (r2.top + r2.bottom) / 2;
    EXPECT_EQ(grid->cellAt(QPoint(r2.left + 70, y)), QPoint(2, 2)) << "in the widened part";
    EXPECT_EQ(grid->cellAt(QPoint(r2.right, y)), QPoint(2, 2)) << "the line after a cell is the cell's";
    EXPECT_EQ(grid->cellAt(QPoint(r2.right + 1, y)), QPoint(3, 2));
    dragHeaderLine(*grid, 0, 0, -30); // the header column 20 wide
    EXPECT_EQ(grid->cellAt(QPoint(19, y)), QPoint(0, 2));
    EXPECT_EQ(grid->cellAt(QPoint(21, y)), QPoint(1, 2));

    // Clicks land where the cells are now.
    for (const QPoint cell : {QPoint(2, 3), QPoint(3, 2), QPoint(1, 1), QPoint(4, 4)}) {
        const common::Rect r = *grid->cellRect(cell.x(), cell.y());
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(r.right - 2, r.top + 2));
        EXPECT_EQ(QPoint(sheet.col(), sheet.row()), cell);
    }
}

TEST_F(GridWindow, TheOpenEditorTakesItsColumnsNewWidth)
{
    wintest::clickCell(*grid, 2, 1);
    QTest::keyClick(grid, Qt::Key_7);
    ASSERT_TRUE(grid->isEditing());
    grid->setColWidth(2, 90);
    EXPECT_EQ(grid->editor()->width(), 90);
    grid->setColWidth(1, 20);
    EXPECT_EQ(grid->editor()->x(), grid->cellRect(2, 1)->left);
    EXPECT_EQ(sheet.cell(2, 1), "7");
}

TEST_F(GridWindow, AColumnThatWentGivesUpItsWidth)
{
    grid->setColWidth(4, 90);
    grid->setColWidth(1, 70);
    sheet.setColCount(4);
    sheet.setColCount(5);
    EXPECT_EQ(grid->colWidth(4), 50) << "a new column starts at the default";
    EXPECT_EQ(grid->colWidth(1), 70);
}

// ---- fitting --------------------------------------------------------------------------

struct FitCase {
    const char* name;
    std::vector<std::pair<int, const char*>> texts; // rows of column 2
    int widthBefore;                                // 0: the default
    const char* widest;                             // nullptr: no text, the default width
};

class FitColumn : public TallGridWindow, public ::testing::WithParamInterface<FitCase> {};

TEST_P(FitColumn, ADoubleClickOnTheHeaderLineFitsTheWidestText)
{
    const FitCase& c = GetParam();
    for (const auto& [row, text] : c.texts)
        sheet.setCell(2, row, text);
    if (c.widthBefore)
        grid->setColWidth(2, c.widthBefore);
    const unsigned long long version = sheet.contentVersion();

    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, headerLine(*grid, 2, 1));

    int expected = 50;
    if (c.widest) {
        // As the grid's font draws it, or as the paint rules reckon it (6 pixels a
        // byte) where wider, with 2 pixels either side.
        const int drawn = QFontMetrics(grid->font()).horizontalAdvance(QString::fromUtf8(c.widest));
        const int reckoned = 6 * static_cast<int>(common::gb18030Length(c.widest));
        expected = std::max(drawn, reckoned) + 4;
    }
    EXPECT_EQ(grid->colWidth(2), expected);
    EXPECT_EQ(sheet.contentVersion(), version);
    // Every text of the column is now whole: no tooltip anywhere in it.
    for (const auto& [row, text] : c.texts) {
        grid->scrollTo(2, std::max(row, 1));
        restOn(2, row);
        EXPECT_FALSE(QToolTip::isVisible()) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Columns, FitColumn,
    ::testing::Values(FitCase{"TheWidestFarDownTheSheet", {{1, "12"}, {50, "1234567890123"}, {7, "6.806"}}, 0,
                              "1234567890123"},
                      FitCase{"TheWidestIsTheHeaderName", {{0, "东冬钟江支脂之"}, {1, "3"}}, 0, "东冬钟江支脂之"},
                      FitCase{"NarrowsAWideColumn", {{1, "7"}, {2, "15"}}, 200, "15"},
                      FitCase{"AnEmptyColumnGoesBackToTheDefault", {}, 120, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- scrolling ------------------------------------------------------------------------

TEST_F(TallGridWindow, ScrollingShowsWholeColumnsOfAnyWidth)
{
    const int viewport = grid->viewport()->width();
    grid->setColWidth(29, 120);
    grid->setColWidth(28, 10);
    QTest::keyClick(grid, Qt::Key_End);
    ASSERT_EQ(sheet.col(), 29);
    auto last = grid->cellRect(29, 1);
    ASSERT_TRUE(last);
    EXPECT_LE(last->right, viewport) << "the last column whole on show";
    // As many columns as fit: the one before the first on show would not.
    const int first = grid->leftCol();
    EXPECT_GT(first, 1);
    EXPECT_GT(last->right + grid->colWidth(first - 1) + 1, viewport);

    // A column wider than the view is shown from its left edge.
    grid->setColWidth(29, 1000);
    QTest::keyClick(grid, Qt::Key_Left);
    QTest::keyClick(grid, Qt::Key_End);
    EXPECT_EQ(grid->leftCol(), 29);
    EXPECT_EQ(grid->cellRect(29, 1)->left, grid->cellRect(0, 1)->right + 1);

    QTest::keyClick(grid, Qt::Key_Home);
    EXPECT_EQ(grid->leftCol(), 1);
    // The scroll bar reaches the last column and no further.
    EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 29 - 1);
}

} // namespace
