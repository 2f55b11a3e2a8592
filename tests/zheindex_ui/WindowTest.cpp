#include "zheindex/main2.h"

#include "common/Controls.h"
#include "common/Failure.h"
#include "common/ui/Application.h"
#include "common/ui/MessageBoxes.h"
#include "support/Bytes.h"
#include "support/TempFolder.h"
#include "support/WindowTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using wintest::answerNext;
using wintest::click;
using wintest::commitText;
using wintest::endsTheTool;
using wintest::typeKeys;
using zheindex::TForm1;

namespace {

const QColor kCyan(240, 255, 255);

class ZheIndexWindow : public wintest::WindowTest<TForm1> {
protected:
    void SetUp() override { open(&dialogs, &failures); }

    common::Sheet& sheet() { return form->document().sGrid; }

    // Into the edit box, over whatever it holds.
    void clearEditBox()
    {
        click(form->eYun);
        QTest::keyClick(form->eYun, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(form->eYun, Qt::Key_Backspace);
    }

    // A name typed into the edit box, then "增加辙".
    void addZhe(const QString& name)
    {
        clearEditBox();
        commitText(form->eYun, name);
        click(form->bAddZhe);
    }

    // The total character count typed into the edit box, then "输入总字次".
    void enterTotal(const char* digits)
    {
        clearEditBox();
        QTest::keyClicks(form->eYun, digits);
        click(form->bzzs);
    }

    void clickCell(int col, int row, Qt::KeyboardModifiers mods = {})
    {
        wintest::clickCell(*form->sGrid, col, row, mods);
    }

    void typeCell(int col, int row, const char* text) { wintest::typeCell(*form->sGrid, col, row, text); }

    // The 甲乙丙 sheet typed in: 甲, 乙, 丙, a total character count of 300 and the
    // six counts (one of them sloppy), not yet computed.
    void typeJiaYiBing()
    {
        addZhe(QStringLiteral("甲"));
        addZhe(QStringLiteral("乙"));
        addZhe(QStringLiteral("丙"));
        enterTotal("300");
        // Down the first count column with the arrow keys, then the rest.
        wintest::typeDown(*form->sGrid, 2, 1, {"30", "0", "18"});
        typeCell(3, 2, "25x");
        typeCell(3, 3, "3");
        typeCell(4, 3, "22");
    }

    // A pixel of the cell's background: near its left edge, clear of the header
    // edges and the focus rectangle, left of any right-aligned or centred text.
    QColor backgroundPixel(const QImage& image, int col, int row)
    {
        return wintest::pixelAt(*form->sGrid, image, col, row, 4, 9);
    }

    // The first column, counted from the cell's left edge, that carries text ink on
    // the given background; -1 for none. The outermost pixels hold the header
    // edges and the focus rectangle, and stay out of the search.
    int firstInk(const QImage& image, int col, int row, const QColor& background)
    {
        const QRect cell = wintest::cellInGrab(*form->sGrid, col, row);
        for (int dx = 1; dx < cell.width() - 1; ++dx)
            for (int dy = 2; dy < cell.height() - 2; ++dy)
                if (QColor(image.pixel(cell.left() + dx, cell.top() + dy)) != background)
                    return dx;
        return -1;
    }
};

TEST_F(ZheIndexWindow, TheWindowIsLaidOutAsDesigned)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Tavrisk (辙离合指数)"));
    EXPECT_EQ(form->size(), QSize(593, 425));
    const QRect area = form->screen()->availableGeometry();
    EXPECT_LE(std::abs(form->x() - (area.left() + (area.width() - 593) / 2)), 1);
    EXPECT_LE(std::abs(form->y() - (area.top() + (area.height() - 425) / 2)), 1);

