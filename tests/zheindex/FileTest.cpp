// The .ks2 file: saving, loading through real files in a temporary folder, and the
// guarantees of a failed load.
#include "DocumentFixture.h"

#include "common/Failure.h"
#include "support/Bytes.h"
#include "support/TempFolder.h"
#include "support/TestControls.h"

#include <string>
#include <vector>

namespace {

using testsupport::readBytes;

// The 甲乙丙 sheet as its file holds it, names in GBK.
const std::string kJiaYiBingBytes =
    "3\r\n300\r\n\xBC\xD7\r\n\xD2\xD2\r\n\xB1\xFB\r\n30\r\n0\r\n25\r\n18\r\n3\r\n22\r\n";

// Files go to a temporary folder; the scripted chooser stands in for the open and save dialogs and
// returns openPath or savePath, and leaving one unset acts as a cancel.
class ZheIndexFile : public ZheIndexDocument {
protected:
    std::string pathOf(const std::string& name) const { return folder.file(name); }

    // Writes a file as the tools do: the text encoded as GB18030.
    std::string write(const std::string& name, const std::string& text) const
    {
        const std::string path = pathOf(name);
        testsupport::writeGb18030(path, text);
        return path;
    }

    void saveAs(const std::string& path)
    {
        dialogs.savePath = path;
        doc.save(dialogs);
    }

    void loadFrom(const std::string& path)
    {
        dialogs.openPath = path;
        doc.load(dialogs);
    }

    // Returns the failure's message, or "no failure" if the load went through.
    std::string loadFailure(const std::string& path)
    {
        try {
            loadFrom(path);
        } catch (const common::Failure& f) {
            return f.message();
        }
        return "no failure";
    }

