// Counts in from a spreadsheet and figures out to one, through KESTRUN3's window.
#include "chisquare/MAIN3.h"

#include "support/PasteThroughWindow.h"
#include "support/WindowTestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class ChiSquareClipboard : public wintest::WindowTest<chisquare::TForm1> {
protected:
    void SetUp() override { open(&dialogs, &failures); }

    static void addNames(chisquare::Document& doc)
    {
        for (const char* name : {"东", "冬", "钟"}) {
            doc.editBox().setText(name);
            doc.addRhyme();
        }
    }
};

// The lower triangle of the 东冬钟 counts as a spreadsheet holds it, the empty cells
// of the upper triangle included.
const wintest::Block kCounts = {{"12", "", ""}, {"3", "5", ""}, {"4", "0", "9"}};

TEST_F(ChiSquareClipboard, PastedCountsComputeAsTypedOnesAndTheSheetCopiesOut)
{
    addNames(form->document());
    wintest::pasteBlock(*form->sGrid, 1, 1, kCounts);
    wintest::click(form->bCalc);
    ASSERT_TRUE(failures.shown.empty());

    chisquare::Document typed;
    addNames(typed);
    wintest::typeBlock(typed.sGrid, 1, 1, kCounts);
    typed.compute();
    wintest::expectSameSheet(form->document().sGrid, typed.sGrid);

    // The whole sheet with its names, as a paper's table needs it.
    QTest::keyClick(form->sGrid, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
              "\t东\t冬\t钟\r\n东\t12\t8.662\t11.402\r\n冬\t3\t5\t14\r\n钟\t4\t0\t9\r\n");
}

} // namespace
