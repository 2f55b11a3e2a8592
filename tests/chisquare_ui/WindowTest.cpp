/*
 * Drives the chi-square window as a user would, through clicks, keys and committed input-method
 * text, and checks what it shows. Each test gets a fresh TForm1 from the WindowTest fixture,
 * opened with scripted dialogs and a failure sink that records what would be shown, so tests can
 * set file paths and read failures without real boxes. Cells are addressed column first, with row
 * 0 and column 0 holding the rhyme names. The tests cover layout, tab order, the keys Enter, Space
 * and Esc, computing, saving and loading, and how the grid paints its cells.
 */
#include "chisquare/MAIN3.h"

#include "common/Controls.h"
#include "common/Failure.h"
#include "common/ui/MessageBoxes.h"
#include "support/TempFolder.h"
#include "support/WindowTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

using chisquare::TForm1;
using wintest::answerNext;
using wintest::click;
using wintest::commitText;
using wintest::endsTheTool;

namespace {

// The background of figure cells, compared pixel for pixel against grabs of the grid.
const QColor kCyan(240, 255, 255);

class ChiSquareWindow : public wintest::WindowTest<TForm1> {
protected:
    void SetUp() override { open(&failures); }

    // Always passes the scripted dialogs, so only the failure sink varies; passing nullptr leaves
    // failures to the real message box.
    void open(kesui::FailureSink* sink) { WindowTest::open(&dialogs, sink); }

    common::Sheet& sheet() { return form->document().sGrid; }

    // A name typed into the edit box through the input method, then "增加韵名".
    void addName(const QString& name)
    {
        click(form->eYun);
        commitText(QApplication::focusWidget(), name);
        click(form->bAddZhe);
    }

    // mods lets a Shift click extend the selection from the current cell.
    void clickCell(int col, int row, Qt::KeyboardModifiers mods = {})
    {
        wintest::clickCell(*form->sGrid, col, row, mods);
    }

    // A count typed into a cell with the keyboard, closed with Enter.
    void typeCell(int col, int row, const char* text) { wintest::typeCell(*form->sGrid, col, row, text); }

    // The grid's pixel at a point of a cell, from a grab of the grid widget.
    QColor pixel(const QImage& image, int col, int row, int dx, int dy)
    {
        // dx and dy are pixel offsets within the cell at col, row, read from an image grabbed
        // before the call, so any later change needs a new grab.
        return wintest::pixelAt(*form->sGrid, image, col, row, dx, dy);
    }
};

TEST_F(ChiSquareWindow, TheWindowIsLaidOutAsDesigned)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Tavrisk(卡方计算)"));
    EXPECT_EQ(form->size(), QSize(593, 425));
    struct Expect {
        QWidget* w;
        QRect geometry;
        const char* caption;
    };
    // Geometries are in window coordinates. Only buttons carry a caption, so the cast to
    // QPushButton runs only where caption is set.
    for (const Expect& e : {Expect{form->bExit, {496, 392, 89, 25}, "退出"},
                            Expect{form->sGrid, {9, 8, 472, 409}, nullptr},
                            Expect{form->bNew, {496, 8, 89, 25}, "新建"},
                            Expect{form->bLoad, {496, 32, 89, 25}, "取盘"},
                            Expect{form->bSave, {496, 56, 89, 25}, "存盘"},
                            Expect{form->bAddZhe, {496, 120, 89, 25}, "增加韵名"},
                            Expect{form->eYun, {496, 96, 89, 20}, nullptr},
                            Expect{form->bCalc, {496, 248, 89, 25}, "计算"},
                            Expect{form->bDelete, {496, 144, 89, 25}, "删除"}}) {
        EXPECT_EQ(e.w->geometry(), e.geometry) << e.w->metaObject()->className();
        if (e.caption) {
            EXPECT_EQ(static_cast<QPushButton*>(e.w)->text(), QString::fromUtf8(e.caption));
        }
    }
    // The focus starts on bExit and Tab walks the controls in their order.
    QWidget* expected[] = {form->bExit, form->sGrid, form->bNew,  form->bLoad,  form->bSave,
                           form->bAddZhe, form->eYun, form->bCalc, form->bDelete, form->bExit};
    // There are ten stops for nine controls: the final bExit checks that Tab from bDelete wraps
    // back to the start.
    for (QWidget* w : expected) {
        EXPECT_EQ(QApplication::focusWidget(), w);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    const QScreen* screen = form->screen();
    const QRect area = screen->availableGeometry();
    // The window is centred on the screen's available area to within one pixel. For an area of
    // 1920 by 1040 at the origin, x is (1920 - 593) / 2 = 663 and y is (1040 - 425) / 2 = 307.
    EXPECT_LE(std::abs(form->x() - (area.left() + (area.width() - 593) / 2)), 1);
    EXPECT_LE(std::abs(form->y() - (area.top() + (area.height() - 425) / 2)), 1);
}

// 退出 has the focus at start and shows it: a stray Enter or Space goes there, so
// its frame must tell: it looks otherwise once the focus has left it.
TEST_F(ChiSquareWindow, TheFocusedButtonAtStartShowsItsFocus)
{
    ASSERT_EQ(QApplication::focusWidget(), form->bExit);
    const QImage focused = form->bExit->grab().toImage();
    // The focus is moved by hand before grabbing again, so the grab taken at start must carry a
    // focus mark that the later one lacks.
    form->bSave->setFocus(Qt::OtherFocusReason);
    EXPECT_NE(form->bExit->grab().toImage(), focused);
}

TEST_F(ChiSquareWindow, EnterOrSpaceAtStartClicksExitAndEndsTheTool)
{
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        // The window is reopened for each key, since the previous key ended the tool.
        open(&failures);
        ASSERT_EQ(QApplication::focusWidget(), form->bExit);
        EXPECT_TRUE(endsTheTool([key] { QTest::keyClick(QApplication::focusWidget(), key); })) << key;
    }
}