    struct Expect {
        QWidget* w;
        QRect geometry;
        const char* caption;
    };
    const QFont song = kesui::songFont(12);
    // In creation order, which is also the order in which they lie on each other.
    const Expect controls[] = {{form->bNew, {496, 8, 89, 25}, "新建"},
                               {form->sGrid, {9, 8, 472, 409}, nullptr},
                               {form->bLoad, {496, 32, 89, 25}, "取盘"},
                               {form->bSave, {496, 56, 89, 25}, "存盘"},
                               {form->bExit, {496, 392, 89, 25}, "退出"},
                               {form->bAddZhe, {496, 120, 89, 25}, "增加辙"},
                               {form->eYun, {496, 96, 89, 20}, nullptr},
                               {form->bCalc, {496, 248, 89, 25}, "计算"},
                               {form->bDelete, {496, 144, 89, 25}, "删除"},
                               {form->bzzs, {496, 168, 89, 25}, "输入总字次"}};
    QList<QWidget*> stacking;
    for (QObject* child : form->children())
        if (child->isWidgetType())
            stacking.append(static_cast<QWidget*>(child));
    qsizetype below = -1;
    for (const Expect& e : controls) {
        SCOPED_TRACE(e.caption ? e.caption : e.w->metaObject()->className());
        EXPECT_EQ(e.w->geometry(), e.geometry);
        if (e.caption) {
            EXPECT_EQ(static_cast<QPushButton*>(e.w)->text(), QString::fromUtf8(e.caption));
        }
        EXPECT_EQ(e.w->font().family(), song.family());
        EXPECT_EQ(e.w->font().pixelSize(), 12);
        EXPECT_GT(stacking.indexOf(e.w), below);
        below = stacking.indexOf(e.w);
    }
    EXPECT_TRUE(form->eYun->text().isEmpty());
    EXPECT_TRUE(form->bDelete->isEnabled());
    EXPECT_TRUE(form->bCalc->isDefault());

    // The grid: the empty sheet of 3 x 2 with two header columns and one header row.
    EXPECT_EQ(sheet().colCount(), 3);
    EXPECT_EQ(sheet().rowCount(), 2);
    EXPECT_EQ(sheet().fixedCols(), 2);
    EXPECT_EQ(sheet().fixedRows(), 1);
    EXPECT_EQ(form->sGrid->defaultColWidth(), 50);
    EXPECT_EQ(form->sGrid->defaultRowHeight(), 18);
    EXPECT_TRUE(form->sGrid->editing());
    EXPECT_TRUE(form->sGrid->rangeSelect());
    EXPECT_EQ(form->document().nZhe, 0);
    EXPECT_EQ(form->document().nZzs, 0);

    // The focus starts on the grid and Tab walks the controls in their order.
    QWidget* tabOrder[] = {form->sGrid,   form->bNew,  form->bLoad, form->bSave,   form->eYun, form->bAddZhe,
                           form->bCalc,   form->bExit, form->bDelete, form->bzzs, form->sGrid};
    for (QWidget* w : tabOrder) {
        EXPECT_EQ(QApplication::focusWidget(), w) << w->metaObject()->className();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

TEST_F(ZheIndexWindow, EnterAtStartOpensTheEditorOnTheFirstCellInsteadOfComputing)
{
    QSignalSpy computed(form->bCalc, &QPushButton::clicked);
    ASSERT_EQ(QApplication::focusWidget(), form->sGrid);
    QTest::keyClick(form->sGrid, Qt::Key_Return);
    EXPECT_TRUE(form->sGrid->isEditing());
    EXPECT_EQ(sheet().col(), 2);
    EXPECT_EQ(sheet().row(), 1);
    typeKeys("7");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(form->sGrid->isEditing());
    EXPECT_EQ(sheet().cell(2, 1), "7");
    EXPECT_EQ(computed.count(), 0);
}

TEST_F(ZheIndexWindow, EnterInTheEditBoxComputesAndKeepsTheName)
{
    addZhe(QStringLiteral("甲"));
    addZhe(QStringLiteral("乙"));
    typeCell(2, 1, "4");
    typeCell(2, 2, "1");
    typeCell(3, 2, "2");
    click(form->eYun);
    commitText(form->eYun, QStringLiteral("丙"));
    QSignalSpy computed(form->bCalc, &QPushButton::clicked);
    QTest::keyClick(form->eYun, Qt::Key_Return);
    EXPECT_EQ(computed.count(), 1);
    EXPECT_EQ(sheet().cell(1, 1), "9");
    EXPECT_EQ(sheet().cell(1, 2), "5");
    EXPECT_EQ(form->eYun->text(), QStringLiteral("丙"));
    EXPECT_EQ(form->document().nZhe, 2);
    EXPECT_TRUE(failures.shown.empty());
}

TEST_F(ZheIndexWindow, EscEndsTheToolFromAnyControl)
{
    for (QWidget* w : {static_cast<QWidget*>(form->sGrid), static_cast<QWidget*>(form->bNew),
                       static_cast<QWidget*>(form->bLoad), static_cast<QWidget*>(form->bSave),
                       static_cast<QWidget*>(form->eYun), static_cast<QWidget*>(form->bAddZhe),
                       static_cast<QWidget*>(form->bCalc), static_cast<QWidget*>(form->bExit),
                       static_cast<QWidget*>(form->bDelete), static_cast<QWidget*>(form->bzzs)}) {
        w->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), w);
        EXPECT_TRUE(endsTheTool([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }))
            << w->metaObject()->className() << " " << w->property("text").toString().toStdString();
    }

