#pragma once
// A page control: a row of tabs over pages of fixed-position controls, with the
// event a window needs when the user arrives on a page.
//
// pageEntered(index) fires whenever the keyboard focus moves onto a control of a
// page from a control of the same window outside that page: by Tab, by a click,
// or because the focus sat on the page that was left when another tab was chosen.
// Moving between controls of one page does not fire it, and neither does the focus
// coming back to the page after the window was inactive or a message box closed.
#include <QPointer>
#include <QSize>
#include <QTabWidget>

namespace kesui {

class PageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit PageControl(QWidget* parent = nullptr);

    // Appends a page with the caption on its tab; the page holds its controls at
    // fixed positions (no layout).
    QWidget* addPage(const QString& caption);

    // The size each page gets at the control's present size and font. Pages are
    // laid out only once the control is shown; anchors of controls on a page need
    // the size before.
    QSize pageSize() const;

signals:
    void pageEntered(int index);

private:
    void focusMoved(QWidget* now);

    // The last control of this window that held the focus.
    QPointer<QWidget> lastFocus_;
};

} // namespace kesui
