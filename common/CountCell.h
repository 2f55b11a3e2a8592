#pragma once
// A count cell as every computation first cleans it.
#include "common/Integers.h"
#include "common/Sheet.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace common {

// Reduces the text of [col, row] to its digits, as KeepDigits does ("0" for a cell
// without any), and returns the count's value as digitsValue reads it: nothing for
// one that StrToInt would refuse. Most cells of a sheet computed before are clean
// already; leaving them alone saves a copy per cell. Inline: it runs once for every
// count of the sheet.
inline std::optional<std::int32_t> cleanCount(Sheet& sheet, int col, int row)
{
    const std::string& text = sheet.cell(col, row);
    if (isDigitsOnly(text))
        return digitsValue(text);
    std::string digits = KeepDigits(text);
    const std::optional<std::int32_t> value = digitsValue(digits);
    sheet.setCell(col, row, std::move(digits));
    return value;
}

} // namespace common
