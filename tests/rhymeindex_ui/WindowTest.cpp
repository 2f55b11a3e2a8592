/*
 * Drives the rhyme-index window through Qt as a user would: mouse clicks on tabs, cells and list
 * items, typed and input-method text, and keys. It then checks the sheets' cells, painted pixels,
 * focus, layout and the messages shown. SetUp gives each test a fresh TForm1 wired to the
 * fixture's fake dialogs, failure sink and in-memory message sink, and tests that need several
 * clean windows call open again themselves. The list on the third page is rebuilt from the
 * in-group rhymes only when that page is entered, so list tests add rhymes on the first page
 * before switching to it.
 */
#include "rhymeindex/main.h"

#include "common/Controls.h"
#include "common/Failure.h"
#include "common/ui/MessageBoxes.h"
#include "support/TestControls.h"
#include "support/TempFolder.h"
#include "support/WindowTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using rhymeindex::TForm1;
using wintest::answerNext;
using wintest::click;
using wintest::clickCell;
using wintest::commitText;
using wintest::endsTheTool;
using wintest::pixelAt;
using wintest::typeCell;

namespace {

// Tints compared exactly against grabbed pixels, so they have to match, value for value, the
// colours the window paints on those cells.
const QColor kCyan(240, 255, 255);
const QColor kYellow(255, 255, 240);

// Answers every modal message box that opens while it lives, as a user clicking
// OK, and remembers what each one showed.
class BoxAnswerer {
public:
    // One record per answered box; buttons is the number of buttons, so a box offering only OK
    // gives 1.
    struct Seen {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        qsizetype buttons;
    };

    BoxAnswerer()
    {
        // The timer fires inside the modal box's own event loop, so a box opened by a click is
        // found while that click is still running; the answerer must therefore exist before the
        // click that opens the box.
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // The cast leaves other modal windows, such as file dialogs, alone; those are answered
            // through answerNext.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                // Recorded before the click, because the click closes the box.
                seen.push_back({box->windowTitle(), box->text(), box->icon(), box->buttons().size()});
                box->button(QMessageBox::Ok)->click();
            }
        });
        timer_.start();
    }

    // In the order the boxes appeared.
    std::vector<Seen> seen;

private:
    QTimer timer_;
};

// The base fixture supplies form, dialogs, failures, questions and open; this class adds helpers
// for the two sheets, the tabs and the list.
class RhymeIndexWindow : public wintest::WindowTest<TForm1> {
protected:
    // The in-memory message sink records message boxes instead of showing them; the whole-work
    // test opens without it to meet the real boxes.
    void SetUp() override { open(&dialogs, &failures, &messages); }

    // sGrid is the overall sheet on the first page, sg the group sheet on the second.
    common::Sheet& overall() { return form->document().sGrid; }
    common::Sheet& groups() { return form->document().sg; }

    // Goes through the tab bar's mouse handling, unlike the setCurrentIndex some tests use only to
    // show a page, so focus moves as after a user's click.
    void clickTab(int index)
    {
        QTabBar* tabs = form->pc->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    }

    // A name picked through the input method into the edit box, then the button.
    void addRhyme(const QString& name, QPushButton* addButton)
    {
        // The edit box is clicked first so that it holds the focus and commitText delivers the
        // name to it.
        click(form->eYun);
        commitText(QApplication::focusWidget(), name);
        click(addButton);
    }

    void addInGroup(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            addRhyme(QString::fromUtf8(name), form->bAddBzy);
    }

    void addOutOfGroup(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            addRhyme(QString::fromUtf8(name), form->bAddFbzy);
    }

    // position is the row index; in MultiSelection mode each click toggles that one item.
    void clickItem(int position)
    {
        QListWidget* list = form->lbYun;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(position)).center());
    }

    QStringList listed() const
    {
        QStringList items;
        for (int i = 0; i < form->lbYun->count(); ++i)
            items.append(form->lbYun->item(i)->text());
        return items;
    }

    // Whether anything but the cell's background is drawn in columns [from, to) of
    // the cell, between the rows of the text.
    static bool inkIn(const kesui::StringGrid& grid, const QImage& image, int col, int row, int from, int to)
    {
        // The background is sampled at (3, 1), above the text rows 3 to 15 that are scanned, so it
        // is the cell's colour and not ink.
        const QColor background = pixelAt(grid, image, col, row, 3, 1);
        for (int dx = from; dx < to; ++dx)
            for (int dy = 3; dy < 16; ++dy)
                if (pixelAt(grid, image, col, row, dx, dy) != background)
                    return true;
        return false;
    }

    // Passed to open as the message sink; tests check it stays empty when only failures should
    // appear.
    testsupport::MemoryMessageSink messages;
};

