#pragma once
// What the tools' commands need of the window's controls. The window implements
// these over its widgets; tests and the batch command use the plain versions below.
#include <optional>
#include <string>
#include <vector>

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
void showRowInDeleteButton(DeleteButton& button, const Sheet& sheet, int row);

// A document's delete button from the start: enabled and reading "删除"; from then
// on its caption follows every move of the sheet's current cell by the rule above,
// also the moves a shrink makes (the sheet fires its select event before the cell
// moves). Both must outlive the sheet's use of the event.
void attachDeleteButton(DeleteButton& button, Sheet& sheet);

// In-memory controls.
class MemoryEditBox : public EditBox {
public:
    std::string text() const override { return value; }
    void setText(const std::string& text) override { value = text; }
    void setFocus() override { ++focusCount; }
    std::string value;
    int focusCount = 0;
};

class MemoryDeleteButton : public DeleteButton {
public:
    void setCaption(const std::string& text) override { caption = text; }
    void setEnabled(bool value) override { enabled = value; }
    std::string caption = "删除";
    bool enabled = true;
};

// Answers the dialogs from its fields: the path to give, or nothing for cancel.
class ScriptedFileChooser : public FileChooser {
public:
    std::optional<std::string> chooseSaveFile(const std::string& proposed) override
    {
        lastProposed = proposed;
        return savePath;
    }
    std::optional<std::string> chooseOpenFile() override { return openPath; }
    std::optional<std::string> savePath;
    std::optional<std::string> openPath;
    std::string lastProposed;
};

class MemoryMessageSink : public MessageSink {
public:
    void showMessage(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

} // namespace common
