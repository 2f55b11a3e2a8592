#include "common/ui/MessageBoxes.h"

#include "common/Failure.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace kesui {

QString applicationTitle()
{
    return QString::fromStdString(
        common::applicationTitle(QCoreApplication::applicationFilePath().toStdString()));
}

void MessageBoxes::showFailure(const std::string& message)
{
    QMessageBox box(QMessageBox::Critical, applicationTitle(),
                    QString::fromStdString(common::messageBoxText(message)), QMessageBox::Ok, parent_);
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
        failures.showFailure(failure.message());
        return false;
    }
}

} // namespace kesui
