// The .ks file: save, load, the save proposal, and what a bad file may not do.
#include "RhymeTestSupport.h"

#include "common/Failure.h"
#include "support/Bytes.h"
#include "support/TempFolder.h"
#include "support/TestControls.h"

#include <gtest/gtest.h>

#include <string>

using rhymetest::cells;
using rhymetest::Doc;
using rhymetest::Rows;
using testsupport::readBytes;
using testsupport::writeGb18030;
using testsupport::TempFolder;

namespace {

// KES_FIXTURES names the fixture folder; this file holds the expected bytes of the document built
// below.
const std::string kDongDongYang = std::string(KES_FIXTURES) + "/ks/dongdong_yang.ks";

// The 东冬阳 document: 东 and 冬 in-group, 阳 out-of-group, one data group.
void buildDongDongYang(Doc& doc)
{
    doc.bzy({"东", "冬"}).fbzy({"阳"});
    // 东 and 冬 take pair columns 2 and 3 and 阳 row 3; the one group holds a value for each pair 东,东
    // 冬,东 冬,冬.
    doc.grid({{2, 1, "12"}, {2, 2, "9"}, {3, 2, "15"}, {2, 3, "4"}, {3, 3, "1"}});
    doc.groups({{"5", "4", "6"}});
}

void save(Doc& doc, const std::string& path)
{
    testsupport::ScriptedFileChooser dialogs;
    dialogs.savePath = path;
    doc.d.save(dialogs);
}

void load(Doc& doc, const std::string& path)
{
    testsupport::ScriptedFileChooser dialogs;
    dialogs.openPath = path;
    doc.d.load(dialogs);
}

// Returns the Failure's message, or "no failure" when load returns normally, so each case compares
// one string.
std::string loadFailure(Doc& doc, const std::string& path)
{
    try {
        load(doc, path);
    } catch (const common::Failure& failure) {
        return failure.message();
    }
    return "no failure";
}

} // namespace

TEST(RhymeIndexFile, SaveWritesTheDongDongYangFileByteForByte)
{
    TempFolder dir;
    Doc doc;
    buildDongDongYang(doc);
    testsupport::ScriptedFileChooser dialogs;
    dialogs.savePath = dir.file("out.ks");
    doc.d.save(dialogs);
    // The proposal joins the in-group names 东 and 冬 and adds ".ks"; the chosen path then becomes
    // saveFileName.
    EXPECT_EQ(dialogs.lastProposed, "东冬.ks");
    EXPECT_EQ(doc.d.saveFileName, dir.file("out.ks"));
    EXPECT_EQ(readBytes(dir.file("out.ks")), readBytes(kDongDongYang));
    EXPECT_EQ(readBytes(kDongDongYang).size(), 47u); // the fixture itself is there
}

TEST(RhymeIndexFile, LoadRebuildsAndComputesTheDongDongYangFile)
{
    Doc doc;
    // A successful load is expected to empty the rhyme box.
    doc.eYun.setText("typed");
    load(doc, kDongDongYang);
    const auto& d = doc.d;
    EXPECT_EQ(d.nBzy, 2);
    EXPECT_EQ(d.nFbzy, 1);
    EXPECT_EQ(d.nGroup, 1);
    // Load computes after rebuilding: 东 totals 2·12 + 9 + 4 = 37, 冬 9 + 2·15 + 1 = 40, and 77 sums
    // those two; 合计 repeats the single group.
    EXPECT_EQ(cells(d.sGrid), (Rows{{"", "77", "东", "冬"},
                                    {"东", "37", "12", "49"},
                                    {"冬", "40", "9", "15"},
                                    {"阳", "5", "4", "1"}}));
    EXPECT_EQ(cells(d.sg), (Rows{{"", "东,东", "冬,东", "冬,冬"}, {"1", "5", "4", "6"}, {"合计", "5", "4", "6"}}));
    EXPECT_EQ(d.saveFileName, kDongDongYang);
    EXPECT_EQ(doc.eYun.value, "");
}

