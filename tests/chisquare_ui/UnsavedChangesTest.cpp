// The question before a changed document is given up, asked by each command that
// gives it up, answered each way.
#include "chisquare/MAIN3.h"

#include "support/TempFolder.h"
#include "support/WindowTestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

using chisquare::TForm1;
using kesui::SaveAnswer;

namespace {

// The fixture read by the 取盘 cases; its first name is 东, which the Load cases read back from cell
// (0, 1) once the load goes through.
const std::string kFixture = std::string(KES_FIXTURES) + "/ks3/dongdong_lf.ks3";

using Command = wintest::GiveUp;
// Chosen per case to script the save dialog: Written gives a path in the temp folder, Cancelled
// clears the path, and Failed points into a subfolder that is never made.
enum class Save { Written, Cancelled, Failed }; // how a 存盘 answer's save ends

// One row of the table that COMMAND_CASES builds: the command that gives the document up, whether
// the document was changed first, the answer to the question, how a save ends, and whether the
// command then goes through.
struct Case {
    const char* name;
    Command command;
    bool changed;
    SaveAnswer answer;
    Save save;
    bool goesOn; // the command does what it does without the question
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

// Names each instance after its case, such as ExitSaveCancelled, so the names that COMMAND_CASES
// builds by stringizing must stay unique and hold only letters and digits.
std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

class ChiSquareUnsavedChanges : public wintest::WindowTest<TForm1>, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override { open(&dialogs, &failures); }

    void addName(const char* name)
    {
        wintest::click(form->eYun);
        wintest::commitText(QApplication::focusWidget(), QString::fromUtf8(name));
        wintest::click(form->bAddZhe);
    }

    testsupport::TempFolder folder;
};

TEST_P(ChiSquareUnsavedChanges, AsksOnlyForAChangedDocumentAndHeedsTheAnswer)
{
    const Case& c = GetParam();
    dialogs.openPath = kFixture;
    const std::string target = folder.file("saved.ks3");
    switch (c.save) {
    case Save::Written:
        dialogs.savePath = target;
        break;
    case Save::Cancelled:
        dialogs.savePath.reset();
        break;
    case Save::Failed:
        dialogs.savePath = folder.file("no such folder/saved.ks3");
        break;
    }
    // The fixture opens unchanged, so only the added name makes the document changed. The asserts
    // stop a case whose premise fails before the command runs.
    if (c.changed) {
        addName("阳");
        ASSERT_TRUE(form->documentChanged());
    } else {
        ASSERT_FALSE(form->documentChanged());
    }
    questions.answer = c.answer;
    const common::Sheet before = form->document().sGrid;

    const bool ended = wintest::giveUp(*form, c.command);

    // The question comes only for a changed document. In the Unchanged cases the scripted answer
    // is Cancel, yet the command still goes on, because nothing asks.
    EXPECT_EQ(questions.asked, c.changed ? 1 : 0);
    const bool quits = wintest::quits(c.command);
    // giveUp reports whether the tool ended. Only a quitting command that goes through can end it,
    // so New and Load always expect false.
    EXPECT_EQ(ended, quits && c.goesOn);
    if (quits) {
        // A window that stays up stays as it was.
        if (!c.goesOn) {
            EXPECT_TRUE(form->isVisible());
        }
    } else if (c.goesOn) {
        const common::Sheet& now = form->document().sGrid;
        // After 新建 the sheet is back to two rows; after 取盘 it holds the fixture again, whose first
        // name is 东.
        if (c.command == Command::New)
            EXPECT_EQ(now.rowCount(), 2);
        else
            EXPECT_EQ(now.cell(0, 1), "东");
        EXPECT_FALSE(form->documentChanged());
    }
    // Cancel, a cancelled save and a failed save all leave the work as it was, and it is still
    // marked changed.
    if (!c.goesOn) {
        EXPECT_EQ(form->document().sGrid.cell(0, 1), before.cell(0, 1));
        EXPECT_EQ(form->document().sGrid.rowCount(), before.rowCount());
        EXPECT_TRUE(form->documentChanged());
    }
    // Only a changed document saved to a good path writes the file. The Unchanged cases carry
    // Written but never reach a save, so for them the file must not exist.
    const bool wrote = c.changed && c.answer == SaveAnswer::Save && c.save == Save::Written;
    EXPECT_EQ(std::filesystem::exists(target), wrote);
    // A failed save reports exactly one failure through the sink; every other case shows none.
    EXPECT_EQ(failures.shown.size(), c.changed && c.answer == SaveAnswer::Save && c.save == Save::Failed ? 1u : 0u);
}

// The shape of every command's cases: unchanged, then changed with each answer and
// each end of the save.
#define COMMAND_CASES(cmd)                                                                   \
    Case{#cmd "Unchanged", Command::cmd, false, SaveAnswer::Cancel, Save::Written, true},    \
        Case{#cmd "DontSave", Command::cmd, true, SaveAnswer::DontSave, Save::Written, true}, \
        Case{#cmd "Cancel", Command::cmd, true, SaveAnswer::Cancel, Save::Written, false},   \
        Case{#cmd "Saved", Command::cmd, true, SaveAnswer::Save, Save::Written, true},       \
        Case{#cmd "SaveCancelled", Command::cmd, true, SaveAnswer::Save, Save::Cancelled, false}, \
        Case{#cmd "SaveFailed", Command::cmd, true, SaveAnswer::Save, Save::Failed, false}

// Five commands with six cases each give thirty instances, each named by caseName.
INSTANTIATE_TEST_SUITE_P(EachCommand, ChiSquareUnsavedChanges,
                         ::testing::Values(COMMAND_CASES(Exit), COMMAND_CASES(Close), COMMAND_CASES(Esc),
                                           COMMAND_CASES(New), COMMAND_CASES(Load)),
                         caseName);

#undef COMMAND_CASES

// What counts as a change: typing, pasting, deleting, computing; what does not:
// moving about, a load, a save, "新建".
TEST_F(ChiSquareUnsavedChanges, ChangesAreWhatTheUserPutIntoTheDocument)
{
    // Each check reads the state left by the steps before it. The save clears the typed count's
    // change, so the computation's change is seen on its own, and 新建 clears it again before a name
    // is added.
    dialogs.openPath = kFixture;
    wintest::clickCell(*form->sGrid, 1, 1);
    EXPECT_FALSE(form->documentChanged()) << "a click";
    wintest::click(form->bLoad);
    EXPECT_FALSE(form->documentChanged()) << "a load";
    wintest::typeCell(*form->sGrid, 1, 1, "7");
    EXPECT_TRUE(form->documentChanged()) << "a typed count";
    dialogs.savePath = folder.file("saved.ks3");
    wintest::click(form->bSave);
    EXPECT_FALSE(form->documentChanged()) << "a save";
    wintest::click(form->bCalc);
    EXPECT_TRUE(form->documentChanged()) << "a computation";
    wintest::click(form->bNew);
    EXPECT_FALSE(form->documentChanged()) << "新建";
    addName("东");
    EXPECT_TRUE(form->documentChanged()) << "a name added";
}

} // namespace