// Checks the state before any user action: centred window, empty sheets, empty list and no result.
TEST_F(RhymeIndexWindow, StartsEmptyOnTheFirstPageWithTheFocusOnTheTabs)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Tavrisk (韵离合指数)"));
    EXPECT_EQ(form->size(), QSize(583, 418));
    const QRect area = form->screen()->availableGeometry();
    // Centred within one pixel, allowing for the rounding of (width - 583) / 2 when the free space
    // is odd.
    EXPECT_LE(std::abs(form->x() - (area.left() + (area.width() - 583) / 2)), 1);
    EXPECT_LE(std::abs(form->y() - (area.top() + (area.height() - 418) / 2)), 1);
    EXPECT_EQ(form->font().pixelSize(), 12);

    EXPECT_EQ(form->pc->geometry(), QRect(0, 0, 583, 418));
    ASSERT_EQ(form->pc->count(), 3);
    EXPECT_EQ(form->pc->tabText(0), QStringLiteral("整体数据"));
    EXPECT_EQ(form->pc->tabText(1), QStringLiteral("分组数据"));
    EXPECT_EQ(form->pc->tabText(2), QStringLiteral("T检验"));
    EXPECT_EQ(form->pc->currentWidget(), form->ts1);
    // The focus starts on the tab bar, not on the first button, which the Enter and Tab tests rely
    // on.
    EXPECT_EQ(QApplication::focusWidget(), form->pc->tabBar());

    const auto& doc = form->document();
    EXPECT_EQ(doc.nBzy, 0);
    EXPECT_EQ(doc.nFbzy, 0);
    EXPECT_EQ(doc.nGroup, 0);
    // Two fixed columns and one data column with nothing in them: no rhyme exists yet.
    EXPECT_EQ(overall().colCount(), 3);
    EXPECT_EQ(overall().rowCount(), 2);
    EXPECT_EQ(overall().fixedCols(), 2);
    EXPECT_EQ(overall().fixedRows(), 1);
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 2; ++r)
            EXPECT_EQ(overall().cell(c, r), "") << c << "," << r;
    EXPECT_EQ(groups().colCount(), 1);
    EXPECT_EQ(groups().rowCount(), 2);
    EXPECT_EQ(groups().fixedCols(), 0);
    EXPECT_EQ(groups().fixedRows(), 1);
    // The group sheet's single body row is its sum row, labelled before any group exists.
    EXPECT_EQ(groups().cell(0, 1), "合计");
    EXPECT_EQ(groups().cell(0, 0), "");
    EXPECT_EQ(form->sGrid->defaultColWidth(), 50);
    EXPECT_EQ(form->sg->defaultColWidth(), 64);
    EXPECT_EQ(form->sGrid->defaultRowHeight(), 18);
    EXPECT_EQ(form->sg->defaultRowHeight(), 18);

    EXPECT_EQ(form->lbYun->count(), 0);
    EXPECT_EQ(form->lbYun->selectionMode(), QAbstractItemView::MultiSelection);
    EXPECT_TRUE(form->lResult->text().isEmpty());
    EXPECT_TRUE(form->bDelete->isEnabled());
    EXPECT_EQ(form->bDelete->text(), QStringLiteral("删除"));
}

TEST_F(RhymeIndexWindow, EveryControlSitsOnItsPageAsDesigned)
{
    // caption is null for controls that are not push buttons, so only buttons are cast to
    // QPushButton.
    struct Expect {
        QWidget* w;
        QWidget* page;
        QRect geometry;
        const char* caption;
    };
    const Expect expected[] = {
        {form->bNew, form->ts1, {483, 8, 89, 25}, "新建"},
        {form->sGrid, form->ts1, {9, 8, 464, 377}, nullptr},
        {form->bLoad, form->ts1, {483, 32, 89, 25}, "取盘"},
        {form->bSave, form->ts1, {483, 56, 89, 25}, "存盘"},
        {form->bExit, form->ts1, {483, 360, 89, 25}, "退出"},
        {form->bAddBzy, form->ts1, {483, 120, 89, 25}, "增加本辙韵"},
        {form->eYun, form->ts1, {483, 96, 89, 20}, nullptr},
        {form->bAddFbzy, form->ts1, {483, 144, 89, 25}, "增加非本辙韵"},
        {form->bCalc, form->ts1, {483, 200, 89, 25}, "计算"},
        {form->bDelete, form->ts1, {483, 168, 89, 25}, "删除"},
        {form->sg, form->ts2, {8, 8, 465, 377}, nullptr},
        {form->Button1, form->ts2, {483, 360, 89, 25}, "退出"},
        {form->bAddGroup, form->ts2, {483, 8, 89, 25}, "增加数据组"},
        {form->bDelGroup, form->ts2, {483, 32, 89, 25}, "删除数据组"},
        {form->bCalc2, form->ts2, {483, 64, 89, 25}, "合计"},
        {form->lbYun, form->ts3, {16, 16, 169, 361}, nullptr},
        {form->Button2, form->ts3, {483, 360, 89, 25}, "退出"},
        {form->bCalc3, form->ts3, {200, 56, 129, 25}, "计算"},
    };
    for (int page = 0; page < 3; ++page) {
        form->pc->setCurrentIndex(page); // pages are laid out when first shown
        for (const Expect& e : expected) {
            // Each control is checked only while its own page is current.
            if (e.page != form->pc->widget(page))
                continue;
            EXPECT_EQ(e.w->parentWidget(), e.page) << e.w->metaObject()->className();
            EXPECT_EQ(e.w->geometry(), e.geometry) << e.w->metaObject()->className() << " on page " << page;
            EXPECT_EQ(e.w->font().pixelSize(), 12);
            if (e.caption) {
                EXPECT_EQ(static_cast<QPushButton*>(e.w)->text(), QString::fromUtf8(e.caption));
            }
        }
    }
    // The labels keep their corner and are exactly as large as their captions.
    EXPECT_EQ(form->Label1->text(), QStringLiteral("<- 选择要计算的两个韵"));
    // Position fixed and size taken from the caption, so the width check below fails if the
    // caption came out empty.
    EXPECT_EQ(form->Label1->geometry(), QRect(QPoint(200, 24), form->Label1->sizeHint()));
    EXPECT_GT(form->Label1->width(), 100);
    EXPECT_EQ(form->lResult->pos(), QPoint(200, 96));
    EXPECT_EQ(form->Label1->parentWidget(), form->ts3);
    EXPECT_EQ(form->lResult->parentWidget(), form->ts3);
    // Items are 12 pixels high.
    form->lbYun->setItems({QStringLiteral("东"), QStringLiteral("冬")});
    // The row step between two items measures the item height.
    EXPECT_EQ(form->lbYun->visualItemRect(form->lbYun->item(1)).top()
                  - form->lbYun->visualItemRect(form->lbYun->item(0)).top(),
              12);
}

