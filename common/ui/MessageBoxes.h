#pragma once
// The message boxes and the event boundary.
//
// Every handler of a window runs its command through runCommand, the one place where
// a common::Failure is caught; the failure is then shown through a FailureSink. The
// window receives its sinks, so a test hands in recording ones and the program the
// real boxes.
#include "common/Controls.h"

#include <QString>

#include <functional>
#include <string>

class QWidget;

namespace kesui {

class FailureSink {
public:
    virtual ~FailureSink() = default;
    // The failure's message as thrown (the box adds the full stop), and its detail,
    // empty or what the box shows under the message (where a load failed).
    virtual void showFailure(const std::string& message, const std::string& detail) = 0;
};

// The application's title: the program file's name without folder, cut at its first
// ".", first letter kept and the rest in lower case ("Kestrun3").
QString applicationTitle();

// The real boxes, modal over `parent`, titled with the application's title: the
// failure box with the error icon and one OK button, the detail as its informative
// text; and the program's plain message box with one OK button, which shows at most
// ten lines and keeps a longer text whole in its scrolling details. Both show their
// texts as plain text.
class MessageBoxes : public FailureSink, public common::MessageSink {
public:
    explicit MessageBoxes(QWidget* parent = nullptr) : parent_(parent) {}
    void showFailure(const std::string& message, const std::string& detail) override;
    void showMessage(const std::string& text) override;

private:
    QWidget* parent_;
};

// Runs a command; a common::Failure it throws ends it and is shown. Returns whether
// the command ran to its end.
bool runCommand(FailureSink& failures, const std::function<void()>& command);

} // namespace kesui
