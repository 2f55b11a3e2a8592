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
// family. Characters past the basic CJK block (𠀀, 𪚥) that it lacks come from a
// face that has them (Hanazono Mincho, BabelStone Han), where one is installed.
QFont songFont(int pixelSize);
// A sans-serif font that shows Chinese, for captions, with the same fallbacks.
QFont sansFont(int pixelSize);

// What the application needs before its first window: a default font that shows
// Chinese, and Qt's own texts (the file dialogs, the standard buttons) in
// simplified Chinese like the rest of the windows. Once, after the application is
// made.
void setUpApplication();

// Places a window in the centre of its screen; a main window calls it once its size
// is set.
void centreOnScreen(QWidget* window);

// Checks the display, reads the user's number format once (never touching the
// process locale), creates and sets up the application, builds
// the main window for that format, shows and activates it and runs the event loop.
// Returns the exit code.
int runTool(int argc, char** argv, std::string_view tool,
            const std::function<std::unique_ptr<QWidget>(const common::NumberFormat&)>& createWindow);

} // namespace kesui