TEST_F(RhymeIndexWindow, TabWalksThePageInViewInItsOrder)
{
    QWidget* tabs = form->pc->tabBar();
    // Each order starts and ends on the tab bar, so it also checks that Tab wraps round the page.
    const std::vector<std::vector<QWidget*>> orders = {
        {tabs, form->bNew, form->sGrid, form->bLoad, form->bSave, form->bExit, form->bAddBzy, form->eYun,
         form->bAddFbzy, form->bCalc, form->bDelete, tabs},
        {tabs, form->sg, form->Button1, form->bAddGroup, form->bDelGroup, form->bCalc2, tabs},
        {tabs, form->lbYun, form->Button2, form->bCalc3, tabs},
    };
    for (int page = 0; page < 3; ++page) {
        form->pc->setCurrentIndex(page);
        // Focus is reset to the tabs for each page, as setCurrentIndex alone leaves it where it
        // was.
        tabs->setFocus(Qt::OtherFocusReason);
        for (QWidget* w : orders[page]) {
            EXPECT_EQ(QApplication::focusWidget(), w) << "page " << page;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
    }
}

TEST_F(RhymeIndexWindow, ControlsFollowThePageEdgesTheyAreAnchoredTo)
{
    // The window grows by 100 in each direction: the sheets grow by 100 (464 to 564 wide, 377 to
    // 477 high), right-hand buttons move from x 483 to 583, the exit buttons from y 360 to 460,
    // and the list, bCalc3 and Label1 on the third page keep their places.
    form->resize(683, 518);
    EXPECT_EQ(form->pc->geometry(), QRect(0, 0, 683, 518));
    struct Expect {
        QWidget* w;
        QRect geometry;
    };
    const std::vector<std::vector<Expect>> pages = {
        {{form->sGrid, {9, 8, 564, 477}}, {form->bNew, {583, 8, 89, 25}}, {form->eYun, {583, 96, 89, 20}},
         {form->bCalc, {583, 200, 89, 25}}, {form->bExit, {583, 460, 89, 25}}},
        {{form->sg, {8, 8, 565, 477}}, {form->bAddGroup, {583, 8, 89, 25}}, {form->Button1, {583, 460, 89, 25}}},
        {{form->lbYun, {16, 16, 169, 461}}, {form->bCalc3, {200, 56, 129, 25}}, {form->Button2, {583, 460, 89, 25}},
         {form->Label1, {QPoint(200, 24), form->Label1->size()}}},
    };
    for (int page = 0; page < 3; ++page) {
        form->pc->setCurrentIndex(page);
        for (const Expect& e : pages[page])
            EXPECT_EQ(e.w->geometry(), e.geometry) << e.w->metaObject()->className() << " on page " << page;
    }
}

// Enter clicks "计算" of the first page wherever it is not taken by a button or a
// grid, and only while that page is shown.
TEST_F(RhymeIndexWindow, EnterComputesOnlyWhileTheFirstPageIsShown)
{
    struct Case {
        const char* where;
        std::function<QWidget*()> focus; // shows a page, puts the focus, returns it
        bool computes;
    };
    const Case cases[] = {
        {"the row of tabs at start", [this] { return static_cast<QWidget*>(form->pc->tabBar()); }, true},
        {"the edit box with a name",
         [this] {
             click(form->eYun);
             QTest::keyClicks(form->eYun, "dong");
             return static_cast<QWidget*>(form->eYun);
         },
         true},
        {"the tabs on page 分组数据",
         [this] {
             form->pc->setCurrentIndex(1);
             form->pc->tabBar()->setFocus();
             return static_cast<QWidget*>(form->pc->tabBar());
         },
         false},
        {"the tabs on page T检验",
         [this] {
             clickTab(2);
             return static_cast<QWidget*>(form->pc->tabBar());
         },
         false},
        {"the list on page T检验",
         [this] {
             clickTab(2);
             form->lbYun->setFocus(Qt::TabFocusReason);
             return static_cast<QWidget*>(form->lbYun);
         },
         false},
    };
    // A fresh window per case, since the earlier case's page, focus and typed text would otherwise
    // carry over.
    for (const Case& c : cases) {
        open(&dialogs, &failures, &messages);
        QWidget* target = c.focus();
        ASSERT_EQ(QApplication::focusWidget(), target) << c.where;
        QTest::keyClick(target, Qt::Key_Return);
        // With no rhymes, computing writes "0" into [1, 0]; an empty cell means the computation
        // never ran.
        EXPECT_EQ(overall().cell(1, 0), c.computes ? "0" : "") << c.where;
    }
    // The name typed before Enter stays; no rhyme was added.
    open(&dialogs, &failures, &messages);
    // One rhyme in, then a second name committed but not added, to show Enter computes without
    // taking the name.
    addInGroup({"东"});
    click(form->eYun);
    commitText(form->eYun, QStringLiteral("冬"));
    QTest::keyClick(form->eYun, Qt::Key_Return);
    EXPECT_EQ(overall().cell(1, 0), "0");
    EXPECT_EQ(overall().cell(1, 1), "0");
    EXPECT_EQ(form->eYun->text(), QStringLiteral("冬"));
    // Still only 东 counted: Enter did not act as the add button.
    EXPECT_EQ(form->document().nBzy, 1);
    EXPECT_TRUE(failures.shown.empty());
}

TEST_F(RhymeIndexWindow, EscEndsTheToolFromEveryPage)
{
    struct Case {
        const char* where;
        std::function<void()> prepare;
    };
    const Case cases[] = {
        {"page 整体数据", [] {}},
        {"page 分组数据", [this] { clickTab(1); }},
        {"page 分组数据, a cell edited and given up with a first Esc",
         [this] {
             clickTab(1);
             clickCell(*form->sg, 0, 1);
             QTest::keyClick(form->sg, Qt::Key_5);
             ASSERT_TRUE(form->sg->isEditing());
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
             EXPECT_FALSE(form->sg->isEditing());
             EXPECT_EQ(groups().cell(0, 1), "合计");
         }},
        {"page T检验, the list", [this] {
             clickTab(2);
             click(form->lbYun);
         }},
        {"page 整体数据, the edit box", [this] { click(form->eYun); }},
    };
    for (const Case& c : cases) {
        open(&dialogs, &failures, &messages);
        c.prepare();
        // endsTheTool reports whether the window ended while its action ran.
        EXPECT_TRUE(endsTheTool([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); })) << c.where;
    }
    // Not every key ends it: the deadline of endsTheTool is what stops this loop.
    open(&dialogs, &failures, &messages);
    clickTab(1);
    // Return on the second page does nothing, so only the deadline ends this call; close is then
    // needed to finish the window for real.
    EXPECT_FALSE(endsTheTool([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }));
    EXPECT_TRUE(endsTheTool([this] { form->close(); }));
}