// As in a spreadsheet, Esc first gives up the cell being edited: its text comes
// back. The next Esc is the window's and ends the tool.
TEST_F(ChiSquareWindow, EscWhileEditingPutsTheCellBackAndTheNextEndsTheTool)
{
    form->document().sGrid.setCell(1, 1, "12");
    clickCell(1, 1);
    // A digit typed on a clicked cell starts an edit that replaces its text, and the model already
    // holds the new text during the edit, as the next assert shows.
    QTest::keyClick(form->sGrid, Qt::Key_5);
    ASSERT_TRUE(form->sGrid->isEditing());
    ASSERT_EQ(form->document().sGrid.cell(1, 1), "5");
    // endsTheTool runs the action and reports whether the tool ended; the first Esc must only undo
    // the edit.
    EXPECT_FALSE(endsTheTool([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }));
    EXPECT_FALSE(form->sGrid->isEditing());
    EXPECT_EQ(form->document().sGrid.cell(1, 1), "12");
    EXPECT_TRUE(endsTheTool([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }));
}

TEST_F(ChiSquareWindow, ClosingTheWindowEndsTheTool)
{
    EXPECT_TRUE(endsTheTool([this] { form->close(); }));
}

TEST_F(ChiSquareWindow, NothingEndsTheToolByItself)
{
    clickCell(1, 1);
    // Enter on a clicked cell, with the focus away from 退出, does not end the tool.
    EXPECT_FALSE(endsTheTool([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }));
}

TEST_F(ChiSquareWindow, EnterInTheEditBoxComputesAndKeepsTheName)
{
    addName("东");
    addName("冬");
    typeCell(1, 1, "5");
    typeCell(2, 2, "3");
    typeCell(1, 2, "0");
    click(form->eYun);
    commitText(form->eYun, QStringLiteral("钟"));
    // Enter in the edit box computes instead of adding the name. The figure 8 for the counts 5, 0
    // and 3 is the one the command-line tool prints for 东冬, the typed 钟 stays in the box, and the
    // rhyme count stays at 2.
    QTest::keyClick(form->eYun, Qt::Key_Return);
    EXPECT_EQ(sheet().cell(2, 1), "8");
    EXPECT_EQ(form->eYun->text(), QStringLiteral("钟"));
    EXPECT_EQ(form->document().nYun, 2);
    EXPECT_TRUE(failures.shown.empty());
}

TEST_F(ChiSquareWindow, WideningTheWindowMovesWhatIsAnchoredRight)
{
    form->resize(693, 425);
    // Widening by 100 pixels widens the grid from 472 to 572 and moves every right-anchored
    // control from 496 to 596, while bNew stays at 496.
    EXPECT_EQ(form->sGrid->geometry(), QRect(9, 8, 572, 409));
    EXPECT_EQ(form->bNew->geometry(), QRect(496, 8, 89, 25));
    for (QWidget* w : {static_cast<QWidget*>(form->bLoad), static_cast<QWidget*>(form->bSave),
                       static_cast<QWidget*>(form->bAddZhe), static_cast<QWidget*>(form->eYun),
                       static_cast<QWidget*>(form->bCalc), static_cast<QWidget*>(form->bDelete),
                       static_cast<QWidget*>(form->bExit)})
        EXPECT_EQ(w->x(), 596) << w->metaObject()->className();
    EXPECT_EQ(form->bExit->y(), 392);
    // bNew lies over the grid, not under it.
    EXPECT_EQ(form->childAt(form->bNew->geometry().center()), form->bNew);
    form->resize(593, 525);
    // Growing the height by 100 moves bExit from 392 to 492 and grows the grid from 409 to 509.
    EXPECT_EQ(form->bExit->y(), 492);
    EXPECT_EQ(form->sGrid->height(), 509);
}

