// A cell's text as the user sees it: readable on a selected tint, kept inside its
// cell, and shown whole in a tooltip where the cell cuts it.
#include "ui/GridWindow.h"

#include "common/PaintColours.h"
#include "common/ui/PainterCanvas.h"

#include <optional>
#include <string>

using gridtest::GridWindow;
using wintest::pixelAt;

namespace {

// ---- readable selected cells ----------------------------------------------------------

enum class Behind { Tint, SelectedTint, Highlight };

// Each case gives the current cell, the range corner reached with Shift (the same cell for no
// range), whether focus moves off the grid, the cell inspected and the background it should show.
struct ReadableCase {
    const char* name;
    QPoint current;
    QPoint corner; // the far corner of the range selection
    bool focusAway;
    QPoint cell; // the cell looked at
    Behind behind;
};

class ReadableCell : public GridWindow, public ::testing::WithParamInterface<ReadableCase> {};

TEST_P(ReadableCell, TheTextStandsOutFromWhatIsBehindIt)
{
    const ReadableCase& c = GetParam();
    // Rows and columns 1 to 4 all get text, so every inspected cell has glyphs whose contrast can
    // be measured.
    for (int col = 1; col < 5; ++col)
        for (int row = 1; row < 5; ++row)
            sheet.setCell(col, row, "1234");
    wintest::clickCell(*grid, c.current.x(), c.current.y());
    // A shift-click is made only for a real range, so single-cell cases keep just a current cell.
    if (c.corner != c.current)
        wintest::clickCell(*grid, c.corner.x(), c.corner.y(), Qt::ShiftModifier);
    // Clicking the `next` widget takes the focus from the grid. The assertion that follows makes
    // sure the focus state the case depends on really holds.
    if (c.focusAway)
        wintest::click(next);
    ASSERT_EQ(grid->hasFocus(), !c.focusAway);

    const QImage image = grid->grab().toImage();
    const QColor tint = kesui::toQColor(*look(c.cell.x(), c.cell.y()).tint);
    // The expected background is the cell's own tint, the wintest::selectedTint of that tint, or
    // the palette's Highlight when no tint applies.
    const QColor expected = c.behind == Behind::Tint           ? tint
                            : c.behind == Behind::SelectedTint ? wintest::selectedTint(tint, *grid)
                                                               : grid->palette().color(QPalette::Highlight);
    // The pixel sampled at a fixed offset inside the cell must be exactly the expected background
    // colour.
    EXPECT_EQ(pixelAt(*grid, image, c.cell.x(), c.cell.y(), 4, 9), expected);
    // The text against that background must reach at least common::kReadableContrast.
    EXPECT_GE(wintest::textContrast(*grid, image, c.cell.x(), c.cell.y()), common::kReadableContrast);
}

// Traced from the cases: only a focused current cell with no range keeps its plain tint, and so
// does a cell outside the range, such as (3, 3) beyond (1, 1)–(2, 2). Cells inside a range, and an
// unfocused current cell, get the selected tint.
INSTANTIATE_TEST_SUITE_P(
    Cells, ReadableCell,
    ::testing::Values(
        ReadableCase{"SelectedCyan", {1, 1}, {3, 2}, false, {2, 1}, Behind::SelectedTint},
        ReadableCase{"SelectedYellow", {1, 1}, {3, 2}, false, {3, 2}, Behind::SelectedTint},
        ReadableCase{"SelectedCyanWithoutFocus", {1, 1}, {3, 2}, true, {2, 2}, Behind::SelectedTint},
        ReadableCase{"UnfocusedCurrentCyan", {2, 2}, {2, 2}, true, {2, 2}, Behind::SelectedTint},
        ReadableCase{"UnfocusedCurrentYellow", {3, 1}, {3, 1}, true, {3, 1}, Behind::SelectedTint},
        ReadableCase{"FocusedCurrentCyan", {2, 1}, {2, 1}, false, {2, 1}, Behind::Tint},
        ReadableCase{"UnselectedYellow", {1, 1}, {2, 2}, false, {3, 3}, Behind::Tint}),
    [](const auto& info) { return std::string(info.param.name); });

// Cell (1, 2) joins the range through a shift-click from (1, 1). Having no tint, it should show
// the palette's Highlight and HighlightedText.
TEST_F(GridWindow, ASelectedCellWithoutTintKeepsTheSelectionColours)
{
    sheet.setCell(1, 2, "1234");
    wintest::clickCell(*grid, 1, 1);
    wintest::clickCell(*grid, 1, 2, Qt::ShiftModifier);
    const QImage image = grid->grab().toImage();
    const QPalette& pal = grid->palette();
    EXPECT_EQ(pixelAt(*grid, image, 1, 2, 4, 9), pal.color(QPalette::Highlight));
    // The text in the highlight text colour: some pixel of the cell is exactly it.
    const QRect cell = wintest::cellInGrab(*grid, 1, 2);
    // The scan stops at the first pixel that exactly matches HighlightedText.
    bool seen = false;
    for (int y = cell.top(); y <= cell.bottom() && !seen; ++y)
        for (int x = cell.left(); x <= cell.right() && !seen; ++x)
            seen = QColor(image.pixel(x, y)) == pal.color(QPalette::HighlightedText);
    EXPECT_TRUE(seen);
}

// ---- clipping -------------------------------------------------------------------------

struct ClipCase {
    const char* name;
    int col, row;                     // the cell with the long text
    std::optional<common::CellLook> look; // how the hook paints it; none: no hook, the grid's own text
};

class ClippedText : public GridWindow, public ::testing::WithParamInterface<ClipCase> {};

// A header cell (row 0) gets a Chinese name and a body cell an 11-digit number, both too wide for
// their cell.
TEST_P(ClippedText, StaysInsideItsCellAndTheNeighboursStayClean)
{
    const ClipCase& c = GetParam();
    sheet.setCell(c.col, c.row, c.row == 0 ? "东冬钟江支脂之" : "99999999999");
    if (c.look) {
        const common::CellLook cellLook = *c.look;
        // The hook paints the cell under test with the case's look and every other cell with
        // look(col, row). The look is captured by copy, and the case by reference.
        grid->onDrawCell = [&, cellLook](common::Canvas& canvas, int col, int row, common::Rect rect,
                                         kesui::CellState) {
            common::paintCell(canvas, rect, sheet.cell(col, row), col == c.col && row == c.row ? cellLook : look(col, row));
        };
    } else {
        // Without a hook, the grid draws the text by itself.
        grid->onDrawCell = nullptr;
    }
    // Moving the current cell to (4, 4) keeps selection colours off the cell under test and its
    // neighbours.
    wintest::clickCell(*grid, 4, 4); // the current cell out of the way
    const QImage image = grid->grab().toImage();

    EXPECT_GE(wintest::textContrast(*grid, image, c.col, c.row), common::kReadableContrast) << "the text is there";
    for (int neighbour : {c.col - 1, c.col + 1}) {
        SCOPED_TRACE(testing::Message() << "neighbour in column " << neighbour);
        const auto tint = look(neighbour, c.row).tint;
        // The expected fill is Button for a header neighbour, the neighbour's tint only when a
        // hook paints tints, and Base otherwise.
        const QColor fill = c.row == 0       ? grid->palette().color(QPalette::Button)
                            : c.look && tint ? kesui::toQColor(*tint)
                                             : grid->palette().color(QPalette::Base);
        const QRect cell = wintest::cellInGrab(*grid, neighbour, c.row);
        int stained = 0;
        // Inside the header edges; the cell's whole height.
        for (int y = cell.top() + 1; y < cell.bottom(); ++y)
            for (int x = cell.left() + 1; x < cell.right(); ++x)
                stained += QColor(image.pixel(x, y)) != fill;
        // Any pixel differing from the fill counts as text that spilled across the grid line.
        EXPECT_EQ(stained, 0);
    }
    // The lines either side of the cell are whole.
    const QRect cell = wintest::cellInGrab(*grid, c.col, c.row);
    // Header lines are expected black and body lines grey (192, 192, 192).
    const QColor line = c.row == 0 ? QColor(0, 0, 0) : QColor(192, 192, 192);
    // The columns just outside the cell's rectangle are the grid lines, and every pixel of their
    // height is checked.
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        EXPECT_EQ(QColor(image.pixel(cell.left() - 1, y)), line) << "left line, y " << y;
        EXPECT_EQ(QColor(image.pixel(cell.right() + 1, y)), line) << "right line, y " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Looks, ClippedText,
    ::testing::Values(ClipCase{"RightAligned", 2, 2, common::kRight},
                      ClipCase{"RightAlignedOnATint", 2, 2, common::kRightCyan},
                      ClipCase{"Centred", 2, 2, common::kCentred},
                      ClipCase{"TheGridsOwnText", 2, 2, std::nullopt},
                      ClipCase{"AHeaderName", 2, 0, common::kCentred}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- tooltip --------------------------------------------------------------------------

struct TipCase {
    const char* name;
    int col, row;
    const char* text;
    bool tip;
};

class CellTip : public GridWindow, public ::testing::WithParamInterface<TipCase> {};

// restOn rests the mouse on the cell, and then a tooltip is expected only for the cases marked
// `tip`, carrying the cell's full text.
TEST_P(CellTip, ShowsTheWholeTextOnlyWhereTheCellCutsIt)
{
    const TipCase& c = GetParam();
    sheet.setCell(c.col, c.row, c.text);
    restOn(c.col, c.row);
    EXPECT_EQ(QToolTip::isVisible(), c.tip);
    if (c.tip) {
        EXPECT_EQ(QToolTip::text(), QString::fromUtf8(c.text));
    }
}

// A fitting figure, a single header character and an empty cell must show no tip. The long number,
// the long header name and the rare characters must show one.
INSTANTIATE_TEST_SUITE_P(
    Texts, CellTip,
    ::testing::Values(TipCase{"ALongNumber", 2, 2, "99999999999", true},
                      TipCase{"AFigureThatFits", 2, 2, "6.806", false},
                      TipCase{"ALongNameInTheHeader", 2, 0, "东冬钟江支脂之", true},
                      TipCase{"ANameThatFits", 1, 0, "东", false},
                      // Four bytes each in the file encoding: the paint rules
                      // reckon them 24 pixels wide.
                      TipCase{"RareCharacters", 1, 3, "𠀀𪚥𠀀", true},
                      TipCase{"AnEmptyCell", 1, 1, "", false}),
    [](const auto& info) { return std::string(info.param.name); });

// A tip shown for a cut cell must go once the mouse rests on a cell whose text fits.
TEST_F(GridWindow, TheTipGoesWhenTheMouseRestsOnACellThatFits)
{
    sheet.setCell(2, 2, "99999999999");
    sheet.setCell(1, 2, "5");
    restOn(2, 2);
    ASSERT_TRUE(QToolTip::isVisible());
    restOn(1, 2);
    // The tip's disappearance is polled for up to 2 seconds rather than checked at once.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
}

} // namespace