TEST_F(RhymeIndexWindow, ArrivingOnTheTestPageRebuildsTheList)
{
    addInGroup({"东", "冬"});
    addOutOfGroup({"阳"});
    // Adding leaves the focus in the edit box, the starting point for the next step.
    ASSERT_EQ(QApplication::focusWidget(), form->eYun);
    // From the edit box the focus follows onto the page: the in-group rhymes only.
    clickTab(2);
    // 阳 was added out of group, so it is not listed.
    EXPECT_EQ(listed(), (QStringList{"东", "冬"}));

    // Moving about on the page keeps the list and its selection.
    clickItem(0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->bCalc3);
    // Two Tabs go from the list through Button2 to bCalc3 without leaving the page, so nothing
    // rebuilt the list.
    EXPECT_EQ(form->lbYun->selectedPositions(), std::vector<int>{0});

    // A rhyme added meanwhile is listed once the page is entered again, and the
    // selection is gone.
    clickTab(0);
    addInGroup({"钟"});
    clickTab(2);
    EXPECT_EQ(listed(), (QStringList{"东", "冬", "钟"}));
    EXPECT_TRUE(form->lbYun->selectedPositions().empty());

    // From the tabs, a click into the list enters the page first: the list is
    // rebuilt, then the click toggles the item under the mouse.
    clickItem(0);
    // Shift+Tab takes the focus back to the tab bar while staying on the page.
    QTest::keyClick(form->lbYun, Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), form->pc->tabBar());
    clickItem(2);
    // Only item 2: the rebuild dropped the earlier selection of item 0 before the click toggled
    // item 2.
    EXPECT_EQ(form->lbYun->selectedPositions(), std::vector<int>{2});
    // A second click on an item takes it out again, a third puts it back.
    clickItem(1);
    clickItem(1);
    EXPECT_EQ(form->lbYun->selectedPositions(), std::vector<int>{2});
    clickItem(0);
    EXPECT_EQ(form->lbYun->selectedPositions(), (std::vector<int>{0, 2}));
}

