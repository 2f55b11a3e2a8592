// A load of a file that cannot be read, or that is no document at all, must either
// refuse with a clear message and leave the document exactly as it was, or load
// correctly; and it must not take long whatever the file holds. Each case runs for
// every tool on a document that has names, typed counts, a file name and text
// in the edit box.
#include "Support.h"
#include "ToolAdapter.h"

#include "common/Controls.h"

#include <gtest/gtest.h>

#include <optional>

using namespace robustness;

namespace {

constexpr const char* kNotAnInteger = "' is not a valid integer value";

std::string notInteger(const std::string& line)
{
    return "'" + line + kNotAnInteger;
}

bool endsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The open dialog answers a file that is gone by the time the load opens it.
class VanishingFileChooser : public common::FileChooser {
public:
    explicit VanishingFileChooser(std::string path) : path_(std::move(path)) {}
    std::optional<std::string> chooseSaveFile(const std::string&) override { return std::nullopt; }
    std::optional<std::string> chooseOpenFile() override
    {
        std::filesystem::remove(path_);
        return path_;
    }

private:
    std::string path_;
};

class LoadFault : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        tool = makeTool(GetParam());
        tool->buildSmall();
        // A document that was saved once, with a name being typed.
        ASSERT_EQ(tool->save(dir.file("saved" + tool->extension())), "");
        tool->editBox().setText("正在输入");
        before = tool->snapshot();
    }

    std::string unchanged() const { return firstDifference(before, tool->snapshot()); }

    TempFolder dir;
    std::unique_ptr<Tool> tool;
    Snapshot before;
};

TEST_P(LoadFault, FileGoneAfterTheDialog)
{
    const std::string path = dir.file("gone" + tool->extension());
    writeBytes(path, tool->fileWithOneName("东"));
    VanishingFileChooser dialogs(path);
    EXPECT_EQ(tool->load(dialogs), "File not found");
    EXPECT_EQ(unchanged(), "");
}

TEST_P(LoadFault, Folder)
{
    const std::string path = dir.file("folder" + tool->extension());
    std::filesystem::create_directory(path);
    EXPECT_EQ(tool->load(path), "File access denied");
    EXPECT_EQ(unchanged(), "");
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST_P(LoadFault, FileWithoutReadAccessAsUnprivilegedUser)
{
    const std::string path = dir.file("secret" + tool->extension());
    writeBytes(path, tool->fileWithOneName("东"));
    ::chmod(path.c_str(), 0200);
    KES_CHILD_VERDICT(runInChild([&]() -> std::string {
        const std::string dropped = becomeNobody();
        if (!dropped.empty())
            return dropped;
        const Outcome outcome = tool->load(path);
        std::string problems;
        if (outcome != "File access denied")
            problems += "message \"" + outcome + "\"; ";
        const std::string diff = unchanged();
        if (!diff.empty())
            problems += "document changed: " + diff;
        return problems;
    }));
}

// Files that are no document: the first count line is what fails, with the whole
// line in the message.
TEST_P(LoadFault, FilesThatAreNoDocument)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::string message;
    };
    const Case cases[] = {
        {"empty file", "", notInteger("")},
        {"only a Ctrl-Z", "\x1a", notInteger("")},
        {"Ctrl-Z before the count", "\x1a" "2\r\n", notInteger("")},
        // Bytes no GB18030 decoder accepts show as U+FFFD, each.
        {"undecodable bytes", "\x80\xff", notInteger("\xEF\xBF\xBD\xEF\xBF\xBD")},
        // The message carries the line as it is, a NUL byte and what follows it too.
        {"NUL byte in the count line", std::string("2\0x", 3) + "\r\n", notInteger(std::string("2\0x", 3))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.file("bad" + tool->extension());
        writeBytes(path, c.bytes);
        const Outcome outcome = tool->load(path);
        EXPECT_EQ(outcome.size(), c.message.size());
        EXPECT_EQ(outcome, c.message);
        EXPECT_EQ(unchanged(), "");
    }
}

// A line far longer than any real one, without a line end: once as the count line
// (refused, the whole line quoted in the message), once as the only name (loaded
// whole). 16 MiB is past every buffer and copy the reading makes and still quick;
// a hang or work that grows faster than the file is caught by the test's time-out.
class HugeLine : public LoadFault {
protected:
    static constexpr std::size_t kSize = 16u << 20;
};

TEST_P(HugeLine, AsTheCountLine)
{
    const std::string path = dir.file("huge" + tool->extension());
    writeBytes(path, std::string(kSize, '7'));
    const Outcome outcome = tool->load(path);
    EXPECT_EQ(outcome.size(), kSize + 1 + std::string(kNotAnInteger).size());
    EXPECT_EQ(outcome.substr(0, 4), "'777");
    EXPECT_TRUE(endsWith(outcome, kNotAnInteger));
    EXPECT_EQ(unchanged(), "");
}

TEST_P(HugeLine, AsTheOnlyName)
{
    const std::string path = dir.file("huge" + tool->extension());
    const std::string name(kSize, 'n');
    writeBytes(path, tool->fileWithOneName(name));
    const Outcome outcome = tool->load(path);
    EXPECT_EQ(outcome, "");
    ASSERT_EQ(tool->categoryCount(), 1);
    EXPECT_TRUE(tool->nameOf(1) == name) << "the name came back with " << tool->nameOf(1).size() << " bytes";
    EXPECT_EQ(tool->snapshot().saveFileName, path);
}

// A whole file of Chinese in UTF-8, and one of bytes no decoder takes (each shown as
// U+FFFD): both decode in one pass, however many characters or bad bytes they hold.
TEST_P(HugeLine, AsANameInUtf8)
{
    const std::string path = dir.file("huge" + tool->extension());
    std::string name;
    while (name.size() < kSize)
        name += "东";
    writeBytes(path, tool->fileWithOneName(name));
    EXPECT_EQ(tool->load(path), "");
    ASSERT_EQ(tool->categoryCount(), 1);
    EXPECT_TRUE(tool->nameOf(1) == name) << "the name came back with " << tool->nameOf(1).size() << " bytes";
}

TEST_P(HugeLine, AsANameOfUndecodableBytes)
{
    const std::string path = dir.file("huge" + tool->extension());
    writeBytes(path, tool->fileWithOneName(std::string(kSize / 4, '\x80')));
    EXPECT_EQ(tool->load(path), "");
    ASSERT_EQ(tool->categoryCount(), 1);
    std::string name;
    for (std::size_t i = 0; i < kSize / 4; ++i)
        name += "\xEF\xBF\xBD";
    EXPECT_TRUE(tool->nameOf(1) == name) << "the name came back with " << tool->nameOf(1).size() << " bytes";
}

INSTANTIATE_TEST_SUITE_P(AllTools, LoadFault, ::testing::ValuesIn(toolKeys()), programName);
INSTANTIATE_TEST_SUITE_P(AllTools, HugeLine, ::testing::ValuesIn(toolKeys()), programName);

} // namespace
