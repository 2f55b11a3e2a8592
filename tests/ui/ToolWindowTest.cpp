// The frame every tool's window stands on.
#include "common/ui/ToolWindow.h"

#include "common/ui/Application.h"
#include "support/MemoryFailureSink.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

class Frame : public kesui::ToolWindow {
public:
    explicit Frame(kesui::FailureSink* failures)
        : ToolWindow(QStringLiteral("frame"), QSize(593, 425), kesui::sansFont(11), failures, nullptr)
    {
    }
};

// Smaller than its designed size a window would pile its buttons onto each other;
// larger it may grow.
TEST(ToolWindowFrame, NeverShrinksBelowItsDesignedSize)
{
    testsupport::MemoryFailureSink failures;
    Frame frame(&failures);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    frame.resize(300, 200);
    EXPECT_EQ(frame.size(), QSize(593, 425));
    frame.resize(800, 600);
    EXPECT_EQ(frame.size(), QSize(800, 600));
}

} // namespace
