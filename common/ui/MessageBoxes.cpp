#include "common/ui/MessageBoxes.h"

#include "common/Failure.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>

namespace kesui {

QString applicationTitle()
{
    return QString::fromStdString(
        common::applicationTitle(QCoreApplication::applicationFilePath().toStdString()));
}

void MessageBoxes::showFailure(const std::string& message, const std::string& detail)
{
    QMessageBox box(QMessageBox::Critical, applicationTitle(),
                    QString::fromStdString(common::messageBoxText(message)), QMessageBox::Ok, parent_);
    if (!detail.empty()) {
        box.setInformativeText(QString::fromStdString(common::detailBoxText(detail)));
        // The detail names a file, and a file may be called "<b>x</b>.ks2": shown as
        // it is, never read as markup (the box would guess so otherwise).
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
            label->setTextFormat(Qt::PlainText);
    }
    box.exec();
}

void MessageBoxes::showMessage(const std::string& text)
{
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), QString::fromStdString(text), QMessageBox::Ok,
                    parent_);
    box.exec();
}

bool runCommand(FailureSink& failures, const std::function<void()>& command)
{
    try {
        command();
        return true;
    } catch (const common::Failure& failure) {
        failures.showFailure(failure.message(), failure.detail());
        return false;
    }
}

} // namespace kesui
