// The frame every tool's window stands on.
#include "common/ui/ToolWindow.h"

#include "common/ui/Application.h"
#include "common/ui/SaveQuestion.h"
#include "support/MemoryFailureSink.h"
#include "support/WindowTestSupport.h"

#include <QMessageBox>
#include <QPushButton>

#include <QTest>

#include <gtest/gtest.h>

namespace {

// A minimal concrete tool window with a designed size of 593 x 425, which the resize test checks
// against; bSaveClick is overridden to do nothing.
class Frame : public kesui::ToolWindow {
public:
    explicit Frame(kesui::FailureSink* failures)
        : ToolWindow(QStringLiteral("frame"), QSize(593, 425), kesui::sansFont(11), failures, nullptr)
    {
    }
    void bSaveClick() override {}
};

// Smaller than its designed size a window would pile its buttons onto each other;
// larger it may grow.
TEST(ToolWindowFrame, NeverShrinksBelowItsDesignedSize)
{
    testsupport::MemoryFailureSink failures;
    Frame frame(&failures);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    // 300 x 200 is below the designed size in both directions, so the window must stay at 593 x
    // 425, while 800 x 600 is above it and is taken as given.
    frame.resize(300, 200);
    EXPECT_EQ(frame.size(), QSize(593, 425));
    frame.resize(800, 600);
    EXPECT_EQ(frame.size(), QSize(800, 600));
}

// The question's own keys: Enter saves (the safe answer for a stray key), Esc
// cancels; each button gives its answer.
TEST(SaveQuestionBox, AnswersByKeyAndButton)
{
    using kesui::SaveAnswer;
    // Each case pairs a way of answering the box with the answer askToSave must return for it.
    struct Case {
        const char* name;
        std::function<void(QMessageBox*)> answer;
        SaveAnswer expected;
    };
    // Builds an answerer that clicks every button whose caption equals the given UTF-8 text; if no
    // caption matches, nothing is clicked.
    const auto clickButton = [](const char* caption) {
        return [caption](QMessageBox* box) {
            for (QAbstractButton* b : box->buttons())
                if (b->text() == QString::fromUtf8(caption))
                    b->click();
        };
    };
    const Case cases[] = {
        {"Enter", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); }, SaveAnswer::Save},
        {"Esc", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); }, SaveAnswer::Cancel},
        {"存盘", clickButton("存盘"), SaveAnswer::Save},
        {"不存盘", clickButton("不存盘"), SaveAnswer::DontSave},
        {"取消", clickButton("取消"), SaveAnswer::Cancel},
    };
    QWidget parent;
    parent.show();
    for (const Case& c : cases) {
        QString text;
        QStringList captions;
        // The answerer is armed before askToSave is called, because the answer has to come from
        // inside that call; it records the box's text and captions before answering.
        wintest::answerNext<QMessageBox>([&](QMessageBox* box) {
            text = box->text();
            for (QAbstractButton* b : box->buttons())
                captions.append(b->text());
            c.answer(box);
        });
        kesui::SaveQuestionBox question(&parent);
        EXPECT_EQ(question.askToSave(), c.expected) << c.name;
        EXPECT_EQ(text, QStringLiteral("文档已修改，是否存盘？")) << c.name;
        // Both lists are sorted, so only the set of captions is checked and not their order on
        // screen.
        captions.sort();
        QStringList expected{QStringLiteral("存盘"), QStringLiteral("不存盘"), QStringLiteral("取消")};
        expected.sort();
        EXPECT_EQ(captions, expected) << c.name;
    }
}

} // namespace
