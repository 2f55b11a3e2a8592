#pragma once
// What the file dialogs show in their type column and beside each name: the tool's
// own files by the tool's name for them ("卡方计算数据"), every other file by what its
// name says. Nothing is ever read from a file to tell its type: a dialog pointed at
// /proc or /dev must not block on a file that never ends or never answers (reading
// /proc/kmsg waits for the next kernel message).
#include <QFileIconProvider>
#include <QMimeDatabase>
#include <QString>

namespace kesui {

class ToolFileTypes : public QFileIconProvider {
public:
    // `extension` without its dot ("ks3").
    ToolFileTypes(const QString& extension, const QString& typeName);

    QString type(const QFileInfo& info) const override;
    QIcon icon(const QFileInfo& info) const override;
    using QFileIconProvider::icon;

private:
    QString extension_;
    QString typeName_;
    QMimeDatabase mimes_;
};

} // namespace kesui
