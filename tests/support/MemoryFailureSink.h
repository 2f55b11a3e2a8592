#pragma once
// Records the failures a window would show in its error box.
#include "common/ui/MessageBoxes.h"

#include <string>
#include <vector>

namespace testsupport {

class MemoryFailureSink : public kesui::FailureSink {
public:
    void showFailure(const std::string& message, const std::string& detail) override
    {
        shown.push_back(message);
        details.push_back(detail);
    }
    std::vector<std::string> shown;   // the messages
    std::vector<std::string> details; // the detail of each, empty where it has none
};

} // namespace testsupport
