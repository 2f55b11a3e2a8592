#pragma once
// Records the failures a window would show in its error box.
#include "common/ui/MessageBoxes.h"

#include <string>
#include <vector>

namespace testsupport {

class MemoryFailureSink : public kesui::FailureSink {
public:
    void showFailure(const std::string& message) override { shown.push_back(message); }
    std::vector<std::string> shown;
};

} // namespace testsupport