// 东, 冬, 钟 in the group, 阳 and 唐 outside it: the indexes above the diagonal are
// light cyan, the out-of-group counts light yellow, mixed with the selection colour
// where selected; the rest keep the grid's own colours. Every text stands out from
// what is behind it.
TEST_F(RhymeIndexWindow, TheOverallSheetIsPaintedByItsRules)
{
    // With three rhymes in group and two out, names run along row 0 from column 2 and down column
    // 0 from row 1; rows 4 and 5 are the out-of-group rhymes.
    addInGroup({"东", "冬", "钟"});
    addOutOfGroup({"阳", "唐"});
    typeCell(*form->sGrid, 2, 1, "7");
    click(form->bCalc);
    ASSERT_TRUE(failures.shown.empty());
    // 14 is the count 7 on the diagonal taken twice, as 东's own pairs count on both sides.
    ASSERT_EQ(overall().cell(1, 0), "14");
    ASSERT_EQ(overall().cell(2, 0), "东");

    const QPalette& pal = form->sGrid->palette();
    const QColor base = pal.color(QPalette::Base);
    const QColor button = pal.color(QPalette::Button);
    const QColor highlight = pal.color(QPalette::Highlight);
    const QColor cyanSelected = wintest::selectedTint(kCyan, *form->sGrid);
    const QColor yellowSelected = wintest::selectedTint(kYellow, *form->sGrid);
    // Distinct, so a cell painted with the wrong tint cannot pass.
    ASSERT_NE(cyanSelected, yellowSelected);
    struct Case {
        int col, row;
        QColor alone;      // the current cell [2, 1] alone selected
        QColor inSelection; // [2, 1] .. [4, 5] selected
    };
    const Case cases[] = {
        {3, 1, kCyan, cyanSelected},     {4, 1, kCyan, cyanSelected},     {4, 2, kCyan, cyanSelected},
        {2, 4, kYellow, yellowSelected}, {3, 4, kYellow, yellowSelected}, {4, 4, kYellow, yellowSelected},
        {2, 5, kYellow, yellowSelected}, {3, 5, kYellow, yellowSelected}, {4, 5, kYellow, yellowSelected},
        {2, 1, highlight, highlight}, {3, 2, base, highlight},  {4, 3, base, highlight},
        {2, 2, base, highlight},    {2, 3, base, highlight},    {1, 1, button, button},
        {1, 4, button, button},     {1, 0, button, button},     {3, 0, button, button},
        {0, 5, button, button},
    };
    click(form->eYun); // the grid without the focus: its current cell shows selected
    const QImage alone = form->sGrid->grab().toImage();
    // Shift-click extends the selection from the current cell [2, 1] to [4, 5].
    clickCell(*form->sGrid, 4, 5, Qt::ShiftModifier);
    click(form->eYun);
    const QImage inSelection = form->sGrid->grab().toImage();
    for (const Case& c : cases) {
        // Colours sampled at (4, 9), left of any right-aligned number in a 50-pixel column.
        EXPECT_EQ(pixelAt(*form->sGrid, alone, c.col, c.row, 4, 9), c.alone) << c.col << "," << c.row;
        EXPECT_EQ(pixelAt(*form->sGrid, inSelection, c.col, c.row, 4, 9), c.inSelection) << c.col << "," << c.row;
    }
    // An index, an out-of-group count and the current count [2, 1].
    for (const auto& [col, row] : {std::pair{3, 1}, std::pair{2, 4}, std::pair{2, 1}}) {
        SCOPED_TRACE(testing::Message() << "[" << col << ", " << row << "] " << overall().cell(col, row));
        ASSERT_FALSE(overall().cell(col, row).empty());
        // Checked on both images, since selected cells change the background the text stands on.
        EXPECT_GE(wintest::textContrast(*form->sGrid, alone, col, row), common::kReadableContrast);
        EXPECT_GE(wintest::textContrast(*form->sGrid, inSelection, col, row), common::kReadableContrast);
    }

    // [1, 0] is right-aligned, the names from [2, 0] on are centred: "14" is taken
    // as 12 pixels ending at Right - 3, "东" as 12 pixels in the middle.
    EXPECT_TRUE(inkIn(*form->sGrid, alone, 1, 0, 35, 47));
    EXPECT_FALSE(inkIn(*form->sGrid, alone, 1, 0, 2, 33));
    EXPECT_TRUE(inkIn(*form->sGrid, alone, 2, 0, 19, 31));
    EXPECT_FALSE(inkIn(*form->sGrid, alone, 2, 0, 2, 17));
    EXPECT_FALSE(inkIn(*form->sGrid, alone, 2, 0, 33, 47));
    // An index ("0") and a count ("7") right-aligned.
    EXPECT_TRUE(inkIn(*form->sGrid, alone, 3, 1, 41, 47));
    EXPECT_FALSE(inkIn(*form->sGrid, alone, 3, 1, 2, 39));
    EXPECT_TRUE(inkIn(*form->sGrid, alone, 2, 4, 41, 47));
    EXPECT_FALSE(inkIn(*form->sGrid, alone, 2, 4, 2, 39));
}

