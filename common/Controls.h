#pragma once
// What the tools' commands need of the window's controls. The window implements
// these over its widgets; a document without a window works on the headless ones
// below.
#include <optional>
#include <string>

namespace common {

class Sheet;

// The one-line edit box for names (and, in the zhe tool, the total count).
class EditBox {
public:
    virtual ~EditBox() = default;
    virtual std::string text() const = 0;
    virtual void setText(const std::string& text) = 0;
    virtual void setFocus() = 0;
};

// The delete button, whose caption follows the current row.
class DeleteButton {
public:
    virtual ~DeleteButton() = default;
    virtual void setCaption(const std::string& caption) = 0;
    virtual void setEnabled(bool enabled) = 0;
};

// The open and save dialogs: a chosen path, or nothing when the user cancels.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    virtual std::optional<std::string> chooseSaveFile(const std::string& proposed) = 0;
    virtual std::optional<std::string> chooseOpenFile() = 0;
};

// The program's own plain message box (one OK button); returns once it is closed.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void showMessage(const std::string& text) = 0;
};

// The delete button's rule, shared by every tool: on the header row it is disabled
// and reads "删除"; on row r it is enabled and names the text of [0, r] in quotes.
std::string deleteCaption(const Sheet& sheet, int row);
void showRowInDeleteButton(DeleteButton& button, const Sheet& sheet, int row);

// The controls a document works on while no window has attached its widgets: the
// batch command's, a test's, a benchmark's. They keep what a command did to them.
class HeadlessEditBox : public EditBox {
public:
    std::string text() const override { return value; }
    void setText(const std::string& text) override { value = text; }
    void setFocus() override { ++focusCount; }
    std::string value;
    // How often a command gave the box the focus.
    int focusCount = 0;
};

class HeadlessDeleteButton : public DeleteButton {
public:
    void setCaption(const std::string& text) override { caption = text; }
    void setEnabled(bool value) override { enabled = value; }
    std::string caption = "删除";
    bool enabled = true;
};

} // namespace common
