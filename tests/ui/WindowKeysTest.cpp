/*
 * Tests the keys that installWindowKeys gives a window: Esc for the cancel button, Enter for the
 * default button, and the tab order. The fixture builds one window with an edit box, a grid and
 * three buttons, installs the keys with the default and cancel buttons, sets the tab order and
 * shows the window. The parameterised test focuses one control, presses one key and uses signal
 * spies to check which button, if any, was clicked. The other tests check the focus after the
 * first activation, how the default role passes between buttons, and that keys pressed in another
 * window are ignored.
 */
#include "common/ui/WindowKeys.h"
#include "common/ui/StringGrid.h"

#include "common/Sheet.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using kesui::StringGrid;

namespace {

// A window of the tools' kind: an edit box, a grid, a plain button, the default and
// the cancel button. The tab order starts with the cancel button, which is not the
// first control created.
class WindowKeys : public ::testing::Test {
protected:
    // The tab order is given before show, because the first activation is what puts the focus on
    // its first control.
    void SetUp() override
    {
        window.resize(400, 300);
        edit = new QLineEdit(&window);
        edit->setGeometry(10, 10, 100, 20);
        grid = new StringGrid(sheet, &window);
        grid->setGeometry(10, 40, 200, 150);
        plain = new QPushButton("plain", &window);
        plain->setGeometry(220, 10, 80, 25);
        defaultButton = new QPushButton("default", &window);
        defaultButton->setGeometry(220, 40, 80, 25);
        cancel = new QPushButton("cancel", &window);
        cancel->setGeometry(220, 260, 80, 25);
        keys = kesui::installWindowKeys(&window, defaultButton, cancel);
        keys->setTabOrder({cancel, edit, grid, plain, defaultButton});
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Declared before window: members are destroyed in reverse order, so the window and its grid
    // child go before the sheet the grid was built on.
    common::Sheet sheet{3, 3, 1, 1};
    QWidget window;
    // Each control is a Qt child of window, which deletes them; the fixture only keeps these
    // pointers.
    QLineEdit* edit = nullptr;
    StringGrid* grid = nullptr;
    QPushButton* plain = nullptr;
    QPushButton* defaultButton = nullptr;
    QPushButton* cancel = nullptr;
    kesui::WindowKeys* keys = nullptr;
};

// GridEditor is the grid's cell editor, opened by typing a digit into the focused grid.
enum class Focus { Edit, Grid, GridEditor, Plain, Default };
enum class Clicked { None, Default, Cancel, Plain };

struct KeyCase {
    const char* name;
    Focus focus;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    Clicked clicked;
};

class WindowKeyButtons : public WindowKeys, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(WindowKeyButtons, KeyClicksTheRightButton)
{
    const KeyCase& c = GetParam();
    QSignalSpy defaultClicks(defaultButton, &QPushButton::clicked);
    QSignalSpy cancelClicks(cancel, &QPushButton::clicked);
    QSignalSpy plainClicks(plain, &QPushButton::clicked);
    QWidget* target = nullptr;
    switch (c.focus) {
    case Focus::Edit: target = edit; break;
    case Focus::Grid: target = grid; break;
    // Typing 5 into the focused grid opens its cell editor, which then becomes the focus target
    // instead of the grid itself.
    case Focus::GridEditor:
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_5);
        ASSERT_TRUE(grid->isEditing());
        target = grid->editor();
        break;
    case Focus::Plain: target = plain; break;
    case Focus::Default: target = defaultButton; break;
    }
    target->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), target);
    QTest::keyClick(target, c.key, c.mods);
    EXPECT_EQ(defaultClicks.count(), c.clicked == Clicked::Default ? 1 : 0);
    EXPECT_EQ(cancelClicks.count(), c.clicked == Clicked::Cancel ? 1 : 0);
    EXPECT_EQ(plainClicks.count(), c.clicked == Clicked::Plain ? 1 : 0);
}

