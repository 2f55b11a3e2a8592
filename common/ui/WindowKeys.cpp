#include "common/ui/WindowKeys.h"

#include "common/ui/StringGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace kesui {

namespace {

StringGrid* gridOf(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* grid = qobject_cast<StringGrid*>(w))
            return grid;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

bool insideGrid(QWidget* widget)
{
    return gridOf(widget) != nullptr;
}

} // namespace

WindowKeys::WindowKeys(QWidget* window) : QObject(window), window_(window)
{
    // An application filter sees a key before the focused control does, so a cell
    // editor or an edit box cannot keep Esc from the window.
    qApp->installEventFilter(this);
}

void WindowKeys::addDefaultButton(QPushButton* button)
{
    defaultButtons_.append(button);
    button->setDefault(true);
}

void WindowKeys::addCancelButton(QPushButton* button)
{
    cancelButtons_.append(button);
}

void WindowKeys::setTabOrder(std::initializer_list<QWidget*> controls)
{
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        if (previous)
            QWidget::setTabOrder(previous, control);
        else
            firstControl_ = control;
        previous = control;
    }
}

QPushButton* WindowKeys::firstActive(const QList<QPointer<QPushButton>>& buttons) const
{
    for (const auto& button : buttons)
        if (button && button->isVisibleTo(window_) && button->isEnabled())
            return button;
    return nullptr;
}

QPushButton* WindowKeys::defaultButton() const
{
    return firstActive(defaultButtons_);
}

QPushButton* WindowKeys::cancelButton() const
{
    return firstActive(cancelButtons_);
}

bool WindowKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && watched == window_ && !activated_) {
        activated_ = true;
        if (firstControl_)
            firstControl_->setFocus(Qt::ActiveWindowFocusReason);
        // Styles frame the focused control only once the keyboard has moved the
        // focus; the first control is where a stray Enter or Space goes, so it shows
        // its frame from the start.
        window_->setAttribute(Qt::WA_KeyboardFocusChange);
        return false;
    }
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != window_)
        return false; // another window: a dialog, a message box
    auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    const bool plain = !(mods & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    if (!plain)
        return false;

    if (key->key() == Qt::Key_Escape) {
        // The spreadsheet habit: the first Esc gives up the cell being edited, the
        // next one is the window's.
        if (StringGrid* grid = gridOf(widget); grid && grid->isEditing()) {
            grid->cancelEditor();
            return true;
        }
        if (QPushButton* cancel = cancelButton()) {
            cancel->click();
            return true;
        }
        return false;
    }
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            button->click();
            return true;
        }
        if (insideGrid(widget))
            return false; // the grid opens and closes its editor
        if (QPushButton* button = defaultButton()) {
            button->click();
            return true;
        }
    }
    return false;
}

WindowKeys* installWindowKeys(QWidget* window, QPushButton* defaultButton, QPushButton* cancelButton)
{
    auto* keys = new WindowKeys(window);
    if (defaultButton)
        keys->addDefaultButton(defaultButton);
    if (cancelButton)
        keys->addCancelButton(cancelButton);
    return keys;
}

} // namespace kesui
