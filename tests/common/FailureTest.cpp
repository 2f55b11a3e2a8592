#include "common/Failure.h"

#include <gtest/gtest.h>

using namespace common;

TEST(Failure, MessageBoxTextAddsAFullStopAfterCharactersThatSortAfterIt)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Disk full", "Disk full."},
        {"'abc' is not a valid integer value", "'abc' is not a valid integer value."},
        {"I/O error 5", "I/O error 5."},
        {"ends with a stop.", "ends with a stop."},
        {"ends with a comma,", "ends with a comma,"},
        {"ends with a dash-", "ends with a dash-"},
        {"应该选择两个韵", "应该选择两个韵."},
        {"", ""},
    };
    for (const auto& [message, text] : cases)
        EXPECT_EQ(messageBoxText(message), text) << message;
}

TEST(Failure, ApplicationTitleComesFromTheProgramFile)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/usr/local/bin/KESTRUN3", "Kestrun3"},
        {"C:\\Tools\\KESTRUN3.EXE", "Kestrun3"},
        {"build/bin/kestrun2", "kestrun2"},
        {"kestrun.exe", "kestrun"},
        {"/opt/My.Tool.v2", "My"},
    };
    for (const auto& [path, title] : cases)
        EXPECT_EQ(applicationTitle(path), title) << path;
}

TEST(Failure, KeepsTheWholeMessageAlsoPastANulByte)
{
    const std::string message("'2\0x' is not a valid integer value", 35);
    EXPECT_EQ(Failure(message).message(), message);
}

TEST(Failure, AMessageTooLongForABoxIsCutAtACharacter)
{
    // A broken file can put a whole line of megabytes into the message.
    const std::string line(3000, 'a');
    const std::string text = messageBoxText("'" + line + "' is not a valid integer value");
    EXPECT_EQ(text, "'" + std::string(999, 'a') + "….");

    std::string chinese;
    for (int i = 0; i < 400; ++i)
        chinese += "东"; // three bytes each: 1000 falls inside a character
    const std::string cut = messageBoxText(chinese);
    EXPECT_EQ(cut, std::string(chinese, 0, 999) + "….");
}

// A file with LF line ends read by a tool whose lines end at CR puts the whole file
// into one message: the box shows its first ten lines and no more.
TEST(Failure, AMessageOfManyLinesIsCutAfterItsTenthLine)
{
    std::string lines;
    for (int i = 1; i <= 30; ++i)
        lines += std::to_string(i) + "\n";
    EXPECT_EQ(messageBoxText("'" + lines + "' is not a valid integer value"),
              "'1\n2\n3\n4\n5\n6\n7\n8\n9\n10….");
    // CR LF counts once, a lone CR as a line end of its own; ten lines stay whole.
    EXPECT_EQ(messageBoxText("a\r\nb\rc"), "a\r\nb\rc.");
    std::string ten;
    for (int i = 0; i < 10; ++i)
        ten += i ? "\nx" : "x";
    EXPECT_EQ(messageBoxText(ten), ten + ".");
}