// Esc without modifiers clicks cancel from the edit box, the grid or the default button, but not
// from an open cell editor; Shift, Ctrl or Alt stops it. Enter or keypad Enter in the edit box
// clicks the default button; on a plain button, Enter or Space clicks that button; in the grid or
// its editor, Enter clicks nothing.
INSTANTIATE_TEST_SUITE_P(
    Keys, WindowKeyButtons,
    ::testing::Values(KeyCase{"EscInEdit", Focus::Edit, Qt::Key_Escape, {}, Clicked::Cancel},
                      KeyCase{"EscInGrid", Focus::Grid, Qt::Key_Escape, {}, Clicked::Cancel},
                      KeyCase{"EscInCellEditor", Focus::GridEditor, Qt::Key_Escape, {}, Clicked::None},
                      KeyCase{"EscOnDefault", Focus::Default, Qt::Key_Escape, {}, Clicked::Cancel},
                      KeyCase{"ShiftEsc", Focus::Edit, Qt::Key_Escape, Qt::ShiftModifier, Clicked::None},
                      KeyCase{"CtrlEsc", Focus::Edit, Qt::Key_Escape, Qt::ControlModifier, Clicked::None},
                      KeyCase{"AltEsc", Focus::Edit, Qt::Key_Escape, Qt::AltModifier, Clicked::None},
                      KeyCase{"EnterInEdit", Focus::Edit, Qt::Key_Return, {}, Clicked::Default},
                      KeyCase{"KeypadEnterInEdit", Focus::Edit, Qt::Key_Enter, Qt::KeypadModifier,
                              Clicked::Default},
                      KeyCase{"EnterOnPlainButton", Focus::Plain, Qt::Key_Return, {}, Clicked::Plain},
                      KeyCase{"SpaceOnPlainButton", Focus::Plain, Qt::Key_Space, {}, Clicked::Plain},
                      KeyCase{"EnterInGrid", Focus::Grid, Qt::Key_Return, {}, Clicked::None},
                      KeyCase{"EnterInCellEditor", Focus::GridEditor, Qt::Key_Return, {}, Clicked::None}),
    [](const auto& info) { return std::string(info.param.name); });

// Cancel is created last, yet it holds the focus because it is first in the tab order; each Tab
// then moves to the next control in that order.
TEST_F(WindowKeys, TheFirstActivationFocusesTheFirstControlOfTheTabOrder)
{
    EXPECT_EQ(QApplication::focusWidget(), cancel);
    QTest::keyClick(cancel, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), edit);
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), grid);
}

TEST_F(WindowKeys, OnlyAButtonOnShowAndEnabledTakesItsRole)
{
    // A second default button, as on another page: the first one on show acts.
    auto* other = new QPushButton("other", &window);
    other->setGeometry(220, 70, 80, 25);
    other->show();
    // other becomes a second candidate for the default role, after defaultButton.
    keys->addDefaultButton(other);
    QSignalSpy defaultClicks(defaultButton, &QPushButton::clicked);
    QSignalSpy otherClicks(other, &QPushButton::clicked);
    edit->setFocus();

    // With defaultButton hidden, Enter goes to other.
    defaultButton->hide();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(otherClicks.count(), 1);

    // With one button hidden and the other disabled, Enter clicks neither.
    other->setEnabled(false);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(otherClicks.count(), 1);
    EXPECT_EQ(defaultClicks.count(), 0);

    // Shown again, defaultButton takes the role back before other.
    defaultButton->show();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(defaultClicks.count(), 1);
}

TEST_F(WindowKeys, KeysOfAnotherWindowAreLeftAlone)
{
    // A separate top-level window: its Esc and Enter must not reach this window's buttons.
    QLineEdit elsewhere;
    elsewhere.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&elsewhere));
    QSignalSpy cancelClicks(cancel, &QPushButton::clicked);
    QSignalSpy defaultClicks(defaultButton, &QPushButton::clicked);
    QTest::keyClick(&elsewhere, Qt::Key_Escape);
    QTest::keyClick(&elsewhere, Qt::Key_Return);
    EXPECT_EQ(cancelClicks.count(), 0);
    EXPECT_EQ(defaultClicks.count(), 0);
}

} // namespace
