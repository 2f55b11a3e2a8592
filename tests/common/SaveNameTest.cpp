// The save command every tool shares: the name proposed once, the dialog, the lines
// made and written only for a chosen path.
#include "common/Controls.h"
#include "common/Failure.h"
#include "common/SaveName.h"
#include "common/Sheet.h"
#include "common/TextFile.h"
#include "support/TempFolder.h"
#include "support/TestControls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(SaveName, JoinsTheNamesAndNeverMakesAPath)
{
    common::Sheet sheet(4, 4, 1, 1);
    sheet.setCell(0, 1, "东");
    sheet.setCell(0, 2, "冬");
    sheet.setCell(0, 3, "钟");
    EXPECT_EQ(common::proposedSaveName(sheet, 1, 3, ".ks3"), "东冬钟.ks3");
    EXPECT_EQ(common::proposedSaveName(sheet, 1, 0, ".ks3"), ".ks3");
    EXPECT_EQ(common::proposedSaveName(sheet, 1, 0, ".ks2"), ".ks2");
    // Each "/" and "\" becomes "_", so that not even ".." leads into another folder.
    sheet.setCell(0, 2, "../a\\b");
    EXPECT_EQ(common::proposedSaveName(sheet, 1, 3, ".ks"), "东.._a_b钟.ks");
    sheet.setCell(0, 2, "a/b");
    sheet.setCell(0, 3, "c\\d");
    EXPECT_EQ(common::proposedSaveName(sheet, 1, 3, ".ks3"), "东a_bc_d.ks3");
}

class SaveThroughDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        sheet.setCell(0, 1, "东");
        sheet.setCell(0, 2, "冬");
    }
    std::string path(const std::string& name) const { return folder.file(name); }

    void save()
    {
        common::saveThroughDialog(dialogs, saveFileName, sheet, 2, ".ks3", [this] {
            ++linesMade;
            return std::vector<std::string>{"2", sheet.cell(0, 1), sheet.cell(0, 2)};
        });
    }

    testsupport::TempFolder folder;
    common::Sheet sheet{2, 3, 1, 1};
    testsupport::ScriptedFileChooser dialogs;
    std::string saveFileName;
    int linesMade = 0;
};

TEST_F(SaveThroughDialog, ProposesOnceAndKeepsTheChosenName)
{
    dialogs.savePath = path("first.ks3");
    save();
    EXPECT_EQ(dialogs.lastProposed, "东冬.ks3");
    EXPECT_EQ(saveFileName, path("first.ks3"));
    common::LineReader written = common::readTextFile(path("first.ks3"), common::LineEnd::CR);
    EXPECT_EQ(written.next(), "2");
    EXPECT_EQ(written.next(), "东");
    EXPECT_EQ(written.next(), "冬");
    EXPECT_TRUE(written.atEnd());

    // The names change; the dialog still offers the file of the document.
    sheet.setCell(0, 1, "江");
    save();
    EXPECT_EQ(dialogs.lastProposed, path("first.ks3"));
    EXPECT_EQ(linesMade, 2);
}

TEST_F(SaveThroughDialog, CancelKeepsTheProposalAndWritesNothing)
{
    dialogs.savePath.reset();
    save();
    EXPECT_EQ(saveFileName, "东冬.ks3");
    EXPECT_EQ(linesMade, 0);
    EXPECT_TRUE(testsupport::folderEntries(folder.path()).empty());

    // The proposal stays even when the names change before the next try.
    sheet.setCell(0, 1, "江");
    save();
    EXPECT_EQ(dialogs.lastProposed, "东冬.ks3");
}

TEST_F(SaveThroughDialog, AFailedWriteThrowsAndTheChosenNameStays)
{
    dialogs.savePath = path("missing/folder.ks3");
    EXPECT_THROW(save(), common::Failure);
    EXPECT_EQ(saveFileName, path("missing/folder.ks3"));
}

} // namespace
