#pragma once
// The rules of a triangular sheet, as the chi-square and the zhe tool keep their
// categories (rhymes, zhe): one header row, a few header columns, then one column
// per category. Category k (1..n) owns row k and column column(k); its name stands
// in [0, k] and [column(k), 0]. The count of categories q <= r stands in
// [column(q), r] (the diagonal and the lower triangle); the upper triangle holds
// what the tool computes for each pair.
//
// The tools differ only in the header columns: the chi-square sheet has one (the
// names), so rhyme k owns column k and the smallest sheet is 2 x 2; the zhe sheet
// has two (the names, then the totals), so zhe k owns column k + 1 and the smallest
// sheet is 3 x 2.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace common {

class EditBox;
class LineReader;
class Sheet;

class TriangleSheet {
public:
    constexpr explicit TriangleSheet(int headerCols) : headerCols_(headerCols) {}

    // The column of category k.
    constexpr int column(int k) const { return k + headerCols_ - 1; }
    // The smallest sheet: the header row and columns and room for one category.
    constexpr int minCols() const { return headerCols_ + 1; }
    static constexpr int kMinRows = 2;

    // "新建": every cell emptied, then the sheet shrunk to its smallest size.
    void clearToSmallest(Sheet& sheet) const;
    // Before a load rebuilds the sheet: shrunk to its smallest size, then every cell
    // left emptied.
    void shrinkToSmallest(Sheet& sheet) const;

    // Adds a category named by the edit box's text as typed (blanks and repeats are
    // the user's business), empties the box and gives it the focus. An empty box only
    // gets the focus.
    void addCategory(Sheet& sheet, std::int32_t& n, EditBox& edit) const;
    // Deletes the category of the current row; the header row and rows below the
    // categories delete nothing.
    void deleteCategory(Sheet& sheet, std::int32_t& n) const;

    // The count cells of categories 1..n row by row, [column(1), 1]; [column(1), 2],
    // [column(2), 2]; ..., as a file keeps them.
    static std::size_t countCellCount(std::int32_t n);
    void appendCounts(const Sheet& sheet, std::int32_t n, std::vector<std::string>& lines) const;
    void readCounts(Sheet& sheet, std::int32_t n, LineReader& lines) const;

private:
    int headerCols_;
};

} // namespace common
