#pragma once
// Starting a tool: what the three programs' main() share.
#include "common/NumberFormat.h"

#include <QFont>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QWidget;

namespace kesui {

// On Linux, a tool started where no display server can be reached (no
// QT_QPA_PLATFORM chosen, neither DISPLAY nor WAYLAND_DISPLAY set) would only crash
// inside Qt; this is the message to print instead, or empty when a display is there.
std::string missingDisplayMessage(std::string_view tool);

// A font of the given pixel height that shows Chinese: the first installed of the
// Song faces the grids were designed with, else Noto Sans CJK SC, else the default
// family.
QFont songFont(int pixelSize);
// A sans-serif font that shows Chinese, for captions.
QFont sansFont(int pixelSize);

// Places a window in the centre of its screen; a main window calls it once its size
// is set.
void centreOnScreen(QWidget* window);

// Checks the display, reads the user's number format once (never touching the
// process locale), creates the application with a font that shows Chinese, builds
// the main window for that format, shows and activates it and runs the event loop.
// Returns the exit code.
int runTool(int argc, char** argv, std::string_view tool,
            const std::function<std::unique_ptr<QWidget>(const common::NumberFormat&)>& createWindow);

} // namespace kesui
