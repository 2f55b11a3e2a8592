/*
 * Builds a question box with three buttons in the accept, destructive and reject roles. It makes
 * 存盘 the default and 取消 the escape button, then maps the button clicked back to a SaveAnswer. Any
 * close that clicked neither 存盘 nor 不存盘 counts as Cancel.
 */
#include "common/ui/SaveQuestion.h"

#include "common/ui/MessageBoxes.h"

#include <QMessageBox>
#include <QPushButton>

namespace kesui {

SaveAnswer SaveQuestionBox::askToSave()
{
    QMessageBox box(QMessageBox::Question, applicationTitle(), QStringLiteral("文档已修改，是否存盘？"),
                    QMessageBox::NoButton, parent_);
    QPushButton* save = box.addButton(QStringLiteral("存盘"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QStringLiteral("不存盘"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return SaveAnswer::Save;
    if (box.clickedButton() == discard)
        return SaveAnswer::DontSave;
    return SaveAnswer::Cancel;
}

} // namespace kesui