TEST_F(RhymeIndexWindow, TheGroupSheetTintsItsLastRow)
{
    clickTab(1);
    // With no in-group rhyme the sheet has only column 0.
    click(form->bCalc2);
    // No pair column yet: column 0 is not a header column, and "合计" is centred on
    // the grid's colour of the cell (selected, as the only and current cell).
    QImage image = form->sg->grab().toImage();
    const QColor highlight = form->sg->palette().color(QPalette::Highlight);
    EXPECT_EQ(pixelAt(*form->sg, image, 0, 1, 4, 9), highlight);
    EXPECT_TRUE(inkIn(*form->sg, image, 0, 1, 20, 44));
    EXPECT_FALSE(inkIn(*form->sg, image, 0, 1, 2, 18));
    EXPECT_FALSE(inkIn(*form->sg, image, 0, 1, 46, 62));

    clickTab(0);
    addInGroup({"东", "冬", "钟"});
    clickTab(1);
    click(form->bAddGroup);
    click(form->bAddGroup);
    // Header row, two groups and the sum row.
    ASSERT_EQ(groups().rowCount(), 4);
    click(form->bCalc2);
    // Three rhymes give 6 pair columns, 1 to 6, and summing writes "0" into the sum row 3.
    ASSERT_EQ(groups().cell(6, 3), "0");
    click(form->bAddGroup); // row 3, the sum row before, now holds the new group
    ASSERT_EQ(groups().cell(6, 4), "0");
    ASSERT_EQ(groups().cell(6, 3), "");

    click(form->bCalc2);
    image = form->sg->grab().toImage();
    const QColor base = form->sg->palette().color(QPalette::Base);
    const QColor button = form->sg->palette().color(QPalette::Button);
    for (int col = 1; col <= 6; ++col) {
        // Only the sum row is tinted; the group rows keep the base colour.
        EXPECT_EQ(pixelAt(*form->sg, image, col, 4, 4, 9), kCyan) << col;
        EXPECT_EQ(pixelAt(*form->sg, image, col, 3, 4, 9), base) << col;
        EXPECT_EQ(pixelAt(*form->sg, image, col, 2, 4, 9), base) << col;
        // The sums right-aligned.
        EXPECT_TRUE(inkIn(*form->sg, image, col, 4, 55, 61)) << col;
        EXPECT_FALSE(inkIn(*form->sg, image, col, 4, 2, 53)) << col;
    }
    EXPECT_EQ(pixelAt(*form->sg, image, 0, 4, 4, 9), button);
    // The header-coloured "合计", 24 pixels wide, centred in 64 pixels, spans 20 to 44.
    EXPECT_TRUE(inkIn(*form->sg, image, 0, 4, 20, 44));
    EXPECT_FALSE(inkIn(*form->sg, image, 0, 4, 2, 18));
    // The pair headers centred: "冬,东" is 5 bytes, 30 pixels from 17.
    EXPECT_TRUE(inkIn(*form->sg, image, 2, 0, 17, 47));
    EXPECT_FALSE(inkIn(*form->sg, image, 2, 0, 2, 15));

    // The sums selected, the grid left with Tab: the tint mixed with the selection
    // colour, the sums readable on it.
    clickCell(*form->sg, 1, 4);
    clickCell(*form->sg, 3, 4, Qt::ShiftModifier);
    // Tab leaves the grid, so the selection is drawn in its unfocused colours.
    QTest::keyClick(form->sg, Qt::Key_Tab);
    ASSERT_FALSE(form->sg->hasFocus());
    image = form->sg->grab().toImage();
    for (int col = 1; col <= 3; ++col) {
        EXPECT_EQ(pixelAt(*form->sg, image, col, 4, 4, 9), wintest::selectedTint(kCyan, *form->sg)) << col;
        EXPECT_GE(wintest::textContrast(*form->sg, image, col, 4), common::kReadableContrast) << col;
    }
}