    // While a cell is being edited the first Esc gives up the edit, the next ends
    // the tool.
    clickCell(2, 1);
    QTest::keyClick(form->sGrid, Qt::Key_5);
    ASSERT_TRUE(form->sGrid->isEditing());
    EXPECT_FALSE(endsTheTool([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }));
    EXPECT_EQ(sheet().cell(2, 1), "");
    EXPECT_TRUE(endsTheTool([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }));

    // Without Esc the loop runs on: the check above can fail.
    EXPECT_FALSE(endsTheTool([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape, Qt::ShiftModifier); }));

    EXPECT_TRUE(endsTheTool([this] { click(form->bExit); }));
    EXPECT_TRUE(endsTheTool([this] { form->close(); }));
}

TEST_F(ZheIndexWindow, WideningTheWindowMovesAllButBNew)
{
    form->resize(693, 425);
    EXPECT_EQ(form->sGrid->geometry(), QRect(9, 8, 572, 409));
    EXPECT_EQ(form->bNew->geometry(), QRect(496, 8, 89, 25));
    struct Moved {
        QWidget* w;
        int top;
    };
    for (const Moved& m : {Moved{form->bLoad, 32}, Moved{form->bSave, 56}, Moved{form->eYun, 96},
                           Moved{form->bAddZhe, 120}, Moved{form->bCalc, 248}, Moved{form->bExit, 392},
                           Moved{form->bDelete, 144}, Moved{form->bzzs, 168}})
        EXPECT_EQ(m.w->pos(), QPoint(596, m.top)) << m.w->property("text").toString().toStdString();
    // The grid now lies over bNew.
    QWidget* onTop = form->childAt(form->bNew->geometry().center());
    EXPECT_TRUE(onTop == form->sGrid || form->sGrid->isAncestorOf(onTop));

    // Taller: only bExit and the grid's bottom follow.
    form->resize(593, 525);
    EXPECT_EQ(form->bExit->pos(), QPoint(496, 492));
    EXPECT_EQ(form->sGrid->geometry(), QRect(9, 8, 472, 509));
    EXPECT_EQ(form->bzzs->pos(), QPoint(496, 168));
}

