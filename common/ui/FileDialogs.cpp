/*
 * Turns the tools' "description|patterns|..." filters into Qt name filters and runs Qt's own,
 * non-native file dialogs for saving and opening, giving the chosen path or nothing when
 * cancelled. The chooser keeps the converted filters, the default suffix and an icon provider for
 * the tool's file type. The open dialog lists the extra open filter after the main ones and starts
 * at the file last opened.
 */
#include "common/ui/FileDialogs.h"

#include <QFileDialog>
#include <QStringList>

namespace kesui {

QString qtFileFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    // Takes the parts in pairs of description and patterns, and drops a last description that has
    // no patterns; "Data|*.ks3;*.txt" gives "Data (*.ks3 *.txt)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
        entries.append(parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    return entries.join(QStringLiteral(";;"));
}

QtFileChooser::QtFileChooser(QWidget* parent, const QString& filter, const QString& defaultExtension,
                             const QString& typeName, const QString& openFilter)
    : parent_(parent)
    , filter_(qtFileFilter(filter))
    , openFilter_(openFilter.isEmpty() ? filter_ : filter_ + QStringLiteral(";;") + qtFileFilter(openFilter))
    , extension_(defaultExtension)
    , types_(defaultExtension, typeName)
{
}

namespace {

std::optional<std::string> run(QFileDialog& dialog)
{
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty())
        return std::nullopt;
    return files.first().toStdString();
}

void prepare(QFileDialog& dialog, const QString& filter, const QString& extension, QAbstractFileIconProvider* types)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(types);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(extension);
    // Any name may be typed, also one of a file that does not exist.
    dialog.setFileMode(QFileDialog::AnyFile);
}

} // namespace

std::optional<std::string> QtFileChooser::chooseSaveFile(const std::string& proposed)
{
    QFileDialog dialog(parent_);
    prepare(dialog, filter_, extension_, &types_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog asks nothing when the chosen file already exists.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!proposed.empty())
        dialog.selectFile(QString::fromStdString(proposed));
    return run(dialog);
}

std::optional<std::string> QtFileChooser::chooseOpenFile()
{
    QFileDialog dialog(parent_);
    prepare(dialog, openFilter_, extension_, &types_);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (!lastOpenPath_.isEmpty())
        dialog.selectFile(lastOpenPath_);
    auto chosen = run(dialog);
    // Only an accepted choice changes where the next open dialog starts.
    if (chosen)
        lastOpenPath_ = QString::fromStdString(*chosen);
    return chosen;
}

} // namespace kesui