    testsupport::TempFolder folder;
    testsupport::ScriptedFileChooser dialogs;
};

// The proposed name is the names joined plus .ks2. The file holds nZhe, nZzs, the names and the
// counts row by row, one per CRLF line; totals and indexes are not written.
TEST_F(ZheIndexFile, TheJiaYiBingSheetIsSavedByteForByte)
{
    buildJiaYiBing();
    doc.compute();
    const std::string path = pathOf("jiayibing.ks2");
    saveAs(path);
    EXPECT_EQ(dialogs.lastProposed, "甲乙丙.ks2");
    EXPECT_EQ(doc.saveFileName, path);
    EXPECT_EQ(readBytes(path), kJiaYiBingBytes);
}

TEST_F(ZheIndexFile, SaveWritesTheCounterAndTheCountsAsTheyStand)
{
    addNames({"甲", "乙"});
    enterTotal("300");
    doc.sGrid.setCell(1, 0, " 3OO"); // the file takes nZzs, not the cell
    setCounts({"1,2", "", "x"});
    const std::string path = pathOf("raw.ks2");
    saveAs(path);
    EXPECT_EQ(readBytes(path), "2\r\n300\r\n\xBC\xD7\r\n\xD2\xD2\r\n1,2\r\n\r\nx\r\n");
}

// With no zhe the proposed name is just .ks2 and the file has only its two counter lines.
TEST_F(ZheIndexFile, SaveWithoutZheWritesTwoLines)
{
    enterTotal("42");
    const std::string path = pathOf("empty.ks2");
    saveAs(path);
    EXPECT_EQ(dialogs.lastProposed, ".ks2");
    EXPECT_EQ(readBytes(path), "0\r\n42\r\n");
}

// A cancelled save still sets saveFileName to the proposed name, and later saves propose it again
// even after more names are added; after newDocument the name comes from the names once more.
TEST_F(ZheIndexFile, CancelledSaveKeepsTheProposedNameForLaterSaves)
{
    addNames({"甲", "乙"});
    doc.save(dialogs); // savePath unset: the user cancels
    EXPECT_EQ(doc.saveFileName, "甲乙.ks2");

    addNames({"丙"});
    doc.save(dialogs);
    EXPECT_EQ(dialogs.lastProposed, "甲乙.ks2");

    doc.newDocument();
    addNames({"丁"});
    doc.save(dialogs);
    EXPECT_EQ(dialogs.lastProposed, "丁.ks2");
}

// The write fails because the folder does not exist; the failure propagates, but the chosen path
// is still kept as saveFileName.
TEST_F(ZheIndexFile, FailedSaveKeepsTheChosenName)
{
    addNames({"甲"});
    const std::string path = pathOf("missing-folder/甲.ks2");
    EXPECT_THROW(saveAs(path), common::Failure);
    EXPECT_EQ(doc.saveFileName, path);
}

// KES_FIXTURES points at the stored test files. A load computes the sheet after reading it, then
// empties and focuses the edit box.
TEST_F(ZheIndexFile, TheJiaYiBingFileLoadsAndComputes)
{
    const std::string path = std::string(KES_FIXTURES) + "/ks2/jiayibing.ks2";
    ASSERT_EQ(readBytes(path), kJiaYiBingBytes);
    eYun.setText("typed");
    loadFrom(path);
    EXPECT_EQ(rows(), kJiaYiBingComputed);
    EXPECT_EQ(doc.nZhe, 3);
    EXPECT_EQ(doc.nZzs, 300);
    EXPECT_EQ(doc.saveFileName, path);
    EXPECT_EQ(eYun.value, "");
    EXPECT_GT(eYun.focusCount, 0);
}

struct LoadCase {
    const char* what;
    std::string bytes;
    Rows sheet;
    int nZhe;
    int nZzs;
};

TEST_F(ZheIndexFile, LoadEdgeCases)
{
    const LoadCase cases[] = {
        {"line 1 zero: only line 2 is read", "0\r\n300\r\n甲\r\n5\r\n", {"|300|", "||"}, 0, 300},
        {"line 1 negative", "-2\r\n7\r\n甲\r\n", {"|7|", "||"}, 0, 7},
        {"line 2 keeps its blank in the sheet", "1\r\n 300\r\n甲\r\n4\r\n", {"| 300|甲", "甲|8|4"}, 1, 300},
        {"an empty name adds no zhe; the counts fill the zhe added",
         "3\r\n10\r\n甲\r\n\r\n丙\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n",
         {"|10|甲|丙", "甲|4|1|0.6", "丙|8|2|3"}, 2, 10},
        {"file ends in the counts", "2\r\n10\r\n甲\r\n乙\r\n5\r\n",
         {"|10|甲|乙", "甲|10|5|0", "乙|0|0|0"}, 2, 10},
        {"file ends in the names", "3\r\n10\r\n甲\r\n", {"|10|甲", "甲|0|0"}, 1, 10},
        {"last line without its line end", "1\r\n10\r\n甲\r\n-5", {"|10|甲", "甲|10|5"}, 1, 10},
        {"huge line 1 on a short file", "2147483647\r\n1\r\n甲\r\n乙\r\n", {"|1|甲|乙", "甲|0|0|0", "乙|0|0|0"}, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty document and overwrites the same case.ks2 file.
        doc.newDocument();
        loadFrom(write("case.ks2", c.bytes));
        EXPECT_EQ(rows(), c.sheet);
        EXPECT_EQ(doc.nZhe, c.nZhe);
        EXPECT_EQ(doc.nZzs, c.nZzs);
    }
}

TEST_F(ZheIndexFile, EditBoxIsEmptiedOnlyWhenANameLineWasRead)
{
    eYun.setText("typed");
    loadFrom(write("none.ks2", "0\r\n1\r\n"));
    EXPECT_EQ(eYun.value, "typed");

    loadFrom(write("cut.ks2", "1\r\n1\r\n"));
    EXPECT_EQ(eYun.value, "");
    EXPECT_EQ(eYun.focusCount, 1);
}

TEST_F(ZheIndexFile, TotalLineWithABlankIsSavedAsItsValue)
{
    loadFrom(write("blank.ks2", "1\r\n 300\r\n甲\r\n4\r\n"));
    doc.saveFileName.clear();
    const std::string path = pathOf("again.ks2");
    saveAs(path);
    EXPECT_EQ(readBytes(path), "1\r\n300\r\n\xBC\xD7\r\n4\r\n");
}

struct FailedLoad {
    const char* what;
    std::string bytes; // empty: no file at all
    std::string message;
};

TEST_F(ZheIndexFile, FailedLoadChangesNothing)
{
    std::string tooMany = "2001\r\n0\r\n";
    for (int i = 0; i < 2001; ++i)
        tooMany += "辙" + std::to_string(i) + "\r\n";

    const FailedLoad cases[] = {
        {"no file", "", "File not found"},
        {"line 1 not a number", "three\r\n300\r\n", "'three' is not a valid integer value"},
        {"line 1 empty", "\r\n300\r\n", "'' is not a valid integer value"},
        {"line 2 not a number", "1\r\n300 \r\n甲\r\n", "'300 ' is not a valid integer value"},
        {"line 2 missing", "1", "'' is not a valid integer value"},
        {"LF line ends make line 1 the whole text", "1\n300\n甲\n4\n", "'1\n300\n甲\n4\n' is not a valid integer value"},
        {"too many zhe", tooMany, "文件中的辙超过 2000 个，无法载入"},
    };
    buildJiaYiBing();
    doc.compute();
    doc.saveFileName = "old.ks2";
    eYun.setText("typed");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = c.bytes.empty() ? pathOf("absent.ks2") : write("bad.ks2", c.bytes);
        EXPECT_EQ(loadFailure(path), c.message);
        EXPECT_EQ(rows(), kJiaYiBingComputed);
        EXPECT_EQ(doc.nZhe, 3);
        EXPECT_EQ(doc.nZzs, 300);
        EXPECT_EQ(doc.saveFileName, "old.ks2");
        EXPECT_EQ(eYun.value, "typed");
    }
}

// 2001 declared, one empty line and 2000 names: the limit counts the zhe actually added, so all
// 2000 load, the last in row 2000 with total 0.
TEST_F(ZheIndexFile, LimitCountsOnlyTheNamesThatAddAZhe)
{
    // 2000 names and an empty line: every one of the 2000 zhe is taken.
    std::string file = "2001\r\n0\r\n\r\n";
    for (int i = 0; i < 2000; ++i)
        file += "辙" + std::to_string(i) + "\r\n";
    loadFrom(write("limit.ks2", file));
    EXPECT_EQ(doc.nZhe, 2000);
    EXPECT_EQ(doc.sGrid.cell(0, 2000), "辙1999");
    EXPECT_EQ(doc.sGrid.cell(1, 2000), "0");
}

TEST_F(ZheIndexFile, CancelledLoadDoesNothing)
{
    buildJiaYiBing();
    doc.saveFileName = "old.ks2";
    // openPath is unset, so the open is cancelled and nothing changes.
    doc.load(dialogs);
    EXPECT_EQ(doc.nZhe, 3);
    EXPECT_EQ(doc.saveFileName, "old.ks2");
}

// The read succeeds and only the final compute fails: the loaded sheet and file name remain, every
// count is cleaned, and 甲's total (2 x 1 + 2 = 4) is written before the count 99999999999 fails
// 乙's total.
TEST_F(ZheIndexFile, ComputeFailureAtTheEndKeepsTheLoadedSheet)
{
    buildJiaYiBing();
    const std::string path = write("big.ks2", "2\r\n10\r\n甲\r\n乙\r\n1\r\n2\r\n99999999999\r\n");
    EXPECT_EQ(loadFailure(path), "'99999999999' is not a valid integer value");
    EXPECT_EQ(rows(), (Rows{"|10|甲|乙", "甲|4|1|", "乙||2|99999999999"}));
    EXPECT_EQ(doc.nZhe, 2);
    EXPECT_EQ(doc.nZzs, 10);
    EXPECT_EQ(doc.saveFileName, path);
}

TEST_F(ZheIndexFile, RoundTripKeepsNamesOutsideGbk)
{
    addNames({"𠀀", "甲", "a b"});
    enterTotal("1000");
    setCounts({"12", "3x", "4", "5", "", "7"});
    doc.compute();
    const Rows computed = rows();
    const std::string path = pathOf("round.ks2");
    saveAs(path);
    // 𠀀 has no GBK code: GB18030 gives it four bytes.
    EXPECT_NE(readBytes(path).find("\r\n\x95\x32\x82\x36\r\n"), std::string::npos);

    // The document is emptied first, so what rows() shows afterwards comes from the file alone.
    doc.newDocument();
    loadFrom(path);
    EXPECT_EQ(rows(), computed);
    EXPECT_EQ(doc.nZzs, 1000);
    EXPECT_EQ(doc.saveFileName, path);
}

} // namespace
