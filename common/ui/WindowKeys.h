#pragma once
// The keys every main window shares, and the first focus.
//
// - Esc without Shift, Ctrl or Alt, in any control of the window (a cell editor
//   included), clicks the cancel button.
// - Enter on a focused push button clicks that button; in a grid it stays with the
//   grid (its editor); in any other control (an edit box, a page control's tabs, a
//   list) it clicks the default button.
// - Space on a focused push button clicks it (the button does that itself).
// - When the window first becomes active, the focus goes to the first control of
//   the tab order given to setTabOrder, which shows its focus frame at once.
//
// A window may name several default and cancel buttons, one per page of a page
// control: the first named one that is on show and enabled acts, so a key acts for
// the page in view and does nothing where the page has no such button.
#include <QList>
#include <QObject>
#include <QPointer>

#include <initializer_list>

class QPushButton;
class QWidget;

namespace kesui {

class WindowKeys : public QObject {
    Q_OBJECT
public:
    // Watches the key presses of the whole application and acts on those of
    // `window`'s controls. Owned by the window.
    explicit WindowKeys(QWidget* window);

    void addDefaultButton(QPushButton* button);
    void addCancelButton(QPushButton* button);
    // Sets the window's tab order to `controls`, in that order, and makes the first
    // one the control that takes the focus when the window first becomes active.
    void setTabOrder(std::initializer_list<QWidget*> controls);

    // The button that acts now, or nullptr.
    QPushButton* defaultButton() const;
    QPushButton* cancelButton() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* firstActive(const QList<QPointer<QPushButton>>& buttons) const;

    QWidget* window_;
    QList<QPointer<QPushButton>> defaultButtons_;
    QList<QPointer<QPushButton>> cancelButtons_;
    QPointer<QWidget> firstControl_;
    bool activated_ = false;
};

// The usual case: one default and one cancel button.
WindowKeys* installWindowKeys(QWidget* window, QPushButton* defaultButton, QPushButton* cancelButton);

} // namespace kesui
