/*
 * Tests saving and loading chi-square sheets through scripted dialogs and a temporary folder. The
 * load helper sets the open path, calls doc.load and returns the failure's message, empty on
 * success, so a test can check both the message and the document left behind. Saved files are read
 * back as raw bytes or converted from GB18030 to UTF-8; loads use fixture files under the ks3
 * folder or files a test writes itself. A saved file holds the rhyme count, one name per line,
 * then the lower triangle row by row, each line ending in CR LF.
 */
#include "DocumentFixture.h"

#include "common/Failure.h"
#include "common/Gb18030.h"
#include "common/TextFile.h"
#include "support/Bytes.h"
#include "support/TempFolder.h"
#include "support/TestControls.h"
#include "support/WriteFaults.h"

#include <cerrno>
#include <string>

namespace {

using testsupport::readBytes;
using testsupport::writeBytes;

// The fixture root comes from KES_FIXTURES, set at build time; ks3 files sit in its ks3 subfolder.
std::string fixture(const std::string& name)
{
    return std::string(KES_FIXTURES) + "/ks3/" + name;
}

class ChiSquareFile : public ChiSquareDocument {
protected:
    // A path inside this test's temporary folder.
    std::string path(const std::string& name) const { return folder.file(name); }

    // Loads through the open dialog; the failure's message, or empty.
    std::string load(const std::string& file)
    {
        dialogs.openPath = file;
        try {
            doc.load(dialogs);
        } catch (const common::Failure& failure) {
            return failure.message();
        }
        return {};
    }

