/*
 * Tests the text-file layer. LineReader splits decoded text into lines by one of two line-end
 * rules and stops at the first Ctrl-Z. readTextFile reads and decodes a file into a LineReader.
 * writeTextFile encodes lines as GB18030 with CR LF after each line and replaces the target
 * through a temporary file made beside it. As a result, a failed write leaves the old contents and
 * no extra entry, and an existing file keeps its permissions. Failures surface as common::Failure
 * with a message that fileErrorMessage derives from the errno and from whether the file was read
 * or written. Support hooks inject a write error after a given number of bytes.
 */
#include "common/TextFile.h"

#include "common/Failure.h"
#include "support/Bytes.h"
#include "support/TempFolder.h"
#include "support/WriteFaults.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using common::FileOp;
using common::LineEnd;
using common::LineReader;
using Lines = std::vector<std::string>;
using testsupport::folderEntries;
using testsupport::readBytes;
using testsupport::writeBytes;

// --- LineReader --------------------------------------------------------------

struct LineCase {
    const char* name;
    LineEnd mode;
    std::string text;
    Lines lines;
};

TEST(LineReader, SplitsByTheToolsLineEndRule)
{
    // Ctrl-Z as a one-byte string so it can be joined into the case texts.
    const std::string Z(1, '\x1A');
    // LF mode drops a lone CR and ends lines only at LF. CR mode ends lines at CR, skips one LF
    // directly after it, and keeps any other LF inside the line. In both modes nothing after the
    // first Ctrl-Z is read, a final line end adds no empty line, and a text that is just one line
    // end gives one empty line.
    const std::vector<LineCase> cases = {
        {"LF: CR LF", LineEnd::LF, "a\r\nb\r\n", {"a", "b"}},
        {"LF: LF alone", LineEnd::LF, "a\nb\n", {"a", "b"}},
        {"LF: a CR alone is dropped", LineEnd::LF, "a\rb\nc", {"ab", "c"}},
        {"LF: CR only, no line end", LineEnd::LF, "a\rb\r", {"ab"}},
        {"LF: mixed", LineEnd::LF, "a\r\nb\nc\r\r\nd", {"a", "b", "c", "d"}},
        {"LF: empty lines between", LineEnd::LF, "a\n\n\r\nb\n", {"a", "", "", "b"}},
        {"LF: last line without terminator", LineEnd::LF, "a\nb", {"a", "b"}},
        {"LF: a single line end", LineEnd::LF, "\n", {""}},
        {"LF: Ctrl-Z in the middle", LineEnd::LF, "a\nb" + Z + "c\nd\n", {"a", "b"}},
        {"LF: Ctrl-Z first", LineEnd::LF, Z + "a\n", {}},
        {"LF: empty", LineEnd::LF, "", {}},
        {"LF: UTF-8 text", LineEnd::LF, "东\r\n冬", {"东", "冬"}},
        {"CR: CR LF", LineEnd::CR, "a\r\nb\r\n", {"a", "b"}},
        {"CR: CR alone", LineEnd::CR, "a\rb\r", {"a", "b"}},
        {"CR: an LF alone stays", LineEnd::CR, "a\nb\rc", {"a\nb", "c"}},
        {"CR: only the LF right after the CR is skipped", LineEnd::CR, "a\r\n\nb\r", {"a", "\nb"}},
        {"CR: empty line from CR CR LF", LineEnd::CR, "a\r\r\nb", {"a", "", "b"}},
        {"CR: trailing LF without CR", LineEnd::CR, "a\rb\n", {"a", "b\n"}},
        {"CR: a single LF", LineEnd::CR, "\n", {"\n"}},
        {"CR: last line without terminator", LineEnd::CR, "a\r\nb", {"a", "b"}},
        {"CR: Ctrl-Z between CR and LF", LineEnd::CR, "a\r" + Z + "\nb\r", {"a"}},
        {"CR: Ctrl-Z in the middle", LineEnd::CR, "a\rb" + Z + "c\r", {"a", "b"}},
        {"CR: Ctrl-Z first", LineEnd::CR, Z, {}},
        {"CR: empty", LineEnd::CR, "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LineReader reader(c.text, c.mode);
        for (const auto& expected : c.lines) {
            EXPECT_FALSE(reader.atEnd());
            EXPECT_EQ(reader.next(), expected);
        }
        EXPECT_TRUE(reader.atEnd());
        // Past the end, next keeps returning an empty string and atEnd stays true, so reading too
        // far gives empty lines rather than a failure.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(reader.next(), "");
            EXPECT_TRUE(reader.atEnd());
        }
        // The same lines as views, each looked at before the next is asked for.
        LineReader viewed(c.text, c.mode);
        for (const auto& expected : c.lines)
            EXPECT_EQ(viewed.nextView(), expected);
        EXPECT_TRUE(viewed.atEnd());
        EXPECT_EQ(viewed.nextView(), "");
        // After reading every line and once more past the end, lineNumber is the line count plus
        // one: 3 for two lines, 1 for an empty text.
        EXPECT_EQ(viewed.lineNumber(), c.lines.size() + 1);
    }
}

