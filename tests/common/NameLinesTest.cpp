// Reading a file's name lines against its count and a limit, and rebuilding the
// categories from them through the edit box.
#include "common/Controls.h"
#include "common/Failure.h"
#include "common/NameLines.h"
#include "common/TextFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

TEST(ReadNameLines, ReadsTheCountOrWhatTheFileHas)
{
    const struct {
        const char* what;
        const char* text;   // LF lines; "END" marks the first line after the names
        std::int32_t count;
        Lines lines;
        bool cutShort;
        std::int32_t nonEmpty;
        const char* next;   // the line the reader stands on afterwards
    } cases[] = {
        {"exactly the count", "a\nb\nEND\n", 2, {"a", "b"}, false, 2, "END"},
        {"empty lines stay, uncounted", "a\n\nb\nEND\n", 3, {"a", "", "b"}, false, 2, "END"},
        {"none", "END\n", 0, {}, false, 0, "END"},
        {"a negative count reads none", "END\n", -5, {}, false, 0, "END"},
        {"file ends first", "a\nb\n", 5, {"a", "b"}, true, 2, ""},
        {"file ends on the last name", "a\nb\n", 2, {"a", "b"}, false, 2, ""},
        {"huge count on a short file", "a\n", 2147483647, {"a"}, true, 1, ""},
    };
    for (const auto& c : cases) {
        common::LineReader reader(c.text, common::LineEnd::LF);
        const common::NameLines names = common::readNameLines(reader, c.count, 10, "too many");
        EXPECT_EQ(names.lines, c.lines) << c.what;
        EXPECT_EQ(names.cutShort, c.cutShort) << c.what;
        EXPECT_EQ(names.nonEmpty, c.nonEmpty) << c.what;
        EXPECT_EQ(reader.next(), c.next) << c.what;
    }
}

TEST(ReadNameLines, RefusesMoreNonEmptyNamesThanTheLimit)
{
    // Two names and any number of empty lines pass a limit of 2; a third name fails.
    common::LineReader within("a\n\n\nb\n\n", common::LineEnd::LF);
    EXPECT_EQ(common::readNameLines(within, 5, 2, "too many").nonEmpty, 2);

    common::LineReader beyond("a\n\nb\nc\n", common::LineEnd::LF);
    try {
        common::readNameLines(beyond, 4, 2, "文件中的韵超过 2 个，无法载入");
        FAIL() << "three names passed a limit of two";
    } catch (const common::Failure& failure) {
        EXPECT_EQ(failure.message(), "文件中的韵超过 2 个，无法载入");
    }
}

// An add command that records the edit box's text and empties the box as the
// tools' add does for a name.
struct RecordingAdd {
    common::HeadlessEditBox& edit;
    Lines seen;
    void operator()()
    {
        seen.push_back(edit.value);
        if (!edit.value.empty())
            edit.setText("");
    }
};

TEST(AddNameLines, AddsEachLineThenOneEmptyAddForTheMissingNames)
{
    const struct {
        const char* what;
        common::NameLines names;
        Lines adds;
    } cases[] = {
        {"complete", {{"a", "", "b"}, false, 2}, {"a", "", "b"}},
        {"cut short", {{"a", "b"}, true, 2}, {"a", "b", ""}},
        {"no lines, cut short", {{}, true, 0}, {""}},
        {"nothing", {{}, false, 0}, {}},
    };
    for (const auto& c : cases) {
        common::HeadlessEditBox edit;
        edit.value = "typed before";
        RecordingAdd add{edit, {}};
        common::addNameLines(c.names, edit, [&] { add(); });
        EXPECT_EQ(add.seen, c.adds) << c.what;
    }
}

} // namespace
