// kestrun2: the zhe separation-merging index tool.
#include "common/ui/Application.h"
#include "zheindex/main2.h"

#include <QTimer>

int main(int argc, char** argv)
{
    return kesui::runTool(argc, argv, "kestrun2", [] {
        auto window = std::make_unique<zheindex::TForm1>();
        // The first focus goes to the grid when the window first becomes active. A
        // desktop's window manager activates a new window by itself; a bare X server
        // (no window manager) does not, so the window asks once the loop runs.
        QTimer::singleShot(0, window.get(), [w = window.get()] { w->activateWindow(); });
        return window;
    });
}