TEST_F(ZheIndexWindow, AWholePieceOfWorkTypedAsAUserDoesIt)
{
    addZhe(QStringLiteral("甲"));
    addZhe(QStringLiteral("乙"));
    addZhe(QStringLiteral("丙"));
    EXPECT_EQ(sheet().colCount(), 5);
    EXPECT_EQ(sheet().rowCount(), 4);
    EXPECT_TRUE(form->eYun->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), form->eYun);

    enterTotal("300");
    EXPECT_EQ(sheet().cell(1, 0), "300");
    EXPECT_EQ(form->document().nZzs, 300);
    EXPECT_EQ(form->eYun->text(), "300");
    EXPECT_EQ(QApplication::focusWidget(), form->bzzs);

    wintest::typeDown(*form->sGrid, 2, 1, {"30", "0", "18"});
    typeCell(3, 2, "25x");
    typeCell(3, 3, "3");
    typeCell(4, 3, "22");
    typeCell(4, 1, "9.9"); // an old index, to be replaced
    EXPECT_EQ(sheet().cell(2, 3), "18");
    EXPECT_EQ(sheet().cell(3, 2), "25x");
    EXPECT_EQ(form->bDelete->text(), QStringLiteral("删除\"甲\""));

    click(form->bCalc);
    EXPECT_TRUE(failures.shown.empty());
    const std::vector<std::vector<std::string>> expected = {{"", "300", "甲", "乙", "丙"},
                                                            {"甲", "78", "30", "0", "1.1"},
                                                            {"乙", "53", "0", "25", "0.3"},
                                                            {"丙", "65", "18", "3", "22"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(sheet().cell(c, r), expected[r][c]) << "[" << c << ", " << r << "]";

    clickCell(3, 2);
    EXPECT_EQ(form->bDelete->text(), QStringLiteral("删除\"乙\""));

    QDir().mkpath(KES_SHOTS);
    EXPECT_TRUE(form->grab().save(KES_SHOTS "/kestrun2.png"));
}

TEST_F(ZheIndexWindow, CellsArePaintedByTheirPlace)
{
    typeJiaYiBing();
    click(form->bCalc);
    addZhe(QStringLiteral("丁")); // its index cells in the upper triangle stay empty
    ASSERT_EQ(sheet().cell(4, 1), "1.1");
    ASSERT_EQ(sheet().cell(5, 3), "");
    click(form->eYun); // the grid without the focus: no focused cell

    const QPalette& pal = form->sGrid->palette();
    const QColor face = pal.color(QPalette::Button);
    const QColor base = pal.color(QPalette::Base);
    QImage image = form->sGrid->grab().toImage();

    // Where the text starts: a text of L bytes is 6 L pixels wide, right-aligned
    // ones end 3 pixels before the cell's right edge, centred ones sit in the middle.
    const auto right = [](int bytes) { return 50 - 3 - 6 * bytes; };
    const auto centred = [](int bytes) { return (50 - 6 * bytes) / 2; };
    struct Case {
        int col, row;
        QColor background;
        int textStart;
        const char* what;
    };
    const Case cases[] = {
        {1, 0, face, right(3), "the total character count"},
        {2, 0, face, centred(2), "a name in the header row"},
        {0, 3, face, centred(2), "a name in the header column"},
        {1, 2, face, right(2), "a total"},
        {2, 1, base, right(2), "the diagonal"},
        {2, 3, base, right(2), "a count"},
        {4, 1, kCyan, right(3), "an index"},
        {3, 1, kCyan, right(1), "an index of 0"},
        {5, 3, kCyan, -1, "an empty index cell"},
        {0, 0, face, -1, "the corner"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(backgroundPixel(image, c.col, c.row), c.background);
        const int ink = firstInk(image, c.col, c.row, c.background);
        if (c.textStart < 0) {
            EXPECT_EQ(ink, -1);
        } else {
            EXPECT_GE(ink, c.textStart);
            EXPECT_LE(ink, c.textStart + 2);
        }
    }

    // In a selection the upper triangle shows its tint mixed with the selection
    // colour, counts the selection colour, and every text stands out from either.
    clickCell(2, 1);
    clickCell(5, 4, Qt::ShiftModifier);
    click(form->eYun);
    image = form->sGrid->grab().toImage();
    const QColor selectedCyan = wintest::selectedTint(kCyan, *form->sGrid);
    EXPECT_EQ(backgroundPixel(image, 5, 3), selectedCyan);
    EXPECT_EQ(backgroundPixel(image, 3, 1), selectedCyan);
    EXPECT_EQ(backgroundPixel(image, 3, 3), pal.color(QPalette::Highlight));
    for (const auto& [col, row] : {std::pair{3, 1}, std::pair{4, 1}, std::pair{2, 1}, std::pair{2, 3}}) {
        SCOPED_TRACE(testing::Message() << "[" << col << ", " << row << "] " << sheet().cell(col, row));
        EXPECT_GE(wintest::textContrast(*form->sGrid, image, col, row), common::kReadableContrast);
    }
}

TEST_F(ZheIndexWindow, TheEmptySheetsOnlyCellIsPaintedAsACount)
{
    // Column 2 of row 1 would be an index cell for a tint rule of "column > row".
    QImage image = form->sGrid->grab().toImage();
    EXPECT_EQ(backgroundPixel(image, 2, 1), form->sGrid->palette().color(QPalette::Base));

    typeCell(2, 1, "12");
    image = form->sGrid->grab().toImage();
    const QColor base = form->sGrid->palette().color(QPalette::Base);
    EXPECT_EQ(backgroundPixel(image, 2, 1), base);
    const int ink = firstInk(image, 2, 1, base);
    EXPECT_GE(ink, 50 - 3 - 12);
    EXPECT_LE(ink, 50 - 3 - 12 + 2);
}

TEST_F(ZheIndexWindow, AFailureIsShownInAMessageBoxAndTheWindowGoesOn)
{
    open(&dialogs, nullptr); // the real message boxes
    enterTotal("300");

    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    answerNext<QMessageBox>([&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        box->button(QMessageBox::Ok)->click();
    });
    enterTotal("99999999999");
    EXPECT_EQ(text, "'99999999999' is not a valid integer value.");
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(title.toStdString(),
              common::applicationTitle(QCoreApplication::applicationFilePath().toStdString()));
    // What the command wrote before it failed stays; the counter keeps its value.
    EXPECT_EQ(sheet().cell(1, 0), "99999999999");
    EXPECT_EQ(form->document().nZzs, 300);
    EXPECT_TRUE(form->isVisible());

    addZhe(QStringLiteral("甲"));
    EXPECT_EQ(form->document().nZhe, 1);
}

TEST_F(ZheIndexWindow, TheDialogsOfferTheToolsDataFiles)
{
    open(nullptr, &failures); // the real dialogs
    addZhe(QStringLiteral("甲"));
    const QStringList filters{QStringLiteral("Kestrun数据 (辙离合指数) (*.ks2)"), QStringLiteral("所有文件 (*.*)")};

    struct Seen {
        QStringList filters;
        QString suffix;
        QStringList files;
        QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    };
    const auto cancelNextDialog = [](Seen& seen) {
        answerNext<QFileDialog>([&seen](QFileDialog* dialog) {
            seen = {dialog->nameFilters(), dialog->defaultSuffix(), dialog->selectedFiles(), dialog->acceptMode()};
            dialog->reject();
        });
    };

    Seen save;
    cancelNextDialog(save);
    click(form->bSave);
    EXPECT_EQ(save.mode, QFileDialog::AcceptSave);
    EXPECT_EQ(save.filters, filters);
    EXPECT_EQ(save.suffix, "ks2");
    ASSERT_FALSE(save.files.isEmpty());
    EXPECT_TRUE(save.files.first().endsWith(QStringLiteral("/甲.ks2"))) << save.files.first().toStdString();
    EXPECT_EQ(form->document().saveFileName, "甲.ks2"); // kept after the cancel

    Seen load;
    cancelNextDialog(load);
    click(form->bLoad);
    EXPECT_EQ(load.mode, QFileDialog::AcceptOpen);
    EXPECT_EQ(load.filters, filters + QStringList{QStringLiteral("韵字表 (*.tsv *.csv *.txt)")});
    EXPECT_EQ(load.suffix, "ks2");
    EXPECT_EQ(form->document().nZhe, 1) << "a cancelled load changes nothing";
    EXPECT_EQ(sheet().cell(0, 1), "甲");
    EXPECT_TRUE(failures.shown.empty());
}

TEST_F(ZheIndexWindow, SaveNewLoadAndDeleteGoThroughTheirButtons)
{
    testsupport::TempFolder folder;
    const std::string path = folder.file("zhe.ks2");
    typeJiaYiBing();
    dialogs.savePath = path;
    click(form->bSave);
    EXPECT_EQ(dialogs.lastProposed, "甲乙丙.ks2");

    click(form->bNew);
    EXPECT_EQ(sheet().colCount(), 3);
    EXPECT_EQ(sheet().rowCount(), 2);
    EXPECT_EQ(sheet().cell(1, 0), "");
    EXPECT_EQ(form->document().nZzs, 0);

    dialogs.openPath = path;
    click(form->bLoad);
    EXPECT_TRUE(failures.shown.empty());
    EXPECT_EQ(sheet().cell(4, 0), "丙");
    EXPECT_EQ(sheet().cell(1, 0), "300");
    EXPECT_EQ(sheet().cell(3, 2), "25");
    EXPECT_EQ(sheet().cell(4, 1), "1.1"); // computed at the end of the load

    clickCell(3, 2);
    ASSERT_EQ(form->bDelete->text(), QStringLiteral("删除\"乙\""));
    click(form->bDelete);
    EXPECT_EQ(form->document().nZhe, 2);
    EXPECT_EQ(sheet().cell(0, 2), "丙");
    EXPECT_EQ(sheet().colCount(), 4);

    dialogs.openPath = folder.file("missing.ks2");
    click(form->bLoad);
    EXPECT_EQ(failures.shown, std::vector<std::string>{"File not found"});
    EXPECT_EQ(failures.details, std::vector<std::string>{"missing.ks2"});
}

// The box of a refused "取盘" says, under the message, which file and which line, and
// what that line should hold; the loaded sheet stays as it was.
TEST_F(ZheIndexWindow, ARefusedLoadNamesFileAndLineUnderTheMessage)
{
    open(&dialogs, nullptr); // the real message boxes
    addZhe(QStringLiteral("甲"));
    testsupport::TempFolder folder;
    const std::string path = folder.file("乙丙.ks2");
    testsupport::writeGb18030(path, "2\r\n三百\r\n乙\r\n丙\r\n");
    dialogs.openPath = path;

    QString text, informative;
    answerNext<QMessageBox>([&](QMessageBox* box) {
        text = box->text();
        informative = box->informativeText();
        box->button(QMessageBox::Ok)->click();
    });
    click(form->bLoad);
    EXPECT_EQ(text, QStringLiteral("'三百' is not a valid integer value."));
    EXPECT_EQ(informative, QStringLiteral("乙丙.ks2，第 2 行\n应为总字次"));
    EXPECT_EQ(form->document().nZhe, 1);
    EXPECT_EQ(sheet().cell(0, 1), "甲");
}

} // namespace

namespace {

// Every command that gives up the document asks first when it changed: 取消 keeps
// the window and the typed name, 不存盘 lets the command go on.
TEST_F(ZheIndexWindow, AChangedDocumentIsGivenUpOnlyAfterTheQuestion)
{
    dialogs.openPath = std::string(KES_FIXTURES) + "/ks2/jiayibing.ks2";
    using wintest::GiveUp;
    for (GiveUp command : {GiveUp::Exit, GiveUp::Close, GiveUp::Esc, GiveUp::New, GiveUp::Load}) {
        open(&dialogs, &failures);
        addZhe(QStringLiteral("戊"));
        questions.answer = kesui::SaveAnswer::Cancel;
        EXPECT_FALSE(wintest::giveUp(*form, command));
        EXPECT_EQ(questions.asked, 1);
        EXPECT_EQ(sheet().cell(0, 1), "戊");
        EXPECT_TRUE(form->documentChanged());

        questions.answer = kesui::SaveAnswer::DontSave;
        EXPECT_EQ(wintest::giveUp(*form, command), wintest::quits(command));
        EXPECT_EQ(questions.asked, 2);
        if (!wintest::quits(command)) {
            EXPECT_EQ(sheet().cell(0, 1), command == GiveUp::Load ? "甲" : "");
            EXPECT_FALSE(form->documentChanged());
        }
        questions.asked = 0;
    }
}

} // namespace