TEST(RhymeIndexFile, RoundTripThroughRealFilesKeepsNamesOutsideGbk)
{
    TempFolder dir;
    Doc original;
    // 𠀀 and 𠀁 lie outside GBK and need GB18030's four-byte form; the raw counts and group values
    // go into the file as typed.
    original.bzy({"𠀀", "东"}).fbzy({"阳", "𠀁韵"});
    original.grid({{2, 1, "3.5"}, {2, 2, "7"}, {3, 2, ""}, {2, 3, "1"}, {3, 3, "2"}, {2, 4, "x"}, {3, 4, "6"}});
    original.groups({{"1", "2", "3首"}, {"", "5", "6"}});
    save(original, dir.file("a.ks"));
    // 𠀀 is the four bytes 95 32 82 36 in the file.
    EXPECT_NE(readBytes(dir.file("a.ks")).find("\x95\x32\x82\x36"), std::string::npos);

    Doc loaded;
    load(loaded, dir.file("a.ks"));
    // Saved before any compute: the load cleans and computes what the file holds.
    original.d.compute();
    original.d.sumGroups();
    EXPECT_EQ(cells(loaded.d.sGrid), cells(original.d.sGrid));
    EXPECT_EQ(cells(loaded.d.sg), cells(original.d.sg));
    // "3.5" comes back cleaned to 35.
    EXPECT_EQ(loaded.d.sGrid.cell(2, 1), "35");
    EXPECT_EQ(loaded.d.sGrid.cell(0, 1), "𠀀");
    EXPECT_EQ(loaded.d.sGrid.cell(0, 4), "𠀁韵");

    // Saved again under the name it was loaded from, it loads the same once more.
    testsupport::ScriptedFileChooser dialogs;
    dialogs.savePath = dir.file("a.ks");
    loaded.d.save(dialogs);
    // Once loaded, the proposal is the full path the document came from, not a name built from its
    // rhymes.
    EXPECT_EQ(dialogs.lastProposed, dir.file("a.ks"));
    Doc again;
    load(again, dir.file("a.ks"));
    EXPECT_EQ(cells(again.d.sGrid), cells(loaded.d.sGrid));
    EXPECT_EQ(cells(again.d.sg), cells(loaded.d.sg));
}

