// Counts pasted from a spreadsheet into kestrun2's window compute as typed ones.
#include "zheindex/main2.h"

#include "support/PasteThroughWindow.h"
#include "support/WindowTestSupport.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class ZheIndexClipboard : public wintest::WindowTest<zheindex::TForm1> {
protected:
    void SetUp() override { open(&dialogs, &failures); }

    static void addZhe(zheindex::Document& doc)
    {
        doc.editBox().setText("300");
        doc.enterTotal();
        for (const char* name : {"甲", "乙", "丙"}) {
            doc.editBox().setText(name);
            doc.addZhe();
        }
    }
};

// The 甲乙丙 counts, a unit and a blank as a spreadsheet may hold them.
const wintest::Block kCounts = {{"30"}, {"0", "25对"}, {"18", "3", " 22"}};

TEST_F(ZheIndexClipboard, PastedCountsComputeAsTypedOnes)
{
    addZhe(form->document());
    wintest::pasteBlock(*form->sGrid, 2, 1, kCounts);
    wintest::click(form->bCalc);
    ASSERT_TRUE(failures.shown.empty());
    EXPECT_EQ(form->document().sGrid.cell(4, 1), "1.1");

    zheindex::Document typed;
    addZhe(typed);
    wintest::typeBlock(typed.sGrid, 2, 1, kCounts);
    typed.compute();
    wintest::expectSameSheet(form->document().sGrid, typed.sGrid);
}

} // namespace