// Half a million short lines, as a large word list has: each line must cost
// in proportion to its own length, not to the rest of the text.
TEST(LineReader, ReadsManyShortLines)
{
    // The text runs from "0\r\n" to "499999\r\n", a few megabytes, so a reader that rescans the
    // rest of the text for each line would take far too long.
    constexpr int kLines = 500000;
    std::string text;
    for (int i = 0; i < kLines; ++i)
        text += std::to_string(i) + "\r\n";
    for (const LineEnd mode : {LineEnd::LF, LineEnd::CR}) {
        LineReader reader(text, mode);
        int count = 0;
        bool allMatch = true;
        // The count bound stops the loop if atEnd never turns true, so such a fault ends in a
        // failed count instead of a hang.
        while (!reader.atEnd() && count <= kLines) {
            const std::string line = reader.next();
            // Each line must equal its own index, which in CR mode also checks that the LF after
            // each CR is skipped.
            allMatch = allMatch && line == std::to_string(count);
            ++count;
        }
        EXPECT_EQ(count, kLines);
        EXPECT_TRUE(allMatch);
    }
}

// --- files -------------------------------------------------------------------

class TextFile : public ::testing::Test {
protected:
    // Clears any injected write failure so it cannot reach a later test, even when the test failed
    // before clearing it.
    void TearDown() override { testsupport::clearWriteFailure(); }

    std::string path(const std::string& name) const { return folder.file(name); }
    std::set<std::string> entries() const { return folderEntries(folder.path()); }

    // Reads every line until atEnd, for comparing whole files.
    static Lines readAll(const std::string& file, LineEnd mode)
    {
        LineReader reader = common::readTextFile(file, mode);
        Lines lines;
        while (!reader.atEnd())
            lines.push_back(reader.next());
        return lines;
    }

    // Returns the Failure message, or "(no failure)" when nothing is thrown, so a missing throw
    // shows as a mismatched message. Other exception types propagate out of the test.
    template <typename F>
    static std::string failureOf(F&& f)
    {
        try {
            f();
        } catch (const common::Failure& failure) {
            return failure.message();
        }
        return "(no failure)";
    }

    testsupport::TempFolder folder;
};

// --- reading -------------------------------------------------------------------

TEST_F(TextFile, ReadFailuresHaveTheUsersMessages)
{
    // A regular file, so that a path under it can be tried.
    writeBytes(path("plain.txt"), "x\r\n");
    const struct {
        const char* name;
        std::string file;
        const char* message;
    } cases[] = {
        {"missing file", path("missing.txt"), "File not found"},
        {"empty name", "", "File not found"},
        {"a folder", folder.path(), "File access denied"},
        {"under a regular file", path("plain.txt") + "/x.txt", "Invalid filename"},
        {"name too long", path(std::string(300, 'n')), "Invalid filename"},
    };
    // Reading maps a missing file or empty name to "File not found" and a folder to "File access
    // denied". A path under a regular file or a name of 300 characters gives "Invalid filename".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(failureOf([&] { common::readTextFile(c.file, LineEnd::LF); }), c.message);
    }
}

TEST_F(TextFile, ReadingAnUnreadableFileIsDenied)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads a file whatever its permission bits";
    writeBytes(path("secret.txt"), "x\r\n");
    // Mode 0 removes every permission bit, so opening for reading is refused.
    ASSERT_EQ(::chmod(path("secret.txt").c_str(), 0), 0);
    EXPECT_EQ(failureOf([&] { common::readTextFile(path("secret.txt"), LineEnd::LF); }), "File access denied");
}

