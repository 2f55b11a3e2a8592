#pragma once
// The open and save dialogs behind common::FileChooser.
//
// Qt's own dialog is used (not the platform's) so that it behaves the same on every
// desktop and on the offscreen platform: a name typed without an extension gets the
// default one, the save dialog never asks before replacing a file, and the open
// dialog accepts a name that does not exist (the load then reports it). Its type
// column names the tool's files, and it tells no file's type from its contents
// (FileTypes.h).
#include "common/Controls.h"
#include "common/ui/FileTypes.h"

#include <QString>

class QWidget;

namespace kesui {

// "Kestrun数据|*.ks|所有文件|*.*" (description|patterns pairs) in Qt's form,
// "Kestrun数据 (*.ks);;所有文件 (*.*)". Several patterns of one entry, separated by
// ";", become blank-separated.
QString qtFileFilter(const QString& filter);

class QtFileChooser : public common::FileChooser {
public:
    // `filter` in the description|patterns form above; `defaultExtension` without
    // its dot ("ks3"); `typeName` what the dialogs call a file of that extension.
    // `openFilter`, in the same form, adds entries after `filter` to the open dialog
    // only (the tables "取盘" also counts); the save dialog offers `filter` alone.
    QtFileChooser(QWidget* parent, const QString& filter, const QString& defaultExtension,
                  const QString& typeName, const QString& openFilter = {});

    // Starts with the proposed name, a bare name or a path.
    std::optional<std::string> chooseSaveFile(const std::string& proposed) override;
    // Starts with the last path chosen in it.
    std::optional<std::string> chooseOpenFile() override;

private:
    QWidget* parent_;
    QString filter_;
    QString openFilter_;
    QString extension_;
    QString lastOpenPath_;
    ToolFileTypes types_;
};

} // namespace kesui