    testsupport::TempFolder folder;
    // Scripted dialog answers: openPath and savePath give the chosen files, unset meaning cancel,
    // and lastProposed records the name the last save offered.
    testsupport::ScriptedFileChooser dialogs;
};

// ---- save ----------------------------------------------------------------

TEST_F(ChiSquareFile, SaveWritesCountNamesAndTriangleInGbkWithCrLf)
{
    addNames({"东", "冬"});
    setCounts({"5", "0", "3"});
    doc.sGrid.setCell(2, 1, "8"); // figures are not saved
    dialogs.savePath = path("a.ks3");
    doc.save(dialogs);
    // Every line ends in CR LF, the last included; the counts follow the names in triangle order.
    EXPECT_EQ(readBytes(path("a.ks3")), "2\r\n\xB6\xAB\r\n\xB6\xAC\r\n5\r\n0\r\n3\r\n");
}

// Counts are written exactly as they stand, 33x included, in the order [1, 1]; [1, 2], [2, 2]; [1,
// 3], [2, 3], [3, 3].
TEST_F(ChiSquareFile, SaveWritesCountsAsTheyStandAndTheTriangleRowByRow)
{
    addNames({"东", "冬", "钟"});
    setCounts({"11", "12", "22", "13", "23", "33x"});
    dialogs.savePath = path("b.ks3");
    doc.save(dialogs);
    EXPECT_EQ(common::gb18030ToUtf8(readBytes(path("b.ks3"))),
              "3\r\n东\r\n冬\r\n钟\r\n11\r\n12\r\n22\r\n13\r\n23\r\n33x\r\n");
}

TEST_F(ChiSquareFile, AnEmptySheetSavesAsASingleZero)
{
    // With no rhyme only the count line is written, and the proposed name is the bare extension,
    // as there are no names to join.
    dialogs.savePath = path("empty.ks3");
    doc.save(dialogs);
    EXPECT_EQ(dialogs.lastProposed, ".ks3");
    EXPECT_EQ(readBytes(path("empty.ks3")), "0\r\n");
}

// Before any path is chosen the proposal joins the rhyme names; afterwards later saves offer the
// chosen path even when the names change, and newDocument brings back the joined names.
TEST_F(ChiSquareFile, TheFirstSaveProposesTheNamesAndLaterOnesTheChosenPath)
{
    addNames({"东", "冬", "钟"});
    dialogs.savePath = path("chosen.ks3");
    doc.save(dialogs);
    EXPECT_EQ(dialogs.lastProposed, "东冬钟.ks3");
    EXPECT_EQ(doc.saveFileName, path("chosen.ks3"));

    addNames({"江"});
    doc.sGrid.selectCell(1, 1);
    doc.deleteRhyme();
    doc.save(dialogs);
    EXPECT_EQ(dialogs.lastProposed, path("chosen.ks3"));

    doc.newDocument();
    addNames({"阳"});
    doc.save(dialogs);
    EXPECT_EQ(dialogs.lastProposed, "阳.ks3");
}

TEST_F(ChiSquareFile, ACancelledSaveKeepsTheBuiltNameAndWritesNothing)
{
    // A cancelled save still records the joined name, so the next save proposes 东冬.ks3 although 钟
    // was added since, and no file is written.
    addNames({"东", "冬"});
    doc.save(dialogs); // savePath unset: cancel
    EXPECT_EQ(doc.saveFileName, "东冬.ks3");
    addNames({"钟"});
    doc.save(dialogs);
    EXPECT_EQ(dialogs.lastProposed, "东冬.ks3");
    EXPECT_TRUE(testsupport::folderEntries(folder.path()).empty());
}

TEST_F(ChiSquareFile, TheProposedNameNeverLeadsIntoAnotherFolder)
{
    // Slashes and backslashes become underscores while dots stay, so a/b and ..\c join to
    // a_b.._c.ks3.
    addNames({"a/b", "..\\c"});
    doc.save(dialogs);
    EXPECT_EQ(dialogs.lastProposed, "a_b.._c.ks3");
}

TEST_F(ChiSquareFile, AFailedSaveLeavesTheOldFileWhole)
{
    writeBytes(path("old.ks3"), "1\r\nold\r\n4\r\n");
    addNames({"东", "冬"});
    setCounts({"5", "0", "3"});
    dialogs.savePath = path("old.ks3");
    // Writes fail with ENOSPC after four succeed, which the save reports as Disk full.
    testsupport::failWritesAfter(4, ENOSPC);
    std::string message;
    try {
        doc.save(dialogs);
    } catch (const common::Failure& failure) {
        message = failure.message();
    }
    // Cleared right after the save so the injected failure reaches no later file work.
    testsupport::clearWriteFailure();
    EXPECT_EQ(message, "Disk full");
    // The old file keeps its bytes, while saveFileName already holds the chosen path.
    EXPECT_EQ(readBytes(path("old.ks3")), "1\r\nold\r\n4\r\n");
    EXPECT_EQ(doc.saveFileName, path("old.ks3"));
}

// ---- load ----------------------------------------------------------------

TEST_F(ChiSquareFile, ACancelledLoadChangesNothing)
{
    addNames({"东"});
    doc.saveFileName = "x.ks3";
    // With openPath reset the load is cancelled and neither the rhymes nor the save name change.
    dialogs.openPath.reset();
    doc.load(dialogs);
    EXPECT_EQ(doc.nYun, 1);
    EXPECT_EQ(doc.saveFileName, "x.ks3");
}

TEST_F(ChiSquareFile, LoadRebuildsTheSheetAndComputes)
{
    // Both line ends give the same document.
    for (const char* file : {"dongdong_crlf.ks3", "dongdong_lf.ks3"}) {
        // Each fixture starts from a three-rhyme sheet with typed text, so the checks show the
        // load replaces the sheet, computes the figure at [2, 1] and empties the edit box.
        doc.newDocument();
        addNames({"旧", "的", "韵"});
        eYun.value = "typed";
        ASSERT_EQ(load(fixture(file)), "") << file;
        EXPECT_EQ(doc.nYun, 2) << file;
        EXPECT_EQ(doc.sGrid.colCount(), 3) << file;
        EXPECT_EQ(names(), "东|冬|") << file;
        EXPECT_EQ(doc.sGrid.cell(1, 1), "5") << file;
        EXPECT_EQ(doc.sGrid.cell(1, 2), "0") << file;
        EXPECT_EQ(doc.sGrid.cell(2, 2), "3") << file;
        EXPECT_EQ(doc.sGrid.cell(2, 1), "8") << file;
        EXPECT_EQ(doc.saveFileName, fixture(file)) << file;
        EXPECT_EQ(eYun.value, "") << file;
    }
}

TEST_F(ChiSquareFile, LoadStopsTheDataAtCtrlZ)
{
    ASSERT_EQ(load(fixture("ctrlz.ks3")), "");
    // [2, 2] lies after the Ctrl-Z: it reads as empty and is cleaned to 0.
    EXPECT_EQ(doc.sGrid.cell(1, 2), "1");
    EXPECT_EQ(doc.sGrid.cell(2, 2), "0");
}

TEST_F(ChiSquareFile, ALineOneOfZeroOrLessLeavesTheEmptySheet)
{
    // A first line of zero or less leaves the empty two by two sheet, yet the save name still
    // becomes the loaded file.
    for (const char* file : {"count_zero.ks3", "count_negative.ks3"}) {
        doc.newDocument();
        addNames({"旧", "韵"});
        doc.sGrid.setCell(1, 1, "9");
        eYun.value = "typed";
        ASSERT_EQ(load(fixture(file)), "") << file;
        EXPECT_EQ(doc.nYun, 0) << file;
        EXPECT_EQ(doc.sGrid.colCount(), 2) << file;
        EXPECT_EQ(doc.sGrid.rowCount(), 2) << file;
        for (int c = 0; c < 2; ++c)
            for (int r = 0; r < 2; ++r)
                EXPECT_EQ(doc.sGrid.cell(c, r), "") << file << " " << c << "," << r;
        EXPECT_EQ(eYun.value, "typed") << file; // no name line was read
        EXPECT_EQ(doc.saveFileName, fixture(file)) << file;
    }
}

TEST_F(ChiSquareFile, AnEmptyNameLineAddsNoRhymeAndTheTriangleFollowsTheNames)
{
    // The empty name line adds no rhyme, and the triangle that follows is read for the two rhymes
    // actually added.
    ASSERT_EQ(load(fixture("second_name_empty.ks3")), "");
    EXPECT_EQ(doc.nYun, 2);
    EXPECT_EQ(names(), "东|钟|");
    EXPECT_EQ(doc.sGrid.cell(1, 1), "5");
    EXPECT_EQ(doc.sGrid.cell(1, 2), "1");
    EXPECT_EQ(doc.sGrid.cell(2, 2), "4");
}

TEST_F(ChiSquareFile, AFileEndingAfterTheNamesGivesZeroCountsAndNoFigures)
{
    // With no count lines left, every lower-triangle cell reads as 0 and the cells above the
    // diagonal, where figures go, stay empty.
    ASSERT_EQ(load(fixture("ends_after_names.ks3")), "");
    EXPECT_EQ(doc.nYun, 3);
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(doc.sGrid.cell(c, r), c <= r ? "0" : "") << c << "," << r;
}

TEST_F(ChiSquareFile, AFileEndingAmongTheNamesStillEmptiesTheEditBox)
{
    // A file ending right after its count line adds no rhyme, but the edit box is still emptied
    // and focused.
    writeBytes(path("short.ks3"), "3\r\n");
    eYun.value = "typed";
    ASSERT_EQ(load(path("short.ks3")), "");
    EXPECT_EQ(doc.nYun, 0);
    EXPECT_EQ(eYun.value, "");
    EXPECT_GE(eYun.focusCount, 1);
}

TEST_F(ChiSquareFile, AHugeLineOneWithAFewLinesLoadsAtOnce)
{
    ASSERT_EQ(load(fixture("count_huge.ks3")), "");
    // Every line after line 1 is a name; no count lines are left.
    EXPECT_EQ(doc.nYun, 5);
    EXPECT_EQ(names(), "东|冬|5|0|3|");
    EXPECT_EQ(doc.sGrid.cell(1, 1), "0");
    // The names are read only as far as the file has lines, not the 2147483647
    // line 1 asks for: the rest are known to be empty.
    common::LineReader lines = common::readTextFile(fixture("count_huge.ks3"), common::LineEnd::LF);
    // readKs3 is called directly to see how many name lines it kept and that it marked them as cut
    // short.
    const chisquare::Ks3Contents contents = chisquare::readKs3(lines, chisquare::Document::kMaxRhymes);
    EXPECT_EQ(contents.names.lines.size(), 5u);
    EXPECT_TRUE(contents.names.cutShort);
}

TEST_F(ChiSquareFile, AComputeFailureAtTheEndKeepsTheLoadedSheet)
{
    // The compute failure becomes the load's message, yet the rhymes, the earlier figures and the
    // save name from the file stay.
    EXPECT_EQ(load(fixture("three_rhymes_fail.ks3")), "Invalid floating point operation");
    EXPECT_EQ(doc.nYun, 3);
    EXPECT_EQ(names(), "东|冬|钟|");
    EXPECT_EQ(doc.sGrid.cell(2, 1), "0.194");
    EXPECT_EQ(doc.sGrid.cell(3, 1), "6.368");
    EXPECT_EQ(doc.sGrid.cell(3, 2), "");
    EXPECT_EQ(doc.saveFileName, fixture("three_rhymes_fail.ks3"));
}

// Builds a file text with names r1 to rN, its first line counting them plus the optional empty
// line that follows it.
std::string manyRhymes(int names, bool withEmptyLine)
{
    std::string text = std::to_string(names + (withEmptyLine ? 1 : 0)) + "\r\n";
    if (withEmptyLine)
        text += "\r\n";
    for (int i = 1; i <= names; ++i)
        text += "r" + std::to_string(i) + "\r\n";
    return text;
}

// A load that fails on the file itself leaves the document exactly as it was.
TEST_F(ChiSquareFile, AFileThatCannotBeTakenChangesNothing)
{
    // One name over kMaxRhymes, to reach the load's limit message.
    writeBytes(path("too_many.ks3"), manyRhymes(chisquare::Document::kMaxRhymes + 1, false));
    const std::pair<std::string, std::string> cases[] = {
        {path("missing.ks3"), "File not found"},
        {fixture("count_not_integer.ks3"), "'2对' is not a valid integer value"},
        {path("too_many.ks3"), "文件中的韵超过 2000 个，无法载入"},
    };
    // Each case starts from a sheet with names, an uncleaned count, a figure, a current cell, a
    // save name, edit text and a caption, all of which must survive the failed load.
    for (const auto& [file, message] : cases) {
        doc.newDocument();
        addNames({"江", "阳"});
        setCounts({"1", "2对", "3"});
        doc.sGrid.setCell(2, 1, "old");
        doc.sGrid.selectCell(2, 2);
        doc.saveFileName = "mine.ks3";
        eYun.value = "typed";
        bDelete.caption = "caption";

        EXPECT_EQ(load(file), message);
        EXPECT_EQ(doc.nYun, 2) << file;
        EXPECT_EQ(names(), "江|阳|") << file;
        EXPECT_EQ(doc.sGrid.cell(1, 2), "2对") << file;
        EXPECT_EQ(doc.sGrid.cell(2, 1), "old") << file;
        EXPECT_EQ(doc.sGrid.col(), 2) << file;
        EXPECT_EQ(doc.sGrid.row(), 2) << file;
        EXPECT_EQ(doc.saveFileName, "mine.ks3") << file;
        EXPECT_EQ(eYun.value, "typed") << file;
        EXPECT_EQ(bDelete.caption, "caption") << file;
    }
}

TEST_F(ChiSquareFile, TheLimitCountsOnlyTheRhymesAFileAdds)
{
    // 2000 names and one empty line: 2000 rhymes, still within the limit.
    writeBytes(path("limit.ks3"), manyRhymes(chisquare::Document::kMaxRhymes, true));
    ASSERT_EQ(load(path("limit.ks3")), "");
    EXPECT_EQ(doc.nYun, 2000);
    // The last name lands in row 2000, showing the empty line took no row.
    EXPECT_EQ(doc.sGrid.cell(0, 2000), "r2000");
}

TEST_F(ChiSquareFile, SaveAndLoadGiveBackNamesCountsAndFigures)
{
    // The names include a character outside the basic plane and one with a space; the raw count
    // 12对 is saved as typed but comes back as 12 once the load computes, and the figures match.
    addNames({"东", "𠀀", "a b"});
    setCounts({"12对", "0", "3", "1", "2", "7"});
    doc.compute();
    const std::string figures = doc.sGrid.cell(2, 1) + doc.sGrid.cell(3, 1) + doc.sGrid.cell(3, 2);
    doc.sGrid.setCell(1, 1, "12对"); // typed again after the computation: saved raw
    dialogs.savePath = path("round.ks3");
    doc.save(dialogs);

    chisquare::Document other;
    dialogs.openPath = path("round.ks3");
    other.load(dialogs);
    EXPECT_EQ(other.nYun, 3);
    for (int r = 0; r <= 3; ++r)
        for (int c = 0; c <= 3; ++c) {
            if (c == 1 && r == 1)
                continue; // typed again after the computation; checked below
            EXPECT_EQ(other.sGrid.cell(c, r), doc.sGrid.cell(c, r)) << c << "," << r;
        }
    EXPECT_EQ(other.sGrid.cell(1, 1), "12");
    EXPECT_EQ(other.sGrid.cell(2, 1) + other.sGrid.cell(3, 1) + other.sGrid.cell(3, 2), figures);
    EXPECT_EQ(other.saveFileName, path("round.ks3"));
}

} // namespace

namespace {

// A load first shrinks the sheet, which moves the current cell onto an emptied row;
// the caption then names the rhyme the file put into that row.
TEST_F(ChiSquareFile, AfterALoadTheCaptionNamesTheLoadedRhymeOfTheCurrentRow)
{
    addNames({"甲", "乙", "丙"});
    doc.sGrid.selectCell(2, 2);
    ASSERT_EQ(bDelete.caption, "删除\"乙\"");
    testsupport::writeGb18030(path("two.ks3"), "2\r\n东\r\n冬\r\n1\r\n2\r\n3\r\n");
    ASSERT_EQ(load(path("two.ks3")), "");
    // The current cell lands in row 1, and the caption names 东, the rhyme the file put there.
    EXPECT_EQ(doc.sGrid.row(), 1);
    EXPECT_EQ(bDelete.caption, "删除\"东\"");
}

} // namespace
