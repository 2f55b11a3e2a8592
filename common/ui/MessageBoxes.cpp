#include "common/ui/MessageBoxes.h"

#include "common/Failure.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>

namespace kesui {

namespace {

// Texts from files (names, a quoted line) are shown as they are, never read as
// markup, which the box would guess from a "<b>" in them.
void showPlain(QMessageBox& box, const char* labelName)
{
    if (auto* label = box.findChild<QLabel*>(QString::fromLatin1(labelName)))
        label->setTextFormat(Qt::PlainText);
}

} // namespace

QString applicationTitle()
{
    return QString::fromStdString(
        common::applicationTitle(QCoreApplication::applicationFilePath().toStdString()));
}

void MessageBoxes::showFailure(const std::string& message, const std::string& detail)
{
    QMessageBox box(QMessageBox::Critical, applicationTitle(),
                    QString::fromStdString(common::messageBoxText(message)), QMessageBox::Ok, parent_);
    showPlain(box, "qt_msgbox_label");
    if (!detail.empty()) {
        // The detail names a file, and a file may be called "<b>x</b>.ks2".
        box.setInformativeText(QString::fromStdString(common::detailBoxText(detail)));
        showPlain(box, "qt_msgbox_informativelabel");
    }
    box.exec();
}

void MessageBoxes::showMessage(const std::string& text)
{
    // A long text (a table's counting report lists every category) would make the
    // box taller than the screen: the box shows its first lines, and the whole text
    // scrolls under "显示详细信息".
    const std::string shown = common::detailBoxText(text);
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), QString::fromStdString(shown), QMessageBox::Ok,
                    parent_);
    showPlain(box, "qt_msgbox_label");
    if (shown != text)
        box.setDetailedText(QString::fromStdString(text));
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