TEST_F(RhymeIndexWindow, AWholePieceOfWorkAsAUserDoesIt)
{
    open(&dialogs, &failures, nullptr); // the real message box of the T test
    addInGroup({"东", "冬", "钟"});
    addOutOfGroup({"阳"});
    // In-group names fill row 0 from column 2, out-of-group ones column 0 after the in-group rows.
    EXPECT_EQ(overall().cell(4, 0), "钟");
    EXPECT_EQ(overall().cell(0, 4), "阳");
    EXPECT_TRUE(form->eYun->text().isEmpty());

    // The lower part and the out-of-group row, cell by cell.
    struct Count {
        int col, row;
        const char* text;
    };
    // "3 " with a trailing space must still be read as 3, as [3, 4] shows below.
    for (const Count& c : {Count{2, 1, "20"}, Count{2, 2, "5"}, Count{3, 2, "10"}, Count{2, 3, "6"},
                           Count{3, 3, "7"}, Count{4, 3, "15"}, Count{2, 4, "4"}, Count{3, 4, "3 "},
                           Count{4, 4, "2"}})
        typeCell(*form->sGrid, c.col, c.row, c.text);
    EXPECT_EQ(form->bDelete->text(), QStringLiteral("删除\"阳\""));
    click(form->bCalc);
    ASSERT_TRUE(failures.shown.empty());
    struct Cell {
        int col, row;
        const char* text;
    };
    // Row sums count the diagonal twice: 东 gives 2 × 20 + 5 + 6 + 4 = 55, 冬 gives 5 + 2 × 10 + 7 +
    // 3 = 35, 钟 gives 6 + 7 + 2 × 15 + 2 = 45, and [1, 0] is 55 + 35 + 45 = 135; the out-of-group
    // row 阳 is 4 + 3 + 2 = 9.
    for (const Cell& c : {Cell{1, 0, "135"}, Cell{1, 1, "55"}, Cell{1, 2, "35"}, Cell{1, 3, "45"},
                          Cell{1, 4, "9"}, Cell{3, 1, "29"}, Cell{4, 1, "29"}, Cell{4, 2, "43"},
                          Cell{3, 4, "3"}})
        EXPECT_EQ(overall().cell(c.col, c.row), c.text) << c.col << "," << c.row;

    // Two data groups, typed and summed.
    clickTab(1);
    // Pair headers list each later rhyme with every earlier one and itself, in the order of the
    // rhymes.
    const char* headers[] = {"东,东", "冬,东", "冬,冬", "钟,东", "钟,冬", "钟,钟"};
    for (int p = 1; p <= 6; ++p)
        EXPECT_EQ(groups().cell(p, 0), headers[p - 1]);
    click(form->bAddGroup);
    click(form->bAddGroup);
    // "1x" is entered on purpose; summing reads it as 1 and writes the cell back as "1".
    for (const Cell& c : {Cell{1, 1, "3"}, Cell{6, 1, "4"}, Cell{4, 1, "9"}, Cell{1, 2, "10"},
                          Cell{6, 2, "5"}, Cell{4, 2, "1x"}})
        typeCell(*form->sg, c.col, c.row, c.text);
    click(form->bCalc2);
    // Column sums over both groups: 3 + 10 = 13, 9 + 1 = 10, 4 + 5 = 9, and an untouched column
    // gives 0; [0, 2] numbers the second group.
    for (const Cell& c : {Cell{0, 3, "合计"}, Cell{1, 3, "13"}, Cell{4, 3, "10"}, Cell{6, 3, "9"},
                          Cell{2, 3, "0"}, Cell{4, 2, "1"}, Cell{0, 2, "2"}})
        EXPECT_EQ(groups().cell(c.col, c.row), c.text) << c.col << "," << c.row;
    EXPECT_EQ(form->document().nGroup, 2);

    // The T test on 东 and 钟: expected share 0.5, shares 0.5625 and 0.0625.
    clickTab(2);
    EXPECT_EQ(listed(), (QStringList{"东", "冬", "钟"}));
    BoxAnswerer boxes;
    clickItem(2);
    // With only 钟 selected the test answers with a message box instead of computing.
    click(form->bCalc3); // one rhyme only
    clickItem(0);
    click(form->bCalc3);
    EXPECT_TRUE(failures.shown.empty());
    // Exactly the two boxes: the complaint and the result.
    ASSERT_EQ(boxes.seen.size(), 2u);
    EXPECT_EQ(boxes.seen[0].text, QStringLiteral("应该选择两个韵"));
    EXPECT_EQ(boxes.seen[1].text, QStringLiteral("0.125"));
    const QString title = QString::fromStdString(
        common::applicationTitle(QCoreApplication::applicationFilePath().toStdString()));
    for (const auto& seen : boxes.seen) {
        EXPECT_EQ(seen.title, title);
        EXPECT_EQ(seen.buttons, 1);
        EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    }
    EXPECT_EQ(form->lResult->text(), QStringLiteral("t=-0.75"));
    EXPECT_EQ(form->lResult->geometry(), QRect(QPoint(200, 96), form->lResult->sizeHint()));
    EXPECT_GT(form->lResult->width(), 30);

    // Screenshots of each page are written under KES_SHOTS for viewing; only the save succeeding
    // is checked.
    QDir().mkpath(KES_SHOTS);
    for (int page = 0; page < 3; ++page) {
        form->pc->setCurrentIndex(page);
        const QString name = QStringLiteral(KES_SHOTS "/kestrun_page%1.png").arg(page + 1);
        EXPECT_TRUE(form->grab().save(name)) << name.toStdString();
    }
}

