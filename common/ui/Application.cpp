#include "common/ui/Application.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QScreen>
#include <QWidget>

#include <cstdio>

namespace kesui {

std::string missingDisplayMessage(std::string_view tool)
{
#if defined(__linux__)
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return std::string(tool) + ": no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); "
               "run it on a desktop";
#endif
    (void)tool;
    return {};
}

namespace {

// Faces with the CJK extensions beyond the basic block, after the chosen one.
const char* const kRareCharacterFaces[] = {"HanaMinA", "HanaMinB", "BabelStone Han"};

QFont firstInstalled(std::initializer_list<const char*> families, int pixelSize)
{
    const QStringList installed = QFontDatabase::families();
    QStringList chosen;
    for (const char* family : families) {
        if (installed.contains(QString::fromUtf8(family), Qt::CaseInsensitive)) {
            chosen.append(QString::fromUtf8(family));
            break;
        }
    }
    for (const char* family : kRareCharacterFaces)
        if (installed.contains(QString::fromUtf8(family), Qt::CaseInsensitive))
            chosen.append(QString::fromUtf8(family));
    QFont font;
    if (!chosen.isEmpty())
        font.setFamilies(chosen);
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

QFont songFont(int pixelSize)
{
    return firstInstalled({"SimSun", "宋体", "NSimSun", "Noto Serif CJK SC", "Noto Sans CJK SC",
                           "WenQuanYi Zen Hei"},
                          pixelSize);
}

QFont sansFont(int pixelSize)
{
    return firstInstalled({"Noto Sans CJK SC", "Microsoft YaHei", "SimSun", "WenQuanYi Zen Hei"}, pixelSize);
}

void setUpApplication()
{
    QFont font = QApplication::font();
    font.setFamilies(sansFont(12).families());
    QApplication::setFont(font);
    // Qt's texts, and the names of file types and the dates its dialogs show. (The
    // tools' numbers keep the user's own format: NumberFormat never asks QLocale.)
    const QLocale chinese(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China);
    QLocale::setDefault(chinese);
    // Owned by the application, which removes it when it ends.
    auto* qtTexts = new QTranslator(qApp);
    if (qtTexts->load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts);
}

void centreOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
}

int runTool(int argc, char** argv, std::string_view tool,
            const std::function<std::unique_ptr<QWidget>(const common::NumberFormat&)>& createWindow)
{
    const std::string problem = missingDisplayMessage(tool);
    if (!problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 1;
    }
    const common::NumberFormat numbers = common::NumberFormat::system();
    QApplication app(argc, argv);
    setUpApplication();
    std::unique_ptr<QWidget> window = createWindow(numbers);
    window->show();
    // The first focus goes to its control when the window first becomes active. A
    // desktop's window manager activates a new window by itself; a bare X server
    // (no window manager) does not, so the window asks for it.
    window->activateWindow();
    return app.exec();
}

} // namespace kesui
