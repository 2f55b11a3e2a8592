/*
 * Checks how decodeFileText chooses between UTF-8 and GB18030. Bytes that are strictly well-formed
 * UTF-8 are kept, with one leading byte-order mark dropped. Other bytes go through gb18030ToUtf8,
 * and ASCII-only input comes out the same either way. decodeLines applies the same choice before
 * splitting the text into lines, looking only at the bytes before the first Ctrl-Z.
 */
#include "common/TextDecoding.h"

#include "common/Gb18030.h"
#include "common/TextFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using common::decodeFileText;

// Bytes that are UTF-8: they decode as they stand, a leading mark dropped.
TEST(TextDecoding, Utf8StaysAsItIs)
{
    const struct {
        const char* what;
        std::string bytes;
        std::string text;
    } cases[] = {
        {"two-byte beside three-byte", "\xC3\xA9\r\n\xE4\xB8\x9C", "é\r\n东"},
        {"three-byte", "2\r\n东\r\n冬\r\n", "2\r\n东\r\n冬\r\n"},
        {"four-byte only", "\xF0\xA0\x80\x80", "𠀀"},
        {"four-byte after long ASCII", "1234567890\r\n\xF0\xAA\x9A\xA5\r\n", "1234567890\r\n𪚥\r\n"},
        {"the highest character", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
        {"mark, then UTF-8", "\xEF\xBB\xBF" "1\r\n东\r\n", "1\r\n东\r\n"},
        {"mark, then two-byte only", "\xEF\xBB\xBF" "\xC3\xA9", "é"},
        {"mark, then ASCII", "\xEF\xBB\xBF" "1\r\na\r\n", "1\r\na\r\n"},
        {"only the mark", "\xEF\xBB\xBF", ""},
        {"mark, then a malformed byte", "\xEF\xBB\xBF" "a\xB6" "b", "a\xEF\xBF\xBD" "b"},
        {"a second mark stays text", "\xEF\xBB\xBF\xEF\xBB\xBF" "a", "\xEF\xBB\xBF" "a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // With a leading mark the text stays UTF-8 even when a byte is malformed. That byte
        // becomes the replacement character, and only the first mark is removed.
        EXPECT_EQ(decodeFileText(c.bytes), c.text);
    }
}

// Bytes that are not strictly UTF-8, or hold nothing beyond ASCII, are GB18030.
TEST(TextDecoding, EverythingElseIsGb18030)
{
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"GBK names", "2\r\n\xB6\xAB\r\n\xB6\xAC\r\n"},
        {"GB18030 four-byte name", "1\r\n\x95\x32\x82\x36\r\n"},
        // 支, 脂, 之: as GBK every one is well-formed two-byte UTF-8.
        {"GBK that is two-byte UTF-8 too", "3\r\n\xD6\xA7\r\n\xD6\xAC\r\n\xD6\xAE\r\n"},
        {"well-formed UTF-8 first, then GBK", "\xD2\xA6\xB6\xAB"},
        {"GBK after eight ASCII bytes", "12345678\xB6\xAB"},
        {"GBK in the last byte of a block", "1234567\xB6\xAB"},
        {"overlong two-byte", "\xC0\x80"},
        {"overlong three-byte", "\xE0\x9F\xBF"},
        {"overlong four-byte", "\xF0\x8F\xBF\xBF"},
        {"surrogate", "\xED\xA0\x80"},
        {"above U+10FFFF", "\xF4\x90\x80\x80"},
        {"lead byte F5", "\xF5\x80\x80\x80"},
        {"sequence cut by the end", "a\xE4\xB8"},
        {"sequence cut by a line end", "\xE4\xB8\r\n\xAD"},
        {"a lone continuation byte", "\x80"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = decodeFileText(c.bytes);
        // Each result must equal gb18030ToUtf8 of the raw bytes and must differ from them, so a
        // case passed through as UTF-8 would fail.
        EXPECT_EQ(text, common::gb18030ToUtf8(c.bytes));
        EXPECT_NE(text, c.bytes);
    }
    EXPECT_EQ(decodeFileText("2\r\n\xB6\xAB\r\n"), "2\r\n东\r\n");
    EXPECT_EQ(decodeFileText("\xD6\xA7\xD6\xAC\xD6\xAE"), "支脂之");
    // Pure ASCII and empty input come back unchanged.
    EXPECT_EQ(decodeFileText("1\r\nab\r\n"), "1\r\nab\r\n");
    EXPECT_EQ(decodeFileText(""), "");
}

// Nothing after a Ctrl-Z is read, so it does not decide the encoding either.
TEST(TextDecoding, OnlyTheDataBeforeCtrlZDecides)
{
    const auto lines = [](const std::string& bytes) {
        // CR mode, with each line read until atEnd.
        common::LineReader reader = common::decodeLines(bytes, common::LineEnd::CR);
        std::vector<std::string> read;
        while (!reader.atEnd())
            read.push_back(reader.next());
        return read;
    };
    using Lines = std::vector<std::string>;
    // The bytes after Ctrl-Z would change the decision if they counted. GBK bytes after it do not
    // turn the UTF-8 text into GB18030, and UTF-8 after it does not pull GBK names out of GB18030.
    EXPECT_EQ(lines("1\r\n东\r\n\x1A\xB6\xAB"), (Lines{"1", "东"}));
    EXPECT_EQ(lines("1\r\n\xB6\xAB\r\n\x1A东"), (Lines{"1", "东"}));
    EXPECT_EQ(lines("1\r\nab\x1A东"), (Lines{"1", "ab"}));
}

} // namespace
