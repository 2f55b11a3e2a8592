// Counts pasted from a spreadsheet into both sheets of kestrun's window compute and
// sum as typed ones.
#include "rhymeindex/main.h"

#include "support/PasteThroughWindow.h"
#include "support/TestControls.h"
#include "support/WindowTestSupport.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Each test opens the form with in-memory sinks for dialogs, failures and messages.
class RhymeIndexClipboard : public wintest::WindowTest<rhymeindex::TForm1> {
protected:
    void SetUp() override { open(&dialogs, &failures, &messages); }

    // 东 冬 in the group, 阳 outside it, two data groups.
    static void build(rhymeindex::Document& doc)
    {
        for (const char* name : {"东", "冬"}) {
            doc.editBox().setText(name);
            doc.addInGroupRhyme();
        }
        doc.editBox().setText("阳");
        doc.addOutOfGroupRhyme();
        doc.addGroup();
        doc.addGroup();
    }

    testsupport::MemoryMessageSink messages;
};

const wintest::Block kCounts = {{"20"}, {"5", "15"}, {"4", "6"}};
const wintest::Block kGroups = {{"12", "3", "9"}, {"8", "2", "6"}};

TEST_F(RhymeIndexClipboard, PastedCountsAndGroupsComputeAsTypedOnes)
{
    build(form->document());
    // kCounts has rows of unequal length; the paste starts at column 2, row 1, the first count
    // cell.
    wintest::pasteBlock(*form->sGrid, 2, 1, kCounts);
    wintest::click(form->bCalc);
    // sg sits on page ts2, so that page is made current before pasting into it.
    form->pc->setCurrentWidget(form->ts2);
    wintest::pasteBlock(*form->sg, 1, 1, kGroups);
    wintest::click(form->bCalc2);
    ASSERT_TRUE(failures.shown.empty());
    EXPECT_TRUE(messages.shown.empty()) << "every cell fitted";
    // Row 3 is the sum row with two groups, and 12 + 8 = 20 in the first pair column.
    EXPECT_EQ(form->document().sg.cell(1, 3), "20");

    // The same data is typed into a Document with no window, and both sheets must match cell for
    // cell.
    rhymeindex::Document typed;
    build(typed);
    wintest::typeBlock(typed.sGrid, 2, 1, kCounts);
    typed.compute();
    wintest::typeBlock(typed.sg, 1, 1, kGroups);
    typed.sumGroups();
    wintest::expectSameSheet(form->document().sGrid, typed.sGrid);
    wintest::expectSameSheet(form->document().sg, typed.sg);
}

} // namespace
