// What a refused load says under its message: the file's name and the line it
// stopped at, what that line should hold, or that the file ended early or is empty.
// The message itself is the one the reader throws; a failure of the computation
// after a load, which is no fault of a line, says nothing more.
#include "common/DocumentFile.h"
#include "common/Failure.h"
#include "common/Gb18030.h"
#include "support/Bytes.h"
#include "support/TempFolder.h"
#include "tools/ToolList.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace {

struct Refusal {
    std::string message;
    std::string detail;
};

// Loads `path` with the tool whose key is `key`, as "取盘" does.
Refusal loadRefusal(const std::string& key, const std::string& path)
{
    Refusal refusal{"no failure", ""};
    const bool known = tools::AllTools::withKey(key, [&]<class D>(std::type_identity<D>) {
        D doc;
        try {
            common::loadFile(doc, path);
        } catch (const common::Failure& failure) {
            refusal = {failure.message(), failure.detail()};
        }
    });
    EXPECT_TRUE(known) << key;
    return refusal;
}

// Text as the tools write it.
std::string gb(const std::string& utf8)
{
    return common::utf8ToGb18030(utf8);
}

std::string names(const char* prefix, int count, const char* lineEnd)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += gb(prefix) + std::to_string(i) + lineEnd;
    return text;
}

struct Case {
    const char* what;
    const char* tool; // the batch command's key, which is the extension too
    std::string bytes; // the file
    std::string message;
    std::string detail;
};

TEST(LoadMessages, NameTheFileAndTheLine)
{
    const std::string notInteger = " is not a valid integer value";
    const Case cases[] = {
        // .ks3: line 1 the number of rhymes; LF ends a line.
        {"empty", "ks3", "", "''" + notInteger, "x.ks3，文件是空的"},
        {"a Ctrl-Z first", "ks3", "\x1A" "1\n" + gb("东") + "\n", "''" + notInteger, "x.ks3，文件是空的"},
        {"only the byte-order mark", "ks3", "\xEF\xBB\xBF", "''" + notInteger, "x.ks3，文件是空的"},
        {"rhyme count not a number", "ks3", "two\n" + gb("东") + "\n", "'two'" + notInteger, "x.ks3，第 1 行\n应为韵数"},
        {"rhyme count empty", "ks3", "\r\n1\r\n", "''" + notInteger, "x.ks3，第 1 行\n应为韵数"},
        {"too many rhymes", "ks3", "2001\n" + names("韵", 2001, "\n"), "文件中的韵超过 2000 个，无法载入",
         "x.ks3，第 2002 行"},

        // .ks2: line 1 the number of zhe, line 2 the total character count; CR ends a line.
        {"empty", "ks2", "", "''" + notInteger, "x.ks2，文件是空的"},
        {"zhe count not a number", "ks2", "three\r\n300\r\n", "'three'" + notInteger, "x.ks2，第 1 行\n应为辙数"},
        {"LF line ends: line 1 is the whole text", "ks2", "1\n300\n" + gb("甲") + "\n", "'1\n300\n甲\n'" + notInteger,
         "x.ks2，第 1 行\n应为辙数"},
        {"total not a number", "ks2", "1\r\n300 \r\n" + gb("甲") + "\r\n", "'300 '" + notInteger, "x.ks2，第 2 行\n应为总字次"},
        {"ends before the total", "ks2", "1\r\n", "''" + notInteger, "x.ks2，文件在第 2 行提前结束\n应为总字次"},
        {"ends before the total, no line end", "ks2", "1", "''" + notInteger,
         "x.ks2，文件在第 2 行提前结束\n应为总字次"},
        {"too many zhe", "ks2", "2001\r\n0\r\n" + names("辙", 2001, "\r\n"), "文件中的辙超过 2000 个，无法载入",
         "x.ks2，第 2003 行"},

        // .ks: N, M, the names, the counts, then G, the number of data groups.
        {"empty", "ks", "", "''" + notInteger, "x.ks，文件是空的"},
        {"in-group count not a number", "ks", "x\r\n0\r\n0\r\n", "'x'" + notInteger, "x.ks，第 1 行\n应为本辙韵数"},
        {"out-of-group count not a number", "ks", "1\r\ny\r\n", "'y'" + notInteger,
         "x.ks，第 2 行\n应为非本辙韵数"},
        {"ends before the out-of-group count", "ks", "1\r\n", "''" + notInteger,
         "x.ks，文件在第 2 行提前结束\n应为非本辙韵数"},
        {"group count not a number", "ks", "1\r\n0\r\n" + gb("东") + "\r\n5\r\nG\r\n", "'G'" + notInteger,
         "x.ks，第 5 行\n应为数据组数"},
        // 东, 冬 and 阳 need five count lines; the file has one, and then ends.
        {"ends inside the counts", "ks", "2\r\n1\r\n" + gb("东\r\n冬\r\n阳") + "\r\n12\r\n", "''" + notInteger,
         "x.ks，文件在第 7 行提前结束\n应为数据组数"},
        {"ends inside the names", "ks", "3\r\n0\r\n" + gb("东") + "\r\n", "''" + notInteger,
         "x.ks，文件在第 4 行提前结束\n应为数据组数"},
        {"too many groups", "ks", "0\r\n0\r\n100001\r\n", "文件中的数据组超过 100000 个，无法载入", "x.ks，第 3 行"},
    };
    const testsupport::TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tool) + ": " + c.what);
        const std::string path = folder.file(std::string("x.") + c.tool);
        testsupport::writeBytes(path, c.bytes);
        const Refusal refusal = loadRefusal(c.tool, path);
        EXPECT_EQ(refusal.message, c.message);
        EXPECT_EQ(refusal.detail, c.detail);
    }
}

// A file that cannot be read at all has no line to name; its name is still said.
TEST(LoadMessages, AFileThatCannotBeReadIsNamed)
{
    const testsupport::TempFolder folder;
    for (const char* tool : {"ks3", "ks", "ks2"}) {
        SCOPED_TRACE(tool);
        const Refusal refusal = loadRefusal(tool, folder.file(std::string("absent.") + tool));
        EXPECT_EQ(refusal.message, "File not found");
        EXPECT_EQ(refusal.detail, std::string("absent.") + tool);
    }
}

// The file loaded; only the computation it ends with failed.
TEST(LoadMessages, AComputationThatFailsAfterTheLoadNamesNoLine)
{
    const testsupport::TempFolder folder;
    const std::string path = folder.file("big.ks2");
    testsupport::writeGb18030(path, "2\r\n10\r\n甲\r\n乙\r\n1\r\n2\r\n99999999999\r\n");
    const Refusal refusal = loadRefusal("ks2", path);
    EXPECT_EQ(refusal.message, "'99999999999' is not a valid integer value");
    EXPECT_EQ(refusal.detail, "");
}

} // namespace
