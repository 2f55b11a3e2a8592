// Cleaning a count cell: the cell keeps its digits, the value is the one StrToInt
// would read, and a clean cell is not written again.
#include "common/CountCell.h"
#include "common/Sheet.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

TEST(CleanCount, KeepsTheDigitsAndGivesTheirValue)
{
    const struct {
        const char* text;
        const char* cleaned;
        std::optional<std::int32_t> value;
        bool rewritten;
    } cases[] = {
        {"12", "12", 12, false},
        {"007", "007", 7, false},
        {"", "0", 0, true},
        {"abc", "0", 0, true},
        {" 1 2", "12", 12, true},
        {"-5", "5", 5, true},
        {"\xEF\xBC\x91" "3", "3", 3, true},  // full-width 1, then 3
        {"2147483647", "2147483647", 2147483647, false},
        {"2147483648", "2147483648", std::nullopt, false},
        {"2,147,483,648", "2147483648", std::nullopt, true},
    };
    for (const auto& c : cases) {
        common::Sheet sheet(3, 3, 1, 1);
        sheet.setCell(2, 1, c.text);
        int changes = 0;
        sheet.onChanged = [&] { ++changes; };
        EXPECT_EQ(common::cleanCount(sheet, 2, 1), c.value) << "text '" << c.text << "'";
        EXPECT_EQ(sheet.cell(2, 1), c.cleaned) << "text '" << c.text << "'";
        EXPECT_EQ(changes > 0, c.rewritten) << "text '" << c.text << "'";
    }
}

} // namespace
