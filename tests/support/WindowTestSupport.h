#pragma once
// Driving the Qt layer's widgets and the tools' windows as a user would: clicks,
// keys, what an input method commits, answers to modal dialogs, and the pixels of a
// grid's cells.
#include "common/Controls.h"
#include "common/PaintColours.h"
#include "common/ui/InGroupDialog.h"
#include "common/ui/MessageBoxes.h"
#include "common/ui/PainterCanvas.h"
#include "common/ui/SaveQuestion.h"
#include "common/ui/StringGrid.h"
#include "support/MemoryFailureSink.h"
#include "support/TestControls.h"

#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QPointer>
#include <QRect>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace wintest {

inline void click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

// The centre of a cell, in viewport coordinates; a cell that is not on show fails
// the test and answers a point outside the viewport.
inline QPoint cellCentre(const kesui::StringGrid& grid, int col, int row)
{
    const auto r = grid.cellRect(col, row);
    EXPECT_TRUE(r.has_value()) << "cell " << col << "," << row << " is not on show";
    if (!r)
        return QPoint(-1, -1);
    return QPoint((r->left + r->right) / 2, (r->top + r->bottom) / 2);
}

inline void clickCell(kesui::StringGrid& grid, int col, int row, Qt::KeyboardModifiers mods = {})
{
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, mods, cellCentre(grid, col, row));
}

// Keys go where the focus is, as a user's do: in a grid the first one opens the
// cell editor, which then takes the rest.
inline void typeKeys(const char* text)
{
    for (const char* c = text; *c; ++c)
        QTest::keyClick(QApplication::focusWidget(), *c);
}

