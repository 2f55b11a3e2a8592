#pragma once
// How every grid paints a cell's text: centred (names, headers) or right-aligned
// (numbers), over a small canvas that the Qt layer implements and a test can record.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace common {

struct Color {
    std::uint8_t red = 0, green = 0, blue = 0;
    friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color kLightCyan{240, 255, 255};
inline constexpr Color kLightYellow{255, 255, 240};

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
};

class Canvas {
public:
    virtual ~Canvas() = default;
    // Height of the font in pixels, negative as the grids give it (-12).
    virtual int fontHeight() const = 0;
    virtual Color brushColor() const = 0;
    virtual void setBrushColor(Color color) = 0;
    virtual void fillRect(const Rect& rect) = 0;
    // Writes the text with its top-left corner at (x, y) on the brush colour. Where
    // it reaches past the cell being painted, the canvas cuts it at the cell's edge.
    virtual void textOut(int x, int y, std::string_view text) = 0;
};

// Both fill the rectangle with the brush colour (the tint, when given, replaces it
// first), then write the text, which may start left of the rectangle or end right
// of it: keeping it inside is the canvas's job. The text is measured as L bytes of its GB18030 form,
// each byte taken as -H/2 pixels wide for a font of height H.
void PaintCentred(Canvas& canvas, const Rect& rect, std::string_view text);
void PaintRight(Canvas& canvas, const Rect& rect, std::string_view text,
                std::optional<Color> tint = std::nullopt);

} // namespace common
