#pragma once
// The cleaned counts of a sheet, read from their cells once and kept column by
// column, for a computation that reads the same counts many times. Category c's
// column holds its counts with the categories c .. lastRow (the diagonal and what
// lies below it), so the pairs of one category with all later ones lie side by
// side.
#include "common/CountCell.h"
#include "common/Integers.h"
#include "common/Sheet.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace common {

class CountColumns {
public:
    // A cleaned count that StrToInt refuses (digits beyond 2147483647). That failure
    // belongs to the first computation step that reads the count, not to the
    // cleaning, so the count is marked and its cell read again there. Cleaned counts
    // are never negative, so the mark cannot be a count.
    static constexpr std::int32_t kUnreadable = -1;

    CountColumns(int columns, int lastRow) : start_(static_cast<std::size_t>(columns > 0 ? columns : 0) + 1)
    {
        std::size_t offset = 0;
        for (int c = 1; c <= columns; ++c) {
            start_[c] = offset;
            offset += static_cast<std::size_t>(lastRow - c + 1);
        }
        values_.assign(offset, kUnreadable);
    }

    // The count of category c with category r, c <= r <= lastRow.
    std::int32_t& at(int c, int r) { return values_[start_[c] + static_cast<std::size_t>(r - c)]; }
    std::int32_t at(int c, int r) const { return values_[start_[c] + static_cast<std::size_t>(r - c)]; }
    // Category c's counts from the diagonal down.
    const std::int32_t* column(int c) const { return values_.data() + start_[c]; }

    // Cleans the cell [col, row] to its digits and keeps its value as the count (c, r).
    void clean(Sheet& sheet, int col, int row, int c, int r) { at(c, r) = cleanCount(sheet, col, row).value_or(kUnreadable); }

    // The count (c, r) whose cell is [col, row] of `sheet`: a count out of range fails
    // here with StrToInt's own message.
    std::int32_t read(int c, int r, const Sheet& sheet, int col, int row) const
    {
        const std::int32_t value = at(c, r);
        if (value == kUnreadable) [[unlikely]]
            return StrToInt(sheet.cell(col, row));
        return value;
    }

private:
    std::vector<std::size_t> start_;
    std::vector<std::int32_t> values_;
};

} // namespace common
