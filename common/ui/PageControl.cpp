#include "common/ui/PageControl.h"

#include <QApplication>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>

namespace kesui {

namespace {

bool onPage(const QWidget* page, const QWidget* w)
{
    return w && (w == page || page->isAncestorOf(w));
}

} // namespace

PageControl::PageControl(QWidget* parent) : QTabWidget(parent)
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusMoved(now); });
}

QWidget* PageControl::addPage(const QString& caption)
{
    auto* page = new QWidget;
    addTab(page, caption);
    return page;
}

QSize PageControl::pageSize() const
{
    // The same question the tab widget asks its style when it lays out its pages.
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this).size();
}

// The focus leaving the application (now null) or going to another window (a
// dialog) is not remembered: coming back to the same control is no arrival.
void PageControl::focusMoved(QWidget* now)
{
    if (!now || now->window() != window())
        return;
    const QPointer<QWidget> before = lastFocus_;
    lastFocus_ = now;
    for (int i = 0; i < count(); ++i) {
        const QWidget* page = widget(i);
        if (page && onPage(page, now) && !onPage(page, before))
            emit pageEntered(i);
    }
}

} // namespace kesui
