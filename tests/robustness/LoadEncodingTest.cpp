// Files other programs wrote in UTF-8, with or without the byte-order mark, load
// the same document as the file the tools write in GB18030; a GB18030 file loads as
// GB18030 even where part or all of it would pass for UTF-8.
#include "Support.h"
#include "ToolAdapter.h"

#include "common/Gb18030.h"

#include <gtest/gtest.h>

#include <string>

using namespace robustness;

namespace {

class LoadEncoding : public ::testing::TestWithParam<std::string> {
protected:
    // Loads `bytes` from a file into a fresh document of the tool.
    std::unique_ptr<Tool> loaded(const std::string& bytes, const std::string& label)
    {
        auto tool = makeTool(GetParam());
        const std::string path = dir.file(label + tool->extension());
        writeBytes(path, bytes);
        EXPECT_EQ(tool->load(path), "") << label;
        return tool;
    }

    TempFolder dir;
};

TEST_P(LoadEncoding, Utf8FilesLoadAsTheGb18030FileOfTheSameText)
{
    const char* const names[] = {
        "东冬",
        "𠀀",       // four bytes in UTF-8 and in GB18030
        "𪚥",       // the same
        "乙𪚥",     // GBK and a rare character in one name
        "姚东",     // 姚 in GB18030 (D2 A6) is well-formed UTF-8 by itself; 东 is not
        "支",       // D6 A7: the whole GB18030 file is well-formed UTF-8
        "a b",      // ASCII: the same bytes in both encodings
    };
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const std::string text = makeTool(GetParam())->fileWithOneName(name);
        const auto gb = loaded(common::utf8ToGb18030(text), "gb18030");
        const auto utf8 = loaded(text, "utf8");
        const auto marked = loaded("\xEF\xBB\xBF" + text, "utf8-bom");
        ASSERT_EQ(gb->categoryCount(), 1);
        EXPECT_EQ(gb->nameOf(1), name);
        EXPECT_EQ(firstDifference(utf8->snapshot(), gb->snapshot(), true), "");
        EXPECT_EQ(firstDifference(marked->snapshot(), gb->snapshot(), true), "");
    }
}

// A file the tools wrote loads back the same, also one whose every byte would pass
// for UTF-8 (支, 脂 and 之 are D6 A7, D6 AC and D6 AE in GB18030).
TEST_P(LoadEncoding, OwnFilesOfNamesThatPassForUtf8LoadBack)
{
    auto tool = makeTool(GetParam());
    for (const char* name : {"支", "脂", "之"})
        tool->addName(name);
    const std::string path = dir.file("zhizhizhi" + tool->extension());
    ASSERT_EQ(tool->save(path), "");
    auto loaded = makeTool(GetParam());
    loaded->load(path); // the computation may refuse counts never typed; the names stay
    ASSERT_EQ(loaded->categoryCount(), 3);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(loaded->nameOf(i), tool->nameOf(i));
}

INSTANTIATE_TEST_SUITE_P(AllTools, LoadEncoding, ::testing::ValuesIn(toolKeys()), programName);

} // namespace