TEST_F(ChiSquareWindow, AWholePieceOfWorkTypedAsAUserDoesIt)
{
    addName("东");
    addName("冬");
    addName("钟");
    // Three names give a 4 by 4 sheet, with the names along row 0 and down column 0. Adding a name
    // empties the edit box and keeps the focus there for the next one.
    EXPECT_EQ(sheet().colCount(), 4);
    EXPECT_EQ(sheet().rowCount(), 4);
    EXPECT_EQ(sheet().cell(3, 0), "钟");
    EXPECT_EQ(sheet().cell(0, 2), "冬");
    EXPECT_TRUE(form->eYun->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), form->eYun);

    // Counts down the first column with the arrow keys, then the rest.
    wintest::typeDown(*form->sGrid, 1, 1, {"10", "4x", "0"});
    typeCell(2, 2, "6");
    typeCell(2, 3, "0");
    typeCell(3, 3, "6");
    typeCell(3, 1, "99"); // an old figure, to be replaced
    // Counts stay as typed until a computation cleans them: 4x becomes 4, and the old 99 is
    // overwritten with 16.
    EXPECT_EQ(sheet().cell(1, 2), "4x");
    // The delete button names the current cell's row. After typing at (3, 1) it names 东, and after
    // clicking (2, 3), where column 2 is 冬 and row 3 is 钟, it names 钟.
    EXPECT_EQ(form->bDelete->text(), QStringLiteral("删除\"东\""));

    click(form->bCalc);
    EXPECT_TRUE(failures.shown.empty());
    EXPECT_EQ(sheet().cell(1, 2), "4");
    EXPECT_EQ(sheet().cell(2, 1), "6.806");
    EXPECT_EQ(sheet().cell(3, 1), "16");
    EXPECT_EQ(sheet().cell(3, 2), "12");

    clickCell(2, 3);
    EXPECT_EQ(form->bDelete->text(), QStringLiteral("删除\"钟\""));
    click(form->bCalc);

    QDir().mkpath(KES_SHOTS);
    EXPECT_TRUE(form->grab().save(KES_SHOTS "/kestrun3.png"));
}

TEST_F(ChiSquareWindow, AFailureIsShownInTheErrorBoxAndTheWorkStays)
{
    open(nullptr); // the real message boxes
    addName("东");
    addName("冬");
    addName("钟");
    typeCell(1, 1, "5");
    typeCell(1, 2, "2");
    typeCell(2, 2, "0");
    typeCell(1, 3, "1");
    typeCell(2, 3, "0");
    typeCell(3, 3, "4");
    typeCell(3, 2, "old");

    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // answerNext handles the next QMessageBox that opens: it records the box's title, text and
    // icon, then presses OK, so the box is closed from within the click below.
    answerNext<QMessageBox>([&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        box->button(QMessageBox::Ok)->click();
    });
    click(form->bCalc);
    EXPECT_EQ(text, "Invalid floating point operation.");
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(title.toStdString(),
              common::applicationTitle(QCoreApplication::applicationFilePath().toStdString()));
    // Figures worked out before the failure stay in the sheet, and the cell the computation did
    // not reach keeps its old text. The command-line tool prints the same two figures for its
    // failing fixture.
    EXPECT_EQ(sheet().cell(2, 1), "0.194");
    EXPECT_EQ(sheet().cell(3, 1), "6.368");
    EXPECT_EQ(sheet().cell(3, 2), "old");
    EXPECT_TRUE(form->isVisible()) << "the window goes on";
}