TEST(RhymeIndexFile, SmallDocumentsAndTheirFiles)
{
    struct Case {
        const char* what;
        void (*build)(Doc&);
        const char* bytes;
        Rows sg;
    };
    const Case cases[] = {
        {"empty", [](Doc&) {}, "0\r\n0\r\n0\r\n", {{""}, {"合计"}}},
        {"groups without in-group rhymes",
         [](Doc& doc) { doc.fbzy({"yang"}).groups({{}, {}}); },
         "0\r\n1\r\nyang\r\n2\r\n",
         {{""}, {"1"}, {"2"}, {"合计"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        Doc doc;
        c.build(doc);
        save(doc, dir.file("s.ks"));
        EXPECT_EQ(readBytes(dir.file("s.ks")), c.bytes);
        Doc loaded;
        load(loaded, dir.file("s.ks"));
        EXPECT_EQ(cells(loaded.d.sg), c.sg);
        // sg has a header row and a 合计 row around one row per group.
        EXPECT_EQ(loaded.d.nGroup, static_cast<int>(c.sg.size()) - 2);
    }
}

TEST(RhymeIndexFile, AnEmptyNameLineAddsNoRhymeAndTheRestShifts)
{
    // The 东冬阳 file with the name 东 blanked by hand: one rhyme, one count line, and
    // the line after it (9) taken for the number of groups.
    TempFolder dir;
    writeGb18030(dir.file("blank.ks"), "2\r\n0\r\n\r\n冬\r\n12\r\n9\r\n15\r\n1\r\n5\r\n4\r\n6\r\n");
    Doc doc;
    load(doc, dir.file("blank.ks"));
    EXPECT_EQ(doc.d.nBzy, 1);
    EXPECT_EQ(doc.d.sGrid.cell(0, 1), "冬");
    EXPECT_EQ(doc.d.sGrid.cell(2, 1), "12");
    EXPECT_EQ(doc.d.nGroup, 9);
    // The nine groups take 15, 1, 5, 4 and 6 before the file ends, and the other four show 0; 合计
    // is their sum, 31.
    const char* column[] = {"冬,冬", "15", "1", "5", "4", "6", "0", "0", "0", "0", "31"};
    for (int r = 0; r < 11; ++r)
        EXPECT_EQ(doc.d.sg.cell(1, r), column[r]) << "row " << r;
}

TEST(RhymeIndexFile, AFileEndingInsideTheGroupValuesLoadsWithEmptyValues)
{
    TempFolder dir;
    // One in-group rhyme with count 4 and two groups, but only the value 7 before the file ends; 东
    // totals 2·4 = 8.
    writeGb18030(dir.file("short.ks"), "1\r\n0\r\n东\r\n4\r\n2\r\n7");
    Doc doc;
    load(doc, dir.file("short.ks"));
    EXPECT_EQ(cells(doc.d.sg), (Rows{{"", "东,东"}, {"1", "7"}, {"2", "0"}, {"合计", "7"}}));
    EXPECT_EQ(doc.d.sGrid.cell(1, 1), "8");
}

TEST(RhymeIndexFile, AFailingComputeKeepsTheLoadedDocumentAndSkipsTheGroupSum)
{
    // 东 has total 1, 冬 total 0: the pair's expected share is 0 / 0.
    TempFolder dir;
    // Counts 0, 0, 0 for the in-group pairs and 1, 0 for 阳 give 东 total 1 and 冬 0; the one group
    // holds "3首" and the two lines after it are empty.
    writeGb18030(dir.file("bad.ks"), "2\r\n1\r\n东\r\n冬\r\n阳\r\n0\r\n0\r\n0\r\n1\r\n0\r\n1\r\n3首\r\n\r\n\r\n");
    Doc doc;
    EXPECT_EQ(loadFailure(doc, dir.file("bad.ks")), "Invalid floating point operation");
    EXPECT_EQ(doc.d.nBzy, 2);
    EXPECT_EQ(doc.d.nFbzy, 1);
    EXPECT_EQ(doc.d.nGroup, 1);
    EXPECT_EQ(doc.d.saveFileName, dir.file("bad.ks"));
    EXPECT_EQ(doc.d.sGrid.cell(1, 1), "1");
    EXPECT_EQ(doc.d.sGrid.cell(1, 2), "0");
    // The failure comes from compute after the load has taken effect, so the raw group value stays
    // and the sum row stays empty.
    EXPECT_EQ(doc.d.sg.cell(1, 1), "3首");
    EXPECT_EQ(doc.d.sg.cell(1, 2), "");
}

namespace {

// count lines: the text followed by the line's number.
std::string manyLines(int count, const std::string& text)
{
    std::string lines;
    for (int i = 0; i < count; ++i)
        lines += text + std::to_string(i) + "\r\n";
    return lines;
}

std::string repeated(int count, const std::string& line)
{
    std::string lines;
    for (int i = 0; i < count; ++i)
        lines += line + "\r\n";
    return lines;
}

} // namespace

TEST(RhymeIndexFile, AFailedLoadChangesNothing)
{
    struct Case {
        const char* what;
        std::string text; // the file's content, stored as GB18030
        std::string message;
        bool exists = true; // false: no file at all
    };
    const Case cases[] = {
        {"no such file", "", "File not found", false},
        {"line 1 not an integer", "2x\r\n0\r\n0\r\n", "'2x' is not a valid integer value"},
        {"line 2 not an integer", "0\r\n\r\n0\r\n", "'' is not a valid integer value"},
        {"the group count not an integer", "1\r\n0\r\n东\r\n5\r\n1 \r\n", "'1 ' is not a valid integer value"},
        {"ending before the group count", "2\r\n1\r\n东\r\n冬\r\n", "'' is not a valid integer value"},
        {"ending right after line 1", "0", "'' is not a valid integer value"},
        {"LF line ends", "1\n0\n东\n5\n0\n", "'1\n0\n东\n5\n0\n' is not a valid integer value"},
        {"a huge count in line 1", "2147483647\r\n0\r\n东\r\n", "'' is not a valid integer value"},
        {"too many in-group rhymes", "1001\r\n0\r\n" + manyLines(1001, "y"),
         "文件中的本辙韵超过 1000 个，无法载入"},
        {"too many out-of-group rhymes", "0\r\n1001\r\n" + manyLines(1001, "y") + "0\r\n",
         "文件中的非本辙韵超过 1000 个，无法载入"},
        {"too many data groups", "0\r\n0\r\n100001\r\n", "文件中的数据组超过 100000 个，无法载入"},
        // 200 rhymes make 20100 pair columns; 200 groups would need 4.02 million cells.
        {"too many group cells", "200\r\n0\r\n" + manyLines(200, "y") + repeated(20100, "0") + "200\r\n",
         "文件中的分组数据超过 4000000 格，无法载入"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        if (c.exists)
            writeGb18030(dir.file("f.ks"), c.text);

        // The document is computed and given a file name, typed text and a focus count first, so
        // each thing a load could touch can be compared afterwards.
        Doc doc;
        buildDongDongYang(doc);
        doc.d.compute();
        doc.d.saveFileName = "before.ks";
        doc.eYun.setText("typed");
        const Rows grid = cells(doc.d.sGrid);
        const Rows sg = cells(doc.d.sg);
        const int focus = doc.eYun.focusCount;

        EXPECT_EQ(loadFailure(doc, dir.file("f.ks")), c.message);
        EXPECT_EQ(cells(doc.d.sGrid), grid);
        EXPECT_EQ(cells(doc.d.sg), sg);
        EXPECT_EQ(doc.d.nBzy, 2);
        EXPECT_EQ(doc.d.nFbzy, 1);
        EXPECT_EQ(doc.d.nGroup, 1);
        EXPECT_EQ(doc.d.saveFileName, "before.ks");
        EXPECT_EQ(doc.eYun.value, "typed");
        EXPECT_EQ(doc.eYun.focusCount, focus);
    }
}

TEST(RhymeIndexFile, TheLimitsThemselvesAreAccepted)
{
    TempFolder dir;
    // Exactly 1000 out-of-group names and 100000 groups. With no in-group rhyme there are no pair
    // columns, so the groups hold no values.
    writeGb18030(dir.file("limits.ks"), "0\r\n1000\r\n" + manyLines(1000, "y") + "100000\r\n");
    Doc doc;
    load(doc, dir.file("limits.ks"));
    EXPECT_EQ(doc.d.nFbzy, 1000);
    EXPECT_EQ(doc.d.nGroup, 100000);
    // The header row, the 100000 groups and 合计.
    EXPECT_EQ(doc.d.sg.rowCount(), 100002);
    EXPECT_EQ(doc.d.sg.cell(0, 100001), "合计");
}

TEST(RhymeIndexFile, CancelledDialogsChangeNothing)
{
    Doc doc;
    buildDongDongYang(doc);
    const Rows grid = cells(doc.d.sGrid);
    testsupport::ScriptedFileChooser cancel; // answers nothing to both dialogs
    doc.d.load(cancel);
    EXPECT_EQ(cells(doc.d.sGrid), grid);
    EXPECT_EQ(doc.d.nBzy, 2);
}

TEST(RhymeIndexFile, TheProposedNameIsKeptUntilNewAndIsNeverAPath)
{
    TempFolder dir;
    Doc doc;
    // The proposal joins the in-group names with "/" and "\" turned into "_", so "a/b" and "c\d"
    // give "a_bc_d.ks". Even a cancelled save stores it as saveFileName.
    doc.bzy({"a/b", "c\\d"}).fbzy({"阳"});
    testsupport::ScriptedFileChooser dialogs; // cancels
    doc.d.save(dialogs);
    EXPECT_EQ(dialogs.lastProposed, "a_bc_d.ks");
    EXPECT_EQ(doc.d.saveFileName, "a_bc_d.ks");

    // A cancelled proposal stays, though the rhymes changed since.
    doc.bzy({"东"});
    doc.d.save(dialogs);
    EXPECT_EQ(dialogs.lastProposed, "a_bc_d.ks");

    // A chosen path replaces the proposal in saveFileName and is offered again on the next save.
    dialogs.savePath = dir.file("chosen.ks");
    doc.d.save(dialogs);
    EXPECT_EQ(doc.d.saveFileName, dir.file("chosen.ks"));
    doc.d.save(dialogs);
    EXPECT_EQ(dialogs.lastProposed, dir.file("chosen.ks"));

    // newDocument drops the kept name, so with no rhymes the proposal is just ".ks"; resetting
    // savePath makes that save cancel.
    doc.d.newDocument();
    dialogs.savePath.reset();
    doc.d.save(dialogs);
    EXPECT_EQ(dialogs.lastProposed, ".ks");
}
