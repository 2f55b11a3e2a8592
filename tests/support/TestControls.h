#pragma once
// Test doubles for the dialogs and the plain message box: they answer from their
// fields and record what they were shown.
#include "common/Controls.h"

#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// Answers the dialogs from its fields: the path to give, or nothing for cancel.
class ScriptedFileChooser : public common::FileChooser {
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

// Keeps every message shown, in order.
class MemoryMessageSink : public common::MessageSink {
public:
    void showMessage(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

} // namespace testsupport
