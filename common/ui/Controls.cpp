/*
 * Forwards the command layer's edit-box and delete-button calls to the wrapped Qt widgets,
 * converting text through QString's std::string conversions.
 */
#include "common/ui/Controls.h"

#include <QLineEdit>
#include <QPushButton>

namespace kesui {

std::string LineEditBox::text() const
{
    return edit_->text().toStdString();
}

void LineEditBox::setText(const std::string& text)
{
    edit_->setText(QString::fromStdString(text));
}

void LineEditBox::setFocus()
{
    edit_->setFocus(Qt::OtherFocusReason);
}

void PushDeleteButton::setCaption(const std::string& caption)
{
    button_->setText(QString::fromStdString(caption));
}

void PushDeleteButton::setEnabled(bool enabled)
{
    button_->setEnabled(enabled);
}

} // namespace kesui
