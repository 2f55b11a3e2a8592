/*
 * Resizes the label to its size hint after each caption change and each font change, without
 * moving it.
 */
#include "common/ui/AutoSizeLabel.h"

#include <QEvent>

namespace kesui {

AutoSizeLabel::AutoSizeLabel(const QString& caption, QWidget* parent) : QLabel(parent)
{
    setCaption(caption);
}

void AutoSizeLabel::setCaption(const QString& caption)
{
    setText(caption);
    resize(sizeHint());
}

void AutoSizeLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        resize(sizeHint());
}

} // namespace kesui
