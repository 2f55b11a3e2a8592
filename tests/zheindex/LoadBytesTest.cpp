// The shared load routine from bytes in memory: the same document as from the file,
// with the tool's own line ends and the GB18030 decoding.
#include "common/DocumentFile.h"
#include "common/Failure.h"
#include "common/Gb18030.h"
#include "support/Bytes.h"
#include "support/TempFolder.h"
#include "zheindex/Document.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The 甲乙丙 sheet with a name outside GBK, in CR LF lines and encoded as a save
// writes it.
const std::string kText = "3\r\n300\r\n甲\r\n乙\r\n𠀀\r\n30\r\n0\r\n25\r\n18\r\n3\r\n22\r\n";

TEST(ZheIndexLoadBytes, GivesTheDocumentTheFileGives)
{
    const std::string bytes = common::utf8ToGb18030(kText);
    const testsupport::TempFolder folder;
    const std::string path = folder.file("study.ks2");
    testsupport::writeBytes(path, bytes);

    zheindex::Document fromFile;
    common::loadFile(fromFile, path);
    zheindex::Document fromBytes;
    common::loadBytes(fromBytes, bytes, "study.ks2");

    EXPECT_EQ(fromBytes.saveFileName, "study.ks2");
    EXPECT_EQ(fromBytes.counters(), fromFile.counters());
    EXPECT_EQ(fromBytes.sGrid.cell(0, 3), "𠀀");
    for (int r = 0; r < fromFile.sGrid.rowCount(); ++r)
        for (int c = 0; c < fromFile.sGrid.colCount(); ++c)
            EXPECT_EQ(fromBytes.sGrid.cell(c, r), fromFile.sGrid.cell(c, r)) << "[" << c << ", " << r << "]";
    EXPECT_EQ(fromBytes.fileLines(), fromFile.fileLines());
}

// A refused file changes nothing, from bytes as from a file.
TEST(ZheIndexLoadBytes, ARefusedFileChangesNothing)
{
    zheindex::Document doc;
    doc.headless.eYun.setText("甲");
    doc.addZhe();
    doc.saveFileName = "mine.ks2";
    try {
        common::loadBytes(doc, "x\r\n", "other.ks2");
        FAIL() << "a line 1 that is no number loaded";
    } catch (const common::Failure& failure) {
        EXPECT_EQ(failure.message(), "'x' is not a valid integer value");
    }
    EXPECT_EQ(doc.nZhe, 1);
    EXPECT_EQ(doc.saveFileName, "mine.ks2");
}

} // namespace
