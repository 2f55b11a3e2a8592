/*
 * Answers the dialogs' type column and icons from a file's name alone: a folder first, then the
 * tool's own extension compared without regard to case ("X.KS3" counts), then the MIME database by
 * extension.
 */
#include "common/ui/FileTypes.h"

#include <QFileInfo>
#include <QIcon>

namespace kesui {

ToolFileTypes::ToolFileTypes(const QString& extension, const QString& typeName)
    : extension_(extension), typeName_(typeName)
{
}

QString ToolFileTypes::type(const QFileInfo& info) const
{
    if (info.isDir())
        return QStringLiteral("文件夹");
    if (info.suffix().compare(extension_, Qt::CaseInsensitive) == 0)
        return typeName_;
    const QMimeType mime = mimes_.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    // A MIME type without a comment shows its name instead.
    return mime.comment().isEmpty() ? mime.name() : mime.comment();
}

QIcon ToolFileTypes::icon(const QFileInfo& info) const
{
    if (info.isDir())
        return QFileIconProvider::icon(QAbstractFileIconProvider::Folder);
    const QMimeType mime = mimes_.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    const QIcon themed = QIcon::fromTheme(mime.iconName());
    // With no theme icon for the type, the style's generic file icon is used.
    return themed.isNull() ? QFileIconProvider::icon(QAbstractFileIconProvider::File) : themed;
}

} // namespace kesui