TEST_F(ChiSquareWindow, SaveNewAndLoadGoThroughTheDialogs)
{
    testsupport::TempFolder folder;
    const std::string path = folder.file("rhymes.ks3");
    addName("东");
    addName("冬");
    typeCell(1, 1, "5");
    typeCell(2, 2, "3");
    typeCell(1, 2, "0");
    dialogs.savePath = path;
    click(form->bSave);
    // The save dialog is offered a file name built from the rhyme names in order.
    EXPECT_EQ(dialogs.lastProposed, "东冬.ks3");

    click(form->bNew);
    EXPECT_EQ(sheet().colCount(), 2);
    EXPECT_EQ(sheet().cell(1, 0), "");

    dialogs.openPath = path;
    click(form->bLoad);
    EXPECT_TRUE(failures.shown.empty());
    EXPECT_EQ(sheet().cell(2, 0), "冬");
    EXPECT_EQ(sheet().cell(2, 1), "8");

    dialogs.openPath = folder.file("missing.ks3");
    click(form->bLoad);
    // A missing file shows one failure, with the file's name alone as its detail.
    EXPECT_EQ(failures.shown, std::vector<std::string>{"File not found"});
    EXPECT_EQ(failures.details, std::vector<std::string>{"missing.ks3"});
}

TEST_F(ChiSquareWindow, FiguresArePaintedOnLightCyanAndStayReadableWhenSelected)
{
    addName("东");
    addName("冬");
    addName("钟");
    typeCell(1, 1, "10");
    typeCell(1, 2, "4");
    typeCell(2, 2, "6");
    typeCell(3, 3, "6");
    click(form->bCalc);
    // This rhyme is added after computing, so its figure cells in column 4 are still empty;
    // checking them shows that empty figure cells get the tint too.
    addName("江"); // a fourth rhyme: its figure cells are still empty
    ASSERT_EQ(sheet().cell(2, 1), "6.806");
    ASSERT_EQ(sheet().cell(4, 1), "");

    // Before any selection: the figure cells are light cyan.
    clickCell(1, 3);
    QImage image = form->sGrid->grab().toImage();
    EXPECT_EQ(pixel(image, 2, 1, 2, 2), kCyan) << "a figure";
    EXPECT_EQ(pixel(image, 4, 1, 25, 9), kCyan) << "an empty figure cell";

    // [2, 1] current, [2, 1]..[4, 3] selected, focus elsewhere: a selected figure
    // cell shows its tint mixed with the selection colour, counts the selection
    // colour; the text stands out from either.
    clickCell(2, 1);
    clickCell(4, 3, Qt::ShiftModifier);
    click(form->eYun);
    image = form->sGrid->grab().toImage();
    const QPalette& pal = form->sGrid->palette();
    // selectedTint gives the colour a cyan cell takes when selected; the two checks that follow
    // make sure it differs from both the plain tint and the highlight.
    const QColor selectedCyan = wintest::selectedTint(kCyan, *form->sGrid);
    EXPECT_NE(selectedCyan, kCyan);
    EXPECT_NE(selectedCyan, pal.color(QPalette::Highlight));
    EXPECT_EQ(pixel(image, 2, 1, 2, 2), selectedCyan) << "the current figure, the grid without the focus";
    EXPECT_EQ(pixel(image, 4, 1, 25, 9), selectedCyan) << "an empty figure cell";
    EXPECT_EQ(pixel(image, 4, 3, 25, 9), selectedCyan) << "a selected figure cell";
    EXPECT_EQ(pixel(image, 3, 1, 2, 2), selectedCyan);
    // The corner and the name cells use the button colour, counts use the base colour, and
    // selected counts use the highlight; none of them is tinted.
    EXPECT_EQ(pixel(image, 0, 0, 25, 9), pal.color(QPalette::Button).rgb()) << "the corner";
    EXPECT_EQ(pixel(image, 1, 0, 4, 9), pal.color(QPalette::Button).rgb()) << "a name";
    EXPECT_EQ(pixel(image, 1, 3, 4, 9), pal.color(QPalette::Base).rgb()) << "a count";
    EXPECT_EQ(pixel(image, 3, 3, 4, 9), pal.color(QPalette::Highlight).rgb()) << "a selected count";
    for (const auto& [col, row] : {std::pair{2, 1}, std::pair{3, 1}, std::pair{2, 2}, std::pair{3, 3}}) {
        SCOPED_TRACE(testing::Message() << "[" << col << ", " << row << "] " << sheet().cell(col, row));
        // Each listed figure and count must reach common::kReadableContrast between its text and
        // its background.
        EXPECT_GE(wintest::textContrast(*form->sGrid, image, col, row), common::kReadableContrast);
    }

    // The figure's text is right-aligned: ink just left of Right - 3, none at the left.
    bool inkRight = false;
    // Scans the right part of the cell, dx 20 to 46 and dy 3 to 15, for any pixel that differs
    // from the selected tint.
    for (int dx = 20; dx < 47 && !inkRight; ++dx)
        for (int dy = 3; dy < 16 && !inkRight; ++dy)
            inkRight = pixel(image, 2, 1, dx, dy) != selectedCyan;
    EXPECT_TRUE(inkRight);
}

} // namespace
