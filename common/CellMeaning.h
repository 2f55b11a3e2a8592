#pragma once
// What a cell of a tool's sheet means and how a grid paints it. Each tool answers
// for its own sheets (the document's cellMeaning); the windows paint from it, and
// whatever else reads a sheet (a copy, a tooltip, shading) asks the same question.
#include "common/Paint.h"

#include <optional>
#include <string_view>

namespace common {

enum class CellRole {
    Corner,          // the top-left header cell
    Name,            // a category's name in the header row or column
    Count,           // a typed count of pairs (the diagonal and below it)
    OutOfGroupCount, // a typed count of an in-group rhyme with an out-of-group one
    Total,           // a category's total, written by the computation
    GrandTotal,      // the total of all in-group rhymes
    CharacterTotal,  // the total character count the user enters
    Figure,          // a pair's figure, written by the computation
    PairHeader,      // a group-sheet column's pair of names
    GroupNumber,     // a data group's number
    GroupCount,      // a data group's typed count for one pair
    SumLabel,        // the label of the sum row
    GroupSum,        // a pair's sum over the data groups
    Unused,          // inside the sheet but beyond its categories or groups
};

enum class CellAlign { Centred, Right };

// How a grid paints the cell's text: centred (PaintCentred) or right-aligned
// (PaintRight) on the tint, if any, else on the colour the grid chose. A selected
// cell shows its tint mixed with the selection colour, in a text colour that stands
// out from it (the grid's canvas sees to both).
struct CellLook {
    CellAlign align = CellAlign::Right;
    std::optional<Color> tint;
    friend bool operator==(const CellLook&, const CellLook&) = default;
};

inline constexpr CellLook kCentred{CellAlign::Centred, std::nullopt};
inline constexpr CellLook kRight{CellAlign::Right, std::nullopt};
inline constexpr CellLook kRightCyan{CellAlign::Right, kLightCyan};
inline constexpr CellLook kRightYellow{CellAlign::Right, kLightYellow};

struct CellMeaning {
    CellRole role = CellRole::Unused;
    CellLook look;
    friend bool operator==(const CellMeaning&, const CellMeaning&) = default;
};

// Paints the text as the look says.
inline void paintCell(Canvas& canvas, const Rect& rect, std::string_view text, const CellLook& look)
{
    if (look.align == CellAlign::Centred)
        PaintCentred(canvas, rect, text);
    else
        PaintRight(canvas, rect, text, look.tint);
}

} // namespace common