// A text typed into a cell with the keyboard and closed with Enter.
inline void typeCell(kesui::StringGrid& grid, int col, int row, const char* text)
{
    clickCell(grid, col, row);
    typeKeys(text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// Texts typed down a column from a cell, the Down key moving to the next cell and
// Enter closing the last.
inline void typeDown(kesui::StringGrid& grid, int col, int row, std::initializer_list<const char*> texts)
{
    clickCell(grid, col, row);
    bool first = true;
    for (const char* text : texts) {
        if (!first)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        first = false;
        typeKeys(text);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// What an input method delivers when the user picks Chinese characters: a commit
// to the widget that has the focus.
inline void commitText(QWidget* target, const QString& text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(target, &event);
}

// Runs the application's event loop while `action` happens; true when the tool
// ended (the loop stopped with exit code 0) within a few seconds. The deadline stops
// the loop otherwise, so a check that nothing ends the tool can be made too.
inline bool endsTheTool(const std::function<void()>& action)
{
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    deadline.start(3000);
    QTimer::singleShot(0, action);
    return QCoreApplication::exec() == 0;
}

// Answers the next modal dialog of the given kind once it is up, from inside its own
// event loop. One that never comes fails the test (another dialog up instead is
// closed); one still up ten seconds after the answer is closed with a failure, so
// that a test never hangs.
template <typename Dialog>
void answerNext(std::function<void(Dialog*)> answer, int attempts = 300)
{
    QTimer::singleShot(10, [answer, attempts] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            QPointer<Dialog> guard(dialog);
            QTimer::singleShot(10000, [guard] {
                if (guard && guard->isVisible()) {
                    ADD_FAILURE() << "the dialog did not close";
                    guard->reject();
                }
            });
            answer(dialog);
        } else if (attempts > 0) {
            answerNext<Dialog>(answer, attempts - 1);
        } else if (QWidget* other = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "an unexpected dialog is up: " << other->metaObject()->className();
            other->close();
        } else {
            ADD_FAILURE() << "no dialog came up";
        }
    });
}

// A cell's rectangle in the coordinates of a grab of the grid widget.
inline QRect cellInGrab(const kesui::StringGrid& grid, int col, int row)
{
    const auto r = grid.cellRect(col, row);
    EXPECT_TRUE(r.has_value()) << "cell " << col << "," << row << " is not on show";
    if (!r)
        return {};
    const QPoint topLeft = grid.viewport()->mapTo(&grid, QPoint(r->left, r->top));
    return QRect(topLeft, QSize(r->right - r->left, r->bottom - r->top));
}

// The pixel dx, dy from a cell's top-left corner on a grab of the grid widget.
inline QColor pixelAt(const kesui::StringGrid& grid, const QImage& image, int col, int row, int dx, int dy)
{
    const QRect cell = cellInGrab(grid, col, row);
    if (cell.isNull())
        return {};
    return QColor(image.pixel(cell.topLeft() + QPoint(dx, dy)));
}

// The commands that give up the document on show.
enum class GiveUp { Exit, Close, Esc, New, Load };

// Runs one on a tool's window (which has bExit, bNew and bLoad); true when the tool
// ended.
template <typename Form>
bool giveUp(Form& form, GiveUp command)
{
    switch (command) {
    case GiveUp::Exit:
        return endsTheTool([&form] { click(form.bExit); });
    case GiveUp::Close:
        return endsTheTool([&form] { form.close(); });
    case GiveUp::Esc:
        return endsTheTool([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); });
    case GiveUp::New:
        click(form.bNew);
        return false;
    case GiveUp::Load:
        click(form.bLoad);
        return false;
    }
    return false;
}

inline bool quits(GiveUp command)
{
    return command == GiveUp::Exit || command == GiveUp::Close || command == GiveUp::Esc;
}

// Answers the question before a changed document is given up from its field, and
// counts how often it was asked.
class ScriptedSaveQuestion : public kesui::SaveQuestion {
public:
    kesui::SaveAnswer askToSave() override
    {
        ++asked;
        return answer;
    }
    kesui::SaveAnswer answer = kesui::SaveAnswer::DontSave;
    int asked = 0;
};

// Answers the choice of in-group rhymes from its field (empty for 取消) and keeps
// what it was offered.
class ScriptedInGroupChoice : public kesui::InGroupChoice {
public:
    std::vector<std::string> chooseInGroup(const std::vector<rhymetable::CategoryOccurrences>& categories) override
    {
        ++asked;
        offered = categories;
        return answer;
    }
    std::vector<std::string> answer;
    std::vector<rhymetable::CategoryOccurrences> offered;
    int asked = 0;
};

// What a selected cell whose painting tints it shows behind its text: the tint
// mixed with the grid's selection colour.
inline QColor selectedTint(const QColor& tint, const kesui::StringGrid& grid)
{
    return kesui::toQColor(common::selectedBackground(kesui::fromQColor(tint),
                                                      kesui::fromQColor(grid.palette().color(QPalette::Highlight))));
}

// How well a cell's text stands out, on a grab of the grid widget: the highest
// contrast ratio between a pixel of the cell and its background, the colour most
// of the cell shows; 1 for a cell with nothing on it. The outermost pixels (the
// header edges and the focus rectangle) stay out of it.
inline double textContrast(const kesui::StringGrid& grid, const QImage& image, int col, int row)
{
    const QRect cell = cellInGrab(grid, col, row);
    std::map<QRgb, int> counts;
    for (int y = cell.top() + 1; y < cell.bottom(); ++y)
        for (int x = cell.left() + 1; x < cell.right(); ++x)
            ++counts[image.pixel(x, y)];
    if (counts.empty())
        return 1;
    const auto background = std::max_element(counts.begin(), counts.end(),
                                              [](const auto& a, const auto& b) { return a.second < b.second; });
    const common::Color fill = kesui::fromQColor(QColor(background->first));
    double best = 1;
    for (const auto& [rgb, count] : counts)
        best = std::max(best, common::contrastRatio(kesui::fromQColor(QColor(rgb)), fill));
    return best;
}

// The fixture of a window test: the tool's window, shown and active, over recording
// dialogs and a recording failure box unless a test asks for the real ones, the
// question before giving up a changed document answered 不存盘 unless a test says
// otherwise.
template <typename Form>
class WindowTest : public ::testing::Test {
protected:
    // Builds the window afresh from its constructor's arguments (nullptr for a real
    // dialog or box); the window before goes first.
    template <typename... Args>
    void open(Args... args)
    {
        form.reset();
        form = std::make_unique<Form>(args...);
        form->setSaveQuestion(&questions);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    testsupport::ScriptedFileChooser dialogs;
    testsupport::MemoryFailureSink failures;
    ScriptedSaveQuestion questions;
    std::unique_ptr<Form> form;
};

} // namespace wintest
