#include "common/ui/Application.h"


#include <QApplication>
#include <QFontDatabase>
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

QFont firstInstalled(std::initializer_list<const char*> families, int pixelSize)
{
    const QStringList installed = QFontDatabase::families();
    QFont font;
    for (const char* family : families) {
        if (installed.contains(QString::fromUtf8(family), Qt::CaseInsensitive)) {
            font.setFamily(QString::fromUtf8(family));
            break;
        }
    }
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
    QFont font = QApplication::font();
    font.setFamily(sansFont(12).family());
    QApplication::setFont(font);
    std::unique_ptr<QWidget> window = createWindow(numbers);
    window->show();
    // The first focus goes to its control when the window first becomes active. A
    // desktop's window manager activates a new window by itself; a bare X server
    // (no window manager) does not, so the window asks for it.
    window->activateWindow();
    return app.exec();
}

} // namespace kesui