// A failing command shows its message and leaves the window running with what it
// had written.
TEST_F(RhymeIndexWindow, FailuresAreShownAndTheWindowGoesOn)
{
    addInGroup({"东", "冬"});
    typeCell(*form->sGrid, 2, 1, "1");
    typeCell(*form->sGrid, 2, 2, "2");
    click(form->bCalc);
    clickTab(2);
    clickItem(0);
    clickItem(1);
    // A known caption, so the check below shows the failing test left lResult alone.
    form->lResult->setCaption(QStringLiteral("t=9"));
    click(form->bCalc3); // no data group
    // The failure goes to the failure sink and not to the message sink.
    EXPECT_EQ(failures.shown, std::vector<std::string>{"Invalid floating point operation"});
    EXPECT_EQ(form->lResult->text(), QStringLiteral("t=9"));
    EXPECT_TRUE(messages.shown.empty());

    failures.shown.clear();
    clickTab(0);
    // The fake open dialog returns a path that does not exist.
    dialogs.openPath = "/nonexistent/rhymes.ks";
    click(form->bLoad);
    EXPECT_EQ(failures.shown, std::vector<std::string>{"File not found"});
    EXPECT_TRUE(form->isVisible());
}

TEST_F(RhymeIndexWindow, SaveAndLoadGoThroughTheTwoDialogs)
{
    testsupport::TempFolder folder;
    const std::string path = folder.file("rhymes.ks");
    addInGroup({"东", "冬"});
    addOutOfGroup({"阳"});
    typeCell(*form->sGrid, 2, 1, "12");
    typeCell(*form->sGrid, 2, 2, "9");
    typeCell(*form->sGrid, 3, 2, "15");
    dialogs.savePath = path;
    click(form->bSave);
    // The proposed name is built from the in-group names followed by .ks.
    EXPECT_EQ(dialogs.lastProposed, "东冬.ks");

    click(form->bNew);
    EXPECT_EQ(form->document().nBzy, 0);
    dialogs.openPath = path;
    click(form->bLoad);
    EXPECT_TRUE(failures.shown.empty());
    EXPECT_EQ(overall().cell(3, 0), "冬");
    EXPECT_EQ(overall().cell(0, 3), "阳");
    // 东's row sum 2 × 12 + 9 = 33 shows the counts came back with the rhymes.
    EXPECT_EQ(overall().cell(1, 1), "33");
    EXPECT_TRUE(form->eYun->text().isEmpty());
}

TEST_F(RhymeIndexWindow, TheRealDialogsOfferKsFiles)
{
    open(nullptr, &failures, &messages);
    addInGroup({"东"});
    for (QPushButton* b : {form->bSave, form->bLoad}) {
        QStringList filters;
        QString suffix;
        // The dialog is inspected and cancelled as soon as it opens, so no file is read or
        // written.
        answerNext<QFileDialog>([&](QFileDialog* dialog) {
            filters = dialog->nameFilters();
            suffix = dialog->defaultSuffix();
            dialog->reject();
        });
        click(b);
        // 取盘 also offers the tables of rhyme words it counts.
        QStringList expected{"Kestrun数据 (*.ks)", "所有文件 (*.*)"};
        if (b == form->bLoad)
            expected.append(QStringLiteral("韵字表 (*.tsv *.csv *.txt)"));
        EXPECT_EQ(filters, expected) << b->text().toStdString();
        EXPECT_EQ(suffix, QStringLiteral("ks"));
    }
    // Both cancelled: nothing changed.
    EXPECT_EQ(overall().cell(0, 1), "东");
    EXPECT_TRUE(failures.shown.empty());
}

} // namespace

namespace {

// Every command that gives up the document asks first when it changed: 取消 keeps
// the window and the typed name, 不存盘 lets the command go on.
TEST_F(RhymeIndexWindow, AChangedDocumentIsGivenUpOnlyAfterTheQuestion)
{
    dialogs.openPath = std::string(KES_FIXTURES) + "/ks/dongdong_yang.ks";
    using wintest::GiveUp;
    // For each command: first refused with 取消, then allowed with 不存盘.
    for (GiveUp command : {GiveUp::Exit, GiveUp::Close, GiveUp::Esc, GiveUp::New, GiveUp::Load}) {
        open(&dialogs, &failures, &messages);
        addInGroup({"戊"});
        questions.answer = kesui::SaveAnswer::Cancel;
        // Cancel keeps the window, the added rhyme and the changed flag, after exactly one
        // question.
        EXPECT_FALSE(wintest::giveUp(*form, command));
        EXPECT_EQ(questions.asked, 1);
        EXPECT_EQ(overall().cell(0, 1), "戊");
        EXPECT_TRUE(form->documentChanged());

        questions.answer = kesui::SaveAnswer::DontSave;
        // Exit, Close and Esc end the window; New and Load only replace the document.
        EXPECT_EQ(wintest::giveUp(*form, command), wintest::quits(command));
        EXPECT_EQ(questions.asked, 2);
        if (!wintest::quits(command)) {
            // New leaves the sheet empty, Load brings in the fixture whose first in-group rhyme is
            // 东.
            EXPECT_EQ(overall().cell(0, 1), command == GiveUp::Load ? "东" : "");
            EXPECT_FALSE(form->documentChanged());
        }
        // The counter is shared with the fixture, so it is reset for the next command's fresh
        // window.
        questions.asked = 0;
    }
}

} // namespace