TEST_F(TextFile, ReadsAndDecodesFiles)
{
    const struct {
        const char* name;
        std::string bytes;
        LineEnd mode;
        Lines lines;
    } cases[] = {
        {"empty file", "", LineEnd::LF, {}},
        {"only Ctrl-Z", "\x1A", LineEnd::CR, {}},
        {"ascii", "ab\r\ncd\r\n", LineEnd::CR, {"ab", "cd"}},
        {"GBK and outside GBK", "\xB6\xAB\x95\x32\x82\x36\r\n\x81\x39\xEE\x39\r\n", LineEnd::LF, {"东𠀀", "㐀"}},
        {"undecodable byte", "\xB6\xAB\xFF\r\nz\r\n", LineEnd::CR, {"东\xEF\xBF\xBD", "z"}},
        {"data after Ctrl-Z ignored", "\xB6\xAB\r\n\x1A\xB6\xAC\r\n", LineEnd::LF, {"东"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case overwrites the same file before reading it back, covering an empty file, a
        // file of only Ctrl-Z, an undecodable byte replaced by the replacement character, and data
        // after Ctrl-Z being ignored.
        writeBytes(path("in.txt"), c.bytes);
        EXPECT_EQ(readAll(path("in.txt"), c.mode), c.lines);
    }
}

// A file that reports no size (as /proc files do) is still read to its end.
TEST_F(TextFile, ReadsFileWithoutSizeToTheEnd)
{
    struct stat st;
    ASSERT_EQ(::stat("/proc/self/status", &st), 0);
    // stat reports size 0 for this file although it has content. These asserts confirm that
    // precondition before the read is judged.
    ASSERT_EQ(st.st_size, 0);
    const Lines lines = readAll("/proc/self/status", LineEnd::LF);
    ASSERT_GT(lines.size(), 5u);
    // rfind with position 0 tests that the first line starts with "Name:".
    EXPECT_EQ(lines.front().rfind("Name:", 0), 0u);
    // The last line holds no LF, so the final line end was consumed rather than left inside the
    // line.
    EXPECT_EQ(lines.back().find('\n'), std::string::npos);
}

// --- writing -------------------------------------------------------------------

TEST_F(TextFile, WritesGb18030WithCrLfAfterEveryLine)
{
    const struct {
        const char* name;
        Lines lines;
        std::string bytes;
    } cases[] = {
        {"no lines", {}, ""},
        {"one empty line", {""}, "\r\n"},
        {"ascii", {"a", "bc"}, "a\r\nbc\r\n"},
        {"GBK, empty line, supplementary", {"东冬钟", "", "𠀀x"},
         "\xB6\xAB\xB6\xAC\xD6\xD3\r\n\r\n\x95\x32\x82\x36x\r\n"},
        {"malformed UTF-8 at a line's end", {"a\xE4", "b"}, "a\x84\x31\xA4\x37\r\nb\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case writes the same name again, and the check after it shows no temporary file was
        // left beside it.
        common::writeTextFile(path("out.txt"), c.lines);
        EXPECT_EQ(readBytes(path("out.txt")), c.bytes);
        EXPECT_EQ(entries(), std::set<std::string>{"out.txt"});
    }
}

TEST_F(TextFile, WrittenLinesReadBackInBothModes)
{
    const Lines lines = {"东冬钟", "", "㐀 𠀀", "abc"};
    // Because CR LF ends a line in both modes, the written lines come back unchanged in either
    // mode, the empty line included.
    common::writeTextFile(path("round.txt"), lines);
    EXPECT_EQ(readAll(path("round.txt"), LineEnd::LF), lines);
    EXPECT_EQ(readAll(path("round.txt"), LineEnd::CR), lines);
}

TEST_F(TextFile, OverwriteKeepsPermissions)
{
    writeBytes(path("kept.txt"), "old\r\n");
    // The file's mode is set to 0640 before it is overwritten.
    ASSERT_EQ(::chmod(path("kept.txt").c_str(), 0640), 0);
    common::writeTextFile(path("kept.txt"), {"new"});
    struct stat st;
    ASSERT_EQ(::stat(path("kept.txt").c_str(), &st), 0);
    // Masking with 07777 keeps the permission bits and the setuid, setgid and sticky bits, and
    // drops the file type.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(readBytes(path("kept.txt")), "new\r\n");
}

// A new file gets the usual 0666 less the umask, not the temporary file's 0600.
TEST_F(TextFile, NewFileFollowsTheUmask)
{
    // 0666 with umask 027 removed gives 0640.
    const mode_t old = ::umask(027);
    common::writeTextFile(path("fresh.txt"), {"x"});
    ::umask(old);
    struct stat st;
    ASSERT_EQ(::stat(path("fresh.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(TextFile, FailureMidwayLeavesTheOldFileAndNoTemporary)
{
    const std::string old = "\xB6\xAB old contents\r\n";
    // In GB18030 "东冬钟" takes 6 bytes, and the rest of each line adds 26, plus CR LF. That makes 34
    // bytes a line and about 680000 in all, well past every injection point below.
    const Lines lines(20000, "东冬钟 a longer line than before");
    const struct {
        std::size_t after;
        int error;
        const char* message;
    } cases[] = {
        {0, ENOSPC, "Disk full"},
        {4096, ENOSPC, "Disk full"},
        {100000, EIO, "I/O error 5"},
        {100000, EDQUOT, "Disk full"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message + std::string(" after ") + std::to_string(c.after));
        writeBytes(path("keep.txt"), old);
        // The write fails with the given errno once this many bytes have gone out, so 0 fails the
        // very first write.
        testsupport::failWritesAfter(c.after, c.error);
        EXPECT_EQ(failureOf([&] { common::writeTextFile(path("keep.txt"), lines); }), c.message);
        // The old file keeps its exact bytes, and the folder holds only that file, so the
        // temporary was removed.
        EXPECT_EQ(readBytes(path("keep.txt")), old);
        EXPECT_EQ(entries(), std::set<std::string>{"keep.txt"});
    }
    // The failure stays until cleared, then saving works again.
    testsupport::clearWriteFailure();
    common::writeTextFile(path("keep.txt"), lines);
    EXPECT_EQ(readAll(path("keep.txt"), LineEnd::LF), lines);
}

TEST_F(TextFile, FailureWritingANewFileLeavesNothing)
{
    // Fails after 3 of the 8 bytes of "abcdef\r\n".
    testsupport::failWritesAfter(3, ENOSPC);
    EXPECT_EQ(failureOf([&] { common::writeTextFile(path("new.txt"), {"abcdef"}); }), "Disk full");
    // Neither a partial new file nor a temporary remains.
    EXPECT_TRUE(entries().empty());
}

TEST_F(TextFile, WriteFailuresHaveTheUsersMessages)
{
    writeBytes(path("plain.txt"), "x\r\n");
    const struct {
        const char* name;
        std::string file;
        const char* message;
    } cases[] = {
        {"missing folder", path("nowhere/out.txt"), "Invalid filename"},
        {"empty name", "", "Invalid filename"},
        {"under a regular file", path("plain.txt") + "/out.txt", "Invalid filename"},
        {"name too long", path(std::string(300, 'n')), "Invalid filename"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(failureOf([&] { common::writeTextFile(c.file, {"x"}); }), c.message);
        // After each failure plain.txt is the only entry and keeps its bytes.
        EXPECT_EQ(entries(), std::set<std::string>{"plain.txt"});
        EXPECT_EQ(readBytes(path("plain.txt")), "x\r\n");
    }
}

TEST_F(TextFile, SavingOntoAFolderFailsAndLeavesIt)
{
    fs::create_directory(path("folder"));
    writeBytes(path("folder/inside.txt"), "keep");
    // Replacing a folder is refused, and the folder and what it holds stay as they were.
    EXPECT_EQ(failureOf([&] { common::writeTextFile(path("folder"), {"x"}); }), "File access denied");
    EXPECT_TRUE(fs::is_directory(path("folder")));
    EXPECT_EQ(readBytes(path("folder/inside.txt")), "keep");
    EXPECT_EQ(entries(), std::set<std::string>{"folder"});
}

// A device or pipe must never be replaced by a regular file.
TEST_F(TextFile, SavingOntoAPipeFailsAndLeavesIt)
{
    // A named pipe, which the write must refuse rather than replace.
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0644), 0);
    EXPECT_EQ(failureOf([&] { common::writeTextFile(path("pipe"), {"x"}); }), "File access denied");
    EXPECT_TRUE(fs::is_fifo(path("pipe")));
    EXPECT_EQ(entries(), std::set<std::string>{"pipe"});
}

TEST_F(TextFile, SavingIntoAReadOnlyFolderIsDenied)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root creates files whatever the folder's permission bits";
    fs::create_directory(path("locked"));
    // 0555 leaves the folder readable but not writable.
    ASSERT_EQ(::chmod(path("locked").c_str(), 0555), 0);
    EXPECT_EQ(failureOf([&] { common::writeTextFile(path("locked/out.txt"), {"x"}); }), "File access denied");
    ::chmod(path("locked").c_str(), 0755);
    // Before this check the folder is made writable again, and the failed save left nothing in it,
    // not even a temporary.
    EXPECT_TRUE(folderEntries(path("locked")).empty());
}

// The link stays a link; the file it names gets the new contents, and the
// temporary file is made beside that file, not beside the link.
TEST_F(TextFile, SavingThroughASymbolicLinkReplacesItsTarget)
{
    fs::create_directory(path("links"));
    fs::create_directory(path("data"));
    writeBytes(path("data/target.txt"), "old\r\n");
    ASSERT_EQ(::chmod(path("data/target.txt").c_str(), 0604), 0);
    // The links are relative to their own folder: chain.txt names link.txt, which names
    // ../data/target.txt, two hops away from the target.
    fs::create_symlink("../data/target.txt", path("links/link.txt"));
    fs::create_symlink("link.txt", path("links/chain.txt"));

    common::writeTextFile(path("links/chain.txt"), {"东"});

    EXPECT_TRUE(fs::is_symlink(path("links/link.txt")));
    EXPECT_TRUE(fs::is_symlink(path("links/chain.txt")));
    EXPECT_EQ(fs::read_symlink(path("links/link.txt")), "../data/target.txt");
    EXPECT_EQ(readBytes(path("data/target.txt")), "\xB6\xAB\r\n");
    struct stat st;
    ASSERT_EQ(::stat(path("data/target.txt").c_str(), &st), 0);
    // The target keeps its 0604 permissions after being replaced.
    EXPECT_EQ(st.st_mode & 07777, 0604u);
    // Neither folder holds a leftover temporary.
    EXPECT_EQ(folderEntries(path("links")), (std::set<std::string>{"chain.txt", "link.txt"}));
    EXPECT_EQ(folderEntries(path("data")), std::set<std::string>{"target.txt"});
}

TEST_F(TextFile, SavingThroughADanglingLinkCreatesItsTarget)
{
    // A link to a name that does not exist yet. Saving through it creates made.txt beside the link
    // and keeps the link.
    fs::create_symlink("made.txt", path("link.txt"));
    common::writeTextFile(path("link.txt"), {"a"});
    EXPECT_TRUE(fs::is_symlink(path("link.txt")));
    EXPECT_EQ(readBytes(path("made.txt")), "a\r\n");
}

TEST(TextFileErrors, MessagesForErrorNumbers)
{
    const struct {
        int error;
        FileOp op;
        const char* message;
    } cases[] = {
        {ENOENT, FileOp::Read, "File not found"},
        {ENOENT, FileOp::Write, "Invalid filename"},
        {EACCES, FileOp::Read, "File access denied"},
        {EPERM, FileOp::Write, "File access denied"},
        {EISDIR, FileOp::Read, "File access denied"},
        {EROFS, FileOp::Write, "File access denied"},
        {ENAMETOOLONG, FileOp::Read, "Invalid filename"},
        {EINVAL, FileOp::Write, "Invalid filename"},
        {EILSEQ, FileOp::Read, "Invalid filename"},
        {ENOTDIR, FileOp::Write, "Invalid filename"},
        {ENOSPC, FileOp::Write, "Disk full"},
        {EDQUOT, FileOp::Read, "Disk full"},
        {EIO, FileOp::Read, "I/O error 5"},
        {ELOOP, FileOp::Write, "I/O error 40"},
    };
    // The message depends on the errno and the operation. ENOENT reads as "File not found" but
    // writes as "Invalid filename", and ENOSPC and EDQUOT give "Disk full" in either operation.
    // EIO and ELOOP give "I/O error" followed by their number, 5 and 40 here.
    for (const auto& c : cases)
        EXPECT_EQ(common::fileErrorMessage(c.error, c.op), c.message) << "errno " << c.error;
}

} // namespace
