/*
 * Records each anchored control's distances to its parent's edges and, whenever a parent it
 * filters is resized, sets that parent's controls' geometry again from those distances. anchor()
 * reads the control's geometry, so it has to run after the control is placed.
 */
#include "common/ui/Anchors.h"

#include <QEvent>
#include <QResizeEvent>
#include <QWidget>

#include <algorithm>

namespace kesui {

Anchors::Anchors(QObject* owner) : QObject(owner) {}

void Anchors::anchor(QWidget* control, unsigned sides, QSize parentSize)
{
    QWidget* parent = control->parentWidget();
    if (!parent)
        return;
    if (parentSize.isEmpty())
        parentSize = parent->size();
    const QRect g = control->geometry();
    // The right and bottom distances are taken from the given parent size. A 400-wide parent with
    // a control at x 10, 100 wide, gives right 290.
    entries_.append(Entry{control, sides, g.left(), g.top(), parentSize.width() - g.left() - g.width(),
                          parentSize.height() - g.top() - g.height(), g.width(), g.height()});
    parent->installEventFilter(this); // installing twice keeps one filter
}

void Anchors::place(const Entry& e, QSize size) const
{
    int x = e.left;
    int width = e.width;
    if ((e.sides & Left) && (e.sides & Right))
        width = std::max(0, size.width() - e.left - e.right);
    else if (e.sides & Right)
        x = size.width() - e.right - e.width;
    int y = e.top;
    int height = e.height;
    if ((e.sides & Top) && (e.sides & Bottom))
        height = std::max(0, size.height() - e.top - e.bottom);
    else if (e.sides & Bottom)
        y = size.height() - e.bottom - e.height;
    e.control->setGeometry(x, y, width, height);
}

bool Anchors::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        const QSize size = static_cast<QResizeEvent*>(event)->size();
        for (const Entry& e : entries_)
            if (e.control && e.control->parentWidget() == watched)
                place(e, size);
    }
    // Returning false lets the resize still reach the parent.
    return false;
}

} // namespace kesui
